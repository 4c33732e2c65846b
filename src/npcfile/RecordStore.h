#pragma once
// The in-memory image of the open NPC script file and the two on-disk layouts it comes in.
// Records are held as text, 64 uppercase hexadecimal digits per 32-byte record, because
// every view and every command of the editor works on that text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "npcfile/Outcome.h"

namespace zelkor::npcfile {

inline constexpr std::size_t kNpcFileSize = 1600;      // every NPC script file, both layouts
inline constexpr std::size_t kRecordSize = 32;         // bytes per record
inline constexpr std::size_t kRecordHexLength = 64;    // hexadecimal digits per record
inline constexpr std::size_t kStandardRecordCount = 50;
inline constexpr std::size_t kBukaRecordCount = 49;
inline constexpr std::size_t kBukaHeaderSize = 4;      // the marker 39 00 35 00
inline constexpr std::size_t kBukaTailSize = 28;       // after the 49th record; belongs to no record
inline constexpr std::size_t kEncodedLength = 2 * kNpcFileSize;  // 3200 hexadecimal digits

// The values of RecordStore::fileType.
inline constexpr std::string_view kFileTypeStandard = "ub";  // English JA2 and every UB edition
inline constexpr std::string_view kFileTypeBuka = "ja";      // Russian JA2 by Buka
inline constexpr std::string_view kFileTypeNone = "  ";      // before any file was loaded or created

enum class NpcLayout { Standard, Buka };

// One record of 32 zero bytes: 64 times "0".
inline const std::string kEmptyRecord(kRecordHexLength, '0');
// The neutral record "delete standard" writes: no checks, no phrase, no hand-over.
inline const std::string kDeletedStandardRecord = "00000000FFFFFFFFFF00FF0000FF01FFFFFFFF00FFFF0000FFFF000000000000";

struct RecordStore {
  std::vector<std::string> records;  // 50 ("ub") or 49 ("ja") records; empty before the first load
  std::string loadedHex;             // records joined as last loaded or created; the modified baseline
  std::string fileType{kFileTypeNone};
  std::string path;                  // full path of the open file
  std::string fileName;              // the file name without its folder
  bool isNew = false;                // made by NewNpcFile and not saved yet
};

// The layout by the load rule: Buka exactly when the file starts with 39 00 35 00.
[[nodiscard]] NpcLayout DetectLayout(std::string_view fileBytes);

// "ub" or "ja".
[[nodiscard]] std::string_view FileTypeOf(NpcLayout layout);
// The layout a fileType names; anything but "ja" is the standard layout.
[[nodiscard]] NpcLayout LayoutOf(std::string_view fileType);
// 50 or 49.
[[nodiscard]] std::size_t RecordCountOf(NpcLayout layout);

// Fills records, fileType and loadedHex from the bytes of a file (missing bytes count as zero,
// bytes beyond 1600 are ignored). path, fileName and isNew are left alone.
void DecodeNpcFile(RecordStore& store, std::string_view fileBytes);

// Reads the file at path into the store as DecodeNpcFile does. On failure the store keeps
// its previous content and the outcome carries "Ошибка во время чтения файла" and the reason
// on a second line.
[[nodiscard]] FileOutcome ReadNpcFile(RecordStore& store, const std::string& path);
// The bytes ReadNpcFile decodes: exactly 1600, those the file lacks as zeros. `bytes` keeps its
// room from one call to the next; on failure its content is unspecified.
[[nodiscard]] FileOutcome ReadNpcFileBytes(const std::string& path, std::string& bytes);

// 50 empty records, loadedHex 3200 times "0", fileType "ub", isNew; path and fileName kept.
void NewNpcFile(RecordStore& store);

// The records joined without separator.
[[nodiscard]] std::string JoinRecords(const RecordStore& store);

// The whole file as 3200 hexadecimal digits: the records, framed by the marker and a zero
// tail for the Buka layout.
[[nodiscard]] std::string EncodeNpcFile(const RecordStore& store);

// The 1600 bytes of a 3200-digit text, or an error when the text is not exactly 3200
// uppercase hexadecimal digits.
[[nodiscard]] FileOutcome HexTextToBytes(std::string_view text, std::string& bytes);

// Writes the 3200-digit text as 1600 bytes, replacing the file at path as a whole: a failure
// leaves the old file as it was, and an existing read-only file is replaced all the same.
// A failed write reads "Ошибка во время сохранения файла" and the reason on a second line,
// the system's text in errorText. A text that is not 3200 uppercase hexadecimal digits is
// refused before anything is written.
[[nodiscard]] FileOutcome WriteNpcFile(const std::string& path, std::string_view text);

// True when loadedHex is not empty and the joined records differ from it.
[[nodiscard]] bool IsNpcModified(const RecordStore& store);

// The records that are not 64 times "0".
[[nodiscard]] std::size_t CountNonEmptyRecords(const RecordStore& store);

// True for a text of exactly 64 uppercase hexadecimal digits, the form every record keeps.
[[nodiscard]] bool IsValidRecordText(std::string_view record);

}  // namespace zelkor::npcfile
