// The NPC script reader on any bytes: layout detection, decoding into the store, encoding
// back, and the conversion between the layouts.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "FuzzTempDir.h"
#include "npcfile/Conversion.h"
#include "npcfile/RecordStore.h"

using namespace zelkor::npcfile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // What the reader sees: the first 1600 bytes, zero-filled when shorter.
  std::string file(input.substr(0, kNpcFileSize));
  file.resize(kNpcFileSize, '\0');

  RecordStore store;
  store.path = "kept";
  DecodeNpcFile(store, input);
  const NpcLayout layout = DetectLayout(file);
  FUZZ_CHECK(store.fileType == FileTypeOf(layout));
  FUZZ_CHECK(store.records.size() == RecordCountOf(layout));
  FUZZ_CHECK(store.path == "kept");
  for (const auto& r : store.records) FUZZ_CHECK(IsValidRecordText(r));
  FUZZ_CHECK(!IsNpcModified(store));
  FUZZ_CHECK(store.loadedHex == JoinRecords(store));

  // Encoding gives 1600 bytes: the same file for the standard layout; for Buka the marker,
  // the 49 records and a zero tail.
  const std::string hex = EncodeNpcFile(store);
  FUZZ_CHECK(hex.size() == kEncodedLength);
  std::string bytes;
  FUZZ_CHECK(HexTextToBytes(hex, bytes).ok());
  FUZZ_CHECK(bytes.size() == kNpcFileSize);
  if (layout == NpcLayout::Standard) {
    FUZZ_CHECK(bytes == file);
  } else {
    const std::size_t recordsEnd = kBukaHeaderSize + kBukaRecordCount * kRecordSize;
    FUZZ_CHECK(bytes.compare(0, recordsEnd, file, 0, recordsEnd) == 0);
    FUZZ_CHECK(bytes.find_first_not_of('\0', recordsEnd) == std::string::npos);
  }

  // Reading the encoded file gives the same records.
  RecordStore again;
  DecodeNpcFile(again, bytes);
  FUZZ_CHECK(again.fileType == store.fileType);
  FUZZ_CHECK(again.records == store.records);

  // A record edit is seen as a change and undoing it is not.
  if (!store.records.empty()) {
    const std::size_t i = size % store.records.size();
    const std::string old = store.records[i];
    store.records[i] = old == kEmptyRecord ? std::string(kRecordHexLength, 'F') : kEmptyRecord;
    FUZZ_CHECK(IsNpcModified(store));
    store.records[i] = old;
    FUZZ_CHECK(!IsNpcModified(store));
  }

  // Conversion: there and back keeps everything but the last four bytes of record 50.
  const NpcLayout source = SourceLayoutOf(file);
  const NpcLayout target = OtherLayout(source);
  const std::string converted = ConvertNpcBytes(file, source, target);
  FUZZ_CHECK(converted.size() == kNpcFileSize);
  FUZZ_CHECK(ConvertNpcBytes(file, source, source) == file);
  if (source == NpcLayout::Standard) {
    FUZZ_CHECK(DetectLayout(converted) == NpcLayout::Buka);
    FUZZ_CHECK(IsBukaSource(converted));
    std::string back = BukaToStandard(converted);
    std::string expected = file;
    expected.replace(kNpcFileSize - 4, 4, 4, '\0');
    FUZZ_CHECK(back == expected);
  } else {
    FUZZ_CHECK(converted.compare(0, kNpcFileSize - 4, file, 4, kNpcFileSize - 4) == 0);
    FUZZ_CHECK(converted.compare(kNpcFileSize - 4, 4, std::string(4, '\0')) == 0);
  }

  // The same through the files: reading, and converting the file on disk.
  const std::string sourcePath = (zelkor::fuzz::FuzzTempDir() / "in.npc").string();
  const std::string targetPath = (zelkor::fuzz::FuzzTempDir() / "out.npc").string();
  {
    std::ofstream out(sourcePath, std::ios::binary | std::ios::trunc);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  RecordStore fromDisk;
  FUZZ_CHECK(ReadNpcFile(fromDisk, sourcePath).ok());
  FUZZ_CHECK(fromDisk.records == store.records && fromDisk.fileType == store.fileType);
  const ConvertResult convertedOnDisk = ConvertNpcFile(sourcePath, targetPath);
  if (size != kNpcFileSize) {
    FUZZ_CHECK(convertedOnDisk.status == ConvertStatus::WrongSize);
    FUZZ_CHECK(!convertedOnDisk.message.empty());
  } else {
    FUZZ_CHECK(convertedOnDisk.status == ConvertStatus::Converted);
    std::ifstream in(targetPath, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FUZZ_CHECK(written == converted);
  }

  // A malformed text is refused without touching anything.
  std::string malformed = hex;
  malformed[size % malformed.size()] = 'g';
  std::string out = "unchanged";
  FUZZ_CHECK(!HexTextToBytes(malformed, out).ok());
  return 0;
}
