// zelkor-tool slf list/extract, the ARCHIVE.slf:ENTRY form of the one-file commands, and the
// folder commands on an archive, run as the built program on archives written here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "RealData.h"
#include "SlfWriter.h"
#include "ToolRunner.h"
#include "ToolTestDir.h"

namespace slf_commands_test {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Json = nlohmann::json;
using zelkor::test::SlfBuild;
using zelkor::testing::RunTool;
using zelkor::testing::ToolRun;

// kNoLists is built from this string at start-up. Namespace-scope objects of one file are
// initialised from top to bottom, so this definition has to stay above it.
const std::string kFixtures = ZELKOR_FIXTURES;
const std::string kNoLists = kFixtures + "/modindex/no-lists";
// What the tool puts between a folder and a file it names in it: the system's own separator.
const std::string kSep(1, static_cast<char>(fs::path::preferred_separator));

// The search goes on behind the text just put in, so a replacement that contains the searched text
// is not replaced again: a to aa turns "bab" into "baab" and ends. from must not be empty, as an
// empty string is found at every position and the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  return text;
}

// Serves tests that run a command on a loose folder and on an archive packed from it and expect
// the same answer. Pack makes the archive, Folders gives the folders to try.
class SlfTool : public zelkor::testing::ToolTestDir {
 protected:
  // The files of a folder packed as the game packs them, with deleted copies and a sub-folder.
  std::string Pack(const fs::path& folder, const std::string& name, bool subFolder = true) const {
    SlfBuild b;
    for (auto& item : zelkor::test::ItemsOfFolder(folder)) {
      // The name is copied before the next line moves the item away, so the two lines cannot be
      // swapped. The copy marked 0xFF also comes first in the list: a reader that took the first
      // matching name without heeding the mark would return the five bytes of "stale".
      b.items.push_back({item.name, "stale", 0xFF});
      b.items.push_back(std::move(item));
    }
    if (subFolder) b.items.push_back({"Old\\057.NPC", std::string(1600, '\x05')});
    const std::string path = PathOf(name);
    zelkor::test::WriteBytes(path, zelkor::test::SlfBytes(b));
    return path;
  }
  // The two fixture folders are joined by the direct sub-folders of the real data only where that
  // data is present; a directory_iterator on a missing folder would throw. What is in those
  // folders is not fixed, so the tests looping over them compare two runs rather than known texts.
  std::vector<fs::path> Folders() const {
    std::vector<fs::path> out = {kFixtures + "/game", kFixtures + "/modindex/phrases"};
    if (zelkor::test::RealDataPresent())
      for (const auto& e : fs::directory_iterator(ZELKOR_REALDATA))
        if (e.is_directory()) out.push_back(e.path());
    return out;
  }
};

TEST_F(SlfTool, ListNamesEveryEntryInUseWithItsSize) {
  SlfBuild b;
  // Stored as 058, deleted 057, 057, Sub, while the expected listing goes by name and leaves the
  // deleted one out.
  b.items = {{"058.npc", std::string(1600, 'b')}, {"057.NPC", "x", 0xFF}, {"057.NPC", std::string(1600, 'a')},
             {"Sub\\075.edt", std::string(480, 'c')}};
  const std::string slf = PathOf("NPCData.slf");
  zelkor::test::WriteBytes(slf, zelkor::test::SlfBytes(b));
  const ToolRun text = RunTool({"slf", "list", slf});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out, "057.NPC\t1600\n058.npc\t1600\nSub\\075.edt\t480\n");
  const ToolRun json = RunTool({"slf", "list", slf, "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const Json j = Json::parse(json.out);
  EXPECT_EQ(j["libraryPath"], "npcdata\\");
  EXPECT_EQ(j["tableEntries"], 4);
  ASSERT_EQ(j["entries"].size(), 3u);
  EXPECT_EQ(j["entries"][2]["name"], "Sub\\075.edt");
  EXPECT_EQ(j["entries"][2]["size"], 480);
  // The data of 057.NPC lies behind the 1600 bytes of 058.npc and the single byte of the deleted
  // copy, which still takes up room: 532 + 1600 + 1 = 2133.
  EXPECT_EQ(j["entries"][0]["offset"], 532 + 1600 + 1);
}

// An unreadable archive must end in exit code 2 and a message, not pass for an empty folder,
// whether it is given whole or as ARCHIVE:ENTRY. Extract has to fail before it creates its output
// folder, which the last check looks for.
TEST_F(SlfTool, MalformedOrMissingArchivesAreRefusedByEveryCommand) {
  const std::string bad = Make("bad.slf", std::string(700, '\xFF'));
  const std::string missing = PathOf("missing.slf");
  const std::vector<std::vector<std::string>> runs = {
      {"slf", "list", bad},          {"slf", "extract", bad, "-o", PathOf("out")},
      {"slf", "list", missing},      {"info", bad + ":057.npc"},
      {"describe", bad + ":057.npc"}, {"edt", "dump", bad + ":057.edt", "--kind", "npc"},
      {"check", bad, "--lists", kNoLists}, {"xref", bad, "--lists", kNoLists},
      {"lint", bad, "--lists", kNoLists}, {"simulate", bad, "--npc", "57", "--lists", kNoLists},
      {"diff", bad, kFixtures + "/game", "--lists", kNoLists},
  };
  for (const auto& args : runs) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << args[0] << " " << args[1];
    EXPECT_THAT(run.err, ::testing::AnyOf(HasSubstr("повреждён"), HasSubstr("не читается"))) << args[0] << " " << args[1];
  }
  EXPECT_FALSE(fs::exists(PathOf("out")));
}

TEST_F(SlfTool, ExtractWritesEveryEntryOrTheNamedOnesKeepingSubFolders) {
  const std::string slf = Pack(kFixtures + "/game", "NPCData.slf");
  const ToolRun all = RunTool({"slf", "extract", slf, "-o", PathOf("all")});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  for (const auto& item : zelkor::test::ItemsOfFolder(kFixtures + "/game")) {
    EXPECT_EQ(Read(PathOf("all/" + item.name)), item.bytes) << item.name;
  }
  EXPECT_EQ(Read(PathOf("all/Old/057.NPC")), std::string(1600, '\x05'));

  // The entries are asked for in lower case and with a forward slash, yet are found and written
  // under the archive's own spelling, the backslash becoming a sub-folder.
  const ToolRun some = RunTool({"slf", "extract", slf, "057.npc", "old/057.npc", "-o", PathOf("some")});
  ASSERT_EQ(some.exitCode, 0) << some.err;
  std::vector<std::string> written;
  // Directory iteration has no specified order, hence the sort below; generic_string gives forward
  // slashes on every platform, so one expected list will do.
  for (const auto& e : fs::recursive_directory_iterator(PathOf("some")))
    if (e.is_regular_file()) written.push_back(fs::relative(e.path(), PathOf("some")).generic_string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"057.NPC", "Old/057.NPC"}));

  // 057.npc is in the archive, but one unknown name refuses the whole request and the output
  // folder is not even created.
  const ToolRun unknown = RunTool({"slf", "extract", slf, "057.npc", "999.npc", "-o", PathOf("none")});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_THAT(unknown.err, HasSubstr("999.npc"));
  EXPECT_FALSE(fs::exists(PathOf("none")));
}

TEST_F(SlfTool, ExtractOverwritesOnlyWithForce) {
  const std::string slf = Pack(kFixtures + "/game", "NPCData.slf");
  // One file in the way refuses the whole extraction. The clash has to be found before the first
  // write, so this file keeps its content and 058.NPC, which clashes with nothing, is not written
  // either.
  zelkor::test::WriteBytes(PathOf("out/057.NPC"), "mine");
  const ToolRun refused = RunTool({"slf", "extract", slf, "-o", PathOf("out")});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_THAT(refused.err, HasSubstr("057.NPC exists"));
  EXPECT_EQ(Read(PathOf("out/057.NPC")), "mine");
  EXPECT_FALSE(fs::exists(PathOf("out/058.NPC")));  // nothing written at all
  const ToolRun forced = RunTool({"slf", "extract", slf, "-o", PathOf("out"), "--force"});
  ASSERT_EQ(forced.exitCode, 0) << forced.err;
  EXPECT_EQ(Read(PathOf("out/057.NPC")), Read(kFixtures + "/game/057.NPC"));
}

TEST_F(SlfTool, ExtractRefusesNamesThatWouldLeaveTheFolder) {
  const std::string outside = PathOf("outside.npc");
  // The output folder is out/in, one level down, so names that climb out of it land in out:
  // a\..\..\outside.npc goes into a, back up to in and on to out/outside.npc. That is why out must
  // not exist afterwards. The last name climbs nowhere but has an empty part between its two
  // backslashes, and is refused as well.
  for (const std::string& name : {std::string("..\\outside.npc"), std::string("a\\..\\..\\outside.npc"), outside,
                                  std::string("C:\\outside.npc"), std::string("\\outside.npc"), std::string("a\\\\b.npc")}) {
    SlfBuild b;
    b.items = {{"057.npc", std::string(1600, 'a')}, {name, std::string(1600, 'e')}};
    const std::string slf = PathOf("evil.slf");
    zelkor::test::WriteBytes(slf, zelkor::test::SlfBytes(b));
    // --force allows overwriting but does not lift this refusal, and the ordinary entry 057.npc is
    // not written either.
    const ToolRun run = RunTool({"slf", "extract", slf, "-o", PathOf("out/in"), "--force"});
    EXPECT_EQ(run.exitCode, 2) << name;
    EXPECT_THAT(run.err, HasSubstr("outside")) << name;
    EXPECT_FALSE(fs::exists(PathOf("out"))) << name;
    EXPECT_FALSE(fs::exists(outside)) << name;
  }
}

// FILE in the command tables stands for the one argument that differs between the two runs: the
// loose path in the first, ARCHIVE:ENTRY in the second.
TEST_F(SlfTool, OneFileCommandsReadAnEntryAsTheLooseFile) {
  for (const fs::path& folder : Folders()) {
    const std::string slf = Pack(folder, "Data.slf");
    for (const auto& item : zelkor::test::ItemsOfFolder(folder)) {
      const std::string loose = (folder / item.name).string();
      std::vector<std::vector<std::string>> commands;
      // The length check has to come first: for a name shorter than three characters size() - 3
      // would wrap round and substr would throw. The extension is recognised in all small or all
      // capital letters.
      const bool npc = item.name.size() > 4 && (item.name.substr(item.name.size() - 3) == "npc" || item.name.substr(item.name.size() - 3) == "NPC");
      if (npc) {
        commands = {{"info", "FILE"}, {"describe", "FILE", "--lists", kNoLists}, {"describe", "FILE", "--json", "--lists", kNoLists},
                    {"json", "export", "FILE", "--comments", "--profile", "57"}};
      } else {
        // The name decides the kind: D_057.EDT gives comments, 057.EDT gives npc, and a name that
        // begins with neither gives civ. isdigit is undefined for negative values, so a char above
        // 127 needs the cast.
        const char* kind = item.name.rfind("D_", 0) == 0 || item.name.rfind("d_", 0) == 0 ? "comments"
                           : std::isdigit(static_cast<unsigned char>(item.name[0])) ? "npc" : "civ";
        commands = {{"edt", "dump", "FILE", "--kind", kind}, {"edt", "info", "FILE", "--kind", kind}};
      }
      for (const auto& command : commands) {
        std::vector<std::string> a = command, b = command;
        std::replace(a.begin(), a.end(), std::string("FILE"), loose);
        std::replace(b.begin(), b.end(), std::string("FILE"), slf + ":" + item.name);
        const ToolRun fromFile = RunTool(a), fromEntry = RunTool(b);
        // A file the tool refuses is accepted here so long as its entry is refused with the same
        // code. Where the loose file is read, its output must not be empty, or two empty outputs
        // would pass as equal.
        EXPECT_EQ(fromEntry.exitCode, fromFile.exitCode) << command[0] << " " << item.name << "\n" << fromEntry.err;
        if (fromFile.exitCode == 0) EXPECT_FALSE(fromFile.out.empty()) << command[0] << " " << item.name;
        EXPECT_EQ(Replaced(fromEntry.out, slf + ":" + item.name, loose), fromFile.out) << command[0] << " " << loose;
      }
    }
  }
  const std::string slf = Pack(kFixtures + "/game", "NPCData.slf");
  const ToolRun missing = RunTool({"info", slf + ":999.npc"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_THAT(missing.err, HasSubstr("нет файла 999.npc"));
}

// The DIR archive holds Old\057.NPC, which the loose folder lacks, so equal output also shows that
// check, xref and simulate leave sub-folder entries aside. lint does look into them and therefore
// gets FLAT, packed without Old.
TEST_F(SlfTool, FolderCommandsReadAnArchiveAsTheFolderItWasPackedFrom) {
  for (const fs::path& folder : Folders()) {
    const std::string slf = Pack(folder, "NPCData.slf");
    // lint checks the entries of an archive's sub-folders too, as it checks sub-folders of a folder.
    const std::string flat = Pack(folder, "Flat.slf", false);
    const std::vector<std::vector<std::string>> commands = {
        {"check", "DIR"}, {"check", "DIR", "--json"}, {"xref", "DIR"}, {"xref", "DIR", "--npc", "57"},
        {"xref", "DIR", "--fact", "40", "--json"},     {"simulate", "DIR", "--npc", "57"},
        {"lint", "FLAT"},
    };
    for (const auto& command : commands) {
      std::vector<std::string> a = command, b = command;
      std::replace(a.begin(), a.end(), std::string("DIR"), folder.string());
      std::replace(a.begin(), a.end(), std::string("FLAT"), folder.string());
      std::replace(b.begin(), b.end(), std::string("DIR"), slf);
      std::replace(b.begin(), b.end(), std::string("FLAT"), flat);
      a.insert(a.end(), {"--lists", kNoLists});
      b.insert(b.end(), {"--lists", kNoLists});
      const ToolRun loose = RunTool(a), packed = RunTool(b);
      EXPECT_EQ(packed.exitCode, loose.exitCode) << command[0] << " " << folder << "\n" << packed.err;
      // lint names every file by its path, the archive's as ARCHIVE:ENTRY.
      const std::string out = Replaced(Replaced(packed.out, slf + ":", folder.string() + kSep), flat + ":", folder.string() + kSep);
      EXPECT_EQ(out, loose.out) << command[0] << " " << folder;
      // Makes sure the replacement above had something to do: the packed output itself must carry
      // the archive's name and colon.
      if (command[0] == "lint" && !loose.out.empty()) EXPECT_THAT(packed.out, HasSubstr(flat + ":"));
    }
    // Exit code 0 means no difference, so neither the deleted copies nor Old\057.NPC may show up
    // as one.
    const ToolRun diff = RunTool({"diff", slf, folder.string(), "--lists", kNoLists});
    EXPECT_EQ(diff.exitCode, 0) << folder << "\n" << diff.out << diff.err;
    const ToolRun graph = RunTool({"graph", slf, "-o", PathOf("packed.dot"), "--lists", kNoLists});
    const ToolRun graphLoose = RunTool({"graph", folder.string(), "-o", PathOf("loose.dot"), "--lists", kNoLists});
    ASSERT_EQ(graph.exitCode, 0) << graph.err;
    EXPECT_EQ(Read(PathOf("packed.dot")), Read(PathOf("loose.dot"))) << folder;
  }
}

TEST_F(SlfTool, AModFolderOverTheGamesArchiveDiffsAndMergesAsTheGameReadsIt) {
  // The game: the fixture files packed; the mod: one changed script in a loose NPCData folder.
  const std::string game = Pack(kFixtures + "/game", "Data/NPCData.slf");
  // One flipped bit makes the script differ from the game's. It is saved as 058.npc while the
  // archive holds 058.NPC, so laying the folder over the archive has to match names without regard
  // to case.
  std::string changed = Read(kFixtures + "/game/058.NPC");
  changed[5] = static_cast<char>(changed[5] ^ 0x01);
  zelkor::test::WriteBytes(PathOf("mod/NPCData/058.npc"), changed);
  const std::string mod = PathOf("mod/NPCData");

  // Against the game's archive, only the changed file differs when the folder lies over it.
  const ToolRun over = RunTool({"diff", game, mod, "--over", game, "--lists", kNoLists});
  // Exit code 1 reports that differences were found. The header below names each side in its own
  // form and spelling.
  EXPECT_EQ(over.exitCode, 1) << over.err;
  EXPECT_THAT(over.out, HasSubstr("--- " + game + ":058.NPC\n+++ " + mod + kSep + "058.npc\n"));
  // By file name: the random name of the test's folder may hold the digits 057 itself.
  EXPECT_THAT(over.out, ::testing::Not(HasSubstr("057.NPC")));
  const ToolRun alone = RunTool({"diff", game, mod, "--lists", kNoLists});
  EXPECT_THAT(alone.out, HasSubstr("057.NPC"));  // without the archive beneath: only in the first

  // check of the mod folder sees the game's files beneath it: given, or found beside it.
  const ToolRun checkGame = RunTool({"check", game, "--lists", kNoLists});
  zelkor::test::WriteBytes(PathOf("mod/Data/NPCData.slf"), Read(game));
  // One run names the archive with --over, the other has to find the copy in Data beside the mod's
  // NPCData folder. 057.NPC in the output must come from an archive, as the mod folder holds
  // 058.npc alone.
  const ToolRun given = RunTool({"check", mod, "--over", game, "--lists", kNoLists});
  const ToolRun beside = RunTool({"check", mod, "--lists", kNoLists});
  EXPECT_EQ(given.out, beside.out);
  EXPECT_THAT(given.out, HasSubstr("057.NPC"));
  EXPECT_EQ(given.exitCode, checkGame.exitCode);

  // merge: the archive as the base, each side a folder over it; the output is loose files.
  std::string theirs057 = Read(kFixtures + "/game/057.NPC");
  // Theirs changes 057 and the mod changes 058, so no file is changed on both sides and the merge
  // succeeds. Each changed file comes from its own side, the rest from the archive.
  theirs057[7] = static_cast<char>(theirs057[7] ^ 0x02);
  zelkor::test::WriteBytes(PathOf("theirs/NPCData/057.NPC"), theirs057);
  const ToolRun merged = RunTool({"merge", game, mod, PathOf("theirs/NPCData"), "-o", PathOf("merged"), "--over", game,
                                  "--lists", kNoLists});
  ASSERT_EQ(merged.exitCode, 0) << merged.out << merged.err;
  EXPECT_EQ(Read(PathOf("merged/058.npc")), changed);
  EXPECT_EQ(Read(PathOf("merged/057.NPC")), theirs057);
  EXPECT_EQ(Read(PathOf("merged/075.NPC")), Read(kFixtures + "/game/075.NPC"));
  EXPECT_EQ(Read(PathOf("merged/D_057.EDT")), Read(kFixtures + "/game/D_057.EDT"));
  // An archive serves as input but not as merge output: a name ending in .slf is refused and
  // nothing is created under it.
  const ToolRun intoArchive = RunTool({"merge", game, mod, PathOf("theirs"), "-o", PathOf("x.slf"), "--lists", kNoLists});
  EXPECT_EQ(intoArchive.exitCode, 2);
  EXPECT_THAT(intoArchive.err, HasSubstr("archive"));
  EXPECT_FALSE(fs::exists(PathOf("x.slf")));
}

TEST_F(SlfTool, MercenaryDialogueFilesOfMercEdtReadAsNpcDialogue) {
  // A mercenary's file: the 480-byte phrase records of NPC dialogue, 117 of them at most.
  std::string merc(117 * 480, '\0');
  const std::string hello = "Hello";
  for (std::size_t i = 0; i < hello.size(); ++i) merc[2 * i] = static_cast<char>(hello[i] + 1);
  merc[480] = static_cast<char>('B' + 1);
  SlfBuild b;
  b.libraryPath = "mercedt\\";
  b.items = {{"001.EDT", merc}, {"002.EDT", std::string(480, '\0')}};
  const std::string slf = PathOf("Data/MercEDT.slf");
  zelkor::test::WriteBytes(slf, zelkor::test::SlfBytes(b));
  const std::string loose = Make("001.EDT", merc);
  for (const std::vector<std::string>& tail : {std::vector<std::string>{"--kind", "npc", "--edition", "unicode"},
                                               std::vector<std::string>{"--kind", "npc", "--json"}}) {
    std::vector<std::string> a = {"edt", "dump", loose}, e = {"edt", "dump", slf + ":001.edt"};
    a.insert(a.end(), tail.begin(), tail.end());
    e.insert(e.end(), tail.begin(), tail.end());
    const ToolRun fromFile = RunTool(a), fromEntry = RunTool(e);
    ASSERT_EQ(fromEntry.exitCode, 0) << fromEntry.err;
    EXPECT_EQ(fromEntry.out, fromFile.out);
  }
  const ToolRun info = RunTool({"edt", "info", slf + ":001.EDT", "--kind", "npc"});
  EXPECT_THAT(info.out, HasSubstr("Диалоги НПЦ"));
  EXPECT_THAT(info.out, HasSubstr(std::to_string(117 * 480)));
  EXPECT_THAT(RunTool({"edt", "dump", slf + ":001.EDT", "--kind", "npc", "--edition", "unicode"}).out, HasSubstr("000\tHello\n001\tB\n"));
}

// A script whose record 1 hands over to the closest mercenary (byte 18 is 0) for his quote 5,
// and mercenary files that say it, loose, in MercEDT.slf, or not at hand.
TEST_F(SlfTool, AQuoteOfTheClosestMercenaryIsShownFromTheMercenariesFiles) {
  std::string script(1600, '\0');
  const std::string record = "00000000FFFFFFFFFF00FF0000FF01FFFF000500FFFF0000FFFF000000000000";
  // Two hex digits make one byte, so the 64 digits fill the first 32 bytes, which are record 1;
  // the rest of the script stays zero. stoi gives 0 to 255, hence the cast.
  for (std::size_t i = 0; i < 32; ++i) script[i] = static_cast<char>(std::stoi(record.substr(2 * i, 2), nullptr, 16));
  const auto quoteFile = [](const std::string& text) {
    std::string merc(117 * 480, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) merc[5 * 480 + 2 * i] = static_cast<char>(text[i] + 1);
    return merc;
  };
  // A hex escape swallows every hex digit that follows it, so a text put straight after \xAB must
  // not begin with a digit or a letter from A to F. team is nullptr just for "none" and so also
  // tells the checks below whether mercenary files are at hand.
  const struct {
    const char* where;  // "loose", "archive" or "none"
    const char* xref;   // what the hand-over line ends with
    const char* team;   // what the dry run says with mercenary 2 on the team; nullptr: nothing
  } cases[] = {
      {"loose", "-> " "\xD0\xBD\xD0\xB0\xD1\x91\xD0\xBC\xD0\xBD\xD0\xB8\xD0\xBA: \xD1\x84\xD1\x80\xD0\xB0\xD0\xB7\xD0\xB0 \xE2\x84\x96_5: 001.EDT \xC2\xABHi boss\xC2\xBB (\xD0\xB8 \xD0\xB5\xD1\x89\xD1\x91 \xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB\xD0\xBE\xD0\xB2 \xD0\xBD\xD0\xB0\xD1\x91\xD0\xBC\xD0\xBD\xD0\xB8\xD0\xBA\xD0\xBE\xD0\xB2: 1)\n", "\xC2\xABYes sir\xC2\xBB"},
      {"archive", "001.EDT \xC2\xABHi boss\xC2\xBB (", "\xC2\xABYes sir\xC2\xBB"},
      {"none", "\xE2\x84\x96_5\n", nullptr},
  };
  for (const auto& c : cases) {
    // Each case gets its own root, so files of one cannot be found by the next. No option names
    // the mercenary files: the tool has to find MercEDT or Data/MercEDT.slf beside the NPCData
    // folder it is given.
    const std::string root = PathOf(c.where);
    zelkor::test::WriteBytes(root + "/NPCData/057.npc", script);
    if (std::string(c.where) == "loose") {
      zelkor::test::WriteBytes(root + "/MercEDT/001.EDT", quoteFile("Hi boss"));
      zelkor::test::WriteBytes(root + "/MercEDT/002.EDT", quoteFile("Yes sir"));
    } else if (std::string(c.where) == "archive") {
      SlfBuild merc;
      merc.libraryPath = "mercedt\\";
      merc.items = {{"001.EDT", quoteFile("Hi boss")}, {"002.EDT", quoteFile("Yes sir")}};
      zelkor::test::WriteBytes(root + "/Data/MercEDT.slf", zelkor::test::SlfBytes(merc));
    }
    const std::string npcData = root + "/NPCData";
    const ToolRun xref = RunTool({"xref", npcData, "--npc", "57", "--lists", kNoLists});
    ASSERT_EQ(xref.exitCode, 0) << c.where << xref.err;
    EXPECT_THAT(xref.out, HasSubstr(c.xref)) << c.where;
    const Json j = Json::parse(RunTool({"xref", npcData, "--npc", "57", "--json", "--lists", kNoLists}).out);
    // Without this flag the loop would also pass if no occurrence carried quoteTexts. The JSON
    // lists the texts of both files, whereas the text output quotes the first and counts the
    // other.
    bool listed = false;
    for (const Json& o : j["occurrences"])
      if (o.contains("quoteTexts")) {
        listed = true;
        EXPECT_EQ(o["quoteTexts"].size(), 2u) << c.where;
        EXPECT_EQ(o["quoteTexts"][1]["text"], "Yes sir") << c.where;
      }
    EXPECT_EQ(listed, c.team != nullptr) << c.where;
    // The chain picture's mercenary node carries the quote's first words.
    const ToolRun graph = RunTool({"graph", npcData, "-o", root + "/chains.dot", "--lists", kNoLists});
    ASSERT_EQ(graph.exitCode, 0) << c.where << graph.err;
    // The doubled backslash searches for the two characters \n, a line break inside a DOT label;
    // the quotation mark after the words closes the label.
    EXPECT_EQ(Read(root + "/chains.dot").find("\\nHi boss\"") != std::string::npos, c.team != nullptr) << c.where;
    // With mercenary 2 recruited only the words of 002.EDT may appear. The run further down gives
    // no team, and there the words of 001.EDT are shown with their file name.
    const ToolRun team = RunTool({"simulate", npcData, "--npc", "57", "--recruited", "2", "--lists", kNoLists});
    ASSERT_EQ(team.exitCode, 0) << c.where << team.err;
    if (c.team) {
      EXPECT_THAT(team.out, HasSubstr(c.team)) << c.where;
      EXPECT_THAT(team.out, ::testing::Not(HasSubstr("Hi boss"))) << c.where;  // only the team's own words
      EXPECT_THAT(RunTool({"simulate", npcData, "--npc", "57", "--lists", kNoLists}).out, HasSubstr("001.EDT: \xC2\xABHi boss"))
          << c.where;
    } else {
      // Looks for the opening quotation mark that the other cases have before the words, so its
      // absence shows that nothing is quoted.
      EXPECT_THAT(team.out, ::testing::Not(HasSubstr("\xC2\xAB"))) << c.where;
    }
  }
}

TEST_F(SlfTool, LintChecksEveryScriptOfAnArchiveItsSubFoldersToo) {
  SlfBuild b;
  const std::string script = Read(kFixtures + "/game/057.NPC");
  // The only script lies two folders deep, so output equal to the loose file's shows that lint
  // went down to it. The loose run must exit with 1 first, which proves that the fixture gives
  // lint something to report.
  b.items = {{"Sub\\Deep\\057.NPC", script}, {"057.EDT", std::string(480, '\0')}};
  const std::string slf = PathOf("NPCData.slf");
  zelkor::test::WriteBytes(slf, zelkor::test::SlfBytes(b));
  const ToolRun loose = RunTool({"lint", kFixtures + "/game/057.NPC", "--lists", kNoLists});
  const ToolRun packed = RunTool({"lint", slf, "--lists", kNoLists});
  ASSERT_EQ(loose.exitCode, 1) << loose.err;
  EXPECT_EQ(packed.exitCode, 1) << packed.err;
  EXPECT_EQ(packed.out, Replaced(loose.out, kFixtures + "/game/057.NPC", slf + ":Sub\\Deep\\057.NPC"));
  SlfBuild none;
  // With a dialogue file but no script, lint has to say that it found nothing to check instead of
  // ending silently.
  none.items = {{"057.EDT", std::string(480, '\0')}};
  zelkor::test::WriteBytes(slf, zelkor::test::SlfBytes(none));
  const ToolRun empty = RunTool({"lint", slf, "--lists", kNoLists});
  EXPECT_THAT(empty.err, HasSubstr("no .npc file found"));
}

}  // namespace slf_commands_test
