/*
 * Checks the reading of .slf archives and the path rules around them against archives that
 * SlfWriter.h builds in memory. The same bytes go through SlfArchive::FromBytes and, by way of a
 * temporary folder, through SlfArchive::Open, so both ways in are held to the same answers. Mixed
 * supplies the well-formed archive, HostileArchives the damaged copies with the reason expected
 * for each. The path tests cover entry names turned into relative paths, "archive:entry" strings
 * and the search for an archive beside a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "RealData.h"
#include "SlfWriter.h"
#include "archive/EntryPath.h"
#include "archive/SlfArchive.h"

namespace zelkor::archive {
namespace slf_archive_test {

namespace fs = std::filesystem;
using test::SlfBuild;
using test::SlfBytes;
using test::SlfItem;

std::string Script(char fill) { return std::string(1600, fill); }

// In use and deleted entries, a sub-folder, names in mixed letter case, one name twice.
SlfBuild Mixed() {
  SlfBuild b;
  // Seven table entries leave five names: the deleted 058.npc drops out and the two spellings of
  // civ01.edt count as one. The scripts have different fills, so a read that lands on the wrong
  // entry shows in its bytes.
  b.items = {
      {"057.NPC", Script('a')},
      {"058.npc", Script('b'), 0xFF},          // deleted
      {"Sub\\Deep\\075.Edt", "phrases"},
      {"058.NPC", Script('c')},                // in use after the deleted one of the same name
      {"civ01.edt", "old", 0},
      {"CIV01.EDT", "new", 0},                 // the later entry of one name wins
      {"empty.npc", ""},
  };
  return b;
}

// A refusal fails the running test but still gives back an archive, one with a header and no
// entries, so callers need no check of their own. EXPECT is used because gtest's ASSERT macros
// return without a value and cannot stand in a function that returns one.
SlfArchive Parsed(const std::string& bytes) {
  std::string error;
  auto a = SlfArchive::FromBytes(bytes, "test.slf", error);
  EXPECT_TRUE(a.has_value()) << error;
  return a ? std::move(*a) : SlfArchive::FromBytes(SlfBytes({}), "empty.slf", error).value();
}

TEST(SlfArchive, ListsEntriesInUseOncePerNameSortedByName) {
  const SlfArchive a = Parsed(SlfBytes(Mixed()));
  std::vector<std::string> names;
  for (const SlfEntry& e : a.Entries()) names.push_back(e.name);
  // The order ignores letter case: by plain byte values "Sub" (S is 0x53) would come before
  // "empty.npc" (e is 0x65). Each name keeps the spelling of the entry that won, hence CIV01.EDT.
  EXPECT_EQ(names, (std::vector<std::string>{"057.NPC", "058.NPC", "CIV01.EDT", "empty.npc", "Sub\\Deep\\075.Edt"}));
  // The layout counts table rows, deleted and repeated ones included, not the five names listed
  // above.
  EXPECT_EQ(a.Layout().tableCount, 7u);
  EXPECT_EQ(a.Layout().libraryName, "NPCData.slf");
  EXPECT_EQ(a.Layout().libraryPath, "npcdata\\");
}

TEST(SlfArchive, FindsNamesInAnyCaseAndWithEitherSeparatorAndReadsTheirBytes) {
  const SlfArchive a = Parsed(SlfBytes(Mixed()));
  const struct {
    const char* asked;
    const char* bytes;  // nullptr: not found
  } cases[] = {
      {"057.npc", "aaaa"},          {"057.NPC", "aaaa"},          {"058.npc", "cccc"},
      {"civ01.EDT", "new"},         {"sub/deep/075.edt", "phrases"}, {"SUB\\DEEP\\075.EDT", "phrases"},
      {"075.edt", nullptr},         {"Sub", nullptr},             {"", nullptr},
      {"059.npc", nullptr},         {"empty.npc", ""},
  };
  for (const auto& c : cases) {
    const SlfEntry* e = a.Find(c.asked);
    // Both directions are checked: "075.edt" must miss because the entry lies in Sub\Deep, and
    // "Sub" because a folder is no entry.
    ASSERT_EQ(e != nullptr, c.bytes != nullptr) << c.asked;
    if (e == nullptr) continue;
    std::string error;
    const auto bytes = a.Read(*e, error);
    // Tests the optional, not the text, so empty.npc passes with zero bytes while a failed read
    // does not.
    ASSERT_TRUE(bytes) << c.asked << ": " << error;
    // Four bytes tell the scripts apart, each being 1600 copies of one letter. Shorter contents
    // are compared whole, so an expected "" matches only an empty read.
    EXPECT_EQ(bytes->substr(0, 4), std::string(c.bytes).substr(0, 4)) << c.asked;
  }
}

TEST(SlfArchive, ReadsTheSameFromTheFileAsFromMemory) {
  const fs::path dir = fs::temp_directory_path() / ("zelkor-slf-" + std::to_string(std::random_device{}()));
  const std::string bytes = SlfBytes(Mixed());
  test::WriteBytes(dir / "NPCData.slf", bytes);
  std::string error;
  // Closed before the folder goes: Windows removes no file that is still open.
  auto onDisk = SlfArchive::Open((dir / "NPCData.slf").string(), error);
  ASSERT_TRUE(onDisk) << error;
  const SlfArchive inMemory = Parsed(bytes);
  ASSERT_EQ(onDisk->Entries().size(), inMemory.Entries().size());
  for (std::size_t i = 0; i < inMemory.Entries().size(); ++i) {
    std::string e1, e2;
    EXPECT_EQ(onDisk->Read(onDisk->Entries()[i], e1), inMemory.Read(inMemory.Entries()[i], e2)) << inMemory.Entries()[i].name;
  }
  // The file cut short after it was opened: the read fails instead of handing back less.
  fs::resize_file(dir / "NPCData.slf", 600);
  // Find still answers because the entries were read at opening. The data of this one starts at
  // 3739 (532 + 1600 + 1600 + 7), beyond the 600 bytes that are left.
  const SlfEntry* entry = onDisk->Find("058.npc");
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(onDisk->Read(*entry, error));
  // The message spells the name as the table does, not as Find was asked for it.
  EXPECT_NE(error.find("058.NPC"), std::string::npos) << error;
  onDisk.reset();
  fs::remove_all(dir);
}

// One spoiled archive and a piece of the reason it must be refused with.
struct Hostile {
  const char* what;
  std::string bytes;
  const char* reason;
};

std::vector<Hostile> HostileArchives() {
  SlfBuild b;
  b.items = {{"057.npc", Script('a')}, {"058.npc", Script('b')}};
  // 4292 bytes: the header to 532, two scripts to 3732, then table entries at 3732 and 4012. The
  // numbers in the cases below depend on this layout.
  const std::string good = SlfBytes(b);
  const auto entry = [&](std::size_t i) { return test::TableEntryAt(good, 2, i); };
  std::vector<Hostile> out;
  // Each case changes its own copy of the good archive, so the damage never adds up and the reason
  // belongs to that one change.
  const auto spoil = [&](const char* what, const char* reason, auto change) {
    std::string bytes = good;
    change(bytes);
    out.push_back({what, std::move(bytes), reason});
  };
  out.push_back({"empty file", "", "короче заголовка"});
  // One byte less than the 532 of a header.
  out.push_back({"header cut short", good.substr(0, 531), "короче заголовка"});
  // Read as a signed 32-bit number this count is -1.
  spoil("negative count", "не умещается", [](std::string& s) { test::PutU32(s, 512, 0xFFFFFFFFu); });
  // 0x7FFFFFFF × 280 wraps to -280 in signed 32-bit arithmetic, which a comparison with the file
  // size would let through.
  spoil("count whose table would overflow", "не умещается", [](std::string& s) { test::PutU32(s, 512, 0x7FFFFFFFu); });
  // The smallest count that fails: 13 entries take 3640 bytes and would still fit.
  spoil("table larger than the file", "не умещается", [](std::string& s) { test::PutU32(s, 512, 14); });  // 14 × 280 > the 3760 bytes after the header
  spoil("offset past the end", "за пределами", [&](std::string& s) { test::PutU32(s, entry(1) + 256, static_cast<std::uint32_t>(s.size())); });
  spoil("offset and length wrapping around", "за пределами", [&](std::string& s) {
    // In 32 bits 0xFFFFFFF0 + 0x20 comes to 0x10, an end that seems to lie well inside the file.
    test::PutU32(s, entry(0) + 256, 0xFFFFFFF0u);
    test::PutU32(s, entry(0) + 260, 0x20u);
  });
  // The second script starts at 2132, so 1601 bytes end at 3733, one past the start of the table.
  spoil("data reaching into the table", "за пределами", [&](std::string& s) { test::PutU32(s, entry(1) + 260, 1601); });
  // Bytes 10 to 1610 exist in the file, so a check against its end alone would miss this.
  spoil("data inside the header", "за пределами", [&](std::string& s) { test::PutU32(s, entry(0) + 256, 10); });
  // 532 + 0xFFFFFFFF wraps to 531 in 32 bits, again an end inside the file.
  spoil("length past the end", "за пределами", [&](std::string& s) { test::PutU32(s, entry(0) + 260, 0xFFFFFFFFu); });
  spoil("name without a NUL", "нулевым байтом", [&](std::string& s) { std::fill_n(s.begin() + static_cast<long>(entry(0)), 256, 'A'); });
  spoil("empty name", "нет имени", [&](std::string& s) { s[entry(1)] = '\0'; });
  return out;
}

TEST(SlfArchive, RefusesMalformedArchivesSayingWhy) {
  for (const Hostile& h : HostileArchives()) {
    std::string error;
    EXPECT_FALSE(SlfArchive::FromBytes(h.bytes, "bad.slf", error)) << h.what;
    EXPECT_NE(error.find("bad.slf"), std::string::npos) << h.what << ": " << error;
    EXPECT_NE(error.find(h.reason), std::string::npos) << h.what << ": " << error;
  }
}

TEST(SlfArchive, RefusesMalformedArchivesOnDiskAsInMemory) {
  const fs::path dir = fs::temp_directory_path() / ("zelkor-slf-" + std::to_string(std::random_device{}()));
  for (const Hostile& h : HostileArchives()) {
    // Writing truncates the file, so nothing of the previous case stays behind a shorter one.
    test::WriteBytes(dir / "bad.slf", h.bytes);
    std::string error;
    EXPECT_FALSE(SlfArchive::Open((dir / "bad.slf").string(), error)) << h.what;
    EXPECT_NE(error.find(h.reason), std::string::npos) << h.what << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(SlfArchive::Open((dir / "missing.slf").string(), error));
  EXPECT_NE(error.find("не читается"), std::string::npos) << error;
  // The folder exists, since the loop wrote into it. On Linux a folder can be opened for reading
  // and only the read itself fails, so a successful open proves nothing.
  EXPECT_FALSE(SlfArchive::Open(dir.string(), error));
  fs::remove_all(dir);
}

TEST(SlfArchive, IgnoresWhatOnlyDeletedEntriesGetWrong) {
  SlfBuild b;
  // State 1 here and 0xFF in Mixed: anything but 0 takes an entry out of use. The two kinds of
  // damage done to it below get an archive refused when the entry is in use, as HostileArchives
  // shows.
  b.items = {{"057.npc", Script('a')}, {"gone.npc", Script('b'), 1}};
  std::string bytes = SlfBytes(b);
  const std::size_t gone = test::TableEntryAt(bytes, 2, 1);
  std::fill_n(bytes.begin() + static_cast<long>(gone), 256, 'X');  // no NUL
  test::PutU32(bytes, gone + 256, 0xFFFFFFF0u);                    // nowhere
  const SlfArchive a = Parsed(bytes);
  ASSERT_EQ(a.Entries().size(), 1u);
  EXPECT_EQ(a.Entries()[0].name, "057.npc");
}

TEST(EntryPath, SafeRelativePathKeepsEntriesInsideTheTargetFolder) {
  const struct {
    // A std::string rather than a pointer, because one name has a NUL in the middle and would
    // otherwise end at "a".
    std::string name;
    const char* path;  // nullptr: refused
  } cases[] = {
      {"057.npc", "057.npc"},       {"Sub\\075.EDT", "Sub/075.EDT"}, {"a/b\\c.npc", "a/b/c.npc"},
      {"..\\evil.npc", nullptr},    {"a\\..\\..\\b.npc", nullptr},   {"..", nullptr},
      {"/etc/passwd", nullptr},     {"\\windows\\x.npc", nullptr},   {"C:x.npc", nullptr},
      {"C:\\x.npc", nullptr},       {"a\\\\b.npc", nullptr},         {"a\\", nullptr},
      {std::string("a\0b", 3), nullptr}, {"", nullptr},              {".\\x.npc", nullptr},
      {"x.npc:stream", nullptr},
  };
  // Either separator comes out as '/'. Refused are empty, "." and ".." parts, a leading or
  // trailing separator, a NUL, and a colon, which covers both drive letters and named streams.
  for (const auto& c : cases) {
    const auto path = SafeRelativePath(c.name);
    ASSERT_EQ(path.has_value(), c.path != nullptr) << c.name;
    if (path) EXPECT_EQ(*path, c.path) << c.name;
  }
}

TEST(EntryPath, SplitsArchiveAndEntryButLeavesLooseFilesAlone) {
  const struct {
    const char* path;
    const char* archive;  // nullptr: not an entry
    const char* entry;
  } cases[] = {
      {"Data/NPCData.slf:057.npc", "Data/NPCData.slf", "057.npc"},
      {"C:\\Games\\Data\\NPCDATA.SLF:sub\\075.edt", "C:\\Games\\Data\\NPCDATA.SLF", "sub\\075.edt"},
      {"a.Slf:x", "a.Slf", "x"},
      {"NPCData.slf:", nullptr, nullptr},
      {".slf:057.npc", nullptr, nullptr},
      {"NPCData.slf", nullptr, nullptr},
      {"057.npc", nullptr, nullptr},
  };
  // The split falls at ".slf:" in any letter case, so the colon after a drive letter does not
  // count. Both sides need a name, and both come back spelled as given.
  for (const auto& c : cases) {
    const auto ref = SplitEntryPath(c.path);
    ASSERT_EQ(ref.has_value(), c.archive != nullptr) << c.path;
    if (!ref) continue;
    EXPECT_EQ(ref->archive, c.archive) << c.path;
    EXPECT_EQ(ref->entry, c.entry) << c.path;
  }
#ifndef _WIN32
  // A loose file whose name happens to hold ".slf:" is that file.
  const fs::path dir = fs::temp_directory_path() / ("zelkor-slf-" + std::to_string(std::random_device{}()));
  // The file has to exist for this case: the same form of path is split in the table above, where
  // no such file lies on disk. Windows allows no ':' in a file name, hence the guard.
  test::WriteBytes(dir / "odd.slf:057.npc", Script('a'));
  EXPECT_FALSE(SplitEntryPath((dir / "odd.slf:057.npc").string()));
  fs::remove_all(dir);
#endif
}

TEST(EntryPath, FindsTheArchiveBesideAModsNpcDataFolder) {
  const fs::path dir = fs::temp_directory_path() / ("zelkor-slf-" + std::to_string(std::random_device{}()));
  const std::string archive = SlfBytes({});
  test::WriteBytes(dir / "a" / "NPCData" / "057.npc", Script('a'));
  test::WriteBytes(dir / "a" / "npcdata.SLF", archive);
  test::WriteBytes(dir / "b" / "NpcData" / "057.npc", Script('a'));
  test::WriteBytes(dir / "b" / "DATA" / "NPCDATA.slf", archive);
  test::WriteBytes(dir / "c" / "MercEDT" / "001.EDT", "x");
  test::WriteBytes(dir / "c" / "MercEDT.slf", archive);
  test::WriteBytes(dir / "d" / "Quest" / "057.npc", Script('a'));
  test::WriteBytes(dir / "d" / "Quest.slf", archive);
  test::WriteBytes(dir / "e" / "NPCData" / "057.npc", Script('a'));
  const struct {
    fs::path folder;
    fs::path archive;  // empty: none
  } cases[] = {
      {dir / "a" / "NPCData", dir / "a" / "npcdata.SLF"},
      {dir / "a" / "NPCData" / "", dir / "a" / "npcdata.SLF"},
      {dir / "b" / "NpcData", dir / "b" / "DATA" / "NPCDATA.slf"},
      {dir / "c" / "MercEDT", dir / "c" / "MercEDT.slf"},
      {dir / "d" / "Quest", {}},
      {dir / "e" / "NPCData", {}},
  };
  // The archive may lie next to the folder or in a Data folder next to it, in any letter case, and
  // a trailing separator changes nothing. Quest finds none although Quest.slf lies beside it,
  // because its name is not one of the known folders.
  for (const auto& c : cases) {
    const auto found = ArchiveBeside(c.folder.string());
    ASSERT_EQ(found.has_value(), !c.archive.empty()) << c.folder;
    // Compares the files themselves, so the spelling of the found path does not matter.
    if (found) EXPECT_TRUE(fs::equivalent(*found, c.archive)) << *found;
  }
  fs::remove_all(dir);
}

TEST(SlfArchive, RealGameFilesReadBackByteForByte) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  for (const auto& folder : fs::directory_iterator(ZELKOR_REALDATA)) {
    if (!folder.is_directory()) continue;
    SlfBuild b;
    b.items = test::ItemsOfFolder(folder.path());
    // Mixed case and a deleted copy of every file before the one in use.
    std::vector<SlfItem> items;
    for (const SlfItem& i : b.items) {
      // Half as long and filled with 'x', so taking the deleted copy for the real one shows in
      // both length and content.
      items.push_back({i.name, std::string(i.bytes.size() / 2, 'x'), 0xFF});
      items.push_back(i);
    }
    b.items = items;
    const SlfArchive a = Parsed(SlfBytes(b));
    // Every file went in twice and one copy of each is deleted, so half the entries remain.
    ASSERT_EQ(a.Entries().size(), b.items.size() / 2) << folder.path();
    for (const SlfItem& i : b.items) {
      if (i.state != 0) continue;
      std::string upper = i.name;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const SlfEntry* e = a.Find(upper);
      ASSERT_NE(e, nullptr) << i.name;
      std::string error;
      // Compares an optional with a string: a failed read is unequal even to an empty file.
      EXPECT_EQ(a.Read(*e, error), i.bytes) << folder.path() << ": " << i.name;
    }
  }
}

}  // namespace slf_archive_test
}  // namespace zelkor::archive
