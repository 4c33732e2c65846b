// The merge rules on one record, on the layouts and on phrases, each case a row of a table.
#include <gtest/gtest.h>

#include <optional>

#include "dialogue/TextEdition.h"
#include "moddiff/Merge3.h"
#include "ModDiffTestSupport.h"

namespace zelkor::moddiff {
namespace merge3_test {

using namespace test;

// One row of the rule table: the three versions of record 7 and what the merge must make of them.
// The kind and field are read when merged is empty, so rows that merge leave them at their
// defaults.
struct RecordCase {
  const char* name;
  RecordBytes base, ours, theirs;
  std::optional<RecordBytes> merged;  // nothing: a conflict
  ConflictKind kind = ConflictKind::Field;
  const char* field = "";             // the field in conflict
};

// Each row is merged without a preference first. A row with a conflict is then merged twice more,
// once for each side preferred.
TEST(Merge3, RecordRules) {
  const RecordBytes b = Said(5);
  // A record can be deleted in two ways: filled with zeros or set to the standard record. The rows
  // below use both.
  const RecordBytes zero{};
  // A field takes the value of the side that changed it from the base, and conflicts when both
  // sides changed it differently. Deleting a record against any change to it is a conflict of the
  // whole record, not of single fields. When both sides delete in different ways nothing clashes
  // and the form of ours is kept, as the last two rows show from either direction.
  const RecordCase cases[] = {
      {"ours only", b, With(b, "triggerTrue", 40), b, With(b, "triggerTrue", 40)},
      {"theirs only", b, b, With(b, "triggerTrue", 41), With(b, "triggerTrue", 41)},
      {"both the same", b, With(b, "questGiven", 7), With(b, "questGiven", 7), With(b, "questGiven", 7)},
      {"different fields on each side", b, With(b, "triggerTrue", 40), With(b, "phraseNumber", 9),
       With(With(b, "triggerTrue", 40), "phraseNumber", 9)},
      {"both different", b, With(b, "triggerTrue", 40), With(b, "triggerTrue", 41), std::nullopt,
       ConflictKind::Field, "triggerTrue"},
      {"spare bytes as one field", b, With(b, "spareBytes", 1), With(b, "spareBytes", 0x01000000), std::nullopt,
       ConflictKind::Field, "spareBytes"},
      {"deleted fully against changed", b, zero, With(b, "triggerSet", 12), std::nullopt, ConflictKind::DeletedRecord},
      {"changed against deleted standard", b, With(b, "triggerSet", 12), StandardRecord(), std::nullopt,
       ConflictKind::DeletedRecord},
      {"deleted on one side, unchanged on the other", b, zero, b, zero},
      {"new record on one side", zero, zero, b, b},
      {"both delete the same way", b, zero, zero, zero},
      {"both delete, each its own way", b, zero, StandardRecord(), zero},
      {"both delete, each its own way, theirs fully", b, StandardRecord(), zero, StandardRecord()},
  };
  for (const RecordCase& c : cases) {
    const auto base = Npc({{7, c.base}}), ours = Npc({{7, c.ours}}), theirs = Npc({{7, c.theirs}});
    modindex::DescriptionMemo memo(BuiltInNames());
    const NpcMergeResult r = Merge3(&base, &ours, &theirs, Prefer::None, memo);
    if (c.merged) {
      EXPECT_TRUE(r.conflicts.empty()) << c.name;
      ASSERT_EQ(r.records.size(), 50u) << c.name;
      // Records are numbered from 1 in the tables and in conflicts but stored from 0, so record 7
      // is element 6.
      EXPECT_EQ(r.records[6], *c.merged) << c.name;
      continue;
    }
    ASSERT_EQ(r.conflicts.size(), 1u) << c.name;
    const Conflict& k = r.conflicts[0];
    EXPECT_EQ(k.kind, c.kind) << c.name;
    EXPECT_EQ(k.record, 7) << c.name;
    // Without a preference no side is chosen, and one such conflict is enough to leave the whole
    // result unresolved.
    EXPECT_FALSE(k.chosen) << c.name;
    EXPECT_FALSE(r.Resolved()) << c.name;
    if (c.kind == ConflictKind::Field) {
      ASSERT_NE(k.field, nullptr);
      EXPECT_EQ(k.field->name, c.field) << c.name;
      const auto* f = k.field;
      // Values are held in the order base, ours, theirs.
      EXPECT_EQ(k.values[0], FieldNumber(c.base, *f)) << c.name;
      EXPECT_EQ(k.values[1], FieldNumber(c.ours, *f)) << c.name;
      EXPECT_EQ(k.values[2], FieldNumber(c.theirs, *f)) << c.name;
    }
    // A preferred side resolves the conflict with that side's value and says so.
    for (const auto& [prefer, side, want] : {std::tuple{Prefer::Ours, Side::Ours, c.ours},
                                             std::tuple{Prefer::Theirs, Side::Theirs, c.theirs}}) {
      const NpcMergeResult p = Merge3(&base, &ours, &theirs, prefer, memo);
      // A preference does not remove the conflict: it stays listed with the chosen side, so that a
      // report can show what was decided.
      ASSERT_EQ(p.conflicts.size(), 1u) << c.name;
      EXPECT_EQ(p.conflicts[0].chosen, side) << c.name;
      EXPECT_TRUE(p.Resolved()) << c.name;
      // The result can be compared with the side's whole record because each conflicting row has
      // no other change on the opposite side. A row that added one would need its own expected
      // record, since that change would be merged in too.
      EXPECT_EQ(p.records[6], want) << c.name;
    }
  }
}

TEST(Merge3, FieldConflictCarriesTheDescriptions) {
  const RecordBytes b = Said(5);
  const auto base = Npc({{7, With(b, "triggerTrue", 31)}});
  const auto ours = Npc({{7, With(b, "triggerTrue", 40)}});
  // Zero is a real trigger number here and not a missing value, so it must get a description like
  // any other.
  const auto theirs = Npc({{7, With(b, "triggerTrue", 0)}});
  modindex::DescriptionMemo memo(BuiltInNames());
  const NpcMergeResult r = Merge3(&base, &ours, &theirs, Prefer::None, memo);
  ASSERT_EQ(r.conflicts.size(), 1u);
  // Index 2 is theirs, as with the values.
  EXPECT_EQ(r.conflicts[0].texts[2], "Триггер №_0 <Омерта освобождена> должен иметь значение TRUE");
  const std::string line = ConflictLine(r.conflicts[0]);
  EXPECT_NE(line.find("Запись 07, байты 05-06 (triggerTrue): конфликт"), std::string::npos) << line;
  EXPECT_NE(line.find("theirs: 0 (Триггер №_0 <Омерта освобождена>"), std::string::npos) << line;
}

// One row of the layout table. The Buka flags give the layout of each version. The maps are keyed
// by record numbers from 1, and a record left out of a map is empty.
struct LayoutCase {
  const char* name;
  bool baseBuka, oursBuka, theirsBuka;
  Records base, ours, theirs;
  const char* fileType;  // "" for a conflict
  std::vector<int> changedRecords;  // records of the result that equal Said(r)
  // Compared only in rows whose fileType is empty, which marks a conflict.
  ConflictKind kind = ConflictKind::Layout;
};

// The layout merges like a field: the side that changed it from the base decides, and changes to
// records from both sides are carried into it. The difficult part is record 50, which exists in
// the standard layout and has no place in Buka.
TEST(Merge3, LayoutsMixed) {
  const RecordBytes b = Said(1);
  const LayoutCase cases[] = {
      {"converted to Buka on one side, records changed on both", false, true, false, {{1, b}, {2, b}},
       {{1, Said(11)}, {2, b}}, {{1, b}, {2, Said(12)}}, "ja", {}},
      {"converted back to standard on one side", true, true, false, {{3, b}}, {{3, Said(13)}}, {{3, b}}, "ub", {}},
      // The conversion drops record 50; the other side left it as it was, so it goes.
      {"record 50 dropped by the conversion", false, true, false, {{50, b}}, {}, {{50, b}}, "ja", {}},
      // ... but changed on the other side it is a deletion against a change.
      {"record 50 dropped and changed", false, true, false, {{50, b}}, {}, {{50, Said(50)}}, "",
       {}, ConflictKind::DeletedRecord},
      // A new record 50 cannot live in the Buka layout the other side chose.
      {"record 50 new in a file turned Buka", false, true, false, {}, {}, {{50, b}}, "", {}, ConflictKind::Layout},
  };
  for (const LayoutCase& c : cases) {
    const auto base = Npc(c.base, c.baseBuka), ours = Npc(c.ours, c.oursBuka), theirs = Npc(c.theirs, c.theirsBuka);
    modindex::DescriptionMemo memo(BuiltInNames());
    const NpcMergeResult r = Merge3(&base, &ours, &theirs, Prefer::None, memo);
    // In each conflicting row ours is the Buka side and theirs the standard side with a record 50.
    // That is why preferring ours must give 49 records and preferring theirs 50, with that record
    // kept.
    if (*c.fileType == '\0') {
      ASSERT_EQ(r.conflicts.size(), 1u) << c.name;
      EXPECT_EQ(r.conflicts[0].kind, c.kind) << c.name;
      EXPECT_EQ(r.conflicts[0].record, 50) << c.name;
      // Preferring the Buka side keeps its layout without record 50; the standard side keeps it.
      const NpcMergeResult o = Merge3(&base, &ours, &theirs, Prefer::Ours, memo);
      EXPECT_EQ(o.fileType, "ja") << c.name;
      EXPECT_EQ(o.records.size(), 49u) << c.name;
      const NpcMergeResult t = Merge3(&base, &ours, &theirs, Prefer::Theirs, memo);
      EXPECT_EQ(t.fileType, "ub") << c.name;
      ASSERT_EQ(t.records.size(), 50u) << c.name;
      EXPECT_EQ(t.records[49], c.theirs.at(50)) << c.name;
      continue;
    }
    EXPECT_TRUE(r.conflicts.empty()) << c.name;
    EXPECT_EQ(r.fileType, c.fileType) << c.name;
    EXPECT_EQ(r.records.size(), std::string(c.fileType) == "ja" ? 49u : 50u) << c.name;
    // Every record is what its changed side made it, else the base's.
    for (int n = 1; n <= static_cast<int>(r.records.size()); ++n) {
      // The expected record starts as the base's, or zeros if the base has none, and is then
      // replaced by whichever side changed it.
      RecordBytes want{};
      if (c.base.count(n)) want = c.base.at(n);
      if (c.ours.count(n) && c.ours.at(n) != want) want = c.ours.at(n);
      // Theirs is compared with the base and not with the value so far. In the first row, record 1
      // is Said(1) in the base and in theirs and Said(11) in ours; compared with the value so far,
      // the untouched record of theirs would seem a change and undo that of ours.
      if (c.theirs.count(n) && c.theirs.at(n) != (c.base.count(n) ? c.base.at(n) : RecordBytes{})) want = c.theirs.at(n);
      EXPECT_EQ(r.records[n - 1], want) << c.name << " record " << n;
    }
    // The merged file is written in its own layout.
    const std::string bytes = EncodeMerged(r);
    // Both layouts give a file of 1600 bytes, so the size cannot tell them apart and the layout
    // has to be detected from the content.
    EXPECT_EQ(bytes.size(), 1600u);
    EXPECT_EQ(npcfile::DetectLayout(bytes) == npcfile::NpcLayout::Buka, std::string(c.fileType) == "ja") << c.name;
  }
}

// A null pointer stands for a file that does not exist on that side. Deletion and addition of
// whole files follow the same rule as fields: the side that differs from the base wins.
TEST(Merge3, WholeFiles) {
  const auto base = Npc({{1, Said(1)}});
  const auto changed = Npc({{1, Said(2)}});
  const auto other = Npc({{1, Said(3)}});
  modindex::DescriptionMemo memo(BuiltInNames());
  struct Case {
    const char* name;
    const modindex::NpcFileEntry *base, *ours, *theirs;
    bool present;
    // The side whose file the result equals, so that it can be taken whole. Ours is named when
    // both sides would do, including when both deleted the file.
    std::optional<Side> sameAs;
    bool conflict;
  };
  const Case cases[] = {
      {"unchanged", &base, &base, &base, true, Side::Ours, false},
      {"changed by theirs", &base, &base, &changed, true, Side::Theirs, false},
      {"deleted by ours", &base, nullptr, &base, false, Side::Ours, false},
      {"deleted by both", &base, nullptr, nullptr, false, Side::Ours, false},
      {"added by theirs", nullptr, nullptr, &changed, true, Side::Theirs, false},
      {"added the same by both", nullptr, &changed, &changed, true, Side::Ours, false},
      {"deleted by ours, changed by theirs", &base, nullptr, &changed, false, std::nullopt, true},
      {"added differently by both", nullptr, &changed, &other, true, std::nullopt, true},
  };
  for (const Case& c : cases) {
    const NpcMergeResult r = Merge3(c.base, c.ours, c.theirs, Prefer::None, memo);
    EXPECT_EQ(r.conflicts.empty(), !c.conflict) << c.name;
    // The rows with a conflict end here, so the values they give for present and sameAs are not
    // compared with anything.
    if (c.conflict) continue;
    EXPECT_EQ(r.present, c.present) << c.name;
    EXPECT_EQ(r.sameAs, c.sameAs) << c.name;
  }
  // A file deleted against a change goes with the preferred side.
  const NpcMergeResult kept = Merge3(&base, nullptr, &changed, Prefer::Theirs, memo);
  ASSERT_EQ(kept.conflicts.size(), 1u);
  EXPECT_EQ(kept.conflicts[0].kind, ConflictKind::DeletedFile);
  EXPECT_TRUE(kept.present);
  EXPECT_EQ(kept.sameAs, Side::Theirs);
  // Ours had deleted the file, so preferring it means that no file remains, the reverse of the
  // check before.
  EXPECT_FALSE(Merge3(&base, nullptr, &changed, Prefer::Ours, memo).present);
}

TEST(Merge3, PhraseRules) {
  struct Case {
    const char* name;
    std::vector<std::string> base, ours, theirs;
    // The merged phrases, compared as far as this list goes.
    std::vector<std::string> merged;  // empty: a conflict at phrase 1
  };
  const Case cases[] = {
      {"ours only", {"a", "b"}, {"a", "B"}, {"a", "b"}, {"a", "B"}},
      {"theirs only", {"a", "b"}, {"a", "b"}, {"a", "b", "c"}, {"a", "b", "c"}},
      {"both the same", {"a", "b"}, {"A", "b"}, {"A", "b"}, {"A", "b"}},
      {"each side its own phrase", {"a", "b"}, {"A", "b"}, {"a", "B"}, {"A", "B"}},
      {"both different", {"a", "b"}, {"a", "x"}, {"a", "y"}, {}},
  };
  // Phrases merge by position, each like a field of its own. In the second row theirs adds a third
  // phrase past the end of the base, which counts as a change from an empty phrase.
  for (const Case& c : cases) {
    const auto base = Edt(c.base), ours = Edt(c.ours), theirs = Edt(c.theirs);
    const DialogueMergeResult r = Merge3(&base, &ours, &theirs, Prefer::None);
    if (c.merged.empty()) {
      ASSERT_EQ(r.conflicts.size(), 1u) << c.name;
      EXPECT_EQ(r.conflicts[0].kind, ConflictKind::Phrase);
      EXPECT_EQ(r.conflicts[0].record, 1);
      EXPECT_EQ(r.conflicts[0].texts, (std::array<std::string, 3>{"b", "x", "y"}));
      // The preference decides the clashing phrase at position 1 and is recorded on the conflict.
      const DialogueMergeResult t = Merge3(&base, &ours, &theirs, Prefer::Theirs);
      EXPECT_EQ(t.phrases[1], "y");
      EXPECT_EQ(t.conflicts[0].chosen, Side::Theirs);
      continue;
    }
    EXPECT_TRUE(r.conflicts.empty()) << c.name;
    std::vector<std::string> got = r.phrases;
    // The result may hold more phrases than the row lists. It is cut to the length of the row, so
    // phrases beyond that are not checked.
    got.resize(c.merged.size());
    EXPECT_EQ(got, c.merged) << c.name;
  }
}

TEST(Merge3, DialogueEntriesPassThroughAsTheyAre) {
  // Entries in another edition's units (here: a 16-bit unit no Windows-1251 character gives)
  // are written back unchanged, whatever the text reader made of them.
  std::string unicode(480, '\0');
  unicode[0] = '\x61';
  unicode[1] = '\x4F';
  const std::string baseBytes = EdtBytes({"a", "b"});
  // The first 480 bytes are replaced and the rest is the base's. Ours thus changes entry 0 alone
  // and theirs entry 1 alone, which is why no conflict is expected.
  std::string oursBytes = unicode + baseBytes.substr(480);
  const std::string theirsBytes = EdtBytes({"a", "B"});
  const auto base = modindex::DialogueEntryFromBytes("057.EDT", "", baseBytes);
  const auto ours = modindex::DialogueEntryFromBytes("057.EDT", "", oursBytes);
  const auto theirs = modindex::DialogueEntryFromBytes("057.EDT", "", theirsBytes);
  const DialogueMergeResult r = Merge3(&base, &ours, &theirs, Prefer::None);
  ASSERT_TRUE(r.conflicts.empty());
  // The bytes of the three files are passed in the order base, ours, theirs. They let the encoder
  // copy an entry from the side it came from; encoding it again from the decoded text could not
  // bring back the unit set above.
  const std::string out = EncodeMerged(r, dialogue::DialogueKind::NpcDialogue, {baseBytes, oursBytes, theirsBytes});
  ASSERT_GE(out.size(), 960u);
  EXPECT_EQ(out.substr(0, 480), unicode);
  EXPECT_EQ(out.substr(480, 480), theirsBytes.substr(480, 480));
}

}  // namespace merge3_test
}  // namespace zelkor::moddiff

namespace zelkor::moddiff {
namespace merge3_test {

using dialogue::TextEdition;

// Encodes the phrases in the given edition and reads them back as a file entry. The encoded bytes
// also go to the string behind the pointer, which must not be null, because EncodeMerged needs
// them later. The encoder's result is dereferenced directly, so pass phrases that the edition can
// hold.
modindex::DialogueFileEntry InEdition(const std::vector<std::string>& phrases, TextEdition edition, std::string* bytes) {
  std::vector<std::string> all = phrases;
  // The list is filled up with empty phrases to a fixed length before it is encoded.
  all.resize(143);
  *bytes = *dialogue::EncodeFile(all, dialogue::DialogueKind::NpcDialogue, edition);
  return modindex::DialogueEntryFromBytes("057.EDT", "", *bytes, edition);
}

TEST(Merge3, PhrasesOfAnotherEditionAreWrittenInTheResultsEdition) {
  std::string b0, b1, b2;
  const auto base = InEdition({"a", "b"}, TextEdition::Unicode, &b0);
  const auto ours = InEdition({"a", "B"}, TextEdition::Unicode, &b1);
  // Phrase 0 comes from a file in another edition than the result, so its bytes cannot be copied
  // as in the test above; the text has to be encoded anew.
  const auto theirs = InEdition({"Привет", "b"}, TextEdition::Russian, &b2);
  const DialogueMergeResult r = Merge3(&base, &ours, &theirs, Prefer::None);
  ASSERT_TRUE(r.conflicts.empty());
  EXPECT_EQ(r.edition, TextEdition::Unicode);
  const std::string out = EncodeMerged(r, dialogue::DialogueKind::NpcDialogue, {b0, b1, b2});
  // Decoded as Unicode, the edition of the result. Had the Russian bytes been copied over, the
  // first phrase would not read back as the same word.
  const auto phrases = dialogue::DecodeFile(std::span(reinterpret_cast<const std::uint8_t*>(out.data()), out.size()),
                                            dialogue::DialogueKind::NpcDialogue, TextEdition::Unicode);
  EXPECT_EQ(phrases[0], "Привет");
  EXPECT_EQ(phrases[1], "B");

  // A phrase the result's edition cannot hold is a conflict no preference resolves.
  const auto russian = InEdition({"a", "B"}, TextEdition::Russian, &b1);
  const auto chinese = InEdition({"你好", "b"}, TextEdition::Unicode, &b2);
  // Phrase by phrase this merges well, since theirs alone changed phrase 0 and ours alone phrase
  // 1. But ours is in the Russian edition, which has no Chinese characters, so the merged text
  // does not fit, and preferring theirs leaves the conflict open.
  const DialogueMergeResult refused = Merge3(&base, &russian, &chinese, Prefer::Theirs);
  ASSERT_EQ(refused.conflicts.size(), 1u);
  EXPECT_EQ(refused.conflicts[0].kind, ConflictKind::Edition);
  // For this kind of conflict the record is the position of the phrase that does not fit.
  EXPECT_EQ(refused.conflicts[0].record, 0);
  EXPECT_FALSE(refused.Resolved());
}

}  // namespace merge3_test
}  // namespace zelkor::moddiff
