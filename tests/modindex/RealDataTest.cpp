/*
 * Builds a mod index over a folder of real game files and compares it with the directory listing,
 * with what the semantics functions say of the same bytes, and with itself. The fixture makes a
 * fresh index before a test body runs, or skips the test where the folder is absent. Two tests pin
 * known files by name; the others walk whole collections and state relations that must hold
 * whatever the data contains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "modindex/Checks.h"
#include "modindex/DescriptionMemo.h"
#include "ModIndexTestSupport.h"
#include "semantics/Description.h"

namespace zelkor::modindex {
namespace modindex_real_data_test {

const std::string kVanilla = std::string(ZELKOR_REALDATA) + "/ja2-en-vanilla-slf";

class VanillaFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, so no index is built and the test body does not run on a
    // machine without the files.
    if (!std::filesystem::is_directory(kVanilla)) GTEST_SKIP() << "no real game files at " << kVanilla;
    index_ = ModIndex::Build(kVanilla, test::BuiltInNames());
  }
  ModIndex index_;
};

TEST_F(VanillaFolder, IndexesEveryFileAndLinksTheBartendersDialogue) {
  ASSERT_TRUE(index_.ReadError().empty());
  std::size_t npc = 0, edt = 0;
  for (const auto& e : std::filesystem::directory_iterator(kVanilla)) {
    std::string ext = e.path().extension().string();
    // Extensions are lowered before comparing, so 151.NPC and 176.npc would count alike. The cast
    // matters because tolower is undefined for a negative char.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    npc += ext == ".npc";
    edt += ext == ".edt";
  }
  EXPECT_EQ(index_.NpcFiles().size(), npc);
  EXPECT_EQ(index_.DialogueFiles().size(), edt);
  for (const auto& f : index_.NpcFiles()) EXPECT_TRUE(f.Readable()) << f.name << ": " << f.error;
  const auto bartender = index_.NpcFileByName("151.NPC");
  ASSERT_TRUE(bartender);
  ASSERT_NE(index_.DialogueOf(*bartender), nullptr);
  EXPECT_EQ(index_.DialogueOf(*bartender)->name, "151.EDT");
  // 097.EDT, not the shorter legacy 97.EDT, is the one the game opens for profile 97.
  EXPECT_EQ(index_.DialogueOfProfile(97), index_.DialogueFileByName("097.EDT"));
}

// 196.NPC is Elliot's script of meanwhile scene 16: his hand-overs to the Queen are meant for
// 176.npc, which this folder does not have, although 075.NPC is there.
TEST_F(VanillaFolder, ElliotsLastSceneLooksForTheQueensSceneFile) {
  const auto elliot = index_.NpcFileByName("196.NPC");
  ASSERT_TRUE(elliot);
  ASSERT_TRUE(index_.NpcFileByName("075.NPC"));
  const ChainLink* link = index_.ChainFrom(RecordRef{*elliot, 1});
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->targetNpc, 75);
  // The link keeps both numbers: 75 as the target, 176 as the profile whose file is looked for.
  // The presence of 075.NPC must not turn it into a linked chain.
  EXPECT_EQ(link->profiles, std::vector<int>{176});
  EXPECT_EQ(link->status, ChainStatus::NoTargetFile);
  EXPECT_EQ(index_.NpcFiles()[*elliot].dialogueName, "135.EDT");
}

// Each occurrence carries what DescribeField says of its field, however the index came to it.
TEST_F(VanillaFolder, OccurrencesCarryTheFieldsOwnDescription) {
  ASSERT_FALSE(index_.Occurrences().empty());
  for (const Occurrence& o : index_.Occurrences()) {
    const auto* bytes = index_.Record(o.at);
    ASSERT_NE(bytes, nullptr);
    const auto& file = index_.NpcFiles()[o.at.file];
    const auto d = semantics::DescribeField(*bytes, o.fieldStart, file.fileType, test::BuiltInNames());
    EXPECT_EQ(o.description, DescriptionLine(d)) << index_.RecordName(o.at) << " " << o.field;
    EXPECT_EQ(o.field, semantics::FieldAtStart(o.fieldStart)->name);
  }
}

TEST_F(VanillaFolder, ChainsInAndOutAgree) {
  ASSERT_FALSE(index_.Chains().empty());
  for (const ChainLink& link : index_.Chains()) {
    // Addresses are compared, not contents: ChainFrom and ChainsInto must hand out pointers to the
    // elements of Chains() itself, so a lookup that returned copies would fail here.
    EXPECT_EQ(index_.ChainFrom(link.from), &link);
    for (const RecordRef& t : link.targets) {
      const auto into = index_.ChainsInto(t);
      EXPECT_NE(std::find(into.begin(), into.end(), &link), into.end()) << index_.RecordName(link.from);
      if (link.status == ChainStatus::Linked) {
        EXPECT_FALSE(index_.NpcFiles()[t.file].IsEmptyRecord(t.record));
      }
    }
    // An EmptyRecord link still has targets, which is why the check above for a filled record
    // applies to Linked alone. With any other status the target list must be empty.
    EXPECT_EQ(link.targets.empty(), link.status != ChainStatus::Linked && link.status != ChainStatus::EmptyRecord);
  }
}

TEST_F(VanillaFolder, ChecksNameRealRecordsAndFields) {
  const auto findings = CheckIndex(index_, test::BuiltInNames());
  for (const Finding& f : findings) {
    EXPECT_FALSE(f.message.empty());
    // Record 0 marks a finding that belongs to no single record, so it has no position or field to
    // look up.
    if (f.record == 0) continue;
    ASSERT_TRUE(f.at);
    EXPECT_NE(index_.Record(*f.at), nullptr);
    EXPECT_EQ(index_.NpcFiles()[f.at->file].name, f.file);
    EXPECT_EQ(f.field, semantics::FieldAtStart(f.fieldStart)->name);
  }
  // Order is by file, then record, then field start, so a finding with record 0 comes before those
  // of record 1 in the same file. Equal keys may stand side by side.
  EXPECT_TRUE(std::is_sorted(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return a.file != b.file ? a.file < b.file : a.record != b.record ? a.record < b.record : a.fieldStart < b.fieldStart;
  }));
}

}  // namespace modindex_real_data_test
}  // namespace zelkor::modindex
