/*
 * Tests the index of a mod folder from file names up to the graph of hand-overs between scripts.
 * Most tests build an index from a fixture folder, turn a file name and record number into a
 * RecordRef with Ref, and compare what the index answers with a table of cases. The later tests
 * rest on the earlier rules: the profile taken from a file name decides which dialogue file a
 * script speaks from and which file a hand-over reaches. The edition test writes its own dialogue
 * files into a temporary folder, because it needs exact bytes. Records are numbered from 1 and
 * phrases from 0 throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "modindex/ChainGraph.h"
#include "modindex/FileNames.h"
#include "modindex/ModIndex.h"
#include "ModIndexTestSupport.h"

namespace zelkor::modindex {
namespace mod_index_test {

using test::IndexOf;
using test::Ref;

// Covers the rules that work on names and numbers alone, with no folder read.
TEST(ModIndexNames, ProfilesKindsAndSpeakers) {
  struct Case { const char* name; std::optional<int> profile; bool canonical; };
  // The profile is read from the leading digits, three at the most: 1234.npc gives 123. A
  // canonical name has exactly three digits before the extension, so 97.npc and 101a.NPC give a
  // profile without being canonical.
  const Case npcCases[] = {
      {"057.npc", 57, true}, {"057.NPC", 57, true}, {"97.npc", 97, false}, {"101a.NPC", 101, false},
      {"A2.NPC", std::nullopt, false}, {"MINERS.npc", std::nullopt, false}, {"1234.npc", 123, false},
  };
  for (const Case& c : npcCases) {
    EXPECT_EQ(ProfileFromNpcName(c.name), c.profile) << c.name;
    EXPECT_EQ(IsCanonicalNumberedName(c.name), c.canonical) << c.name;
  }
  struct KindCase { const char* name; dialogue::DialogueKind kind; std::optional<int> profile; };
  // The D_ prefix means comments when a number follows it. D_X.EDT has none, so it falls to the
  // civilian kind like other names without a number.
  const KindCase kindCases[] = {
      {"057.EDT", dialogue::DialogueKind::NpcDialogue, 57},
      {"97.edt", dialogue::DialogueKind::NpcDialogue, 97},
      {"D_057.EDT", dialogue::DialogueKind::NpcComments, 57},
      {"d_057.edt", dialogue::DialogueKind::NpcComments, 57},
      {"CIV01.EDT", dialogue::DialogueKind::CivilianDialogue, std::nullopt},
      {"A2.EDT", dialogue::DialogueKind::CivilianDialogue, std::nullopt},
      {"D_X.EDT", dialogue::DialogueKind::CivilianDialogue, std::nullopt},
  };
  for (const KindCase& c : kindCases) {
    EXPECT_EQ(DialogueKindFromName(c.name), c.kind) << c.name;
    EXPECT_EQ(ProfileFromDialogueName(c.name), c.profile) << c.name;
  }
  struct SpeakerCase { int profile; std::optional<int> speaker; };
  // The values sit on both sides of each range's edges: 152 to 154 speak as 151, 160 to 176 as 75
  // and 180 to 196 as 135, while their neighbours 155, 159, 177, 179 and 197 speak as themselves.
  // Profile 0 has no speaker.
  const SpeakerCase speakers[] = {
      {0, std::nullopt}, {57, 57}, {75, 75}, {150, 150}, {151, 151}, {152, 151}, {154, 151}, {155, 155},
      {159, 159}, {160, 75}, {176, 75}, {177, 177}, {179, 179}, {180, 135}, {196, 135}, {197, 197},
  };
  for (const SpeakerCase& c : speakers) EXPECT_EQ(SpeakingProfile(c.profile), c.speaker) << c.profile;
}

TEST(ModIndexFiles, EveryScriptAndDialogueFileInAnyLetterCase) {
  const ModIndex index = IndexOf("phrases");
  ASSERT_TRUE(index.ReadError().empty());
  std::vector<std::string> npcNames, edtNames;
  for (const auto& f : index.NpcFiles()) npcNames.push_back(f.name);
  for (const auto& f : index.DialogueFiles()) edtNames.push_back(f.name);
  // Names keep the spelling they have on disk, and the list order is part of what is tested, since
  // the checks below pick dialogue files by position.
  EXPECT_EQ(npcNames, (std::vector<std::string>{"000.npc", "057.npc", "058.npc", "152.npc", "162.npc", "A2.NPC"}));
  EXPECT_EQ(edtNames, (std::vector<std::string>{"057.EDT", "151.edt", "A2.EDT"}));
  EXPECT_EQ(index.DialogueFiles()[2].kind, dialogue::DialogueKind::CivilianDialogue);
  EXPECT_EQ(index.DialogueFiles()[0].phrases.size(), 10u);  // entries in the file, not the kind's 143
  // Phrases count from 0, so this is the second entry, and the ten entries end at phrase 9.
  EXPECT_EQ(index.DialogueFiles()[0].phrases[1], "Second line");

  // Which file a script speaks from.
  struct Case { const char* npc; const char* dialogue; bool present; };
  // The dialogue name is worked out from the script's name whether or not the file is there.
  // 162.npc speaks as profile 75, so it names 075.EDT although the folder has none, while 000.npc
  // has no speaker and so gets an empty name.
  const Case cases[] = {
      {"057.npc", "057.EDT", true}, {"152.npc", "151.edt", true}, {"162.npc", "075.EDT", false},
      {"058.npc", "058.EDT", false}, {"000.npc", "", false}, {"A2.NPC", "A2.EDT", true},
  };
  for (const Case& c : cases) {
    const auto f = index.NpcFileByName(c.npc);
    // The position is dereferenced below, so a name that is not found has to stop the test here.
    ASSERT_TRUE(f) << c.npc;
    EXPECT_EQ(index.NpcFiles()[*f].dialogueName, c.dialogue) << c.npc;
    EXPECT_EQ(index.DialogueOf(*f) != nullptr, c.present) << c.npc;
  }
  // Profile 153 speaks as 151, and asking for 151.EDT must find the file stored as 151.edt.
  EXPECT_EQ(index.DialogueOfProfile(153), index.DialogueFileByName("151.EDT"));
  EXPECT_EQ(index.NpcFileOfProfile(57), index.NpcFileByName("057.NPC"));
  EXPECT_FALSE(index.NpcFileOfProfile(99));
}

// A file of this layout begins with a marker, and 50 records of 32 bytes would need all 1600
// bytes, so there is room for 49.
TEST(ModIndexFiles, BukaLayoutHasFortyNineRecords) {
  const ModIndex index = IndexOf("chains");
  const auto f = index.NpcFileByName("058.npc");
  ASSERT_TRUE(f);
  EXPECT_EQ(index.NpcFiles()[*f].fileType, "ja");
  EXPECT_EQ(index.NpcFiles()[*f].RecordCount(), 49);
  // A number past the last record gives a null pointer, which callers must test before reading any
  // bytes.
  EXPECT_EQ(index.Record(RecordRef{*f, 50}), nullptr);
  ASSERT_NE(index.Record(RecordRef{*f, 2}), nullptr);
  // Index 17 is the eighteenth byte, which names the NPC that takes over. Were the marker counted
  // as part of record 1, the records after it would be read from shifted positions and 57 would
  // not be found here.
  EXPECT_EQ((*index.Record(RecordRef{*f, 2}))[17], 57);  // the marker is not part of record 1
}

// Each row names one mention of a code: where it stands, which field holds it, what part it plays
// there and a piece of its description.
TEST(ModIndexOccurrences, FactsQuestsItemsWithFieldsAndDescriptions) {
  const ModIndex index = IndexOf("questsfacts");
  struct Case { Subject subject; int code; const char* file; int record; const char* field; Role role; const char* text; };
  const Case cases[] = {
      {Subject::Quest, 3, "057.npc", 1, "questGiven", Role::Gives, "Игрок получает квест №_3 "},
      {Subject::Quest, 3, "057.npc", 2, "questReceived", Role::Requires, "Квест №_3 "},
      {Subject::Quest, 3, "058.npc", 1, "questCompleted", Role::Closes, " будет считаться выполненым"},
      {Subject::Fact, 200, "057.npc", 6, "triggerTrue", Role::RequiresTrue, "должен иметь значение TRUE"},
      {Subject::Fact, 200, "058.npc", 1, "triggerSet", Role::Sets, "будет переведен в значение TRUE"},
      {Subject::Fact, 202, "057.npc", 9, "triggerFalse", Role::RequiresFalse, "должен иметь значение FALSE"},
      {Subject::Item, 201, "057.npc", 10, "npcItemOrCondition", Role::Holds, "должен быть у НПЦ"},
      {Subject::Item, 201, "058.npc", 1, "playerItemOrCondition", Role::HandsOver, "НПЦ передает игроку предмет"},
  };
  for (const Case& c : cases) {
    const auto found = index.Of(c.subject, c.code);
    const RecordRef at = Ref(index, c.file, c.record);
    // Searches by place, field and role together because one code can be mentioned in several
    // records: fact 200 is required in 057.npc and set in 058.npc. Other mentions of the code do
    // not fail the test.
    const auto it = std::find_if(found.begin(), found.end(), [&](const Occurrence* o) {
      return o->at == at && o->field == c.field && o->role == c.role;
    });
    ASSERT_NE(it, found.end()) << c.file << ":" << c.record << " " << c.field;
    EXPECT_NE((*it)->description.find(c.text), std::string::npos) << (*it)->description;
  }
  // Fact 202 is only ever checked false; no record mentions fact 203; the condition code 351
  // in bytes 23-24 is not an item.
  EXPECT_EQ(index.OfFact(202).size(), 1u);
  EXPECT_TRUE(index.OfFact(203).empty());
  EXPECT_TRUE(index.OfItem(351).empty());
  // Codes come in ascending order and without repeats: quest 3 is given, required and closed in
  // three records, yet it is listed once.
  EXPECT_EQ(index.Codes(Subject::Quest), (std::vector<int>{3, 4, 5, 105}));
  // A record's occurrences come in field order.
  const auto at = index.At(Ref(index, "058.npc", 1));
  // The three entries are read by position next, so a wrong count must end the test.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(at[0]->field, "questCompleted");
  EXPECT_EQ(at[1]->field, "triggerSet");
  EXPECT_EQ(at[2]->field, "playerItemOrCondition");
}

// Follows the hand-over of six records of 057.npc and checks its kind, its status and the records
// it leads to.
TEST(ModIndexChains, ByteEighteenResolvedAsTheGameDoes) {
  const ModIndex index = IndexOf("chains");
  // An empty target list means that no record can be named. Record 3 still has a target, since
  // record 10 of 058.NPC exists but is empty, whereas record 6 asks for number 50 in a file that
  // ends at 49 and has none.
  struct Case { int record; ChainKind kind; ChainStatus status; std::vector<std::pair<const char*, int>> targets; };
  const Case cases[] = {
      {1, ChainKind::Profile, ChainStatus::Linked, {{"058.NPC", 1}}},
      {2, ChainKind::Profile, ChainStatus::NoTargetFile, {}},
      {3, ChainKind::Profile, ChainStatus::EmptyRecord, {{"058.NPC", 10}}},
      {4, ChainKind::Self, ChainStatus::Linked, {{"057.npc", 1}}},
      {5, ChainKind::Mercenary, ChainStatus::MercenaryQuote, {}},
      {6, ChainKind::Profile, ChainStatus::BeyondLastRecord, {}},
  };
  for (const Case& c : cases) {
    const ChainLink* link = index.ChainFrom(Ref(index, "057.npc", c.record));
    ASSERT_NE(link, nullptr) << c.record;
    EXPECT_EQ(link->kind, c.kind) << c.record;
    EXPECT_EQ(link->status, c.status) << c.record;
    std::vector<RecordRef> expected;
    for (const auto& [file, record] : c.targets) expected.push_back(Ref(index, file, record));
    EXPECT_EQ(link->targets, expected) << c.record;
  }
  // A record without a hand-over has no link at all, which is different from a link with a broken
  // status.
  EXPECT_EQ(index.ChainFrom(Ref(index, "058.NPC", 1)), nullptr);

  // 057:1 is reached from itself (record 4) and from 058:2.
  const auto into = index.ChainsInto(Ref(index, "057.npc", 1));
  std::vector<RecordRef> from;
  for (const ChainLink* l : into) from.push_back(l->from);
  // Sorted so that the test does not depend on the order in which ChainsInto gives its links.
  std::sort(from.begin(), from.end());
  EXPECT_EQ(from, (std::vector<RecordRef>{Ref(index, "057.npc", 4), Ref(index, "058.NPC", 2)}));

  // The question "record 1 of 057": its hand-over out and both hand-overs in, each naming
  // the bytes that hold it.
  const auto occurrences = index.ChainOccurrences(Ref(index, "057.npc", 1));
  // One hand-over goes out to 058.NPC and two come in, from record 4 of the same file and from
  // record 2 of 058.NPC.
  ASSERT_EQ(occurrences.size(), 3u);
  EXPECT_EQ(occurrences[0].role, Role::PassesTo);
  EXPECT_EQ(occurrences[0].other, Ref(index, "058.NPC", 1));
  EXPECT_EQ(occurrences[0].field, "targetNpc");
  // For incoming hand-overs the sides are swapped: "at" is the record whose bytes hold the
  // hand-over, and "other" is the record that was asked about.
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(occurrences[i].role, Role::PassedFrom);
    EXPECT_EQ(occurrences[i].other, Ref(index, "057.npc", 1));
    EXPECT_NE(occurrences[i].at, Ref(index, "057.npc", 1));
  }
  EXPECT_NE(occurrences[0].description.find("Управление переходит к №_58 "), std::string::npos);
}

// Scene files go in pairs, 161 with 181 for scene 1 and 162 with 182 for scene 2. A hand-over from
// inside a scene stays with that scene's files, while one from outside has several candidates.
TEST(ModIndexChains, MeanwhileScenesTakeTheirOwnFiles) {
  const ModIndex index = IndexOf("meanwhile");
  // More than one target is expected when no candidate has a filled record, as for record 2 of
  // 057.npc, which lists record 5 of both 075.npc and 161.npc. Where one candidate has the record,
  // the list holds that one and the link counts as good.
  struct Case { const char* file; int record; ChainStatus status; std::vector<std::pair<const char*, int>> targets; };
  const Case cases[] = {
      // Inside scene 1 the Queen is 161 and Elliot 181, whatever 075 and 135 hold.
      {"161.npc", 1, ChainStatus::Linked, {{"181.npc", 1}}},
      {"181.npc", 1, ChainStatus::Linked, {{"161.npc", 2}}},
      {"181.npc", 2, ChainStatus::EmptyRecord, {{"161.npc", 3}}},
      // Scene 2 has no Queen's file: 075.npc's record does not stand in for it.
      {"182.npc", 1, ChainStatus::NoTargetFile, {}},
      // From outside a scene the Queen may be 075 or any scene's file: broken only when none has it.
      {"057.npc", 1, ChainStatus::Linked, {{"075.npc", 3}}},
      {"057.npc", 2, ChainStatus::EmptyRecord, {{"075.npc", 5}, {"161.npc", 5}}},
      {"057.npc", 3, ChainStatus::Linked, {{"161.npc", 2}}},
  };
  for (const Case& c : cases) {
    const ChainLink* link = index.ChainFrom(Ref(index, c.file, c.record));
    ASSERT_NE(link, nullptr) << c.file << ":" << c.record;
    EXPECT_EQ(link->status, c.status) << c.file << ":" << c.record;
    std::vector<RecordRef> expected;
    for (const auto& [file, record] : c.targets) expected.push_back(Ref(index, file, record));
    // Compares order too, so in a list of candidates 075.npc must come before 161.npc.
    EXPECT_EQ(link->targets, expected) << c.file << ":" << c.record;
  }
}

TEST(ModIndexPhrases, SaidFromTheSpeakersDialogueFile) {
  const ModIndex index = IndexOf("phrases");
  // An empty text has two causes, and inFile tells them apart. Phrase 3 is an empty entry that
  // exists, so it is true; phrases 10 and 11 lie past the last entry, 9, and are false. With no
  // dialogue file at all, as for 162.npc, the phrase is still listed, with false.
  struct Case { const char* file; int record; std::vector<std::pair<int, const char*>> said; std::vector<bool> inFile; };
  const Case cases[] = {
      {"057.npc", 1, {{0, "Hello there"}, {1, "Second line"}}, {true, true}},
      {"057.npc", 2, {{3, ""}}, {true}},
      {"057.npc", 4, {{8, "Eight"}, {9, "Nine"}, {10, ""}, {11, ""}}, {true, true, false, false}},
      {"152.npc", 1, {{1, "What will it be?"}}, {true}},
      {"A2.NPC", 1, {{0, "Mind the ruins"}}, {true}},
      {"162.npc", 1, {{0, ""}}, {false}},
  };
  for (const Case& c : cases) {
    const auto said = index.PhrasesSaid(Ref(index, c.file, c.record));
    // Both expected lists are read with the same position below, so the sizes must agree first.
    ASSERT_EQ(said.size(), c.said.size()) << c.file << ":" << c.record;
    for (std::size_t i = 0; i < said.size(); ++i) {
      EXPECT_EQ(said[i].number, c.said[i].first);
      EXPECT_EQ(said[i].text, c.said[i].second);
      EXPECT_EQ(said[i].inFile, c.inFile[i]);
    }
  }
  // A mention is recorded from the script alone: 058.npc and 162.npc count here although their
  // dialogue files are not in the folder.
  const auto says = index.Of(Subject::Phrase, 0);
  EXPECT_EQ(says.size(), 4u);  // 057:1, 162:1, 058:1, A2:1
  for (const Occurrence* o : says) EXPECT_EQ(o->field, "phraseNumber");
}

// A failed listing still yields an index that can be used: the reason is in ReadError and the
// script list is empty.
TEST(ModIndexFiles, AFolderThatCannotBeListedSaysSo) {
  const ModIndex index = IndexOf("no-such-folder");
  EXPECT_FALSE(index.ReadError().empty());
  EXPECT_TRUE(index.NpcFiles().empty());
}

}  // namespace mod_index_test
}  // namespace zelkor::modindex

namespace zelkor::modindex {
namespace mod_index_test {

// Draws the picture for one script: the hand-overs with at least one end in 058.NPC, and a node
// for each end.
TEST(ModIndexGraph, NodesForEveryEndOfTheHandOversOfOneScript) {
  const ModIndex index = test::IndexOf("chains");
  const auto file = index.NpcFileByName("058.npc");
  ASSERT_TRUE(file);
  const ChainGraph graph = BuildChainGraph(index, file);
  // 058's own hand-over (2 -> 057:1), and 057's into 058: records 1, 10 (empty) and the
  // broken one to record 50, which has no node of its own but a "missing" end. 057's hand-over
  // to itself does not belong to 058's picture.
  std::vector<std::string> nodes;
  // Record nodes are named through the index. The end that stands for a missing record has no
  // usable reference, so its label is taken instead.
  for (const GraphNode& n : graph.nodes) {
    nodes.push_back(n.kind == GraphNode::Kind::Record ? index.RecordName(n.ref) : n.label);
  }
  // Order counts here: record nodes by file and record, then the missing end.
  EXPECT_EQ(nodes, (std::vector<std::string>{"057.npc:1", "057.npc:3", "057.npc:6", "058.NPC:1",
                                             "058.NPC:2", "058.NPC:10", "НПЦ №_58: нет записи №_50"}));
  std::size_t broken = 0;
  // Adding a bool adds 1 for each broken edge. The four edges are 057:1 to 058:1, 057:3 to 058:10,
  // 057:6 to the missing end and 058:2 to 057:1; the second and third are broken.
  for (const GraphEdge& e : graph.edges) broken += e.broken;
  EXPECT_EQ(graph.edges.size(), 4u);
  EXPECT_EQ(broken, 2u);  // to the empty record and to the missing one
}

TEST(ModIndexGraph, PhraseSnippetTakesTheFirstWords) {
  const ModIndex index = test::IndexOf("phrases");
  const RecordRef ref = Ref(index, "057.npc", 1);
  // The record says two phrases of two words each, but the snippet stops after the first phrase
  // even though the limit of four would admit both. Dots are added when words are cut off, as with
  // the limit of 1 below.
  EXPECT_EQ(PhraseSnippet(index, ref, 4), "Hello there");
  EXPECT_EQ(PhraseSnippet(index, ref, 1), "Hello...");
  EXPECT_EQ(PhraseSnippet(index, Ref(index, "057.npc", 2), 4), "");  // an empty phrase
}

}  // namespace mod_index_test
}  // namespace zelkor::modindex

namespace zelkor::modindex {
namespace mod_index_test {

// Dialogue entries as the game stores them: a unit per character, above 32 stored plus one.
std::string Entries(const std::vector<std::u16string>& phrases) {
  // Each phrase takes a fixed 480 bytes, the unused rest being zeros. That is room for 240 units,
  // and callers must keep their phrases within it.
  std::string bytes;
  for (const std::u16string& p : phrases) {
    std::string entry(480, '\0');
    for (std::size_t i = 0; i < p.size(); ++i) {
      // For example, 'H' is 72 and is stored as 73, and U+4F60 is stored as 4F61, while a space is
      // 32 and stays 32.
      const unsigned unit = p[i] > 32 ? p[i] + 1u : p[i];
      // The low byte goes first, so 4F61 is written as 61 4F.
      entry[2 * i] = static_cast<char>(unit & 0xFF);
      entry[2 * i + 1] = static_cast<char>(unit >> 8);
    }
    bytes += entry;
  }
  return bytes;
}

// One file whose bytes settle the edition decides it for the two beside it that leave it open.
TEST(ModIndexEditions, FilesThatDoNotShowTheirEditionTakeTheFolders) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zelkor-modindex-editions";
  // Clears what an earlier run may have left, since the folder's name is fixed and a failed ASSERT
  // below returns before the removal at the end.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto write = [&](const char* name, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given. The stream is a temporary, so the file is
    // closed when the statement ends and is complete before the index is built.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  };
  write("057.EDT", Entries({u"你好", u"再见"}));      // certainly Unicode
  write("058.EDT", Entries({u"Hello", u"Bye"}));      // reads alike in every edition
  write("059.EDT", Entries({u"\u00e9t\u00e9"}));      // too few letters to tell
  const ModIndex index = ModIndex::Build(dir.string(), test::BuiltInNames());
  // The entries are picked by position below, in the order of the file names: 057, 058, 059.
  ASSERT_EQ(index.DialogueFiles().size(), 3u);
  EXPECT_EQ(index.DialogueFiles()[0].phrases[0], "你好");
  EXPECT_TRUE(index.DialogueFiles()[0].editionCertain);
  for (const DialogueFileEntry& e : index.DialogueFiles()) EXPECT_EQ(e.edition, dialogue::TextEdition::Unicode) << e.name;
  // The third file reads correctly only because it took over the edition of the first.
  EXPECT_EQ(index.DialogueFiles()[2].phrases[0], "été");
  // An edition given wins over what the bytes show.
  const ModIndex russian = ModIndex::Build(dir.string(), test::BuiltInNames(), dialogue::TextEdition::Russian);
  for (const DialogueFileEntry& e : russian.DialogueFiles()) {
    EXPECT_EQ(e.edition, dialogue::TextEdition::Russian);
    // The edition was given by the caller and not found in the bytes, so it does not count as
    // certain, even for 057.EDT, which was certain above.
    EXPECT_FALSE(e.editionCertain);
  }
  // The same bytes read in another edition give other letters, which shows that the given edition
  // is used for decoding and not just recorded.
  EXPECT_NE(russian.DialogueFiles()[2].phrases[0], "été");
  std::filesystem::remove_all(dir);
}

}  // namespace mod_index_test
}  // namespace zelkor::modindex
