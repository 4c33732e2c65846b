// The quick test of a batch check agrees with the description it stands in for, on records
// made to hit every edge of every field and on every record of the real game files.
#include "semantics/Findings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "RealData.h"
#include "SemanticsTestSupport.h"
#include "npcfile/RecordStore.h"
#include "semantics/Description.h"

namespace zelkor::semantics {
namespace findings_test {

using testing::TempFolder;

void ExpectAgreement(const RecordBytes& record, std::string_view fileType, const CodeListFolder& lists,
                     const std::string& where) {
  for (const RecordField& f : RecordFields()) {
    for (int cell = f.start; cell < f.start + f.width; ++cell) {
      const FieldDescription d = DescribeField(record, cell, fileType, lists);
      ASSERT_EQ(FieldHasFinding(record, cell, fileType), d.warning || !d.suffix.empty())
          << where << " cell " << cell << " (" << fileType << "): " << d.text << d.suffix;
    }
  }
}

TEST(FieldHasFinding, AgreesWithTheDescriptionOnEveryEdgeOfEveryField) {
  TempFolder folder;
  const CodeListFolder lists{folder.Path()};
  // The values where a field's description changes: 0, 1, the phrase, day, leadership, NPC,
  // record and trigger limits (499 and 500 as words), 255 and 65535.
  const int edges[] = {0, 1, 2, 3, 4, 5, 48, 49, 50, 99, 100, 101, 141, 142, 143, 144, 168, 169, 170, 254, 255,
                       0xF3, 0xF4};
  std::mt19937 random(20270103);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(edges)) + 3);
  std::uniform_int_distribution<int> anyByte(0, 255);
  RecordBytes allZero{};
  ExpectAgreement(allZero, "ub", lists, "all zero");
  for (int n = 0; n < 4000; ++n) {
    RecordBytes record{};
    for (auto& b : record) {
      const int p = pick(random);
      b = static_cast<std::uint8_t>(p < static_cast<int>(std::size(edges)) ? edges[p] : anyByte(random));
    }
    // Words of 499, 500 and 65535 in the trigger fields now and then.
    if (n % 3 == 0) {
      record[4 + 2 * (n % 2)] = 0xF3;
      record[5 + 2 * (n % 2)] = 0x01;
    }
    for (std::string_view fileType : {"ub", "ja"}) ExpectAgreement(record, fileType, lists, "record " + std::to_string(n));
  }
}

TEST(FieldHasFinding, AgreesWithTheDescriptionOnTheRealGameFiles) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  TempFolder folder;
  const CodeListFolder lists{folder.Path()};
  int records = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZELKOR_REALDATA)) {
    std::string ext = entry.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!entry.is_regular_file() || ext != ".npc") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t at = 0; at + 32 <= bytes.size(); at += 32) {
      RecordBytes record{};
      for (std::size_t i = 0; i < 32; ++i) record[i] = static_cast<std::uint8_t>(bytes[at + i]);
      for (std::string_view fileType : {"ub", "ja"}) ExpectAgreement(record, fileType, lists, entry.path().string());
      ++records;
    }
  }
  EXPECT_GT(records, 0);
}

}  // namespace findings_test
}  // namespace zelkor::semantics
