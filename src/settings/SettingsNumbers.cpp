/*
 * Turns floats into text with a separator the caller chooses, and reads such text back. Both
 * directions go through to_chars and from_chars, which know only '.', so the separator is swapped
 * before or after that call and no global locale is touched. Writer and reader must use the same
 * separator. Text that is not a number comes back as nullopt, while the rounding helpers clamp
 * instead of overflowing.
 */
#include "settings/SettingsNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>

namespace zelkor::settings {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

char DecimalSeparatorFromEnvironment() {
  try {
    const std::locale user("");
    const char sep = std::use_facet<std::numpunct<char>>(user).decimal_point();
    // A separator that could be mistaken for part of a number would make the file unreadable.
    if (sep == '\0' || IsDigit(sep) || sep == '+' || sep == '-' || sep == 'e' || sep == 'E' ||
        IsBlank(sep) || sep == '\r' || sep == '\n')
      return '.';
    return sep;
  } catch (...) {
    return '.';  // the environment names a locale the system does not have
  }
}

std::string FormatSingle(float value, char decimalSeparator) {
  // NaN and infinities would be written as words ParseNumber rejects, and negative zero as "-0";
  // all become "0".
  if (!std::isfinite(value) || value == 0.0f) return "0";
  char buf[32];
  // Seven digits plus sign, point, leading zeros and exponent fit in 32 bytes, so r.ec needs no
  // test. 150000000 gives "1.5e+08", which the loop below turns into "1,5E+08" for ','.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  std::string out(buf, r.ptr);
  for (char& c : out) {
    if (c == '.') c = decimalSeparator;
    else if (c == 'e') c = 'E';
  }
  return out;
}

std::optional<double> ParseNumber(std::string_view text, char decimalSeparator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  std::size_t end = n;
  while (end > i && IsBlank(text[end - 1])) --end;

  std::string normal;  // the number in the form from_chars reads
  normal.reserve(end - i + 1);
  // from_chars accepts no leading plus, so only a minus is copied.
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normal.push_back('-');
    ++i;
  }
  std::size_t digits = 0;
  while (i < end && IsDigit(text[i])) { normal.push_back(text[i++]); ++digits; }
  if (i < end && text[i] == decimalSeparator) {
    normal.push_back('.');
    ++i;
    while (i < end && IsDigit(text[i])) { normal.push_back(text[i++]); ++digits; }
  }
  // Digits on both sides of the separator are counted together: "5," and ",5" pass, a lone sign or
  // separator does not.
  if (digits == 0) return std::nullopt;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    normal.push_back('e');
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
    std::size_t expDigits = 0;
    while (i < end && IsDigit(text[i])) { normal.push_back(text[i++]); ++expDigits; }
    if (expDigits == 0) return std::nullopt;
  }
  // With ',' as separator, "8.25" stops at the '.' and is refused here.
  if (i != end) return std::nullopt;

  double value = 0;
  const char* first = normal.data();
  const auto r = std::from_chars(first, normal.data() + normal.size(), value);
  if (r.ec != std::errc{} || r.ptr != normal.data() + normal.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<float> ParseSingle(std::string_view text, char decimalSeparator) {
  const auto v = ParseNumber(text, decimalSeparator);
  // The range is tested while still a double, because casting an out-of-range double to float is
  // undefined.
  if (!v || std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*v);
}

std::int64_t RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // Just below the int64_t maximum of about 9.22e18, so the casts stay defined.
  constexpr double kLimit = 9.0e18;
  if (value > kLimit) return static_cast<std::int64_t>(kLimit);
  if (value < -kLimit) return -static_cast<std::int64_t>(kLimit);
  // The default rounding mode rounds halves to the even neighbour.
  return static_cast<std::int64_t>(std::nearbyint(value));
}

std::int64_t WholeDivide(double a, std::int64_t b) {
  if (b == 0) return 0;
  // For a = -7.5 and b = 2 the rounding gives -8 and the result is -4; for a = -7 it is -3, not
  // -4.
  return RoundHalfEven(a) / b;  // C++ division truncates toward zero
}

}  // namespace zelkor::settings
