// The three readers of a code list file (the description's, the code list pane's and the
// status bar's) on any file content.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>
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

// The pane's and the status bar's reading of a file, written out plainly from the rules: the
// file is UTF-8 when it is well-formed UTF-8 beyond ASCII, else Windows-1251, and a leading
// byte-order mark is no text; lines end at CR LF, CR or LF; empty lines and lines starting
// with ";" are comments; a line longer than 120 characters is cut to 117 and "..."; the code
// is the text before the first "=".
struct ModelLine {
  std::string code;  // the code text, UTF-8
  std::string name;  // UTF-8
};

bool IsUtf8(const std::string& s) {
  return zelkor::npcfile::CodePointsToUtf8(zelkor::npcfile::Utf8ToCodePoints(s)) == s;
}

// The file's characters.
std::u32string ModelText(std::string_view file) {
  const bool beyondAscii = std::any_of(file.begin(), file.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  const bool utf8 = beyondAscii && IsUtf8(std::string(file));
  if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
  if (utf8) return zelkor::npcfile::Utf8ToCodePoints(file);
  return zelkor::npcfile::Utf8ToCodePoints(zelkor::npcfile::Cp1251ToUtf8(file));
}

std::string Utf8(const std::u32string& text) { return zelkor::npcfile::CodePointsToUtf8(text); }

// The lines of a file: CR LF, CR and LF each end one; a last line without an end counts too.
std::vector<std::u32string> ModelSplitLines(std::string_view file) {
  const std::u32string text = ModelText(file);
  std::vector<std::u32string> lines;
  std::u32string current;
  bool open = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' || c == U'\n') {
      lines.push_back(current);
      current.clear();
      open = false;
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    } else {
      current.push_back(c);
      open = true;
    }
  }
  if (open) lines.push_back(current);
  return lines;
}

std::vector<ModelLine> ModelLines(std::string_view file) {
  std::vector<ModelLine> out;
  for (std::u32string line : ModelSplitLines(file)) {
    if (line.empty() || line[0] == U';') continue;
    if (line.size() > 120) line = line.substr(0, 117) + U"...";
    const std::size_t eq = line.find(U'=');
    if (eq == std::u32string::npos) continue;
    out.push_back({Utf8(line.substr(0, eq)), Utf8(line.substr(eq + 1))});
  }
  return out;
}

// The description reader's code: the leading digits, with a fraction after "." rounded to the
// nearest whole number, halves to the even neighbour; no leading digit reads 0.
long DescriptionCode(const std::string& text) {
  std::size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits == 0) return 0;
  long whole = std::stol(text.substr(0, digits));
  if (digits + 1 < text.size() && text[digits] == '.' && std::isdigit(static_cast<unsigned char>(text[digits + 1]))) {
    std::size_t end = digits + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    const double fraction = std::stod("0." + text.substr(digits + 1, end - digits - 1));
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 == 1)) ++whole;
  }
  return whole;
}

// The description reader's answer by the rules: lines cut at 80 characters to 77 and "...",
// the code text at most 6 characters.
std::string ModelDescriptionName(std::string_view file, int value) {
  for (std::u32string line : ModelSplitLines(file)) {
    if (line.empty() || line[0] == U';') continue;
    if (line.size() > 80) line = line.substr(0, 77) + U"...";
    const std::size_t eq = line.find(U'=');
    if (eq == std::u32string::npos || eq > 6) continue;
    const long code = DescriptionCode(Utf8(line.substr(0, eq)));
    if (code > 65535 || code != value) continue;
    return Utf8(line.substr(eq + 1));
  }
  return "?";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  // The first two bytes pick the code asked for. With the top bit of the third, a long comment
  // line comes first so that the content meets the reader's 16 KiB buffer boundary at its
  // byte (third & 15). The rest is the file.
  const int value = data[0] | (data[1] << 8);
  std::string file;
  if (data[2] & 0x80) {
    const std::size_t prefix = 16384 - (data[2] & 15);
    file = ";" + std::string(prefix - 2, 'x') + "\n";
  }
  file.append(reinterpret_cast<const char*>(data) + 3, size - 3);
  {
    std::ofstream out(ListPath(), std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }

  const ListNameLookup lookup = LookupListName(ListPath(), value);
  FUZZ_CHECK(lookup.error.empty());
  FUZZ_CHECK(IsUtf8(lookup.name));
  FUZZ_CHECK(lookup.found || lookup.name == "?");
  FUZZ_CHECK(lookup.name == ModelDescriptionName(file, value));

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
    return ++lines < 64;  // the visitor can stop the walk
  });
  FUZZ_CHECK(error.empty());

  // The pane against the plain model: the same lines, in the same order.
  std::vector<std::pair<int, std::string>> pane;
  std::string modelError = ReadPaneList(ListPath(), [&](const PaneListLine& line) {
    pane.emplace_back(line.code, line.name);
    return true;
  });
  FUZZ_CHECK(modelError.empty());
  std::vector<std::pair<int, std::string>> model;
  const std::vector<ModelLine> modelLines = ModelLines(file);
  for (const ModelLine& m : modelLines) {
    if (m.code.empty() || m.code.size() > 6 || m.code.find_first_not_of("0123456789") != std::string::npos) continue;
    const int code = std::stoi(m.code);
    if (code > 65535) continue;
    model.emplace_back(code, m.name);
  }
  FUZZ_CHECK(pane == model);

  // The status bar against the model, for the code text of the first data line.
  if (!modelLines.empty()) {
    const StatusNameLookup first = FindStatusBarName(ListPath(), modelLines.front().code);
    FUZZ_CHECK(first.name.has_value());
    FUZZ_CHECK(*first.name == modelLines.front().name);
  }

  for (int code : listed) FUZZ_CHECK(LookupListName(ListPath(), code).found);
  for (int code : plainCodes) FUZZ_CHECK(FindStatusBarName(ListPath(), std::to_string(code)).name.has_value());
  if (listed.count(value)) FUZZ_CHECK(lookup.found);

  const StatusNameLookup status = FindStatusBarName(ListPath(), std::to_string(value));
  FUZZ_CHECK(status.error.empty());
  if (status.name) FUZZ_CHECK(IsUtf8(*status.name));
  return 0;
}
