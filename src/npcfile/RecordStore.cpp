#include "npcfile/RecordStore.h"

#include <array>

#include "archive/EntryPath.h"
#include "npcfile/Common.h"
#include "platform/FileReader.h"
#include "platform/FileWriter.h"
#include "platform/PathText.h"

namespace zelkor::npcfile {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Two digits per byte value, built once: decoding is the hot path of every load.
const std::array<std::array<char, 2>, 256>& HexPairs() {
  static const auto table = [] {
    std::array<std::array<char, 2>, 256> t{};
    // The high half of the byte comes first: 0x3A gives index 3 and index 10, so "3A".
    for (int b = 0; b < 256; ++b) t[b] = {kHexDigits[b >> 4], kHexDigits[b & 15]};
    return t;
  }();
  return table;
}

// Value of a capital hexadecimal digit, -1 for any other character.
const std::array<signed char, 256>& DigitValues() {
  static const auto table = [] {
    std::array<signed char, 256> t{};
    // Zero is a real digit value, so unset places need a negative mark. Small letters keep it too:
    // 'a' is refused, 'A' is 10.
    t.fill(-1);
    for (int d = 0; d < 10; ++d) t['0' + d] = static_cast<signed char>(d);
    for (int d = 0; d < 6; ++d) t['A' + d] = static_cast<signed char>(10 + d);
    return t;
  }();
  return table;
}

// The cast matters where char is signed: a byte such as 0xD0 would otherwise become a negative
// index.
int DigitValue(char c) { return DigitValues()[static_cast<unsigned char>(c)]; }

// Grows the text once and then fills it through a raw pointer. bytes must not be a view into out,
// because the resize may move its storage.
void AppendHex(std::string& out, std::string_view bytes) {
  const auto& pairs = HexPairs();
  const std::size_t at = out.size();
  out.resize(at + 2 * bytes.size());
  char* p = out.data() + at;
  for (unsigned char b : bytes) {
    *p++ = pairs[b][0];
    *p++ = pairs[b][1];
  }
}

}  // namespace

NpcLayout DetectLayout(std::string_view fileBytes) {
  static constexpr unsigned char kMarker[] = {0x39, 0x00, 0x35, 0x00};
  if (fileBytes.size() < 4) return NpcLayout::Standard;
  for (int i = 0; i < 4; ++i)
    if (static_cast<unsigned char>(fileBytes[i]) != kMarker[i]) return NpcLayout::Standard;
  return NpcLayout::Buka;
}

std::string_view FileTypeOf(NpcLayout layout) {
  return layout == NpcLayout::Buka ? kFileTypeBuka : kFileTypeStandard;
}

NpcLayout LayoutOf(std::string_view fileType) {
  return fileType == kFileTypeBuka ? NpcLayout::Buka : NpcLayout::Standard;
}

std::size_t RecordCountOf(NpcLayout layout) {
  return layout == NpcLayout::Buka ? kBukaRecordCount : kStandardRecordCount;
}

void DecodeNpcFile(RecordStore& store, std::string_view fileBytes) {
  // Short input reads as if padded with zeros, as the fixed buffer of a read does.
  std::string padded;
  if (fileBytes.size() < kNpcFileSize) {
    padded.assign(fileBytes);
    padded.resize(kNpcFileSize, '\0');
    // The view now points into padded, which is why padded is declared outside this block.
    fileBytes = padded;
  }
  fileBytes = fileBytes.substr(0, kNpcFileSize);

  const NpcLayout layout = DetectLayout(fileBytes);
  const std::size_t count = RecordCountOf(layout);
  const std::size_t start = layout == NpcLayout::Buka ? kBukaHeaderSize : 0;

  // The buffers of the previous file are reused: a load allocates nothing once warm.
  store.loadedHex.clear();
  // Buka takes 49 * 32 = 1568 bytes from offset 4, and the 28 bytes after them are dropped; the
  // standard layout takes all 50 * 32 = 1600.
  AppendHex(store.loadedHex, fileBytes.substr(start, count * kRecordSize));
  store.records.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    store.records[i].assign(store.loadedHex, i * kRecordHexLength, kRecordHexLength);
  store.fileType = std::string(FileTypeOf(layout));
}

FileOutcome ReadNpcFileBytes(const std::string& path, std::string& bytes) {
  if (const auto entry = archive::SplitEntryPath(path)) {
    std::string error;
    auto read = archive::ReadEntryBytes(*entry, error, kNpcFileSize);
    if (!read) return FileOutcome::Failure(MakeErrorText(ErrorKind::Read) + "\n" + error, EIO, error);
    bytes = std::move(*read);
  } else if (const int code = platform::ReadFileStart(path, bytes, kNpcFileSize); code != 0) {
    return FileOutcome::Failure(FileErrorMessage(ErrorKind::Read, code), code, SystemErrorText(code));
  }
  // Short input reads as if padded with zeros, as the fixed buffer of a read does.
  bytes.resize(kNpcFileSize, '\0');
  return FileOutcome::Success();
}

FileOutcome ReadNpcFile(RecordStore& store, const std::string& path) {
  std::string bytes;
  FileOutcome read = ReadNpcFileBytes(path, bytes);
  if (read.ok()) DecodeNpcFile(store, bytes);
  return read;
}

// The baseline equals the joined empty records, so a new file counts as unmodified until a record
// changes.
void NewNpcFile(RecordStore& store) {
  store.records.assign(kStandardRecordCount, kEmptyRecord);
  store.loadedHex.assign(kStandardRecordCount * kRecordHexLength, '0');
  store.fileType = std::string(kFileTypeStandard);
  store.isNew = true;
}

std::string JoinRecords(const RecordStore& store) {
  std::string joined;
  joined.reserve(store.records.size() * kRecordHexLength);
  for (const auto& r : store.records) joined += r;
  return joined;
}

// For Buka the sum is 8 marker digits + 49 * 64 record digits + 56 tail digits = 3200. Record
// count and lengths are not checked here; a text of the wrong length is refused later by
// HexTextToBytes.
std::string EncodeNpcFile(const RecordStore& store) {
  if (LayoutOf(store.fileType) != NpcLayout::Buka) return JoinRecords(store);
  std::string text;
  text.reserve(kEncodedLength);
  text = "39003500";
  for (const auto& r : store.records) text += r;
  text.append(2 * kBukaTailSize, '0');
  return text;
}

FileOutcome HexTextToBytes(std::string_view text, std::string& bytes) {
  bytes.clear();
  if (text.size() != kEncodedLength)
    return FileOutcome::Failure(MakeErrorText(ErrorKind::HexToDec), EINVAL);
  bytes.resize(kNpcFileSize);
  for (std::size_t k = 0; k < kNpcFileSize; ++k) {
    const int high = DigitValue(text[2 * k]);
    const int low = DigitValue(text[2 * k + 1]);
    // Clearing the output means a caller never sees a half-converted file. For good digits, "39"
    // gives 3 * 16 + 9 = 57, the byte 0x39.
    if (high < 0 || low < 0) {
      bytes.clear();
      return FileOutcome::Failure(MakeErrorText(ErrorKind::HexToDec), EINVAL);
    }
    bytes[k] = static_cast<char>(high * 16 + low);
  }
  return FileOutcome::Success();
}

FileOutcome WriteNpcFile(const std::string& path, std::string_view text) {
  std::string bytes;
  // A malformed text would otherwise end the program half-way through the file; refusing it
  // before the write keeps the file on disk as it was.
  if (auto converted = HexTextToBytes(text, bytes); !converted.ok()) return converted;
  const platform::WriteResult written = platform::ReplaceFile(path, bytes);
  if (!written.ok())
    return FileOutcome::Failure(FileErrorMessage(ErrorKind::Save, written.errorCode, written.errorText),
                                written.errorCode, written.errorText);
  return FileOutcome::Success();
}

// Walks the baseline record by record instead of building the joined text, and stops at the first
// difference.
bool IsNpcModified(const RecordStore& store) {
  if (store.loadedHex.empty()) return false;
  std::size_t at = 0;
  for (const auto& r : store.records) {
    // The length test must come first: it keeps the offset inside loadedHex, where compare would
    // throw for a position past the end.
    if (at + r.size() > store.loadedHex.size() || store.loadedHex.compare(at, r.size(), r) != 0) return true;
    at += r.size();
  }
  // Catches records that match but end early: 49 of them reach 3136, short of a baseline of 3200.
  return at != store.loadedHex.size();
}

std::size_t CountNonEmptyRecords(const RecordStore& store) {
  std::size_t count = 0;
  for (const auto& r : store.records)
    if (r != kEmptyRecord) ++count;
  return count;
}

// Small letters fail as well. The store compares records as plain text, so "ff" and "FF" would
// count as different although they mean the same byte.
bool IsValidRecordText(std::string_view record) {
  if (record.size() != kRecordHexLength) return false;
  for (char c : record)
    if (DigitValue(c) < 0) return false;
  return true;
}

}  // namespace zelkor::npcfile
