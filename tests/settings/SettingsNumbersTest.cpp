/*
 * Checks the number handling behind the settings: writing a float with a chosen decimal separator,
 * parsing such text back, dividing with rounding, and finding the separator from the locale. Text
 * that is no plain number parses to nullopt, while infinity, NaN and a zero divisor give 0.
 * Formatting and parsing take the separator as an argument; only the last test touches
 * process-wide state, the environment and the C locale.
 */
#include "settings/SettingsNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>

using namespace zelkor::settings;

// Seven significant digits are kept: 1234567 is written whole, while 12345678 becomes 1,234568E+07
// with the last digit rounded up.
TEST(SettingsNumbers, SinglesAreWrittenLikeTheFileHoldsThem) {
  struct Case { float value; char sep; const char* text; };
  const Case cases[] = {
      {7200, ',', "7200"},     {8.25f, ',', "8,25"},      {8.25f, '.', "8.25"},  {9.75f, ',', "9,75"},
      {0, ',', "0"},           {-0.0f, ',', "0"},         {-150, '.', "-150"},   {0.5f, ',', "0,5"},
      {1234567, '.', "1234567"}, {12345678, ',', "1,234568E+07"}, {1e-5f, '.', "1E-05"},
      {std::numeric_limits<float>::infinity(), '.', "0"}, {std::numeric_limits<float>::quiet_NaN(), '.', "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatSingle(c.value, c.sep), c.text) << c.value;
}

TEST(SettingsNumbers, OnlyPlainNumbersWithTheGivenSeparatorParse) {
  struct Case { const char* text; char sep; std::optional<double> value; };
  const Case cases[] = {
      {"7200", ',', 7200},       {"8,25", ',', 8.25},     {"8.25", '.', 8.25},     {"8.25", ',', std::nullopt},
      {"8,25", '.', std::nullopt}, {"-150", '.', -150},   {"+3", '.', 3},          {" 12 ", '.', 12},
      {"\t12", '.', 12},         {",5", ',', 0.5},        {"5,", ',', 5},          {"1,5E+07", ',', 1.5e7},
      {"1E-05", '.', 1e-5},      {"2e3", '.', 2000},      {"", '.', std::nullopt}, {" ", '.', std::nullopt},
      {"abc", '.', std::nullopt}, {"12abc", '.', std::nullopt}, {"1 2", '.', std::nullopt},
      {"-", '.', std::nullopt},  {",", ',', std::nullopt}, {"1e", '.', std::nullopt}, {"e5", '.', std::nullopt},
      {"inf", '.', std::nullopt}, {"nan", '.', std::nullopt}, {"0x10", '.', std::nullopt},
      {"1,2,3", ',', std::nullopt}, {"--1", '.', std::nullopt}, {"1e999", '.', std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text, c.sep), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ParseSingle("1e39", '.'), std::nullopt);  // a double, but no single
  EXPECT_EQ(ParseSingle("3e38", '.'), 3e38f);
}

// The left side is rounded half to even, then the quotient is cut towards zero: 5.5 becomes 6 and
// gives 3, 4.5 becomes 4 and gives 2, and -3 by 2 gives -1. A huge left side is capped instead of
// overflowing.
TEST(SettingsNumbers, WholeDivisionRoundsItsLeftSideToEvenFirst) {
  struct Case { double a; std::int64_t b; std::int64_t expected; };
  const Case cases[] = {
      {7005, 2, 3502}, {9000, 3, 3000}, {-1, 2, 0}, {-3, 2, -1}, {2.5, 1, 2}, {3.5, 1, 4},
      {5.5, 2, 3}, {4.5, 2, 2}, {-2.5, 1, -2}, {14399.5, 2, 7200}, {1e30, 1, 9000000000000000000}, {7, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeDivide(c.a, c.b), c.expected) << c.a << " \\ " << c.b;
}

#ifndef _WIN32
TEST(SettingsNumbers, SeparatorComesFromTheLocaleEnvironment) {
  const char* old = std::getenv("LC_ALL");
  // The text is copied because setenv may invalidate what getenv returned; later, old serves only
  // to tell an unset variable from an empty one.
  const std::string saved = old ? old : "";
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');
  ::setenv("LC_ALL", "no_SUCH_locale.UTF-8", 1);
  EXPECT_EQ(DecimalSeparatorFromEnvironment(), '.');  // an unknown locale falls back
  // A comma locale where the system has one (not every build machine does).
  for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
    ::setenv("LC_ALL", name, 1);
    // setlocale succeeds only where the locale is installed, so names the machine lacks are passed
    // over.
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
      EXPECT_EQ(DecimalSeparatorFromEnvironment(), ',') << name;
      break;
    }
  }
  std::setlocale(LC_NUMERIC, "C");
  if (old) ::setenv("LC_ALL", saved.c_str(), 1); else ::unsetenv("LC_ALL");
}
#endif
