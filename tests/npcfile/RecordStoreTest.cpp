/*
 * Checks how the 1600 bytes of an NPC file become records of 64 hex digits and go back to disk.
 * Decoding picks the layout from the first four bytes, fills the records and keeps their joined
 * text in loadedHex, the baseline that IsNpcModified compares with. Encoding frames the records as
 * 3200 digits according to fileType, and WriteNpcFile turns that text into bytes and replaces the
 * file. The first tests work in memory; those on RecordStoreFileTest use a temporary folder and
 * also cover failed reads and writes.
 */
#include "npcfile/RecordStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestFiles.h"
#include "npcfile/Common.h"
#include "platform/FileWriter.h"

namespace zelkor::npcfile {
namespace record_store_test {

using test::PatternBytes;
using test::ReadBytes;
using test::ToHex;
using test::WithStart;
using test::WriteBytes;

struct DetectionCase {
  const char* name;
  unsigned char start[4];
  NpcLayout layout;
};

class DetectionTest : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(DetectionTest, FirstFourBytesDecideTheLayoutAndTheRecords) {
  const auto& c = GetParam();
  // Only the first four bytes differ from case to case, so a change of layout can come from
  // nothing else.
  const std::string bytes = WithStart(PatternBytes(), c.start[0], c.start[1], c.start[2], c.start[3]);
  RecordStore store;
  DecodeNpcFile(store, bytes);

  EXPECT_EQ(DetectLayout(bytes), c.layout);
  const bool buka = c.layout == NpcLayout::Buka;
  EXPECT_EQ(store.fileType, buka ? "ja" : "ub");
  ASSERT_EQ(store.records.size(), buka ? 49u : 50u);
  // Buka records start after the four marker bytes: record 1 is bytes 36-67 there and 32-63 in the
  // standard layout. The baseline below covers records only, so it has 49 * 64 = 3136 digits for
  // Buka and 3200 for standard.
  const std::size_t base = buka ? 4 : 0;
  for (std::size_t i = 0; i < store.records.size(); ++i)
    EXPECT_EQ(store.records[i], ToHex(bytes.substr(base + 32 * i, 32))) << "record " << i;
  EXPECT_EQ(store.loadedHex, ToHex(bytes.substr(base, 32 * store.records.size())));
  EXPECT_FALSE(IsNpcModified(store));
}

// The marker has to match in all four bytes. In decimal it is 57, 0, 53, 0, and both that and 5,
// 70, 5, 30 run together as 570530, so comparing joined decimal text would wrongly take
// decimalLookAlike for Buka.
INSTANTIATE_TEST_SUITE_P(
    Starts, DetectionTest,
    ::testing::Values(DetectionCase{"marker", {0x39, 0x00, 0x35, 0x00}, NpcLayout::Buka},
                      DetectionCase{"lastByteDiffers", {0x39, 0x00, 0x35, 0x01}, NpcLayout::Standard},
                      DetectionCase{"thirdByteDiffers", {0x39, 0x00, 0x36, 0x00}, NpcLayout::Standard},
                      DetectionCase{"decimalLookAlike", {5, 70, 5, 30}, NpcLayout::Standard},
                      DetectionCase{"zeros", {0, 0, 0, 0}, NpcLayout::Standard},
                      DetectionCase{"allFF", {0xFF, 0xFF, 0xFF, 0xFF}, NpcLayout::Standard}),
    [](const auto& info) { return std::string(info.param.name); });

// The marker and 49 records end at 4 + 49 * 32 = 1572, which leaves 28 bytes. They are filled with
// AB here, so a record reaching into them would no longer be empty.
TEST(RecordStoreTest, BukaTailBelongsToNoRecord) {
  std::string bytes = WithStart(std::string(1600, '\0'), 0x39, 0x00, 0x35, 0x00);
  for (std::size_t i = 1572; i < 1600; ++i) bytes[i] = static_cast<char>(0xAB);
  RecordStore store;
  DecodeNpcFile(store, bytes);
  for (const auto& r : store.records) EXPECT_EQ(r, kEmptyRecord);
  EXPECT_EQ(CountNonEmptyRecords(store), 0u);
}

TEST(RecordStoreTest, ShortInputReadsAsZeroPaddedAndExtraBytesAreIgnored) {
  struct Case {
    const char* name;
    std::string bytes;
    NpcLayout layout;
  };
  // The lengths are given because the texts hold zero bytes; without them the string would end at
  // the first one. Three bytes are enough for Buka, since padding supplies the fourth, a zero.
  const Case cases[] = {{"empty", "", NpcLayout::Standard},
                        {"threeBytesPaddedToTheMarker", std::string("\x39\x00\x35", 3), NpcLayout::Buka},
                        {"markerOnly", std::string("\x39\x00\x35\x00", 4), NpcLayout::Buka},
                        {"tooLong", PatternBytes() + std::string(400, '\x77'), NpcLayout::Standard}};
  for (const auto& c : cases) {
    RecordStore store;
    DecodeNpcFile(store, c.bytes);
    std::string padded = c.bytes.substr(0, 1600);
    padded.resize(1600, '\0');
    EXPECT_EQ(store.fileType, c.layout == NpcLayout::Buka ? "ja" : "ub") << c.name;
    // 3144 digits are the marker (8) and 49 Buka records (3136). The comparison stops there
    // because encoding Buka writes zeros for the tail, whatever the input held.
    EXPECT_EQ(EncodeNpcFile(store).substr(0, 3144), ToHex(padded).substr(0, 3144)) << c.name;
  }
}

TEST(RecordStoreTest, BytesBecomeTwoUppercaseDigits) {
  std::string bytes(1600, '\0');
  bytes[0] = 0x0A;
  bytes[1] = static_cast<char>(0xFF);
  bytes[2] = 0x05;
  bytes[31] = static_cast<char>(0xC3);
  RecordStore store;
  DecodeNpcFile(store, bytes);
  // Three bytes give 6 digits, 28 zero bytes give 56 and the last byte 2, together 64. The byte 05
  // keeps its leading zero; dropping it would shift every digit after it.
  EXPECT_EQ(store.records[0], "0AFF05" + std::string(56, '0') + "C3");
  EXPECT_EQ(store.records[1], std::string(64, '0'));
  EXPECT_TRUE(IsValidRecordText(store.records[0]));
}

TEST(RecordStoreTest, EncodingFramesTheBukaLayout) {
  RecordStore store;
  DecodeNpcFile(store, PatternBytes());
  EXPECT_EQ(EncodeNpcFile(store), ToHex(PatternBytes()));

  // Encoding goes by fileType and not by the bytes once loaded, so changing the store by hand is
  // enough to get the other frame. The record count has to change with it: 8 + 49 * 64 + 56 = 3200
  // digits.
  store.fileType = "ja";
  store.records.resize(49);
  const std::string text = EncodeNpcFile(store);
  ASSERT_EQ(text.size(), 3200u);
  EXPECT_EQ(text.substr(0, 8), "39003500");
  EXPECT_EQ(text.substr(8, 3136), ToHex(PatternBytes().substr(0, 1568)));
  EXPECT_EQ(text.substr(3144), std::string(56, '0'));
}

// The baseline is set to the same zeros as the records, so a new file does not count as modified
// until a record changes.
TEST(RecordStoreTest, NewFileIsFiftyEmptyStandardRecordsKeepingThePath) {
  RecordStore store;
  store.path = "/x/y/A.npc";
  store.fileName = "A.npc";
  NewNpcFile(store);
  EXPECT_EQ(store.records, std::vector<std::string>(50, std::string(64, '0')));
  EXPECT_EQ(store.loadedHex, std::string(3200, '0'));
  EXPECT_EQ(store.fileType, "ub");
  EXPECT_TRUE(store.isNew);
  EXPECT_EQ(store.path, "/x/y/A.npc");
  EXPECT_EQ(store.fileName, "A.npc");
  EXPECT_EQ(EncodeNpcFile(store), std::string(3200, '0'));
}

TEST(RecordStoreTest, ModifiedFollowsTheRecordsAgainstTheBaseline) {
  RecordStore store;
  // A store that was never filled has an empty baseline, and that alone makes it unmodified.
  EXPECT_FALSE(IsNpcModified(store)) << "nothing loaded";
  EXPECT_EQ(store.fileType, "  ");

  NewNpcFile(store);
  EXPECT_FALSE(IsNpcModified(store));
  const std::string original = store.records[7];
  // The answer comes from comparing contents, not from a flag set on editing, so putting the old
  // text back makes the store unmodified again.
  store.records[7] = "FF" + original.substr(2);
  EXPECT_TRUE(IsNpcModified(store));
  store.records[7] = original;
  EXPECT_FALSE(IsNpcModified(store)) << "changed and changed back";

  // 49 records join to 3136 digits against a baseline of 3200. Clearing the baseline afterwards
  // turns the answer to false, although 49 records are still there.
  store.records.pop_back();
  EXPECT_TRUE(IsNpcModified(store)) << "a shorter store is not the baseline";
  store.loadedHex.clear();
  EXPECT_FALSE(IsNpcModified(store)) << "an empty baseline never counts as modified";
}

TEST(RecordStoreTest, HexTextIsCheckedBeforeConversion) {
  std::string bytes;
  EXPECT_TRUE(HexTextToBytes(ToHex(PatternBytes()), bytes).ok());
  EXPECT_EQ(bytes, PatternBytes());

  struct Bad {
    const char* name;
    std::string text;
  };
  // The last two texts have the full 3200 digits, so only their characters can get them refused.
  // Lowercase hex is refused as well: callers must pass uppercase digits.
  const Bad cases[] = {{"short", std::string(3198, '0')},
                       {"long", std::string(3202, '0')},
                       {"lowercase", "ff" + std::string(3198, '0')},
                       {"notHex", std::string(3199, '0') + "G"}};
  for (const auto& c : cases) {
    const FileOutcome o = HexTextToBytes(c.text, bytes);
    EXPECT_FALSE(o.ok()) << c.name;
    EXPECT_EQ(o.message, "Ошибка во время перевода Hex => Dec") << c.name;
  }
}

class RecordStoreFileTest : public test::TempDirTest {};

TEST_F(RecordStoreFileTest, SavingUnchangedWritesTheSameBytesAndReloads) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
  };
  std::string buka = WithStart(PatternBytes(3), 0x39, 0x00, 0x35, 0x00);
  std::string bukaSaved = buka;
  // Saving Buka does not keep the tail: bytes 1572-1599 come back as zeros. Everything before them
  // must survive unchanged.
  std::fill(bukaSaved.begin() + 1572, bukaSaved.end(), '\0');
  const Case cases[] = {{"standard", PatternBytes(3), PatternBytes(3)}, {"buka", buka, bukaSaved}};
  for (const auto& c : cases) {
    const std::string path = PathOf(std::string(c.name) + ".npc");
    WriteBytes(path, c.bytes);
    RecordStore store;
    store.path = path;
    ASSERT_TRUE(ReadNpcFile(store, path).ok()) << c.name;
    ASSERT_TRUE(WriteNpcFile(path, EncodeNpcFile(store)).ok()) << c.name;
    EXPECT_EQ(ReadBytes(path), c.expected) << c.name;

    RecordStore again;
    ASSERT_TRUE(ReadNpcFile(again, path).ok());
    EXPECT_EQ(again.records, store.records) << c.name;
    EXPECT_EQ(again.fileType, store.fileType) << c.name;
  }
}

// Reading replaces the contents only. Path, name and isNew belong to the caller, who has to set
// them around a load; NewNpcFile runs first so that isNew is true and a reset would show.
TEST_F(RecordStoreFileTest, ReadLeavesPathNameAndNewAlone) {
  const std::string path = PathOf("a.npc");
  WriteBytes(path, PatternBytes());
  RecordStore store;
  NewNpcFile(store);
  store.path = "kept";
  store.fileName = "kept too";
  ASSERT_TRUE(ReadNpcFile(store, path).ok());
  EXPECT_EQ(store.path, "kept");
  EXPECT_EQ(store.fileName, "kept too");
  EXPECT_TRUE(store.isNew);
  EXPECT_EQ(store.records[0], ToHex(PatternBytes().substr(0, 32)));
}

// The bytes a load decodes, kept in one buffer from file to file: always 1600, the missing ones
// zero, and the same records a load gives, whatever size the file before had.
TEST_F(RecordStoreFileTest, BytesReadIntoOneBufferAreWhatALoadDecodes) {
  // The order matters, because the buffer is not cleared between files. After "long" it is full,
  // and "short" supplies only 700 bytes, so bytes 700-1599 have to be zeroed or they would still
  // hold the previous file.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"long", PatternBytes(7) + std::string(900, 'x')},
      {"short", PatternBytes(5).substr(0, 700)},
      {"standard", PatternBytes(3)},
      {"buka", WithStart(PatternBytes(9), 0x39, 0x00, 0x35, 0x00)},
      {"empty", std::string()},
  };
  std::string buffer;
  for (const auto& c : cases) {
    const std::string path = PathOf(std::string(c.name) + ".npc");
    WriteBytes(path, c.bytes);
    ASSERT_TRUE(ReadNpcFileBytes(path, buffer).ok()) << c.name;
    std::string want = c.bytes.substr(0, std::min<std::size_t>(c.bytes.size(), 1600));
    want.resize(1600, '\0');
    EXPECT_EQ(buffer, want) << c.name;
    RecordStore store;
    ASSERT_TRUE(ReadNpcFile(store, path).ok()) << c.name;
    EXPECT_EQ(DetectLayout(buffer), LayoutOf(store.fileType)) << c.name;
    const std::size_t base = DetectLayout(buffer) == NpcLayout::Buka ? kBukaHeaderSize : 0;
    for (std::size_t i = 0; i < store.records.size(); ++i)
      EXPECT_EQ(ToHex(buffer.substr(base + i * kRecordSize, kRecordSize)), store.records[i]) << c.name << " " << i;
  }
  const FileOutcome missing = ReadNpcFileBytes(PathOf("missing.npc"), buffer);
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.errorCode, ENOENT);
  EXPECT_EQ(missing.message, "Ошибка во время чтения файла\nФайл или папка не найдены");
}

TEST_F(RecordStoreFileTest, ReadFailureKeepsTheStoreAndNamesTheError) {
  RecordStore store;
  NewNpcFile(store);
  // Makes the store differ from its baseline, so a failed read that cleared the records or started
  // a new file would be noticed.
  store.records[0] = std::string(64, 'A');
  const RecordStore before = store;
  const FileOutcome o = ReadNpcFile(store, PathOf("missing.npc"));
  EXPECT_FALSE(o.ok());
  EXPECT_EQ(o.errorCode, ENOENT);
  EXPECT_EQ(o.message, "Ошибка во время чтения файла\nФайл или папка не найдены");
  EXPECT_EQ(o.errorText, std::generic_category().message(ENOENT));
  EXPECT_EQ(store.records, before.records);
  EXPECT_EQ(store.loadedHex, before.loadedHex);
  EXPECT_EQ(store.fileType, before.fileType);
}

TEST_F(RecordStoreFileTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const std::string path = PathOf("old.npc");
  const std::string old = PatternBytes(9);
  WriteBytes(path, old);
  const std::string text = std::string(3200, 'F');

  // The byte counts make the write fail at the start, halfway and one byte before the end of the
  // 1600; the last case sets the flag instead.
  const platform::WriteFaults faults[] = {{0, false}, {800, false}, {1599, false}, {-1, true}};
  for (const auto& f : faults) {
    platform::SetWriteFaultsForTesting(f);
    const FileOutcome o = WriteNpcFile(path, text);
    // The fault outlives the call that set it, so it is lifted before any check runs; otherwise
    // later writes could fail too.
    platform::ResetWriteFaultsForTesting();
    EXPECT_FALSE(o.ok()) << f.failAfterBytes;
    EXPECT_EQ(o.message, FileErrorMessage(ErrorKind::Save, o.errorCode, o.errorText));
    EXPECT_THAT(o.message, ::testing::StartsWith("Ошибка во время сохранения файла\n"));
    EXPECT_NE(o.errorCode, 0);
    EXPECT_FALSE(o.errorText.empty());
    EXPECT_EQ(ReadBytes(path), old) << f.failAfterBytes;
    EXPECT_THAT(test::Leftovers(dir_, {"old.npc"}), ::testing::IsEmpty());
  }
}

TEST_F(RecordStoreFileTest, MalformedTextWritesNothing) {
  const std::string path = PathOf("old.npc");
  WriteBytes(path, PatternBytes(2));
  // 3136 digits is what 49 Buka records join to without marker and tail. Such text has to go
  // through EncodeNpcFile first; given directly it is refused and the old file stays.
  EXPECT_FALSE(WriteNpcFile(path, std::string(3136, '0')).ok());
  EXPECT_EQ(ReadBytes(path), PatternBytes(2));
  EXPECT_THAT(test::Leftovers(dir_, {"old.npc"}), ::testing::IsEmpty());
}

TEST_F(RecordStoreFileTest, ReadOnlyAndLongerFilesAreReplacedByExactly1600Bytes) {
  const std::string path = PathOf("ro.npc");
  WriteBytes(path, std::string(5000, 'x'));
  // Mode 0444 keeps an ordinary user from opening the file for writing, so a save must not depend
  // on that. The old 5000 bytes also show that nothing of a longer file remains behind the new
  // 1600.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ASSERT_TRUE(WriteNpcFile(path, ToHex(PatternBytes(4))).ok());
  EXPECT_EQ(ReadBytes(path), PatternBytes(4));
  EXPECT_THAT(test::Leftovers(dir_, {"ro.npc"}), ::testing::IsEmpty());
}

TEST_F(RecordStoreFileTest, WriteIntoMissingFolderFails) {
  // The text is valid, so the failure comes from the path alone: saving does not create missing
  // folders.
  const FileOutcome o = WriteNpcFile(PathOf("no/such/folder.npc"), std::string(3200, '0'));
  EXPECT_FALSE(o.ok());
  EXPECT_EQ(o.errorCode, ENOENT);
}

}  // namespace record_store_test
}  // namespace zelkor::npcfile
