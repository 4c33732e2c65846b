// Export then import gives back the bytes of every real NPC file; import then export gives the
// same records; the comments are those of the engine's own file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "InteropTestSupport.h"

namespace zelkor::interop {
namespace script_round_trip_test {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Opened in binary mode so that line ends arrive unchanged. A file that cannot be opened gives an
// empty string, not an error, so the caller has to check for that.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Collects the files under the real data folder at any depth, with the extension compared in lower
// case. A folder that does not exist gives an empty list, on which the test skips itself.
std::vector<fs::path> RealNpcFiles() {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code forms of the constructor and of increment are used so that a missing or
  // unreadable folder ends the walk instead of throwing.
  for (auto it = fs::recursive_directory_iterator(ZELKOR_REALDATA, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string ext = it->path().extension().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold in a name that is not ASCII.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (it->is_regular_file() && ext == ".npc") files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the order of the files, and of the failures, the
  // same on each run.
  std::sort(files.begin(), files.end());
  return files;
}

// The record text with bytes 20 and 29-32 zero: what the form keeps.
std::string Kept(std::string hex) {
  // The list holds offsets from 0, one less than the byte numbers above. Each byte is two hex
  // digits, so offset 19 starts at character 38. The text must reach past character 56 at least,
  // or replace throws.
  for (const int byte : {19, 28, 29, 30, 31}) hex.replace(static_cast<std::size_t>(byte) * 2, 2, "00");
  return hex;
}

TEST(RealDataRoundTrip, EveryNpcFileComesBackButTheBytesTheFormDoesNotKeep) {
  const auto files = RealNpcFiles();
  if (files.empty()) GTEST_SKIP() << "no NPC files under " << ZELKOR_REALDATA;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    npcfile::RecordStore store;
    ASSERT_TRUE(npcfile::ReadNpcFile(store, file.string()).ok());
    // Files named without a number need a profile of their own; any will do here.
    const int profile = ProfileFromFileName(file.filename().string()).value_or(99);
    // A meanwhile scene's script goes out only when asked for, and comes back to its own number.
    const ExportResult out =
        ExportScripts({{profile, store.records, nullptr, MeanwhileOf(profile).has_value()}}, DefaultEngineNames(), true);
    // Unnamed values warn, and so do set bytes the form does not keep; neither stops the export.
    for (const Diagnostic& w : out.warnings) EXPECT_FALSE(w.key.empty()) << FormatDiagnostic(w);

    const ParsedScripts parsed = ParseScripts(out.text, DefaultEngineNames());
    ASSERT_TRUE(parsed.ok()) << FormatDiagnostics(parsed.errors);
    ASSERT_EQ(parsed.scripts.size(), 1u);
    EXPECT_EQ(parsed.scripts[0].profile, profile);
    const npcfile::NpcLayout layout = npcfile::LayoutOf(store.fileType);
    EXPECT_THAT(LayoutRefusals(parsed.scripts[0], layout), ::testing::IsEmpty());
    const auto back = ApplyScript(parsed.scripts[0], nullptr, layout);
    ASSERT_EQ(back.size(), store.records.size());
    for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i], Kept(store.records[i])) << "record index " << i;
  }
}

TEST(JsonRoundTrip, ImportThenExportGivesTheSameRecords) {
  const std::string text = ReadText(fs::path(ZELKOR_FIXTURES) / "interop" / "two-profiles.json");
  ASSERT_FALSE(text.empty());
  const ParsedScripts parsed = ParseScripts(text, DefaultEngineNames());
  ASSERT_TRUE(parsed.ok()) << FormatDiagnostics(parsed.errors);
  std::vector<ScriptToExport> scripts;
  // Applying without a base fills up all the standard slots; the exporter then has to leave out
  // the empty ones again for the two texts to agree.
  for (const ImportedScript& s : parsed.scripts)
    scripts.push_back({s.profile, ApplyScript(s, nullptr, npcfile::NpcLayout::Standard), nullptr});
  const ExportResult out = ExportScripts(scripts, DefaultEngineNames(), false);
  EXPECT_THAT(out.warnings, ::testing::IsEmpty());
  // Compared as parsed JSON, so spacing and comments in the fixture do not matter.
  EXPECT_EQ(test::Parsed(out.text), test::Parsed(text));
}

TEST(Layout, TheTextIsIndentedByFourSpacesAndCommentedAsTheEnginesFile) {
  // Offsets 4 and 5 hold 81, 6 and 7 hold 40, and 20 and 21 hold 0xFFFE, that is 65534. Named and
  // unnamed facts are both present because their comments differ.
  const RecordBytes r = test::With({{4, 81}, {5, 0}, {6, 40}, {7, 0}, {13, 1}, {14, 1}, {20, 0xFE}, {21, 0xFF}});
  // Offset 13 of the record is 1, so the second phrase is the one quoted. Its line break must be
  // escaped in the comment: written raw, it would end the // comment and leave the rest of the
  // phrase as broken JSON.
  const std::vector<std::string> phrases = {"", "Say \"hi\"\nthen go"};
  const ExportResult out = ExportScripts({{57, test::Records({{0, r}}), &phrases}}, DefaultEngineNames(), true);
  EXPECT_EQ(out.text,
            "[\n"
            "    {\n"
            "        \"profile\": \"MIGUEL\",\n"
            "        \"records\": [\n"
            "            {\n"
            "                \"index\": 0,\n"
            "                \"factMustBeTrue\": 81, // FACT_NPC_IS_ENEMY\n"
            "                \"factMustBeFalse\": 40, // unnamed fact\n"
            "                \"quoteNum\": 1, // \"Say \\\"hi\\\"\\nthen go\"\n"
            "                \"numQuotes\": 1,\n"
            "                \"setFactTrue\": 65534 // unnamed fact\n"
            "            }\n"
            "        ]\n"
            "    }\n"
            "]\n");
  const ExportResult plain = ExportScripts({{57, test::Records({{0, r}}), &phrases}}, DefaultEngineNames(), false);
  EXPECT_EQ(plain.text.find("//"), std::string::npos);
  EXPECT_EQ(ExportScripts({{70, test::Records({}), nullptr}}, DefaultEngineNames(), true).text,
            "[\n    {\n        \"profile\": \"CONRAD\",\n        \"records\": []\n    }\n]\n");
  EXPECT_EQ(ExportScripts({}, DefaultEngineNames(), true).text, "[]\n");
}

// The engine writes an item it has no name for, 65535, as the text "65535" (its own file does so
// for SKYRIDER); such a file comes back unchanged through import and export.
TEST(JsonRoundTrip, TheUnnamedItem65535StaysTheText65535) {
  const std::string text =
      R"([{"profile": "SKYRIDER", "records": [{"index": 19, "giftItem": "65535", "quoteNum": 3, "numQuotes": 1},)"
      R"( {"index": 20, "giftItem": 400}]}])";
  const ParsedScripts parsed = ParseScripts(text, DefaultEngineNames());
  ASSERT_TRUE(parsed.ok()) << FormatDiagnostics(parsed.errors);
  const auto records = ApplyScript(parsed.scripts[0], nullptr, npcfile::NpcLayout::Standard);
  EXPECT_EQ(records[19].substr(44, 4), "FFFF");
  const ExportResult out = ExportScripts({{parsed.scripts[0].profile, records, nullptr}}, DefaultEngineNames(), false);
  EXPECT_EQ(test::Parsed(out.text), test::Parsed(text));
  EXPECT_THAT(out.text, HasSubstr(R"("giftItem": "65535")"));
  // Only the other unnamed item is written as a number with a warning.
  ASSERT_EQ(out.warnings.size(), 1u) << FormatDiagnostics(out.warnings);
  EXPECT_EQ(out.warnings[0].index, 20);
}

// A meanwhile scene's script (the Queen's 160-176, Elliot's 180-196): refused unless asked for,
// then written as its character's with meanwhileIndex and a warning, and read back to its file.
TEST(JsonRoundTrip, AMeanwhileScriptGoesOutOnlyWhenAskedAndComesBackToItsFile) {
  const struct {
    int profile;
    const char* name;
    int scene;
  } cases[] = {{160, "QUEEN", 0}, {165, "QUEEN", 5}, {176, "QUEEN", 16}, {180, "ELLIOT", 0}, {196, "ELLIOT", 16}};
  const auto records = test::Records({{2, test::With({{13, 4}, {14, 1}})}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    const ExportResult refused = ExportScripts({{c.profile, records, nullptr}}, DefaultEngineNames(), false);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.text.empty());
    ASSERT_EQ(refused.refusals.size(), 1u);
    EXPECT_THAT(refused.refusals[0].text, HasSubstr(c.name));

    const ExportResult out =
        ExportScripts({{c.profile, records, nullptr, true}, {c.profile == 165 ? 75 : 57, records, nullptr}},
                      DefaultEngineNames(), false);
    ASSERT_TRUE(out.ok());
    const nlohmann::json entry = test::Parsed(out.text)[0];
    EXPECT_EQ(entry["profile"], c.name);
    EXPECT_EQ(entry["meanwhileIndex"], c.scene);
    ASSERT_EQ(out.warnings.size(), 1u);
    EXPECT_EQ(out.warnings[0].key, "meanwhileIndex");

    const ParsedScripts back = ParseScripts(out.text, DefaultEngineNames());
    ASSERT_TRUE(back.ok()) << FormatDiagnostics(back.errors);
    ASSERT_EQ(back.scripts.size(), 2u);
    EXPECT_EQ(back.scripts[0].profile, c.profile);
    EXPECT_EQ(NpcFileNameOf(back.scripts[0].profile), NpcFileNameOf(c.profile));
    EXPECT_EQ(ApplyScript(back.scripts[0], nullptr, npcfile::NpcLayout::Standard), records);
  }
  // Numbers around the scenes are everyday scripts.
  for (const int profile : {159, 177, 179, 197})
    EXPECT_TRUE(ExportScripts({{profile, records, nullptr}}, DefaultEngineNames(), false).ok()) << profile;
}

// Record 5 holds the bytes that a lone index is parsed into, so it is exported as a bare index
// entry. It must be the only entry: the slots that were not set do not appear.
TEST(Layout, ARecordOfZeroBytesIsLeftOut) {
  const ExportResult out =
      ExportScripts({{57, test::Records({{5, test::With({})}}), nullptr}}, DefaultEngineNames(), false);
  const auto records = test::Parsed(out.text)[0]["records"];
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], nlohmann::json::parse(R"({"index": 5})"));
}

}  // namespace script_round_trip_test
}  // namespace zelkor::interop
