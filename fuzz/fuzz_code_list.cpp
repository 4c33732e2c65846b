// The three readers of a code list file (the description's, the code list pane's and the
// status bar's) on any file content.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include "FuzzCheck.h"
#include "FuzzTempDir.h"
#include "npcfile/Cp1251.h"
#include "semantics/CodeListFile.h"

using namespace zelkor::semantics;

namespace {

const std::string& ListPath() {
  static const std::string path = (zelkor::fuzz::FuzzTempDir() / "Npc.txt").string();
  return path;
}

bool IsUtf8(const std::string& s) {
  return zelkor::npcfile::CodePointsToUtf8(zelkor::npcfile::Utf8ToCodePoints(s)) == s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes pick the code asked for; the rest is the file.
  const int value = data[0] | (data[1] << 8);
  {
    std::ofstream out(ListPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data) + 2, static_cast<std::streamsize>(size - 2));
  }

  const ListNameLookup lookup = LookupListName(ListPath(), value);
  FUZZ_CHECK(lookup.error.empty());
  FUZZ_CHECK(IsUtf8(lookup.name));
  FUZZ_CHECK(lookup.found || lookup.name == "?");

  // Every line the pane lists is a code the description reader and (written without leading
  // zeros) the status-bar reader find as well.
  std::set<int> listed;
  std::set<int> plainCodes;
  std::size_t lines = 0;
  const std::string error = ReadPaneList(ListPath(), [&](const PaneListLine& line) {
    FUZZ_CHECK(line.code >= 0 && line.code <= 65535);
    FUZZ_CHECK(IsUtf8(line.name) && IsUtf8(line.line));
    FUZZ_CHECK(zelkor::npcfile::Utf8ToCodePoints(line.name).size() <= 120);
    listed.insert(line.code);
    const std::string plain = std::to_string(line.code);
    if (line.line.compare(0, plain.size() + 1, plain + "=") == 0) plainCodes.insert(line.code);
    return ++lines < 64;
  });
  FUZZ_CHECK(error.empty());
  for (int code : listed) FUZZ_CHECK(LookupListName(ListPath(), code).found);
  for (int code : plainCodes) FUZZ_CHECK(FindStatusBarName(ListPath(), std::to_string(code)).name.has_value());
  if (listed.count(value)) FUZZ_CHECK(lookup.found);

  const StatusNameLookup status = FindStatusBarName(ListPath(), std::to_string(value));
  FUZZ_CHECK(status.error.empty());
  if (status.name) FUZZ_CHECK(IsUtf8(*status.name));
  return 0;
}
