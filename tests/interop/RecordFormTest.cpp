// One record between its bytes and the engine's form: every field's keys, the values the form
// cannot name, and the way back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "InteropTestSupport.h"

namespace zelkor::interop {
namespace record_form_test {

using nlohmann::json;
using test::ExportOne;
using test::With;

// The expected text serves twice: as the result of the export and as the input of the way back.
struct ExportCase {
  const char* name;
  RecordBytes bytes;
  const char* expected;  // the record object without "index"
};

class ExportTest : public ::testing::TestWithParam<ExportCase> {};

// A field at its "none" value gets no key, so each expected object holds only what the case's
// bytes set. Requiring no warnings shows that the form can express these values fully.
TEST_P(ExportTest, GivesTheFormsKeysAndBackTheSameBytes) {
  const ExportCase& c = GetParam();
  std::vector<Diagnostic> warnings;
  json got = ExportOne(c.bytes, &warnings);
  EXPECT_EQ(got["index"], 3);
  // ExportOne puts the record in slot 3, and the expected text leaves that number out. On the way
  // back the index is passed as an argument instead.
  got.erase("index");
  EXPECT_EQ(got, json::parse(c.expected));
  EXPECT_THAT(warnings, ::testing::IsEmpty());

  std::vector<Diagnostic> errors;
  const auto bytes = RecordFromJson(ReadJson(c.expected).root, DefaultEngineNames(), "MIGUEL", 3, errors);
  ASSERT_TRUE(bytes) << FormatDiagnostics(errors);
  // Compared as hex so that a failure shows readable bytes.
  EXPECT_EQ(test::Hex(*bytes), test::Hex(c.bytes));
}

// Offsets count from 0 and two-byte values are little-endian. Some fields share bytes and the
// value decides: E8 03 is 1000, any item, while D0 CB is -13360 as a signed number and becomes
// grid 13360. Quest bytes add 100 for not started and 200 for done, so 225 is quest 25, done. A
// negative action means doFirst: FC FF is -4, code 4. 2E 02 is 558, 500 plus profile 58, so it
// turns to face CARLOS; 500 itself and 650 stay plain codes. The lowest value, 00 80, must give
// 32768, which no signed 16-bit number holds.
INSTANTIATE_TEST_SUITE_P(
    Fields, ExportTest,
    ::testing::Values(
        ExportCase{"none", With({}), "{}"},
        ExportCase{"flags", With({{0, 7}}), R"({"alreadySaid":true,"eraseOnceSaid":true,"sayOncePerConvo":true})"},
        ExportCase{"eraseOnce", With({{0, 2}}), R"({"eraseOnceSaid":true})"},
        ExportCase{"anyItem", With({{2, 0xE8}, {3, 0x03}}), R"({"requiredAnyItem":true})"},
        ExportCase{"anyRifle", With({{2, 0xE9}, {3, 0x03}}), R"({"requiredAnyRifle":true})"},
        ExportCase{"item", With({{2, 1}, {3, 0}}), R"({"requiredItem":"GLOCK_17"})"},
        ExportCase{"grid", With({{2, 0xD0}, {3, 0xCB}}), R"({"requiredGridNo":13360})"},
        ExportCase{"gridLowest", With({{2, 0x00}, {3, 0x80}}), R"({"requiredGridNo":32768})"},
        ExportCase{"factZero", With({{4, 0}, {5, 0}}), R"({"factMustBeTrue":0})"},
        ExportCase{"factFalse", With({{6, 0x51}, {7, 0x01}}), R"({"factMustBeFalse":337})"},
        ExportCase{"questInProgress", With({{8, 5}}), R"({"quest":{"name":"RUNAWAY_JOEY","status":"INPROGRESS"}})"},
        ExportCase{"questNotStarted", With({{8, 105}}), R"({"quest":{"name":"RUNAWAY_JOEY","status":"NOTSTARTED"}})"},
        ExportCase{"questDone", With({{8, 225}}), R"({"quest":{"name":"KILL_DEIDRANNA","status":"DONE"}})"},
        ExportCase{"days", With({{9, 2}, {10, 3}}), R"({"firstDay":2,"lastDay":3})"},
        ExportCase{"approach", With({{11, 4}}), R"({"requiredApproach":"RECRUIT"})"},
        ExportCase{"opinion", With({{12, 50}}), R"({"requiredOpinion":50})"},
        ExportCase{"quotes", With({{13, 0}, {14, 3}}), R"({"quoteNum":0,"numQuotes":3})"},
        ExportCase{"questsGivenClosed", With({{15, 1}, {16, 0}}), R"({"startQuest":"FOOD_ROUTE","endQuest":"DELIVER_LETTER"})"},
        ExportCase{"closestMerc", With({{17, 0}, {18, 64}}), R"({"triggerClosestMerc":true,"triggerRecord":64})"},
        ExportCase{"self", With({{17, 1}, {18, 0}}), R"({"triggerSelf":true,"triggerRecord":0})"},
        ExportCase{"npc", With({{17, 58}, {18, 4}}), R"({"triggerNPC":"CARLOS","triggerRecord":4})"},
        ExportCase{"recordAlone", With({{18, 7}}), R"({"triggerRecord":7})"},
        ExportCase{"setFact", With({{20, 245}, {21, 0}}), R"({"setFactTrue":245})"},
        ExportCase{"gift", With({{22, 1}, {23, 0}}), R"({"giftItem":"GLOCK_17"})"},
        ExportCase{"uiOn", With({{22, 0xE9}, {23, 0xFD}}), R"({"userInterface":"TURN_UI_ON"})"},
        ExportCase{"uiSpecialOn", With({{22, 0xEB}, {23, 0xFD}}), R"({"userInterface":"SPECIAL_TURN_UI_ON"})"},
        ExportCase{"gridTo", With({{24, 0x96}, {25, 0x47}}), R"({"goToGridno":18326})"},
        ExportCase{"action", With({{26, 4}, {27, 0}}), R"({"actionData":{"code":4}})"},
        ExportCase{"actionFirst", With({{26, 0xFC}, {27, 0xFF}}), R"({"actionData":{"code":4,"doFirst":true}})"},
        ExportCase{"turnToFace", With({{26, 0x2E}, {27, 0x02}}), R"({"actionData":{"turnToFace":"CARLOS"}})"},
        ExportCase{"turnToFaceFirst", With({{26, 0xD2}, {27, 0xFD}}),
                   R"({"actionData":{"turnToFace":"CARLOS","doFirst":true}})"},
        ExportCase{"turnToNearest", With({{26, 0xF4}, {27, 0x01}}), R"({"actionData":{"code":500}})"},
        ExportCase{"actionPastFaces", With({{26, 0x8A}, {27, 0x02}}), R"({"actionData":{"code":650}})"},
        ExportCase{"actionLowest", With({{26, 0x00}, {27, 0x80}}), R"({"actionData":{"code":32768,"doFirst":true}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The order of keys is part of the output, but the plain json type sorts them by name, so the
// comparison of objects elsewhere cannot see it.
TEST(ExportTest, KeysComeInTheFormsOrder) {
  // Sets each field group once. Keys that share bytes exclude each other: item 1 in bytes 2 and 3
  // leaves no requiredGridNo, and gift 1 in bytes 22 and 23 leaves no userInterface.
  RecordBytes all = With({{0, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 0}, {6, 2}, {7, 0}, {8, 1}, {9, 1}, {10, 9}, {11, 1},
                          {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 58}, {18, 1}, {20, 1}, {21, 0},
                          {22, 1}, {23, 0}, {24, 1}, {25, 0}, {26, 1}, {27, 0}});
  const ExportResult out = ExportScripts({{57, test::Records({{0, all}}), nullptr}}, DefaultEngineNames(), false);
  // ordered_json keeps the keys as they stand in the text.
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(out.text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : parsed[0]["records"][0].items()) keys.push_back(key);
  EXPECT_THAT(keys, ::testing::ElementsAre("index", "alreadySaid", "requiredItem", "factMustBeTrue", "factMustBeFalse",
                                           "quest", "firstDay", "lastDay", "requiredApproach", "requiredOpinion",
                                           "quoteNum", "numQuotes", "startQuest", "endQuest", "triggerNPC",
                                           "triggerRecord", "setFactTrue", "giftItem", "goToGridno", "actionData"));
}

// Same layout as the export cases, with the key that the single warning must name.
struct WarningCase {
  const char* name;
  RecordBytes bytes;
  const char* key;        // the key the warning names
  const char* expected;   // the record object without "index"
};

class UnnamedTest : public ::testing::TestWithParam<WarningCase> {};

// These values are exported all the same, as a number or with the part that has no key left out,
// and the warning tells the user where.
TEST_P(UnnamedTest, IsWrittenAsItsNumberWithAWarningNamingRecordAndKey) {
  const WarningCase& c = GetParam();
  std::vector<Diagnostic> warnings;
  json got = ExportOne(c.bytes, &warnings);
  got.erase("index");
  EXPECT_EQ(got, json::parse(c.expected));
  ASSERT_EQ(warnings.size(), 1u);
  // ExportOne exports the record under profile 57, whose built-in name is MIGUEL, at index 3.
  EXPECT_EQ(warnings[0].profile, "MIGUEL");
  EXPECT_EQ(warnings[0].index, 3);
  EXPECT_EQ(warnings[0].key, c.key);
}

// 90 01 is 400, a code without an item name. EC FD is 65004, one past SPECIAL_TURN_UI_ON at 65003,
// so it falls back to a gift number. Quest byte 123 is 100 plus 23: the status is still known and
// only the name stays a number. Flags 0x0A keep bit 2 as eraseOnceSaid and lose bit 8. A trigger
// without a record exports the NPC alone. The warnings count bytes from 1, so offset 19 is
// reported as byte 20 and offset 31 falls under bytes 29 to 32.
INSTANTIATE_TEST_SUITE_P(
    Values, UnnamedTest,
    ::testing::Values(
        WarningCase{"item", With({{2, 0x90}, {3, 0x01}}), "requiredItem", R"({"requiredItem":400})"},
        WarningCase{"gift", With({{22, 0x90}, {23, 0x01}}), "giftItem", R"({"giftItem":400})"},
        WarningCase{"giftNearInterface", With({{22, 0xEC}, {23, 0xFD}}), "giftItem", R"({"giftItem":65004})"},
        WarningCase{"quest", With({{8, 123}}), "quest", R"({"quest":{"name":23,"status":"NOTSTARTED"}})"},
        WarningCase{"startQuest", With({{15, 40}}), "startQuest", R"({"startQuest":40})"},
        WarningCase{"approach", With({{11, 31}}), "requiredApproach", R"({"requiredApproach":31})"},
        WarningCase{"npc", With({{17, 200}, {18, 1}}), "triggerNPC", R"({"triggerNPC":200,"triggerRecord":1})"},
        WarningCase{"triggerWithoutRecord", With({{17, 58}}), "triggerRecord", R"({"triggerNPC":"CARLOS"})"},
        WarningCase{"flagBits", With({{0, 0x0A}}), "байты 01-02", R"({"eraseOnceSaid":true})"},
        WarningCase{"byte20", With({{19, 1}}), "байт 20", "{}"},
        WarningCase{"spareBytes", With({{31, 1}}), "байты 29-32", "{}"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same bytes give a warning and the number 400 with the built-in table. The name is added to a
// local copy, so other tests do not see it.
TEST(ExportTest, NamesOfAnotherTableAreUsedWhenGiven) {
  EngineNames names = BuiltInEngineNames();
  names.items.Set(400, "MOD_ITEM");
  std::vector<Diagnostic> warnings;
  const json got = ExportOne(With({{2, 0x90}, {3, 0x01}}), &warnings, names);
  EXPECT_EQ(got["requiredItem"], "MOD_ITEM");
  EXPECT_THAT(warnings, ::testing::IsEmpty());
}

// Any record, however odd, comes back the same but for the bytes the form does not keep.
TEST(RoundTripTest, RandomRecordsComeBackExceptTheBytesTheFormDoesNotKeep) {
  // A fixed seed makes each run try the same 3000 records.
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n = 0; n < 3000; ++n) {
    RecordBytes r{};
    // Uniform bytes would almost never leave a field unset. About three in eight are 255, the
    // "none" of a one-byte field, and a quarter of the rest are forced to 0, which mixes empty,
    // zero and odd values in one record.
    for (auto& b : r) b = static_cast<std::uint8_t>(byte(random) < 96 ? 255 : byte(random) < 64 ? 0 : byte(random));
    // Clears what the form has no key for, as the way back could not restore it: flag bits above
    // the three known ones, the byte at offset 1 and the byte at offset 19.
    r[0] &= 7;
    r[1] = 0;
    r[19] = 0;
    if (r[17] != 255 && r[18] == 255) r[18] = 0;  // the form has no trigger without a record
    r[28] = r[29] = r[30] = r[31] = 0;
    // The export skips all-zero records, as it does the unlisted slots around this one, so there
    // would be no first record for ExportOne to return.
    if (r == RecordBytes{}) continue;
    std::vector<Diagnostic> warnings;
    json exported = ExportOne(r, &warnings);
    std::vector<Diagnostic> errors;
    // Warnings are not checked here: values without a name come out as numbers, and those numbers
    // must be accepted back. The "index" key is left in the object this time, so the reader has to
    // accept it as well.
    const auto back = RecordFromJson(ReadJson(exported.dump()).root, DefaultEngineNames(), "MIGUEL", 3, errors);
    ASSERT_TRUE(back) << test::Hex(r) << "\n" << FormatDiagnostics(errors) << exported.dump();
    ASSERT_EQ(test::Hex(*back), test::Hex(r)) << exported.dump();
  }
}

}  // namespace record_form_test
}  // namespace zelkor::interop
