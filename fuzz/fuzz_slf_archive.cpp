// The .slf archive reader on any bytes: the header, the table and every entry in use, in memory
// and on disk, and a mod folder read from it.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "FuzzTempDir.h"
#include "archive/EntryPath.h"
#include "archive/SlfArchive.h"
#include "modindex/FileNames.h"
#include "modindex/FolderReader.h"

using namespace zelkor::archive;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto slf = SlfArchive::FromBytes(input, "fuzz.slf", error);

  // The same answer from the file on disk.
  const std::string path = (zelkor::fuzz::FuzzTempDir() / "fuzz.slf").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(input.data(), static_cast<std::streamsize>(input.size()));
  std::string diskError;
  const auto onDisk = SlfArchive::Open(path, diskError);
  FUZZ_CHECK(onDisk.has_value() == slf.has_value());
  const zelkor::modindex::FolderFiles folder = zelkor::modindex::ReadFolderFiles(path);
  FUZZ_CHECK(folder.error.empty() == slf.has_value());

  if (!slf) {
    FUZZ_CHECK(error.find("fuzz.slf") != std::string::npos);
    FUZZ_CHECK(diskError.find(path) != std::string::npos);
    FUZZ_CHECK(folder.npcFiles.empty() && folder.dialogueFiles.empty());
    return 0;
  }
  // Every entry lies between the header and the table, has a name and is found by it; no two
  // share a name in any letter case; the order is the names' order.
  const std::uint64_t dataEnd = input.size() - static_cast<std::uint64_t>(slf->Layout().tableCount) * kTableEntrySize;
  FUZZ_CHECK(slf->Layout().tableCount * std::uint64_t{kTableEntrySize} + kHeaderSize <= input.size());
  FUZZ_CHECK(slf->Entries().size() <= slf->Layout().tableCount);
  FUZZ_CHECK(onDisk->Entries().size() == slf->Entries().size());
  std::set<std::string> keys;
  std::string previous;
  std::size_t topLevel = 0;
  for (std::size_t i = 0; i < slf->Entries().size(); ++i) {
    const SlfEntry& e = slf->Entries()[i];
    FUZZ_CHECK(!e.name.empty() && e.name.find('\0') == std::string::npos && e.name.size() < kNameSize);
    FUZZ_CHECK(e.length == 0 || (e.offset >= kHeaderSize && std::uint64_t{e.offset} + e.length <= dataEnd));
    const std::string key = EntryKey(e.name);
    FUZZ_CHECK(keys.insert(key).second);
    FUZZ_CHECK(i == 0 || previous < key);
    previous = key;
    FUZZ_CHECK(slf->Find(e.name) == &e);
    const auto bytes = slf->Read(e, error);
    FUZZ_CHECK(bytes && bytes->size() == e.length);
    FUZZ_CHECK(e.length == 0 || input.compare(e.offset, e.length, *bytes) == 0);
    const SlfEntry& d = onDisk->Entries()[i];
    FUZZ_CHECK(d.name == e.name && d.offset == e.offset && d.length == e.length);
    FUZZ_CHECK(onDisk->Read(d, diskError) == bytes);
    // A name that extracts stays inside the target folder.
    if (const auto relative = SafeRelativePath(e.name)) {
      FUZZ_CHECK(relative->find(':') == std::string::npos && relative->find('\\') == std::string::npos);
      std::size_t start = 0;
      while (true) {
        const std::size_t end = relative->find('/', start);
        const std::string part = relative->substr(start, end == std::string::npos ? std::string::npos : end - start);
        FUZZ_CHECK(!part.empty() && part != "." && part != "..");
        if (end == std::string::npos) break;
        start = end + 1;
      }
    }
    if (IsTopLevelEntry(e.name) && (zelkor::modindex::IsNpcFileName(e.name) || zelkor::modindex::IsDialogueFileName(e.name))) ++topLevel;
  }
  // The folder read of the archive takes exactly its own scripts and dialogue files.
  FUZZ_CHECK(folder.npcFiles.size() + folder.dialogueFiles.size() == topLevel);
  for (const auto& f : folder.npcFiles) FUZZ_CHECK(f.path == JoinEntryPath(path, f.name));
  return 0;
}
