// zelkor-tool json export / import / check, run as the built program on files made in a
// temporary folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "ToolRunner.h"
#include "dialogue/PhraseCodec.h"
#include "dialogue/TextEdition.h"

namespace json_commands_test {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using zelkor::testing::RunTool;

// A standard file whose record `index` has phrase 1, fact 81 must be true and item 400 asked for.
std::string NpcBytes(int index = 2) {
  // A standard file is 50 records of 32 bytes, 1600 in all; whatever is not filled below stays
  // zero.
  std::string bytes(1600, '\0');
  // Numbers of two bytes have the low byte first: 0x90, 0x01 at offset 2 is 0x0190, item 400. Fact
  // 81 stands at offset 4 and the phrase number at offset 13, the byte the import test looks at
  // again.
  const unsigned char record[32] = {0x02, 0, 0x90, 0x01, 81, 0, 0xFF, 0xFF, 0xFF, 0, 0xFF, 4, 0, 1, 1, 0xFF,
                                    0xFF, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 4, 0, 0, 0, 0, 0};
  // The copy starts at 32 * index, so index must be 0 to 49; a larger one would write past the end
  // of the string.
  std::copy(std::begin(record), std::end(record), bytes.begin() + 32 * index);
  return bytes;
}

// Inputs go into the folder itself and results into its "out" subfolder, so a test can demand that
// "out" is empty without its own input files getting in the way.
class JsonCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name keep tests that run at the same time in different processes
    // out of each other's folders.
    dir_ = fs::temp_directory_path() / ("zelkor-json-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(dir_, ec);
  }
  // The name may hold a subfolder, as in "mod/items.json", but that folder must exist already,
  // because opening a stream creates none. The temporary stream is closed at the end of its
  // statement, so the bytes are on file before the tool is started. A failed write is not reported
  // here.
  std::string Make(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // A file that is missing gives an empty string, the same as an empty file, so callers check the
  // size before they index into the result.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Without a name the result is the "out" folder with a trailing separator, which the import
  // tests pass as a folder target; with a name it is one file in that folder.
  std::string Out(const std::string& name = {}) const { return (dir_ / "out" / name).string(); }
  fs::path dir_;
};

TEST_F(JsonCommandsTest, ExportNamesTheProfileFromTheFileAndWarnsAboutUnnamedValues) {
  const std::string npc = Make("057.NPC", NpcBytes());
  std::vector<std::string> phrases(143);
  // Phrase 1 is the one the record from NpcBytes says, so this text has to turn up beside
  // quoteNum.
  phrases[1] = "Hola amigos";
  const auto edt = zelkor::dialogue::EncodeFile(phrases, zelkor::dialogue::DialogueKind::NpcDialogue);
  ASSERT_TRUE(edt);
  // The script ends in .NPC and the dialogue in .edt: the tool has to pair them by number although
  // the case of the extensions differs.
  Make("057.edt", *edt);

  const auto run = RunTool({"json", "export", npc, "--comments", "-o", Out("miguel.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // An item without a name is only a warning: the exit code above is 0 and the value is written as
  // the plain number 400.
  EXPECT_THAT(run.err, HasSubstr("профиль MIGUEL, index 2, requiredItem: предмет 400 не имеет имени"));
  const std::string text = Read(Out("miguel.json"));
  EXPECT_THAT(text, HasSubstr("        \"profile\": \"MIGUEL\",\n"));
  EXPECT_THAT(text, HasSubstr("\"quoteNum\": 1, // \"Hola amigos\"\n"));
  EXPECT_THAT(text, HasSubstr("\"factMustBeTrue\": 81, // FACT_NPC_IS_ENEMY\n"));
  // The last argument makes the parser skip // comments, which are not JSON and would otherwise
  // throw here.
  const auto parsed = nlohmann::json::parse(text, nullptr, true, true);
  // The filled record has index 2 but comes first in the array: the empty records before it are
  // left out.
  EXPECT_EQ(parsed[0]["records"][0]["requiredItem"], 400);

  const auto plain = RunTool({"json", "export", npc});
  ASSERT_EQ(plain.exitCode, 0);
  // Without --comments the output must hold no // at all, so that a strict JSON parser can read
  // it.
  EXPECT_EQ(plain.out.find("//"), std::string::npos);
}

TEST_F(JsonCommandsTest, CommentsReadTheDialogueFileInItsOwnEditionAndModNamesNameTheValues) {
  const std::string npc = Make("075.npc", NpcBytes());
  std::vector<std::string> phrases(143);
  phrases[1] = "我的朋友们，欢迎";
  // The file is written as Unicode and the command below gives no edition, so the comment is
  // readable only if the tool recognises the edition itself.
  const auto edt = zelkor::dialogue::EncodeFile(phrases, zelkor::dialogue::DialogueKind::NpcDialogue,
                                                zelkor::dialogue::TextEdition::Unicode);
  ASSERT_TRUE(edt);
  Make("075.EDT", *edt);
  fs::create_directories(dir_ / "mod");
  // Gives item 400, the one that caused the warning in the test before, a name from the mod's
  // folder.
  Make("mod/items.json", R"([{"itemIndex": 400, "internalName": "GOLD_BAR"}])");

  const auto run = RunTool({"json", "export", npc, "--comments", "--names", (dir_ / "mod").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // With the name known there is nothing left to warn about, so even a single warning would fail
  // this.
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(run.out, HasSubstr("\"profile\": \"QUEEN\""));
  EXPECT_THAT(run.out, HasSubstr("\"quoteNum\": 1, // \"我的朋友们，欢迎\"\n"));
  EXPECT_THAT(run.out, HasSubstr("\"requiredItem\": \"GOLD_BAR\""));

  const auto badNames = RunTool({"json", "export", npc, "--names", (dir_ / "nowhere").string()});
  EXPECT_EQ(badNames.exitCode, 2);
  EXPECT_THAT(badNames.err, HasSubstr("папка не найдена"));
}

TEST_F(JsonCommandsTest, ExportRefusesANameWithoutNumberUnlessAProfileIsGiven) {
  const std::string npc = Make("MINERS.NPC", NpcBytes());
  const auto refused = RunTool({"json", "export", npc, "-o", Out("m.json")});
  EXPECT_EQ(refused.exitCode, 2);
  // The message starts with the path as it was given, so the user can tell which of several files
  // was refused.
  EXPECT_THAT(refused.err, HasSubstr(npc + ": в имени файла нет номера профиля"));
  EXPECT_FALSE(fs::exists(Out("m.json")));

  const auto named = RunTool({"json", "export", npc, "--profile", "IRA"});
  ASSERT_EQ(named.exitCode, 0) << named.err;
  EXPECT_THAT(named.out, HasSubstr("\"profile\": \"IRA\""));

  // 059 is IRA by its file name, and --profile 59 makes MINERS.NPC the same profile. Two files for
  // one profile are refused, and the message names the profile although the option gave its
  // number.
  const auto twice = RunTool({"json", "export", Make("059.npc", NpcBytes()), npc, "--profile", "59"});
  EXPECT_EQ(twice.exitCode, 2);
  EXPECT_THAT(twice.err, HasSubstr("профиль IRA уже дан файлом"));
}

TEST_F(JsonCommandsTest, ImportWritesOneFilePerProfileOverTheBaseOrZeros) {
  // Covers both ways to name a profile, by name and by number, and a // comment, which the import
  // has to accept.
  const std::string json = Make("fix.json", R"([
      {"profile": "MIGUEL", "records": [{"index": 1, "quoteNum": 9}]},  // a fixed record
      {"profile": 58, "records": []}])");
  const auto run = RunTool({"json", "import", json, "-o", Out()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string miguel = Read(Out("057.npc"));
  // Stops the test if the file is missing or short; the byte access below would otherwise run past
  // the end.
  ASSERT_EQ(miguel.size(), 1600u);
  EXPECT_EQ(miguel.substr(0, 32), std::string(32, '\0'));
  // Record 1 starts at byte 32 and quoteNum is 13 bytes further on, so the 9 is at byte 45.
  EXPECT_EQ(static_cast<unsigned char>(miguel[32 + 13]), 9);
  EXPECT_EQ(Read(Out("058.npc")), std::string(1600, '\0'));

  // With a base the other records stay; the base's layout is kept.
  fs::create_directories(dir_ / "base");
  std::string buka = NpcBytes(0);
  // Puts four bytes before record 0. The length is given because the literal contains zero bytes
  // and would otherwise end at the first one.
  buka.insert(0, std::string("\x39\x00\x35\x00", 4));
  // Cuts the file back to 1600 bytes. Only zeros from the last record fall off, and with four
  // bytes in front 49 whole records fit: 4 + 49 * 32 = 1572.
  buka.resize(1600);
  Make("base/057.NPC", buka);
  // The JSON holds two profiles, and a single output file takes one, so --profile has to pick it.
  const auto based = RunTool({"json", "import", json, "--profile", "MIGUEL", "-o", Out("fixed.npc"), "--base",
                              (dir_ / "base").string()});
  ASSERT_EQ(based.exitCode, 0) << based.err;
  const std::string fixed = Read(Out("fixed.npc"));
  // The four leading bytes and record 0 come from the base unchanged; the JSON touches only record
  // 1, whose quoteNum is now at 4 + 32 + 13 = 49.
  EXPECT_EQ(fixed.substr(0, 4 + 32), buka.substr(0, 4 + 32));
  EXPECT_EQ(static_cast<unsigned char>(fixed[4 + 32 + 13]), 9);

  const auto standard = RunTool({"json", "import", json, "--profile", "MIGUEL", "-o", Out("std.npc"), "--base",
                                 (dir_ / "base").string(), "--layout", "ub"});
  ASSERT_EQ(standard.exitCode, 0) << standard.err;
  // A layout given by option wins over the base's: the same record 0 now starts at byte 0, without
  // the four bytes.
  EXPECT_EQ(Read(Out("std.npc")).substr(0, 32), buka.substr(4, 32));
}

TEST_F(JsonCommandsTest, ImportRefusesAndWritesNothing) {
  // In the first row MIGUEL has no fault, yet no file may appear for it either, because one faulty
  // profile stops the whole import. The other rows fail on the layout, the profile choice and the
  // base folder.
  const struct {
    std::vector<std::string> extra;
    std::string json;
    std::string message;
  } cases[] = {
      {{}, R"([{"profile": "IRA", "records": [{"index": 3, "giftItem": "GLOCK_17", "userInterface": "TURN_UI_ON"}]},
               {"profile": "MIGUEL", "records": []}])",
       "профиль IRA, index 3, userInterface:"},
      {{"--layout", "ja"}, R"([{"profile": "IRA", "records": [{"index": 49}]}])", "профиль IRA, index 49, index:"},
      {{"--profile", "CARLOS"}, R"([{"profile": "IRA", "records": []}])", "профиля CARLOS в файле нет"},
      {{"--base", "nowhere"}, R"([{"profile": "IRA", "records": []}])", "--base nowhere: папка не найдена"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::vector<std::string> args = {"json", "import", Make("bad.json", c.json), "-o", Out()};
    // The row's options go last, after the output folder that the rows share.
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const auto run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr(c.message));
    // The folder is shared by the rows, so a file left by any of them would also fail the ones
    // after it.
    EXPECT_TRUE(fs::is_empty(Out()));
  }
  const auto oneFile = RunTool({"json", "import",
                                Make("two.json", R"([{"profile": 1, "records": []}, {"profile": 2, "records": []}])"),
                                "-o", Out("one.npc")});
  // The same two profiles would be accepted with a folder as target; a single file has room for
  // one.
  EXPECT_EQ(oneFile.exitCode, 2);
  EXPECT_THAT(oneFile.err, HasSubstr("в один файл пишется один профиль"));
}

TEST_F(JsonCommandsTest, CheckListsEveryFault) {
  const std::string bad = Make("bad.json", R"([{"profile": "IRA", "records": [
      {"index": 1, "triggerNPC": "CARLOS"},
      {"index": 2, "requiredApproach": "BRIBE"},
      {"index": 2}]}])");
  const auto run = RunTool({"json", "check", bad});
  // Faults found by check give 1, while a refused import or export gives 2. All three faults have
  // to come out of one run, so the check may not stop at the first.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("профиль IRA, index 1, triggerRecord: триггер без triggerRecord\n"));
  EXPECT_THAT(run.err, HasSubstr("профиль IRA, index 2, requiredApproach: неизвестное имя \"BRIBE\"\n"));
  // The repeated index is reported in addition to the fault the first record with index 2 already
  // has.
  EXPECT_THAT(run.err, HasSubstr("профиль IRA, index 2, index: index указан второй раз\n"));

  const std::string good = Make("good.json", R"([{"profile": "IRA", "records": [{"index": 49}]}])");
  const auto ok = RunTool({"json", "check", good});
  EXPECT_EQ(ok.exitCode, 0) << ok.err;
  EXPECT_THAT(ok.out, HasSubstr("1 профиль, 1 запись, ошибок нет"));
  // Index 49 is the last of 50 records and passes without an option, but it is a fault under the
  // ja layout.
  const auto buka = RunTool({"json", "check", good, "--layout", "ja"});
  EXPECT_EQ(buka.exitCode, 1);
}

// The counts of a file without faults take the Russian form their number asks for.
TEST_F(JsonCommandsTest, CheckCountsInTheirRussianForms) {
  // Builds a JSON array of count records with consecutive indexes, since a repeated index would
  // count as a fault and the counts would not be printed.
  auto records = [](int from, int count) {
    std::string list;
    for (int i = from; i < from + count; ++i) list += std::string(list.empty() ? "" : ", ") + R"({"index": )" + std::to_string(i) + "}";
    return "[" + list + "]";
  };
  // Each number is the record count of one profile, and the expected line gives their sum: 4 + 4 +
  // 3 + 3 + 3 is 17. The sums cover the endings that matter: 21 takes the form of 1 and 44 that of
  // 4, but 12 does not take the form of 2.
  const struct {
    std::vector<int> perProfile;
    const char* says;
  } cases[] = {
      {{2}, "1 профиль, 2 записи,"},
      {{3, 2}, "2 профиля, 5 записей,"},
      {{4, 4, 3, 3, 3}, "5 профилей, 17 записей,"},
      {{11, 10}, "2 профиля, 21 запись,"},
      {{12}, "1 профиль, 12 записей,"},
      {{22, 22}, "2 профиля, 44 записи,"},
  };
  // One name for each position in perProfile, so a row may have at most five numbers.
  const char* profiles[] = {"IRA", "MIGUEL", "CARLOS", "DIMITRI", "FATIMA"};
  for (const auto& c : cases) {
    std::string json;
    for (std::size_t p = 0; p < c.perProfile.size(); ++p) {
      // Indexes start at 1 again for each profile; they need to be unique only within one.
      json += std::string(json.empty() ? "" : ", ") + R"({"profile": ")" + profiles[p] + R"(", "records": )" +
              records(1, c.perProfile[p]) + "}";
    }
    const auto run = RunTool({"json", "check", Make("counts.json", "[" + json + "]")});
    SCOPED_TRACE(c.says);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr(std::string(": ") + c.says + " ошибок нет"));
  }
}

// Ten profiles into a folder where one name is taken by a folder: nothing is written, the old
// files stay, and the message names the file that stopped it.
TEST_F(JsonCommandsTest, ImportIntoAFolderWritesAllFilesOrNone) {
  std::string json = "[";
  for (int p = 1; p <= 10; ++p) json += std::string(p > 1 ? ", " : "") + "{\"profile\": " + std::to_string(p) + ", \"records\": []}";
  json += "]";
  const std::string file = Make("ten.json", json);
  Make("out/002.npc", "old");
  // A folder cannot be replaced by a file. It blocks the seventh of ten, so a tool that wrote the
  // files one after another would already have replaced 002.npc.
  fs::create_directories(Out("007.npc"));
  const auto refused = RunTool({"json", "import", file, "-o", Out()});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_THAT(refused.err, HasSubstr(Out("007.npc")));
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(Read(Out("002.npc")), "old");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(Out())) left.push_back(e.path().filename().string());
  // The order in which a folder is listed is not defined, so the names are sorted before the
  // comparison. The exact list also rules out leftover temporary files.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"002.npc", "007.npc"}));

  // With the obstacle gone the same command has to succeed, this time replacing the old 002.npc as
  // well.
  fs::remove(Out("007.npc"));
  const auto written = RunTool({"json", "import", file, "-o", Out()});
  ASSERT_EQ(written.exitCode, 0) << written.err;
  for (int p = 1; p <= 10; ++p) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.npc", p);
    // 1600 bytes for 002.npc too shows that its three old bytes were replaced.
    EXPECT_EQ(fs::file_size(Out(name)), 1600u) << name;
  }
}

}  // namespace json_commands_test
