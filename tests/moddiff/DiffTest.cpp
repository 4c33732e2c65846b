// Diff of records and phrases, and both diff and merge over files and folders.
#include <gtest/gtest.h>

#include "moddiff/PathDiff.h"
#include "moddiff/PathMerge.h"
#include "ModDiffTestSupport.h"

namespace zelkor::moddiff {
namespace diff_test {

using namespace test;

// Record 7 changes in two fields and record 9 is the same on both sides, so one record with two
// field differences is expected, the fields in the order of their bytes.
TEST(DiffRecords, FieldsWithValuesAndDescriptions) {
  const RecordBytes r = Said(5);
  const auto a = Npc({{7, With(r, "triggerTrue", 40)}, {9, r}});
  const auto b = Npc({{7, With(With(r, "triggerTrue", 41), "spareBytes", 0x01000000)}, {9, r}});
  modindex::DescriptionMemo memo(BuiltInNames());
  const auto diffs = DiffRecords(a, b, memo);
  ASSERT_EQ(diffs.size(), 1u);
  EXPECT_EQ(diffs[0].record, 7);
  ASSERT_EQ(diffs[0].fields.size(), 2u);
  const FieldDiff& t = diffs[0].fields[0];
  EXPECT_EQ(t.field->name, "triggerTrue");
  EXPECT_EQ(t.a, 40u);
  EXPECT_EQ(t.b, 41u);
  // rfind with position 0 tests the start of the line. The check stops at the opening bracket and
  // goes on after the closing one in the next line, so the trigger names from the built-in table
  // are not pinned. Bytes in the text are counted from 1.
  EXPECT_EQ(DiffLine(7, t).rfind("Запись 07, байты 05-06: 40 → 41 (Триггер №_40 <", 0), 0u) << DiffLine(7, t);
  EXPECT_NE(DiffLine(7, t).find("> должен иметь значение TRUE → Триггер №_41 <"), std::string::npos);
  // Bytes 29-32 are one field whose value is all four bytes.
  EXPECT_EQ(diffs[0].fields[1].field->name, "spareBytes");
  EXPECT_EQ(diffs[0].fields[1].b, 0x01000000u);
  EXPECT_EQ(diffs[0].fields[1].bText, "Данные байты у всех существующих НПЦ равны \"00\"!");
}

// The Buka layout has 49 records and the standard one 50. A missing record 50 equals an empty one;
// otherwise a plain conversion between the layouts would show up as a changed record.
TEST(DiffRecords, RecordFiftyOfABukaFileIsAbsent) {
  struct Case {
    const char* name;
    Records standard;
    bool differs;
  };
  const Case cases[] = {
      {"empty record 50 equals the absent one", {{1, Said()}}, false},
      {"record 50 that says something differs", {{1, Said()}, {50, Said(7)}}, true},
  };
  for (const Case& c : cases) {
    const auto ub = Npc(c.standard);
    // The second argument of Npc selects the Buka layout. This file is passed first to
    // DiffRecords, so the absent side is a.
    const auto ja = Npc({{1, Said()}}, true);
    modindex::DescriptionMemo memo(BuiltInNames());
    const auto diffs = DiffRecords(ja, ub, memo);
    ASSERT_EQ(diffs.size(), c.differs ? 1u : 0u) << c.name;
    if (!c.differs) continue;
    EXPECT_EQ(diffs[0].record, 50);
    EXPECT_TRUE(diffs[0].aAbsent);
    EXPECT_FALSE(diffs[0].bAbsent);
    // The absent side has no values to describe, so the text of each field says that the record
    // does not exist.
    for (const FieldDiff& f : diffs[0].fields) EXPECT_EQ(f.aText, "Запись не существует") << f.field->name;
  }
}

TEST(DiffPhrases, ChangedAddedAndCut) {
  const auto a = Edt({"one", "two", "three"});
  auto b = Edt({"one", "TWO", "three", "four"});
  // Phrases are compared by position, not aligned: a phrase inserted in the middle would make the
  // ones after it differ as well. Positions count from 0, and the text shows the same number, 001
  // for the second phrase.
  auto diffs = DiffPhrases(a, b);
  ASSERT_EQ(diffs.size(), 2u);
  EXPECT_EQ(diffs[0].index, 1);
  EXPECT_EQ(diffs[1].index, 3);
  EXPECT_EQ(diffs[1].b, "four");
  EXPECT_EQ(DiffLine(diffs[0]), "Фраза 001: «two» → «TWO»");
  // A file that ends early holds empty phrases from there on: no difference against empty ones.
  std::vector<std::string> shorter = {"one"};
  EXPECT_TRUE(DiffPhrases(shorter, {"one", "", ""}).empty());
  const auto cut = DiffPhrases(shorter, {"one", "x"});
  ASSERT_EQ(cut.size(), 1u);
  // Position 1 lies past the end of the one-phrase list, so the difference is marked as absent on
  // that side and not just as empty.
  EXPECT_TRUE(cut[0].aAbsent);
}

TEST(DiffPaths, FoldersPairedByNameInAnyCase) {
  TempFolder t;
  t.Write("a/057.npc", NpcBytes({{1, Said(1)}}));
  t.Write("b/057.NPC", NpcBytes({{1, Said(2)}}));
  t.Write("a/058.npc", NpcBytes({{1, Said(1)}}));
  t.Write("b/058.npc", NpcBytes({{1, Said(1)}}));
  t.Write("a/057.EDT", EdtBytes({"x"}));
  t.Write("b/057.edt", EdtBytes({"y"}));
  t.Write("a/only-a.npc", NpcBytes({}));
  t.Write("b/only-b.edt", EdtBytes({}));
  t.Write("b/readme.txt", "not a game file");
  const DiffReport r = DiffPaths(t.Path("a"), t.Path("b"), BuiltInNames());
  ASSERT_TRUE(r.error.empty()) << r.error;
  // The three pairs are 057.npc, 057.edt and 058.npc. Files without a partner are not counted as
  // compared, and readme.txt is not looked at.
  EXPECT_EQ(r.compared, 3u);
  // The equal pair 058 is left out of the list. What remains is the two differing pairs, 057.edt
  // before 057.NPC, and then the two files found on one side.
  ASSERT_EQ(r.files.size(), 4u);
  // Each path keeps the spelling it has in its own folder, although the pairing ignores case.
  EXPECT_EQ(r.files[0].b, t.Path("b/057.edt"));
  EXPECT_EQ(r.files[0].phrases.size(), 1u);
  EXPECT_EQ(r.files[1].b, t.Path("b/057.NPC"));
  ASSERT_EQ(r.files[1].records.size(), 1u);
  EXPECT_EQ(r.files[1].records[0].fields[0].field->name, "phraseNumber");
  EXPECT_EQ(r.files[2].only, Only::A);
  EXPECT_EQ(r.files[3].only, Only::B);
  EXPECT_TRUE(r.Differs());
  EXPECT_FALSE(r.HasErrors());
  const std::string text = DiffText(r);
  EXPECT_NE(text.find("Только в первом: " + t.Path("a/only-a.npc")), std::string::npos) << text;
  EXPECT_NE(text.find("Запись 01, байт 14: 1 → 2"), std::string::npos) << text;

  // Equal folders; a file that cannot be read; a file against a folder.
  EXPECT_FALSE(DiffPaths(t.Path("a"), t.Path("a"), BuiltInNames()).Differs());
  t.Write("c/057.npc", "short");
  t.Write("d/057.npc", NpcBytes({}));
  // Five bytes are no NPC file. Such a failure belongs to one file and shows in HasErrors, whereas
  // a file compared with a folder, below, fills the error of the report itself.
  const DiffReport broken = DiffPaths(t.Path("c"), t.Path("d"), BuiltInNames());
  EXPECT_TRUE(broken.HasErrors());
  EXPECT_FALSE(DiffPaths(t.Path("a/057.npc"), t.Path("b"), BuiltInNames()).error.empty());
}

TEST(DiffPaths, FilesOfTwoLayoutsDifferEvenWithTheSameRecords) {
  TempFolder t;
  t.Write("ub/057.npc", NpcBytes({{1, Said(1)}}));
  t.Write("ja/057.npc", NpcBytes({{1, Said(1)}}, true));
  const DiffReport r = DiffPaths(t.Path("ub/057.npc"), t.Path("ja/057.npc"), BuiltInNames());
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.Differs());
  ASSERT_EQ(r.files.size(), 1u);
  // No record differs, so the layouts alone must make Differs true. A report that looked at
  // records only would call the two files equal.
  EXPECT_TRUE(r.files[0].records.empty());
  EXPECT_EQ(r.files[0].layoutA, "ub");
  EXPECT_EQ(r.files[0].layoutB, "ja");
  EXPECT_NE(DiffText(r).find("\nФормат файла: ub → ja\n"), std::string::npos) << DiffText(r);
  EXPECT_FALSE(DiffPaths(t.Path("ja/057.npc"), t.Path("ja/057.npc"), BuiltInNames()).Differs());
}

TEST(MergePaths, FoldersWithEveryKindOfChange) {
  TempFolder t;
  const RecordBytes r = Said(5);
  // 057: each side changes its own record; 058: deleted by theirs; 059: new in ours;
  // 060.EDT: a phrase on each side; 061: unchanged.
  t.Write("base/057.npc", NpcBytes({{1, r}, {2, r}}));
  // The name differs in case from the base and theirs on purpose: the merged file takes the
  // spelling of ours, out/057.NPC.
  t.Write("ours/057.NPC", NpcBytes({{1, With(r, "triggerSet", 3)}, {2, r}}));
  t.Write("theirs/057.npc", NpcBytes({{1, r}, {2, With(r, "questGiven", 4)}}));
  t.Write("base/058.npc", NpcBytes({{1, r}}));
  // Ours left 058 as the base has it, so the deletion by theirs stands without a conflict. Had
  // ours changed it, the two would clash.
  t.Write("ours/058.npc", NpcBytes({{1, r}}));
  t.Write("base/060.EDT", EdtBytes({"a", "b"}));
  t.Write("ours/060.EDT", EdtBytes({"A", "b"}));
  t.Write("theirs/060.edt", EdtBytes({"a", "B"}));
  t.Write("ours/059.npc", NpcBytes({{3, r}}));
  std::string unchanged = NpcBytes({{1, r}}, true);
  // The 49 records of 32 bytes end at offset 1568, so the last byte of the 1600 belongs to no
  // record. A file rebuilt from its records could lose it; finding it again in the output shows
  // that the bytes themselves were copied.
  unchanged[1599] = '\x07';  // the Buka tail: kept byte for byte when the file is taken whole
  for (const char* side : {"base", "ours", "theirs"}) t.Write(std::string(side) + "/061.npc", unchanged);

  const MergeReport m = MergePaths(t.Path("base"), t.Path("ours"), t.Path("theirs"), t.Path("out"), Prefer::None,
                                   BuiltInNames());
  ASSERT_TRUE(m.error.empty()) << m.error;
  EXPECT_FALSE(m.Unresolved()) << MergeText(m);
  EXPECT_TRUE(m.written);
  // Ours changed record 1 and theirs record 2, so both changes end up in one file with no
  // preference given.
  EXPECT_EQ(t.Read("out/057.NPC"), NpcBytes({{1, With(r, "triggerSet", 3)}, {2, With(r, "questGiven", 4)}}));
  EXPECT_FALSE(t.Exists("out/058.npc"));
  EXPECT_EQ(t.Read("out/059.npc"), NpcBytes({{3, r}}));
  // An entry takes 480 bytes, and the output must be exactly two entries long; whatever EdtBytes
  // yields beyond those is cut off before comparing.
  EXPECT_EQ(t.Read("out/060.EDT"), EdtBytes({"A", "B"}).substr(0, 2 * 480));
  EXPECT_EQ(t.Read("out/061.npc"), unchanged);
  EXPECT_NE(MergeText(m).find("058.npc: удалён, не записан"), std::string::npos) << MergeText(m);
}

// File 057 is a true conflict, both sides setting the same field to different values, while 058
// merges by itself with the new record of ours.
TEST(MergePaths, ConflictsWriteNothingUntilASideIsPreferred) {
  TempFolder t;
  const RecordBytes r = Said(5);
  t.Write("base/057.npc", NpcBytes({{1, r}}));
  t.Write("ours/057.npc", NpcBytes({{1, With(r, "triggerTrue", 40)}}));
  t.Write("theirs/057.npc", NpcBytes({{1, With(r, "triggerTrue", 41)}}));
  t.Write("base/058.npc", NpcBytes({{1, r}}));
  t.Write("ours/058.npc", NpcBytes({{1, r}, {2, r}}));
  t.Write("theirs/058.npc", NpcBytes({{1, r}}));

  const MergeReport none = MergePaths(t.Path("base"), t.Path("ours"), t.Path("theirs"), t.Path("out"), Prefer::None,
                                      BuiltInNames());
  EXPECT_TRUE(none.Unresolved());
  EXPECT_FALSE(none.written);
  // Not even 058 is written, though it has no conflict of its own: one unresolved file holds back
  // the whole output folder, which is not created.
  EXPECT_FALSE(t.Exists("out"));
  const std::string listing = MergeText(none);
  // The listing gives the base's value first, and 65535 is what triggerTrue holds in a record made
  // by Said.
  EXPECT_NE(listing.find("057.npc: Запись 01, байты 05-06 (triggerTrue): конфликт\n  base: 65535"), std::string::npos)
      << listing;
  EXPECT_NE(listing.find("  ours: 40 (Триггер №_40 <"), std::string::npos) << listing;

  // Single files work as well as folders, the output then being a file path. The conflict is
  // settled by the preferred side but still listed, with a note of the side taken.
  const MergeReport theirs = MergePaths(t.Path("base/057.npc"), t.Path("ours/057.npc"), t.Path("theirs/057.npc"),
                                        t.Path("one.npc"), Prefer::Theirs, BuiltInNames());
  EXPECT_TRUE(theirs.written);
  EXPECT_EQ(t.Read("one.npc"), NpcBytes({{1, With(r, "triggerTrue", 41)}}));
  EXPECT_NE(MergeText(theirs).find("взято: theirs"), std::string::npos);

  // A file that cannot be read stops the merge before anything is written.
  t.Write("theirs/059.npc", "short");
  // The short file is present in theirs alone. Preferring ours does not get past it, since a
  // preference settles conflicts and not read errors.
  const MergeReport broken = MergePaths(t.Path("base"), t.Path("ours"), t.Path("theirs"), t.Path("out2"),
                                        Prefer::Ours, BuiltInNames());
  EXPECT_TRUE(broken.HasErrors());
  EXPECT_FALSE(t.Exists("out2"));
}

}  // namespace diff_test
}  // namespace zelkor::moddiff
