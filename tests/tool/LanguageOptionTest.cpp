// zelkor-tool --lang: accepted before and after the command name, Russian byte for byte as
// without it, a value outside ru|en a usage error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolRunner.h"

namespace language_option_test {

using zelkor::testing::RunTool;

const std::string kSample = std::string(ZELKOR_FIXTURES) + "/../../examples/sample.npc";

struct PlacementCase {
  std::vector<std::string> withLang;
  std::vector<std::string> without;
};

TEST(LanguageOptionTest, RussianGivenAnywhereChangesNoByte) {
  const PlacementCase cases[] = {
      {{"--lang", "ru", "info", kSample}, {"info", kSample}},
      {{"info", kSample, "--lang", "ru"}, {"info", kSample}},
      {{"info", "--lang=ru", kSample}, {"info", kSample}},
      {{"describe", kSample, "--record", "3", "--lang", "ru"}, {"describe", kSample, "--record", "3"}},
      {{"--lang", "ru", "lint", kSample}, {"lint", kSample}},
      {{"lint", kSample, "--lang", "ru", kSample}, {"lint", kSample, kSample}},
      {{"codes", "T", "--lang", "ru"}, {"codes", "T"}},
      {{"edt", "info", "--lang", "ru", "missing.edt", "--kind", "npc"}, {"edt", "info", "missing.edt", "--kind", "npc"}},
      {{"--lang", "ru", "info", "missing.npc"}, {"info", "missing.npc"}},
  };
  for (const PlacementCase& c : cases) {
    const auto with = RunTool(c.withLang);
    const auto without = RunTool(c.without);
    const std::string label = c.withLang[0] + " " + c.withLang[1];
    EXPECT_EQ(with.exitCode, without.exitCode) << label;
    EXPECT_EQ(with.out, without.out) << label;
    EXPECT_EQ(with.err, without.err) << label;
  }
}

TEST(LanguageOptionTest, EnglishKeepsTheExitStatus) {
  const std::vector<std::vector<std::string>> commands = {
      {"info", kSample}, {"lint", kSample}, {"codes", "A"}, {"info", "missing.npc"}, {"edt", "info", "x.edt", "--kind", "npc"}};
  for (const auto& command : commands) {
    std::vector<std::string> english = command;
    english.insert(english.end(), {"--lang", "en"});
    EXPECT_EQ(RunTool(english).exitCode, RunTool(command).exitCode) << command[0];
  }
}

TEST(LanguageOptionTest, ValueOutsideTheSetIsAUsageError) {
  const std::vector<std::vector<std::string>> cases = {
      {"--lang", "de", "info", kSample}, {"info", kSample, "--lang", "EN"}, {"info", kSample, "--lang"},
      {"--lang", "", "info", kSample}};
  for (const auto& args : cases) {
    const auto run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << args[1];
    EXPECT_TRUE(run.out.empty()) << args[1];
    EXPECT_NE(run.err.find("--lang"), std::string::npos) << run.err;
  }
}

}  // namespace language_option_test
