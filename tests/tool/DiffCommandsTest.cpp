// zelkor-tool diff and merge, run as the built program on files made in a temporary folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "ToolRunner.h"
#include "ToolTestDir.h"

namespace diff_commands_test {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const std::string kNoLists = std::string(ZELKOR_FIXTURES) + "/modindex/no-lists";

// Runs the tool with the same list folder each time, so the code names in its output do not depend
// on the machine. The arguments are taken by value, so the caller's list is not changed.
zelkor::testing::ToolRun Tool(std::vector<std::string> args) {
  args.push_back("--lists");
  args.push_back(kNoLists);
  return zelkor::testing::RunTool(args);
}

// A standard-layout script whose record 7 requires trigger `trigger` to be TRUE.
std::string Script(int trigger) {
  // A script is 50 records of 32 bytes, 1600 in all; the records other than number 7 stay zero.
  std::string bytes(1600, '\0');
  // The length is given because the bytes contain zeros, at the first of which the constructor
  // would otherwise stop.
  const std::string standard("\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\x00\xFF\x00\x00\x05\x01\xFF\xFF\xFF\xFF\x00\xFF\xFF"
                             "\x00\x00\xFF\xFF\x00\x00\x00\x00\x00\x00", 32);
  bytes.replace(6 * 32, 32, standard);
  // Records count from 1, so record 7 starts at byte 192. The trigger is a two-byte word, low byte
  // first, at offsets 4 and 5, which the tool reports as bytes 05-06. With the high byte fixed at
  // zero, triggers up to 255 can be written.
  bytes[6 * 32 + 4] = static_cast<char>(trigger);
  bytes[6 * 32 + 5] = 0;
  return bytes;
}

// A dialogue file of one entry holding an ASCII phrase (each character is its code plus one).
std::string Dialogue(const std::string& phrase) {
  // One NPC phrase takes 480 bytes, two per character. The high bytes stay zero, so H (48 hex) is
  // stored as 49 00, while a space is stored as itself.
  std::string bytes(480, '\0');
  for (std::size_t i = 0; i < phrase.size(); ++i) bytes[2 * i] = phrase[i] == ' ' ? ' ' : static_cast<char>(phrase[i] + 1);
  return bytes;
}

class DiffTool : public zelkor::testing::ToolTestDir {
 protected:
  // Returns the path with the platform's separators, so that tests can compare it with the tool's
  // output character by character.
  std::string Write(const std::string& relative, const std::string& bytes) {
    fs::create_directories((dir_ / relative).parent_path());
    Make(relative, bytes);
    return P(relative);
  }
  // As the tool names the files it finds.
  std::string P(const std::string& relative) const { return (dir_ / fs::path(relative).make_preferred()).string(); }
  std::string ReadOut(const std::string& relative) const { return Read(P(relative)); }
};

// The exit status is the contract for scripts: 0 for no difference, 1 for a difference, and 2 when
// the comparison cannot be made, as with a missing file or a file set against a folder.
TEST_F(DiffTool, ExitStatusTextAndJson) {
  const std::string a = Write("a/057.npc", Script(40));
  const std::string b = Write("b/057.NPC", Script(41));
  Write("a/057.EDT", Dialogue("Hello"));
  Write("b/057.EDT", Dialogue("Hallo"));
  Write("b/058.npc", Script(1));

  EXPECT_EQ(Tool({"diff", a, a}).exitCode, 0);
  const auto text = Tool({"diff", a, b});
  EXPECT_EQ(text.exitCode, 1) << text.err;
  // The comparison stops at the opening bracket because the trigger's name, which comes from the
  // tables, follows it.
  EXPECT_EQ(text.out.find("--- " + a + "\n+++ " + b + "\n"
                          "Запись 07, байты 05-06: 40 → 41 (Триггер №_40 <"), 0u) << text.out;
  EXPECT_EQ(Tool({"diff", a, P("nowhere.npc")}).exitCode, 2);
  EXPECT_EQ(Tool({"diff", a, P("b")}).exitCode, 2);

  const auto run = Tool({"diff", P("a"), P("b"), "--json"});
  ASSERT_EQ(run.exitCode, 1) << run.err;
  const Json j = Json::parse(run.out);
  // The two 057 scripts are paired although their extensions differ in case, so the folders give
  // three entries: the dialogue, the script and the 058 found in b alone.
  ASSERT_EQ(j["files"].size(), 3u);
  const Json& edt = j["files"][0];
  EXPECT_EQ(edt["phrases"][0]["index"], 0);
  EXPECT_EQ(edt["phrases"][0]["a"], "Hello");
  EXPECT_EQ(edt["phrases"][0]["b"], "Hallo");
  const Json& npc = j["files"][1];
  EXPECT_EQ(npc["a"], a);
  EXPECT_EQ(npc["b"], b);
  EXPECT_TRUE(npc["only"].is_null());
  EXPECT_EQ(npc["records"][0]["record"], 7);
  const Json& field = npc["records"][0]["fields"][0];
  EXPECT_EQ(field["field"], "triggerTrue");
  EXPECT_EQ(field["a"], 40);
  EXPECT_EQ(field["b"], 41);
  EXPECT_EQ(field["aText"].get<std::string>().rfind("Триггер №_40 <", 0), 0u);
  EXPECT_EQ(j["files"][2]["only"], "b");
  EXPECT_TRUE(j["files"][2]["a"].is_null());
}

TEST_F(DiffTool, TheLayoutOfTwoScriptsWithTheSameRecordsIsADifference) {
  const std::string ub = Script(40);
  const std::string a = Write("ub/057.npc", ub);
  // The ja layout puts a 4-byte header before the records, which leaves room for 49 of them and 28
  // spare bytes: 4 + 1568 + 28 = 1600. The size and the filled record are the same as in ub, so
  // the layout is the one difference to report.
  const std::string b = Write("ja/057.npc", std::string("\x39\x00\x35\x00", 4) + ub.substr(0, 49 * 32) + std::string(28, '\0'));
  const auto text = Tool({"diff", a, b});
  EXPECT_EQ(text.exitCode, 1) << text.err;
  EXPECT_EQ(text.out, "--- " + a + "\n+++ " + b + "\nФормат файла: ub → ja\n");
  const auto run = Tool({"diff", a, b, "--json"});
  ASSERT_EQ(run.exitCode, 1) << run.err;
  const Json j = Json::parse(run.out);
  ASSERT_EQ(j["files"].size(), 1u);
  EXPECT_EQ(j["files"][0]["layout"], Json({{"a", "ub"}, {"b", "ja"}}));
  EXPECT_TRUE(j["files"][0]["records"].empty());
}

// Script 057 is changed on both sides, to 40 and 41, which is a conflict; 058 is changed in theirs
// alone. Without a preference the conflict stops the whole merge, and not even the output folder
// is made.
TEST_F(DiffTool, MergeListsConflictsAndWritesOnlyWithAPreference) {
  Write("base/057.npc", Script(31));
  Write("ours/057.npc", Script(40));
  Write("theirs/057.npc", Script(41));
  Write("base/058.npc", Script(1));
  Write("ours/058.npc", Script(1));
  Write("theirs/058.npc", Script(2));

  const auto refused = Tool({"merge", P("base"), P("ours"), P("theirs"), "-o", P("out")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_FALSE(fs::exists(P("out")));
  EXPECT_NE(refused.out.find("057.npc: Запись 07, байты 05-06 (triggerTrue): конфликт\n"
                             "  base: 31 (Триггер №_31 <"), std::string::npos) << refused.out;
  EXPECT_NE(refused.out.find("  theirs: 41 ("), std::string::npos);

  const auto merged = Tool({"merge", P("base"), P("ours"), P("theirs"), "-o", P("out"), "--prefer", "ours"});
  EXPECT_EQ(merged.exitCode, 0) << merged.err;
  EXPECT_NE(merged.out.find("взято: ours"), std::string::npos) << merged.out;
  EXPECT_EQ(ReadOut("out/057.npc"), Script(40));
  // The preference settles conflicts and nothing else: 058 still takes the change from theirs.
  EXPECT_EQ(ReadOut("out/058.npc"), Script(2));
  EXPECT_EQ(Tool({"merge", P("base"), P("ours"), P("theirs"), "-o", P("x"), "--prefer", "mine"}).exitCode, 2);
  EXPECT_EQ(Tool({"merge", P("base"), P("ours/057.npc"), P("theirs"), "-o", P("x")}).exitCode, 2);
}

// A merge into a folder where one output name is taken by a folder: no file is written, the old
// ones stay, and the one that stopped it is named.
TEST_F(DiffTool, MergeIntoAFolderWritesAllFilesOrNone) {
  // Ours changes 057, theirs changes 058 and 059 is the same everywhere. There is no conflict, so
  // a refusal can come from the output folder alone.
  for (const char* side : {"base", "ours", "theirs"}) {
    Write(std::string(side) + "/057.npc", Script(std::string(side) == "ours" ? 40 : 31));
    Write(std::string(side) + "/058.npc", Script(std::string(side) == "theirs" ? 41 : 31));
    Write(std::string(side) + "/059.npc", Script(31));
  }
  Write("out/057.npc", "old");
  // The blocked name is the middle one: writing the files one after another would already have
  // replaced 057 before failing here.
  fs::create_directories(dir_ / "out" / "058.npc");
  const auto refused = Tool({"merge", P("base"), P("ours"), P("theirs"), "-o", P("out")});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find(P("out/058.npc")), std::string::npos) << refused.err;
  EXPECT_EQ(ReadOut("out/057.npc"), "old");
  EXPECT_FALSE(fs::exists(P("out/059.npc")));
  // The two entries are the old 057 and the blocking folder, so no temporary file may be left
  // behind either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 2);

  fs::remove(dir_ / "out" / "058.npc");
  const auto merged = Tool({"merge", P("base"), P("ours"), P("theirs"), "-o", P("out")});
  ASSERT_EQ(merged.exitCode, 0) << merged.err;
  EXPECT_EQ(ReadOut("out/057.npc"), Script(40));
  EXPECT_EQ(ReadOut("out/058.npc"), Script(41));
  EXPECT_EQ(ReadOut("out/059.npc"), Script(31));
}

}  // namespace diff_commands_test
