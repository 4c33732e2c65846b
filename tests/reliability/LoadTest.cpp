// Load: one record store opens, edits and saves 10 000 NPC script files in turn, as the editor
// does over a long session; afterwards every file holds exactly the bytes it should and the
// folder holds nothing else. Run in the sanitizer build, LeakSanitizer checks the session
// leaks nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ReliabilitySupport.h"
#include "npcfile/RecordStore.h"

namespace zelkor::reliability {
namespace load_test {

#ifdef _WIN32
// Every file operation is a round trip to the Wine server there: a tenth of the session.
constexpr int kFileCount = 1000;
#else
constexpr int kFileCount = 10000;
#endif

std::string FileName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "%05d.npc", i);
  return name;
}

// The original content of file i: every third file in the Buka layout, the rest standard;
// bytes differ between files and between offsets.
std::string Original(int i) {
  std::string bytes(npcfile::kNpcFileSize, '\0');
  for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>((k * 13 + i * 7 + (k >> 8)) & 0xFF);
  if (i % 3 == 0) {
    bytes.replace(0, 4, std::string("\x39\x00\x35\x00", 4));
  } else if (static_cast<unsigned char>(bytes[0]) == 0x39 && bytes[1] == 0 && bytes[2] == 0x35 && bytes[3] == 0) {
    bytes[3] = 1;  // a standard file must not start with the marker by chance
  }
  return bytes;
}

// The record file i's edit replaces, and its new 32 bytes.
std::size_t EditedRecord(int i, std::size_t count) { return static_cast<std::size_t>(i) % count; }
std::string EditBytes(int i) {
  std::string bytes(npcfile::kRecordSize, '\0');
  for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>((i >> (k % 2 ? 8 : 0)) + k);
  return bytes;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

// What file i must hold after its edit and save, worked out on the bytes.
std::string Expected(int i) {
  std::string bytes = Original(i);
  const bool buka = i % 3 == 0;
  const std::size_t base = buka ? npcfile::kBukaHeaderSize : 0;
  const std::size_t count = buka ? npcfile::kBukaRecordCount : npcfile::kStandardRecordCount;
  bytes.replace(base + EditedRecord(i, count) * npcfile::kRecordSize, npcfile::kRecordSize, EditBytes(i));
  if (buka) bytes.replace(npcfile::kNpcFileSize - npcfile::kBukaTailSize, npcfile::kBukaTailSize, npcfile::kBukaTailSize, '\0');
  return bytes;
}

class LoadTest : public TempDirTest {};

TEST_F(LoadTest, TenThousandFilesOpenedEditedAndSavedInTurn) {
  for (int i = 0; i < kFileCount; ++i) WriteBytes(dir_ / FileName(i), Original(i));

  npcfile::RecordStore store;  // one store for the whole session, as the editor has
  int failures = 0;
  for (int i = 0; i < kFileCount && failures < 5; ++i) {
    const std::string path = PathOf(FileName(i));
    store.loadedHex.clear();
    if (!npcfile::ReadNpcFile(store, path).ok()) {
      ADD_FAILURE() << "open " << path;
      ++failures;
      continue;
    }
    const std::size_t r = EditedRecord(i, store.records.size());
    store.records[r] = Hex(EditBytes(i));
    const bool changed = Original(i).compare((i % 3 == 0 ? 4 : 0) + r * 32, 32, EditBytes(i)) != 0;
    if (npcfile::IsNpcModified(store) != changed) {
      ADD_FAILURE() << "modified state of " << path;
      ++failures;
    }
    const npcfile::FileOutcome saved = npcfile::WriteNpcFile(path, npcfile::EncodeNpcFile(store));
    if (!saved.ok()) {
      ADD_FAILURE() << "save " << path << ": " << saved.message;
      ++failures;
      continue;
    }
    // The editor reloads a saved file from disk.
    store.loadedHex.clear();
    if (!npcfile::ReadNpcFile(store, path).ok() || npcfile::IsNpcModified(store) ||
        store.records[r] != Hex(EditBytes(i))) {
      ADD_FAILURE() << "reload " << path;
      ++failures;
    }
  }
  ASSERT_EQ(failures, 0);

  int wrong = 0;
  for (int i = 0; i < kFileCount; ++i) {
    if (ReadBytes(dir_ / FileName(i)) != Expected(i) && ++wrong <= 5) ADD_FAILURE() << FileName(i) << " is not as saved";
  }
  EXPECT_EQ(wrong, 0) << "files lost or corrupted";
  EXPECT_EQ(ListFolder(dir_).size(), static_cast<std::size_t>(kFileCount)) << "temporary files left behind";
}

}  // namespace load_test
}  // namespace zelkor::reliability
