// Reading files of the engine's form: every refusal names profile, index and key, and what is
// accepted comes out as the expected bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "InteropTestSupport.h"

namespace zelkor::interop {
namespace script_import_test {

using ::testing::HasSubstr;
using test::With;

// Wraps the text as the whole content of MIGUEL's records array. The text may hold several objects
// parted by commas, or something that is no object at all, such as the bare 3 of recordNotObject.
std::string InMiguel(const std::string& record) {
  return R"([{"profile": "MIGUEL", "records": [)" + record + "]}]";
}

// One file that must be refused, with the place the refusal has to point at. The wording of the
// message is not part of the case.
struct Refusal {
  // Becomes the last part of the test's name, so gtest needs it unique within its suite and made
  // of letters, digits and underscores.
  const char* name;
  std::string text;     // the whole file
  const char* profile;  // as the refusal names it; "" for none
  int index;            // -1: not about one record
  // A key inside a nested object is given as a path, such as "actionData.code". It is empty when
  // the fault is the file itself, as with broken JSON.
  const char* key;
};

class RefusalTest : public ::testing::TestWithParam<Refusal> {};

// Passes when at least one diagnostic matches profile, index and key together; further diagnostics
// beside it do not fail the case. The scripts must be empty even if part of the file was good: in
// duplicateProfile the first IRA entry has no fault of its own, yet it is not kept.
TEST_P(RefusalTest, IsNamedAndNothingIsKept) {
  const Refusal& c = GetParam();
  const ParsedScripts parsed = ParseScripts(c.text, DefaultEngineNames());
  EXPECT_FALSE(parsed.ok());
  EXPECT_THAT(parsed.scripts, ::testing::IsEmpty());
  const bool named = std::any_of(parsed.errors.begin(), parsed.errors.end(), [&c](const Diagnostic& d) {
    return d.profile == c.profile && d.index == c.index && d.key == c.key;
  });
  EXPECT_TRUE(named) << FormatDiagnostics(parsed.errors);
}

// Builds a case about a record of MIGUEL with index 7, which the refusal must repeat. The body
// must not be empty, because a comma is put before it in each case.
Refusal Rec(const char* name, const char* key, const char* body) {
  return {name, InMiguel(std::string(R"({"index": 7, )") + body + "}"), "MIGUEL", 7, key};
}

// Mostly values just past a limit, then pairs of keys that exclude each other. Bytes end at 255
// and words at 65535, while requiredGridNo runs from 1 to 32768, so both 0 and 32769 are refused.
// Of two clashing keys the refusal names the one written second. Codes that have a key of their
// own are refused as plain numbers: turning to face profile 59 is stored as 559, so
// actionData.code 555 has to be written as turnToFace. A quest that is DONE is stored as 200 plus
// its number, and 55 would reach 255.
INSTANTIATE_TEST_SUITE_P(
    Records, RefusalTest,
    ::testing::Values(
        Rec("unknownKey", "quoteNumber", R"("quoteNumber": 3)"),
        Rec("unknownItem", "requiredItem", R"("requiredItem": "NO_SUCH_ITEM")"),
        Rec("unknownApproach", "requiredApproach", R"("requiredApproach": "BRIBE")"),
        Rec("unknownNpc", "triggerNPC", R"("triggerNPC": "NOBODY", "triggerRecord": 1)"),
        Rec("unknownQuest", "startQuest", R"("startQuest": "FIND_GOLD")"),
        Rec("unknownFace", "actionData.turnToFace", R"("actionData": {"turnToFace": "NOBODY"})"),
        Rec("byteTooLarge", "quoteNum", R"("quoteNum": 256)"),
        Rec("byteNegative", "lastDay", R"("lastDay": -1)"),
        Rec("wordTooLarge", "goToGridno", R"("goToGridno": 65536)"),
        Rec("factTooLarge", "setFactTrue", R"("setFactTrue": 70000)"),
        Rec("gridZero", "requiredGridNo", R"("requiredGridNo": 0)"),
        Rec("gridTooLarge", "requiredGridNo", R"("requiredGridNo": 32769)"),
        Rec("numberAsText", "firstDay", R"("firstDay": "2")"),
        Rec("fraction", "numQuotes", R"("numQuotes": 1.5)"),
        Rec("flagNotBool", "alreadySaid", R"("alreadySaid": 1)"),
        Rec("itemCode1000", "requiredItem", R"("requiredItem": 1000)"),
        Rec("giftInterfaceCode", "giftItem", R"("giftItem": 65001)"),
        Rec("npcCodeSelf", "triggerNPC", R"("triggerNPC": 1, "triggerRecord": 1)"),
        Rec("unknownInterface", "userInterface", R"("userInterface": "TURN_UI_SIDEWAYS")"),
        Rec("interfaceZero", "userInterface", R"("userInterface": 0)"),
        Rec("giftAndInterface", "userInterface", R"("giftItem": "GLOCK_17", "userInterface": "TURN_UI_ON")"),
        Rec("selfAndNpc", "triggerNPC", R"("triggerSelf": true, "triggerNPC": "CARLOS", "triggerRecord": 1)"),
        Rec("closestAndSelf", "triggerSelf", R"("triggerClosestMerc": true, "triggerSelf": true, "triggerRecord": 1)"),
        Rec("closestAndNpc", "triggerNPC", R"("triggerClosestMerc": true, "triggerNPC": "IRA", "triggerRecord": 1)"),
        Rec("triggerWithoutRecord", "triggerRecord", R"("triggerNPC": "CARLOS")"),
        Rec("selfWithoutRecord", "triggerRecord", R"("triggerSelf": true)"),
        Rec("anyItemAndItem", "requiredItem", R"("requiredAnyItem": true, "requiredItem": "GLOCK_17")"),
        Rec("itemAndGrid", "requiredGridNo", R"("requiredItem": "GLOCK_17", "requiredGridNo": 100)"),
        Rec("questNoStatus", "quest", R"("quest": {"name": "FOOD_ROUTE"})"),
        Rec("questBadStatus", "quest.status", R"("quest": {"name": "FOOD_ROUTE", "status": "LATER"})"),
        Rec("questDoneTooLarge", "quest.name", R"("quest": {"name": 55, "status": "DONE"})"),
        Rec("questExtraKey", "quest.when", R"("quest": {"name": 1, "status": "DONE", "when": 2})"),
        Rec("questNotObject", "quest", R"("quest": "FOOD_ROUTE")"),
        Rec("actionBoth", "actionData", R"("actionData": {"code": 4, "turnToFace": "IRA"})"),
        Rec("actionNeither", "actionData", R"("actionData": {"doFirst": true})"),
        Rec("actionFaceCode", "actionData.code", R"("actionData": {"code": 555})"),
        Rec("actionTooLarge", "actionData.code", R"("actionData": {"code": 32768})"),
        Rec("actionZero", "actionData.code", R"("actionData": {"code": 0})"),
        Rec("actionFaceOutOfRange", "actionData.turnToFace", R"("actionData": {"turnToFace": 150})"),
        Rec("actionExtraKey", "actionData.later", R"("actionData": {"code": 4, "later": true})")),
    [](const auto& info) { return std::string(info.param.name); });

// Faults outside a single record's values. Index is -1 where the record's own index cannot be
// used, while a repeated index 4 is still a good number and is named. A profile is reported as the
// file spells it: IRA and 59 are the same profile, so the second entry is refused as "59", and
// likewise 75 after QUEEN. A key given twice in one object is reported without profile or index,
// although it stands inside MIGUEL's record 1. Scenes run from 0 to 16 and belong to QUEEN and
// ELLIOT; IRA may not have one.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    ::testing::Values(
        Refusal{"duplicateIndex", InMiguel(R"({"index": 4}, {"index": 4, "quoteNum": 1})"), "MIGUEL", 4, "index"},
        Refusal{"indexAbove49", InMiguel(R"({"index": 50})"), "MIGUEL", -1, "index"},
        Refusal{"indexNegative", InMiguel(R"({"index": -1})"), "MIGUEL", -1, "index"},
        Refusal{"indexAsText", InMiguel(R"({"index": "3"})"), "MIGUEL", -1, "index"},
        Refusal{"noIndex", InMiguel(R"({"quoteNum": 3})"), "MIGUEL", -1, "index"},
        Refusal{"recordNotObject", InMiguel("3"), "MIGUEL", -1, "index"},
        Refusal{"unknownProfile", R"([{"profile": "NOBODY", "records": []}])", "NOBODY", -1, "profile"},
        Refusal{"profileTooLarge", R"([{"profile": 256, "records": []}])", "256", -1, "profile"},
        Refusal{"duplicateProfile", R"([{"profile": "IRA", "records": []}, {"profile": 59, "records": []}])", "59",
                -1, "profile"},
        Refusal{"unknownEntryKey", R"([{"profile": "IRA", "records": [], "meanwhile": 1}])", "IRA", -1, "meanwhile"},
        Refusal{"noRecords", R"([{"profile": "IRA"}])", "IRA", -1, "records"},
        Refusal{"noProfile", R"([{"records": []}])", "", -1, "profile"},
        Refusal{"duplicateKey", InMiguel(R"({"index": 1, "quoteNum": 1, "quoteNum": 2})"), "", -1, "quoteNum"},
        Refusal{"notArray", R"({"profile": "IRA", "records": []})", "", -1, ""},
        Refusal{"brokenJson", R"([{"profile": "IRA", "records": [})", "", -1, ""},
        Refusal{"sceneOfAnotherCharacter", R"([{"profile": "IRA", "meanwhileIndex": 2, "records": []}])", "IRA", -1,
                "meanwhileIndex"},
        Refusal{"sceneBeyond16", R"([{"profile": "QUEEN", "meanwhileIndex": 17, "records": []}])", "QUEEN", -1,
                "meanwhileIndex"},
        Refusal{"sceneNegative", R"([{"profile": "ELLIOT", "meanwhileIndex": -1, "records": []}])", "ELLIOT", -1,
                "meanwhileIndex"},
        Refusal{"sceneAsText", R"([{"profile": "QUEEN", "meanwhileIndex": "3", "records": []}])", "QUEEN", -1,
                "meanwhileIndex"},
        Refusal{"sceneTwice", R"([{"profile": "QUEEN", "meanwhileIndex": 3, "records": []}, )"
                              R"({"profile": 75, "meanwhileIndex": 3, "records": []}])", "75", -1, "profile"}),
    [](const auto& info) { return std::string(info.param.name); });

// Parsing goes on after a fault and lists the faults in the order of the text. The second record
// with index 2 counts as a duplicate although the first one was itself faulty, so an index is
// remembered even when its record is refused.
TEST(RefusalTest, EveryFaultOfAFileIsListed) {
  const ParsedScripts parsed = ParseScripts(
      InMiguel(R"({"index": 1, "quoteNum": 300}, {"index": 2, "giftItem": "NOPE"}, {"index": 2})"),
      DefaultEngineNames());
  // Stops the test here on a wrong count, since the lines below read errors 0 to 2.
  ASSERT_EQ(parsed.errors.size(), 3u) << FormatDiagnostics(parsed.errors);
  // Compared in full, which fixes the order and punctuation of a whole diagnostic; the other two
  // are checked by their telling part.
  EXPECT_EQ(FormatDiagnostic(parsed.errors[0]), "профиль MIGUEL, index 1, quoteNum: значение 300 вне пределов 0-255");
  EXPECT_THAT(FormatDiagnostic(parsed.errors[1]), HasSubstr("index 2, giftItem: неизвестное имя \"NOPE\""));
  EXPECT_THAT(FormatDiagnostic(parsed.errors[2]), HasSubstr("index 2, index: index указан второй раз"));
}

// The parser takes indexes up to 49 without knowing the layout, so a file can parse well and still
// not fit. LayoutRefusals is the separate check for that: Buka holds 49 records, index 0 to 48,
// and Standard holds 50.
TEST(LayoutTest, TheBukaLayoutRefusesIndex49AndTakesIndex48) {
  const ParsedScripts parsed = ParseScripts(InMiguel(R"({"index": 48}, {"index": 49})"), DefaultEngineNames());
  ASSERT_TRUE(parsed.ok());
  const auto refusals = LayoutRefusals(parsed.scripts[0], npcfile::NpcLayout::Buka);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0].index, 49);
  EXPECT_EQ(refusals[0].key, "index");
  EXPECT_THAT(LayoutRefusals(parsed.scripts[0], npcfile::NpcLayout::Standard), ::testing::IsEmpty());
}

// One record that must be accepted, with the bytes it turns into.
struct Accepted {
  const char* name;
  const char* body;  // keys after "index": 7
  // Built by With from pairs of byte offset, counted from 0, and value. With({}) is what a record
  // with nothing but its index gives.
  RecordBytes bytes;
};

class AcceptedTest : public ::testing::TestWithParam<Accepted> {};

// Each case also passes through a comment before the record and one after it, so both comment
// styles must be skipped by the parser. Comparing the hex text makes a failure show the two
// records instead of raw bytes.
TEST_P(AcceptedTest, GivesTheBytes) {
  const Accepted& c = GetParam();
  // The comma is added only for a body that has keys; indexOnly would otherwise end in a trailing
  // comma.
  const ParsedScripts parsed =
      ParseScripts(InMiguel(std::string("/* the engine's files hold comments */ {\"index\": 7") +
                            (*c.body ? ", " : "") + c.body + "} // after\n"),
                   DefaultEngineNames());
  ASSERT_TRUE(parsed.ok()) << FormatDiagnostics(parsed.errors);
  ASSERT_EQ(parsed.scripts[0].records.size(), 1u);
  EXPECT_EQ(parsed.scripts[0].records[0].first, 7);
  EXPECT_EQ(test::Hex(parsed.scripts[0].records[0].second), test::Hex(c.bytes));
}

// Words are stored low byte first: item 400 is 0x0190, so byte 2 is 0x90 and byte 3 is 0x01. Gift
// and interface share bytes 22 and 23, which is why a record may not give both. Facing profile 59
// is stored as 559, 0x022F, in bytes 26 and 27. Giving false, "NONE" or the none value of a field
// (255 for lastDay, 65535 for factMustBeTrue) yields the same bytes as leaving the key out.
INSTANTIATE_TEST_SUITE_P(
    Values, AcceptedTest,
    ::testing::Values(
        Accepted{"indexOnly", "", With({})},
        Accepted{"falseIsLeftOut", R"("alreadySaid": false, "triggerSelf": false)", With({})},
        Accepted{"itemNumber", R"("requiredItem": 400)", With({{2, 0x90}, {3, 0x01}})},
        Accepted{"itemDigits", R"("giftItem": "65535")", With({{22, 0xFF}, {23, 0xFF}})},
        Accepted{"interfaceDigits", R"("userInterface": "65004")", With({{22, 0xEC}, {23, 0xFD}})},
        Accepted{"questNumber", R"("quest": {"name": 23, "status": "DONE"})", With({{8, 223}})},
        Accepted{"noneValuesGiven", R"("lastDay": 255, "factMustBeTrue": 65535)", With({})},
        Accepted{"approachNone", R"("requiredApproach": "NONE")", With({})},
        Accepted{"triggerRecordAlone", R"("triggerRecord": 3)", With({{18, 3}})},
        Accepted{"profileNumberFace", R"("actionData": {"turnToFace": 59, "doFirst": false})", With({{26, 0x2F}, {27, 0x02}})}),
    [](const auto& info) { return std::string(info.param.name); });

// A listed record replaces the base's record as a whole and is not merged with it: record 1 keeps
// none of the base's filler, only quoteNum 9 at byte 13 over the defaults.
TEST(ApplyTest, ListedRecordsReplaceTheBasesAndTheOthersStay) {
  const ParsedScripts parsed = ParseScripts(InMiguel(R"({"index": 1, "quoteNum": 9})"), DefaultEngineNames());
  ASSERT_TRUE(parsed.ok());
  // 64 hex digits are one record of 32 bytes. The filler differs from an empty record, so a kept
  // record can be told from a reset one.
  std::vector<std::string> base(50, std::string(64, '1'));
  const auto applied = ApplyScript(parsed.scripts[0], &base, npcfile::NpcLayout::Standard);
  ASSERT_EQ(applied.size(), 50u);
  EXPECT_EQ(applied[0], base[0]);
  EXPECT_EQ(applied[1], test::Hex(With({{13, 9}})));
  EXPECT_EQ(applied[49], base[49]);

  // Without a base the layout decides the number of records, 49 for Buka, and those not listed
  // become empty records.
  const auto fresh = ApplyScript(parsed.scripts[0], nullptr, npcfile::NpcLayout::Buka);
  ASSERT_EQ(fresh.size(), 49u);
  EXPECT_EQ(fresh[0], npcfile::kEmptyRecord);
  EXPECT_EQ(fresh[1], test::Hex(With({{13, 9}})));
}

// The folder and the case of the extension do not matter. At most three leading digits are read,
// so "1960.npc" gives 196, and a name that starts with a letter gives no profile. The way back
// pads to three digits, 7 becoming "007.npc".
TEST(FileNameTest, TheProfileIsTheNamesLeadingNumber) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"057.npc", 57}, {"/a/b/000.NPC", 0}, {"101a.NPC", 101}, {"5.npc", 5}, {"1960.npc", 196},
      {"H1.NPC", std::nullopt}, {"MINERS.NPC", std::nullopt}, {"", std::nullopt}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(ProfileFromFileName(name), expected) << name;
  EXPECT_EQ(NpcFileNameOf(7), "007.npc");
}

}  // namespace script_import_test
}  // namespace zelkor::interop
