// zelkor-tool --lang: accepted before and after the command name, Russian byte for byte as
// without it, a value outside ru|en a usage error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ToolRunner.h"

namespace language_option_test {

using zelkor::testing::RunTool;

// ZELKOR_FIXTURES is a string given by the build; the sample lies outside the fixtures, two
// folders up.
const std::string kSample = std::string(ZELKOR_FIXTURES) + "/../../examples/sample.npc";

// Both lists are the same command, and they may differ only in the --lang part, or the byte
// comparison means nothing.
struct PlacementCase {
  std::vector<std::string> withLang;
  std::vector<std::string> without;
};

TEST(LanguageOptionTest, RussianGivenAnywhereChangesNoByte) {
  // The rows put the option first, last, between a subcommand and its file, and between two file
  // arguments, where its value must not be taken for a file. One row uses the form with an equals
  // sign, and the rows with missing files compare runs that name no existing input.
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
    // Taken from the first two arguments, so each row needs at least two.
    const std::string label = c.withLang[0] + " " + c.withLang[1];
    EXPECT_EQ(with.exitCode, without.exitCode) << label;
    EXPECT_EQ(with.out, without.out) << label;
    // Standard error is compared too, so messages must match as exactly as results.
    EXPECT_EQ(with.err, without.err) << label;
  }
}

TEST(LanguageOptionTest, EnglishKeepsTheExitStatus) {
  // Holds a command on a missing file as well, since the status must agree for failures and not
  // just for success. The texts are not compared, as they are meant to differ.
  const std::vector<std::vector<std::string>> commands = {
      {"info", kSample}, {"lint", kSample}, {"codes", "A"}, {"info", "missing.npc"}, {"edt", "info", "x.edt", "--kind", "npc"}};
  for (const auto& command : commands) {
    // A copy, because the command without the option is still needed for the second run.
    std::vector<std::string> english = command;
    english.insert(english.end(), {"--lang", "en"});
    EXPECT_EQ(RunTool(english).exitCode, RunTool(command).exitCode) << command[0];
  }
}

// The tool's own headings and messages; what the core says comes in its own words.
TEST(LanguageOptionTest, EnglishSaysTheToolsOwnTexts) {
  const std::string edt = std::string(ZELKOR_FIXTURES) + "/game/D_057.EDT";
  // The folder has a fixed name and is not removed afterwards; creating it again on the next run
  // is no error, and the JSON file in it is overwritten.
  const std::string scratch = ::testing::TempDir() + "/language_option_test";
  std::filesystem::create_directories(scratch);
  const std::string json = scratch + "/good.json";
  std::ofstream(json) << R"([{"profile": "IRA", "records": [{"index": 48}, {"index": 49}]}])";
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> russian, english;  // lines or parts of lines, in this order
  };
  // Two rows end with 0 and two with 2, so both ordinary output and refusals are checked. The
  // status has to be the same in both languages.
  const Case cases[] = {
      {{"edt", "info", edt, "--kind", "comments"},
       0,
       {"Файл: D_057.EDT\n", "Число существующих строк: ", "Номер первой существующей строки: ", "Издание текста: "},
       {"File: D_057.EDT\n", "Number of existing lines: ", "Number of the first existing line: ", "Text edition: "}},
      {{"json", "check", json}, 0, {": 1 профиль, 2 записи, ошибок нет\n"}, {": 1 profile, 2 records, no errors\n"}},
      {{"json", "export", kSample, "--profile", "NOSUCH"}, 2, {"Неизвестный профиль: NOSUCH\n"}, {"Unknown profile: NOSUCH\n"}},
      {{"edt", "listing", edt, "--kind", "civ", "-o", scratch + "/out.txt"},
       2,
       {"Текстовый листинг составляется только для диалогов НПЦ (--kind npc)\n"},
       {"A text listing is made only of NPC dialogue (--kind npc)\n"}},
  };
  for (const Case& c : cases) {
    for (const bool english : {false, true}) {
      std::vector<std::string> args = c.args;
      args.insert(args.end(), {"--lang", english ? "en" : "ru"});
      const auto run = RunTool(args);
      EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << " " << c.args[1];
      // The streams are joined, so a row need not say whether its text is a result or a message.
      const std::string said = run.out + run.err;
      // Each search starts behind the previous match, which is how the order of the parts is
      // checked.
      std::size_t at = 0;
      for (const std::string& part : english ? c.english : c.russian) {
        const std::size_t found = said.find(part, at);
        EXPECT_NE(found, std::string::npos) << "'" << part << "' in:\n" << said;
        // Moves on only after a match; adding a length to npos would wrap around and give a
        // meaningless start.
        if (found != std::string::npos) at = found + part.size();
      }
      // The other language's words are not there.
      for (const std::string& part : english ? c.russian : c.english)
        EXPECT_EQ(said.find(part), std::string::npos) << part;
    }
  }
}

TEST(LanguageOptionTest, ValueOutsideTheSetIsAUsageError) {
  // Besides an unknown language the rows show that the value is case-sensitive ("EN"), that it may
  // not be left out at the end of the line, and that an empty one is not taken as the default.
  const std::vector<std::vector<std::string>> cases = {
      {"--lang", "de", "info", kSample}, {"info", kSample, "--lang", "EN"}, {"info", kSample, "--lang"},
      {"--lang", "", "info", kSample}};
  for (const auto& args : cases) {
    const auto run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << args[1];
    // The sample file is valid, so any output would mean that the command ran in spite of the bad
    // option.
    EXPECT_TRUE(run.out.empty()) << args[1];
    EXPECT_NE(run.err.find("--lang"), std::string::npos) << run.err;
  }
}

}  // namespace language_option_test
