// Every NPC script file of the real game data must read, save back and convert as specified.
#include <gtest/gtest.h>

#include <filesystem>

#include "RealData.h"
#include "TestFiles.h"
#include "npcfile/Conversion.h"
#include "npcfile/RecordStore.h"

namespace zelkor::npcfile {
namespace npcfile_real_data_test {

// Collects the script files below the data folder, at any depth. A folder that can't be opened
// yields an empty list instead of an exception, because the error code form of the iterator is
// used.
std::vector<std::filesystem::path> RealNpcFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(ZELKOR_REALDATA, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::string ext = it->path().extension().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values. Names
    // ending in .NPC are found too.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (it->is_regular_file() && ext == ".npc") files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes runs comparable.
  std::sort(files.begin(), files.end());
  return files;
}

class RealDataTest : public test::TempDirTest {};

TEST_F(RealDataTest, EveryFileReadsSavesBackAndConverts) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  const auto files = RealNpcFiles();
  ASSERT_FALSE(files.empty()) << "no NPC files under " << ZELKOR_REALDATA;
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const std::string original = test::ReadBytes(file.string());
    ASSERT_EQ(original.size(), 1600u);

    RecordStore store;
    ASSERT_TRUE(ReadNpcFile(store, file.string()).ok());
    const bool buka = DetectLayout(original) == NpcLayout::Buka;
    EXPECT_EQ(store.fileType, buka ? "ja" : "ub");
    for (const auto& r : store.records) EXPECT_TRUE(IsValidRecordText(r));

    const std::string saved = PathOf("saved.npc");
    ASSERT_TRUE(WriteNpcFile(saved, EncodeNpcFile(store)).ok());
    std::string expected = original;
    // Four marker bytes and 49 records of 32 bytes end at 4 + 1568 = 1572. The 28 bytes after that
    // belong to no record and are saved as zeros.
    if (buka) std::fill(expected.begin() + 1572, expected.end(), '\0');
    EXPECT_EQ(test::ReadBytes(saved), expected);

    // Converted to the other layout and back, everything but the last four bytes of the
    // standard record 50 (or the Buka tail) survives.
    const std::string there = PathOf("there.npc");
    const std::string back = PathOf("back.npc");
    ASSERT_TRUE(ConvertNpcFile(file.string(), there).ok());
    ASSERT_TRUE(ConvertNpcFile(there, back).ok());
    const std::string converted = test::ReadBytes(there);
    const std::string returned = test::ReadBytes(back);
    if (SourceLayoutOf(original) == NpcLayout::Standard) {
      EXPECT_EQ(converted, StandardToBuka(original));
      // The Buka layout puts four bytes in front, which pushes the last four of the 1600 out of
      // the file. They return as zeros, so 1596 bytes can be compared.
      EXPECT_EQ(returned.substr(0, 1596), original.substr(0, 1596));
      EXPECT_EQ(returned.substr(1596), std::string(4, '\0'));
      RecordStore reloaded;
      ASSERT_TRUE(ReadNpcFile(reloaded, there).ok());
      EXPECT_EQ(reloaded.fileType, "ja");
      // Only 28 bytes remain for the fiftieth record after the conversion, so it is not read back
      // and the first 49 are compared.
      EXPECT_EQ(std::vector<std::string>(store.records.begin(), store.records.begin() + 49), reloaded.records);
    } else {
      EXPECT_EQ(converted, BukaToStandard(original));
      // The first four bytes are left out of this comparison.
      EXPECT_EQ(returned.substr(4), original.substr(4));
    }
  }
}

}  // namespace npcfile_real_data_test
}  // namespace zelkor::npcfile
