// zelkor-tool edt with files of every edition: --edition, what edt info says about the edition,
// export and import of Chinese and Polish text, and the listing of a Unicode file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "dialogue/TextEdition.h"
#include "ToolRunner.h"
#include "ToolTestDir.h"

namespace edt_edition_test {

namespace fs = std::filesystem;
using namespace zelkor::dialogue;
using zelkor::testing::ToolRun;

// The vector is taken by value, so putting the edt command in front leaves the caller's list
// unchanged and a table row can be run again with more options.
ToolRun RunEdt(std::vector<std::string> args, const std::string& cwd = {}) {
  args.insert(args.begin(), "edt");
  return zelkor::testing::RunTool(args, cwd);
}

// A phrase list the edition cannot hold gives an empty string instead of a throw, so a failed
// encoding shows up only in the assertions that follow. The kind is fixed to NPC dialogue, which
// is why the commands below pass --kind npc.
std::string Encoded(const std::vector<std::string>& phrases, TextEdition edition) {
  return EncodeFile(phrases, DialogueKind::NpcDialogue, edition).value_or(std::string());
}

// The empty phrase in the middle keeps number 1 occupied: the third phrase must still come out as
// number 2.
const std::vector<std::string> kChinese = {"很高兴认识你。", "", "你好吗？"};
// Letters such as ł and ż do not exist in Windows-1251; the refused import below depends on that.
const std::vector<std::string> kPolish = {"Zażółć gęślą jaźń.", "Łódź, Kraków, Gdańsk."};

class EdtEditionTest : public zelkor::testing::ToolTestDir {};

TEST_F(EdtEditionTest, InfoNamesTheEditionAndWhereItCameFrom) {
  const std::string zh = Make("057.EDT", Encoded(kChinese, TextEdition::Unicode));
  const std::string en = Make("058.EDT", Encoded({"Hello."}, TextEdition::Unicode));
  // An edition counts as guessed unless --edition names one, and auto names none. It is uncertain
  // only where the file gave no evidence and the default was taken.
  struct Case {
    std::vector<std::string> args;
    std::string line;
    std::string edition;
    bool guessed;
    bool certain;
  };
  // The file with "Hello." is also encoded as Unicode, yet nothing in it proves that, so the tool
  // falls back to RU 1251. A named edition is certain even where it contradicts the file, and its
  // name may be given in either case: "Russian" is reported as "russian".
  const Case cases[] = {
      {{"info", zh, "--kind", "npc"}, "Издание текста: Unicode (определено по файлу)\n", "unicode", true, true},
      {{"info", zh, "--kind", "npc", "--edition", "auto"}, "Издание текста: Unicode (определено по файлу)\n", "unicode",
       true, true},
      {{"info", zh, "--kind", "npc", "--edition", "Russian"}, "Издание текста: RU 1251 (задано)\n", "russian", false,
       true},
      {{"info", en, "--kind", "npc"}, "Издание текста: RU 1251 (по файлу не определить, взято по умолчанию)\n",
       "russian", true, false},
      {{"info", en, "--kind", "npc", "--edition", "polish"}, "Издание текста: PL (задано)\n", "polish", false, true},
  };
  for (const auto& c : cases) {
    const ToolRun r = RunEdt(c.args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
    // The same question is asked again as JSON, so the text line and the three fields are checked
    // against one table row.
    auto json = c.args;
    json.push_back("--json");
    const ToolRun j = RunEdt(json);
    ASSERT_EQ(j.exitCode, 0) << j.err;
    const auto parsed = nlohmann::json::parse(j.out);
    EXPECT_EQ(parsed["edition"], c.edition);
    EXPECT_EQ(parsed["editionGuessed"], c.guessed);
    EXPECT_EQ(parsed["editionCertain"], c.certain);
  }
  // An unknown edition must not fall back to a guess: the run fails before any phrase reaches
  // standard output.
  const ToolRun bad = RunEdt({"dump", zh, "--kind", "npc", "--edition", "klingon"});
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_EQ(bad.out, "");
}

TEST_F(EdtEditionTest, DumpReadsTheTextOfTheEdition) {
  const std::string zh = Make("057.EDT", Encoded(kChinese, TextEdition::Unicode));
  const ToolRun r = RunEdt({"dump", zh, "--kind", "npc", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  // Positions in the JSON array are phrase numbers, so index 2 is right only if the empty phrase
  // was kept.
  EXPECT_EQ(j[0]["text"], kChinese[0]);
  EXPECT_EQ(j[2]["text"], kChinese[2]);
  // A named edition overrides what the file shows. The wrong one is no error; it only yields other
  // text.
  const ToolRun russian = RunEdt({"dump", zh, "--kind", "npc", "--edition", "russian", "--json"});
  ASSERT_EQ(russian.exitCode, 0) << russian.err;
  EXPECT_NE(nlohmann::json::parse(russian.out)[0]["text"], kChinese[0]);
}

TEST_F(EdtEditionTest, ExportAndImportKeepTheEdition) {
  struct Case {
    std::vector<std::string> phrases;
    TextEdition edition;
    std::string name;
  };
  const Case cases[] = {{kChinese, TextEdition::Unicode, "unicode"}, {kPolish, TextEdition::Polish, "polish"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string edt = Make("in.EDT", Encoded(c.phrases, c.edition));
    // No --edition here: both the Chinese and the Polish file must be recognised by content for
    // the export to name them.
    const ToolRun exp = RunEdt({"export", edt, "--kind", "npc", "-o", PathOf("p.txt")});
    ASSERT_EQ(exp.exitCode, 0) << exp.err;
    const std::string text = Read(PathOf("p.txt"));
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test.
    EXPECT_EQ(text.rfind("; edition: " + c.name + "\n000\t" + c.phrases[0] + "\n", 0), 0u) << text;

    // The export names its edition, so the import needs no option.
    const ToolRun imp = RunEdt({"import", PathOf("p.txt"), "--kind", "npc", "-o", PathOf("out.EDT")});
    ASSERT_EQ(imp.exitCode, 0) << imp.err;
    EXPECT_EQ(Read(PathOf("out.EDT")), Encoded(c.phrases, c.edition));

    // Without the line the text goes to Windows-1251, which cannot hold it; an option can.
    const std::string bare = Make("bare.txt", text.substr(text.find('\n') + 1));
    // The import above left this file behind; without removing it the check that the refused
    // import wrote nothing would fail.
    fs::remove(PathOf("out.EDT"));
    const ToolRun refused = RunEdt({"import", bare, "--kind", "npc", "-o", PathOf("out.EDT")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("Windows-1251"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(PathOf("out.EDT")));
    const ToolRun named = RunEdt({"import", bare, "--kind", "npc", "-o", PathOf("out.EDT"), "--edition", c.name});
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(Read(PathOf("out.EDT")), Encoded(c.phrases, c.edition));
  }
}

TEST_F(EdtEditionTest, ListingOfAUnicodeFileIsUtf8WithAByteOrderMark) {
  const std::string zh = Make("057.EDT", Encoded(kChinese, TextEdition::Unicode));
  const ToolRun r = RunEdt({"listing", zh, "-o", PathOf("q.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string listing = Read(PathOf("q.txt"));
  // The same "begins with" test, here for the mark's three bytes directly before the first
  // heading.
  EXPECT_EQ(listing.rfind("\xEF\xBB\xBF" "Фраза 000. ", 0), 0u);
  EXPECT_NE(listing.find("\r\n1." + kChinese[0] + "\r\n"), std::string::npos);
}

}  // namespace edt_edition_test
