// Archives read as folders: the same index as the files unpacked, loose files over them.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "ModIndexTestSupport.h"
#include "RealData.h"
#include "SlfWriter.h"
#include "modindex/Checks.h"
#include "modindex/FolderReader.h"
#include "modindex/ModIndex.h"

namespace zelkor::modindex {
namespace archive_folder_test {

namespace fs = std::filesystem;
using ::zelkor::test::SlfBuild;

// Gives each test a scratch folder of its own and builds archives from ordinary folders, so that a
// read of the archive can be held against a read of the same files lying loose. The tests go from
// plain reading, through loose files laid over an archive, to archives that cannot be read.
class ArchiveFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps two test processes running at once from sharing a folder, where
    // one's TearDown would delete the other's files.
    dir_ = fs::temp_directory_path() / ("zelkor-archive-folder-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The archive of the files of folder, each after a deleted older copy, plus sub-folder
  // entries that no folder read may take for the game's own files.
  std::string ArchiveOf(const fs::path& folder, const std::string& name) const {
    SlfBuild b;
    for (::zelkor::test::SlfItem& item : ::zelkor::test::ItemsOfFolder(folder)) {
      // The deleted copy (state 0xFF) has the same name and different bytes, so a reader that
      // ignores the state shows up as a wrong or doubled file. It has to be pushed first, while
      // item still owns its name; the next line moves item away.
      b.items.push_back({item.name, std::string(1600, '\x07'), 0xFF});
      b.items.push_back(std::move(item));
    }
    // 1600 bytes is a full script of 50 records of 32 bytes, and the 480 below is one whole
    // phrase, so only the folder in the name can keep these entries out.
    b.items.push_back({"old\\057.npc", std::string(1600, '\x01')});
    b.items.push_back({"Sub\\999.EDT", std::string(480, 'x')});
    const fs::path path = dir_ / name;
    ::zelkor::test::WriteBytes(path, ::zelkor::test::SlfBytes(b));
    return path.string();
  }
  fs::path dir_;
};

// Paths are left out, since they must differ between the two sources. A failed ASSERT leaves only
// this helper, and the calling test goes on to its next check.
void ExpectSameFiles(const FolderFiles& archive, const FolderFiles& folder, const std::string& what) {
  ASSERT_TRUE(archive.error.empty()) << what << ": " << archive.error;
  // The loop indexes both lists by the folder's count, so unequal sizes have to stop here. Going
  // by index also requires both reads to give the files in the same order.
  ASSERT_EQ(archive.npcFiles.size(), folder.npcFiles.size()) << what;
  for (std::size_t i = 0; i < folder.npcFiles.size(); ++i) {
    const NpcFileEntry &a = archive.npcFiles[i], &f = folder.npcFiles[i];
    EXPECT_EQ(a.name, f.name) << what;
    EXPECT_EQ(a.profile, f.profile) << what << " " << f.name;
    EXPECT_EQ(a.fileType, f.fileType) << what << " " << f.name;
    EXPECT_EQ(a.records, f.records) << what << " " << f.name;
    // Only the presence of an error is compared, not its wording.
    EXPECT_EQ(a.error.empty(), f.error.empty()) << what << " " << f.name;
  }
  ASSERT_EQ(archive.dialogueFiles.size(), folder.dialogueFiles.size()) << what;
  for (std::size_t i = 0; i < folder.dialogueFiles.size(); ++i) {
    const DialogueFileEntry &a = archive.dialogueFiles[i], &f = folder.dialogueFiles[i];
    EXPECT_EQ(a.name, f.name) << what;
    EXPECT_EQ(a.kind, f.kind) << what << " " << f.name;
    EXPECT_EQ(a.edition, f.edition) << what << " " << f.name;
    EXPECT_EQ(a.editionCertain, f.editionCertain) << what << " " << f.name;
    EXPECT_EQ(a.phrases, f.phrases) << what << " " << f.name;
  }
}

// Compares what is built from the files: occurrences one by one in order, chains by their number
// only, and the findings of the folder checks as text.
void ExpectSameIndex(const ModIndex& archive, const ModIndex& folder, const std::string& what) {
  ASSERT_EQ(archive.Occurrences().size(), folder.Occurrences().size()) << what;
  for (std::size_t i = 0; i < folder.Occurrences().size(); ++i) {
    const Occurrence &a = archive.Occurrences()[i], &f = folder.Occurrences()[i];
    EXPECT_TRUE(a.subject == f.subject && a.code == f.code && a.role == f.role && a.at == f.at &&
                a.field == f.field && a.description == f.description && a.other == f.other)
        << what << ": occurrence " << i << " " << f.description;
  }
  ASSERT_EQ(archive.Chains().size(), folder.Chains().size()) << what;
  // Findings become strings so that a mismatch prints readably; severity and check key are not
  // part of the comparison.
  const auto findings = [](const ModIndex& x) {
    std::vector<std::string> out;
    for (const Finding& f : CheckIndex(x, test::BuiltInNames()))
      out.push_back(f.file + ":" + std::to_string(f.record) + ":" + std::string(f.field) + ": " + f.message);
    return out;
  };
  EXPECT_EQ(findings(archive), findings(folder)) << what;
}

TEST_F(ArchiveFolder, IndexOfAnArchiveEqualsTheIndexOfTheSameFilesInAFolder) {
  std::vector<fs::path> folders;
  for (const char* fixture : {"phrases", "chains", "questsfacts", "meanwhile", "facts"}) folders.push_back(test::FixtureFolder(fixture));
  // Real game data is optional: without it the fixtures alone are compared.
  if (::zelkor::test::RealDataPresent()) {
    for (const auto& e : fs::directory_iterator(ZELKOR_REALDATA))
      if (e.is_directory()) folders.push_back(e.path());
  }
  for (const fs::path& folder : folders) {
    const std::string slf = ArchiveOf(folder, folder.filename().string() + ".slf");
    const FolderFiles packed = ReadFolderFiles(slf);
    const FolderFiles loose = ReadFolderFiles(folder.string());
    ExpectSameFiles(packed, loose, folder.string());
    EXPECT_EQ(packed.archive, slf);
    // A file inside an archive has the archive's path, a colon and the entry's name as its path.
    for (const NpcFileEntry& e : packed.npcFiles) EXPECT_EQ(e.path, slf + ":" + e.name);
    ExpectSameIndex(ModIndex::Build(slf, test::BuiltInNames()), ModIndex::Build(folder.string(), test::BuiltInNames()),
                    folder.string());
  }
}

TEST_F(ArchiveFolder, LooseFilesWinOverTheArchiveInAnyLetterCase) {
  // The game's archive: 057 and 058 with their dialogue; the mod changes 057 and adds 059.
  SlfBuild game;
  // Every file is filled with one byte value, so the first byte of record 1 tells which copy was
  // read: 0x11 is 17, 0x22 is 34, and the mod's 0x33 and 0x44 are 51 and 68.
  game.items = {{"057.NPC", std::string(1600, '\x11')}, {"058.NPC", std::string(1600, '\x22')},
                {"057.EDT", std::string(480, '\0')}};
  const std::string gameBytes = ::zelkor::test::SlfBytes(game);
  ::zelkor::test::WriteBytes(dir_ / "mod" / "NPCData" / "057.npc", std::string(1600, '\x33'));
  ::zelkor::test::WriteBytes(dir_ / "mod" / "NPCData" / "059.npc", std::string(1600, '\x44'));
  ::zelkor::test::WriteBytes(dir_ / "game" / "NPCData.slf", gameBytes);
  ::zelkor::test::WriteBytes(dir_ / "mod" / "Data" / "NPCData.slf", gameBytes);  // found by itself
  const std::string mod = (dir_ / "mod" / "NPCData").string();
  const std::string given = (dir_ / "game" / "NPCData.slf").string();
  const std::string beside = (dir_ / "mod" / "Data" / "NPCData.slf").string();

  const struct {
    const char* what;
    // No value lets the reader look for an archive itself, an empty string forbids one, and a path
    // names the one to use, even with another in the mod's Data folder.
    std::optional<std::string> over;
    std::string archive;  // the archive read beneath, empty: none
  } cases[] = {
      {"given", given, given},
      {"found beside", std::nullopt, beside},
      {"none", std::string(), ""},
  };
  for (const auto& c : cases) {
    const FolderFiles files = ReadFolderFiles(mod, std::nullopt, c.over);
    ASSERT_TRUE(files.error.empty()) << c.what << ": " << files.error;
    EXPECT_EQ(files.archive, c.archive) << c.what;
    std::vector<std::string> seen;
    for (const NpcFileEntry& e : files.npcFiles) seen.push_back(e.name + " " + e.path + " " + std::to_string(e.records[0][0]));
    std::vector<std::string> want = {"057.npc " + (dir_ / "mod" / "NPCData" / "057.npc").string() + " 51",
                                     "059.npc " + (dir_ / "mod" / "NPCData" / "059.npc").string() + " 68"};
    // Only 058 comes from the archive: its 057.NPC gives way to the loose 057.npc despite the
    // letter case. The sort then puts 058 between the two loose files; seen is left unsorted, so
    // the reader's own order is tested too.
    if (!c.archive.empty()) want.insert(want.begin(), "058.NPC " + c.archive + ":058.NPC 34");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(seen, want) << c.what;
    // The archive's 057.EDT stays although 057.npc is replaced: a loose script hides the script,
    // not its dialogue.
    EXPECT_EQ(files.dialogueFiles.size(), c.archive.empty() ? 0u : 1u) << c.what;
  }
}

TEST_F(ArchiveFolder, AnUnreadableArchiveIsAReadErrorNamingIt) {
  ::zelkor::test::WriteBytes(dir_ / "bad.slf", std::string(100, '\0'));
  ::zelkor::test::WriteBytes(dir_ / "NPCData" / "057.npc", std::string(1600, '\0'));
  ::zelkor::test::WriteBytes(dir_ / "NPCData.slf", std::string(600, '\xFF'));
  // The 600 bytes get past the length check that stops the 100, and fail later on their contents.
  // The last case names a missing archive, which is reported instead of the bad one beside the
  // folder.
  const struct {
    std::string folder;
    std::optional<std::string> over;
    const char* reason;
  } cases[] = {
      {(dir_ / "bad.slf").string(), std::nullopt, "короче заголовка"},
      {(dir_ / "NPCData").string(), std::nullopt, "не умещается"},
      {(dir_ / "NPCData").string(), (dir_ / "missing.slf").string(), "не читается"},
  };
  for (const auto& c : cases) {
    const ModIndex index = ModIndex::Build(c.folder, test::BuiltInNames(), std::nullopt, c.over);
    EXPECT_NE(index.ReadError().find(c.reason), std::string::npos) << c.folder << ": " << index.ReadError();
    // The loose 057.npc is not indexed either: a failing archive fails the whole read.
    EXPECT_TRUE(index.NpcFiles().empty()) << c.folder;
  }
}

}  // namespace archive_folder_test
}  // namespace zelkor::modindex
