#include "semantics/CodeListFile.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "l10n/Tr.h"
#include "npcfile/Common.h"
#include "npcfile/Cp1251.h"
#include "platform/FileWriter.h"
#include "platform/PathText.h"
#include "platform/Paths.h"
#include "semantics/BuiltIn.h"
#include "semantics/ListLines.h"

namespace zelkor::semantics {

namespace {

constexpr int kLargestCode = 65535;
// Counted in characters, not bytes. It also bounds the digit loops below: six digits give at most
// 999999, which fits before the comparison with kLargestCode.
constexpr std::size_t kLongestCodeText = 6;

// A kept line cut the way a reader shows it: lines longer than `longest` characters keep
// their first `keep` characters and get "...".
std::string CutLine(std::string_view kept, std::size_t length, std::size_t longest,
                    std::size_t keep) {
  // With limits 120 and 117, a line of 120 characters stays whole, and one of 121 becomes 117 plus
  // the three dots, 120 again.
  if (length <= longest) return std::string(npcfile::Utf8Prefix(kept, length));
  std::string cut(npcfile::Utf8Prefix(kept, keep));
  cut += "...";
  return cut;
}

// The description reader's reading of a code text: its leading decimal digits, a fraction
// rounded to the nearest whole number with halves going to the even neighbour, 0 when the
// text does not start with a digit.
int LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  long whole = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') whole = whole * 10 + (text[i++] - '0');
  if (i == 0) return 0;
  // A point counts only with a digit after it, so "12." reads as 12.
  if (i + 1 < text.size() && text[i] == '.' && text[i + 1] >= '0' && text[i + 1] <= '9') {
    const std::string_view fraction = text.substr(i + 1);
    std::size_t n = 0;
    while (n < fraction.size() && fraction[n] >= '0' && fraction[n] <= '9') ++n;
    const char first = fraction[0];
    bool restNonZero = false;
    for (std::size_t k = 1; k < n; ++k) restNonZero |= fraction[k] != '0';
    // "2.5" stays 2 because 2 is even, "3.5" becomes 4, and "2.51" becomes 3 because a nonzero
    // digit follows the 5.
    if (first > '5' || (first == '5' && (restNonZero || whole % 2 == 1))) ++whole;
  }
  return static_cast<int>(whole);
}

// The pane's reading of a code text: all decimal digits, else nothing.
std::optional<int> WholeNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Has no overflow check of its own: ReadPaneList must reject code texts over six characters
    // before calling.
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string_view CodeListFileName(CodeKind kind) {
  switch (kind) {
    case CodeKind::N: return "Npc.txt";
    case CodeKind::T: return "Trigg.txt";
    case CodeKind::I: return "Items.txt";
    case CodeKind::Qi: return "Q_Input.txt";
    case CodeKind::Qo: return "Q_Output.txt";
    case CodeKind::A: return "Action.txt";
    case CodeKind::R: return "React.txt";
  }
  return "";
}

std::string CodeListPath(std::string_view folder, CodeKind kind) {
  // An empty folder gives the bare file name, which is relative to the working folder.
  std::string path = folder.empty() ? std::string() : npcfile::AddTrailingSeparator(std::string(folder));
  path += CodeListFileName(kind);
  return path;
}

CodeListFolder::CodeListFolder(std::string folder, ListPresence presence)
    : folder_(std::move(folder)) {
  // The enumerator's value is the array slot, so CodeKind has to keep running from 0 to 6.
  for (CodeKind kind : kAllCodeKinds) {
    paths_[Index(kind)] = CodeListPath(folder_, kind);
    fsPaths_[Index(kind)] = platform::ToFsPath(paths_[Index(kind)]);
  }
  // snapshot_ is set after the loop: if it were already true, Present would return the still
  // unfilled present_ entries instead of looking at the disk.
  if (presence == ListPresence::Snapshot) {
    for (CodeKind kind : kAllCodeKinds) present_[Index(kind)] = Present(kind);
    snapshot_ = true;
  }
}

// The reference points into this object, and a later Present for the same kind can change the text
// behind it or the choice between the two paths.
const std::string& CodeListFolder::Path(CodeKind kind) const {
  const std::string& found = found_[Index(kind)];
  return found.empty() ? paths_[Index(kind)] : found;
}

// Const, yet without a snapshot each call rewrites found_, so threads sharing one object must take
// turns.
bool CodeListFolder::Present(CodeKind kind) const {
  if (snapshot_) return present_[Index(kind)];
  std::string& found = found_[Index(kind)];
  // Cleared first, so that Path does not go on naming a file found earlier once the exact name
  // appears or the file is gone.
  found.clear();
  std::error_code ec;
  const auto status = std::filesystem::status(fsPaths_[Index(kind)], ec);
  // A plain file (hidden and read-only ones included); a pipe or device of that name would
  // block the reader, and a folder is not a file.
  if (!ec && std::filesystem::is_regular_file(status)) return true;
  if (!ec && std::filesystem::exists(status)) return false;  // there, but no plain file
  // Reached only when the exact name is missing or its status cannot be read, which spares the
  // usual case the search through the folder.
  const auto other = npcfile::FindFileAnyCase(folder_, CodeListFileName(kind));
  if (!other) return false;
  found = *other;
  return true;
}

namespace {

// The name a reader shows for an entry: the built-in one in the current language while the
// entry is the built-in Russian name of its code. A line longer than the reader keeps cannot
// be one, every built-in line being far shorter.
std::string ShownEntry(std::optional<CodeKind> kind, int code, std::string_view kept, std::size_t length,
                       std::size_t eq, std::string name) {
  if (!kind || l10n::IsRussian() || length > detail::kKeptLineBytes) return name;
  const std::string_view entry = kept.substr(eq + 1);
  std::string shown = ShownListName(*kind, code, entry);
  return shown == entry ? name : shown;
}

}  // namespace

ListNameLookup LookupListName(const std::string& path, int value, std::optional<CodeKind> kind) {
  ListNameLookup result;
  result.error = detail::ForEachListLine(path, [&](std::string_view kept, std::size_t length) {
    if (detail::IsCommentLine(kept, length)) return true;
    // Lines over 80 characters are read as their first 77 and "...".
    const bool cut = length > 80;
    const std::string_view line = npcfile::Utf8Prefix(kept, cut ? 77 : length);
    const std::size_t eq = npcfile::Utf8Prefix(line, kLongestCodeText + 1).find('=');
    if (eq == std::string_view::npos) return true;
    const int code = LeadingNumber(line.substr(0, eq));
    if (code > kLargestCode || code != value) return true;
    std::string name(line.substr(eq + 1));
    if (cut) name += "...";
    result.name = ShownEntry(kind, code, kept, length, eq, std::move(name));
    result.found = true;
    return false;
  });
  if (!result.error.empty()) {
    result.name.assign(1, '?');
    result.found = false;
  }
  return result;
}

std::string FindListName(const std::string& path, int value, std::optional<CodeKind> kind) {
  return LookupListName(path, value, kind).name;
}

std::string ReadPaneList(const std::string& path,
                         const std::function<bool(const PaneListLine& line)>& visitor,
                         std::optional<CodeKind> kind) {
  PaneListLine entry;
  return detail::ForEachListLine(path, [&](std::string_view kept, std::size_t length) {
    if (detail::IsCommentLine(kept, length)) return true;
    const std::string line = CutLine(kept, length, 120, 117);
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || npcfile::Utf8Length(std::string_view(line).substr(0, eq)) > kLongestCodeText)
      return true;
    const auto code = WholeNumber(std::string_view(line).substr(0, eq));
    if (!code || *code > kLargestCode) return true;
    entry.code = *code;
    entry.name = ShownEntry(kind, *code, kept, length, eq, line.substr(eq + 1));
    entry.line = std::string(kept);
    return visitor(entry);
  });
}

StatusNameLookup FindStatusBarName(const std::string& path, std::string_view numberText) {
  StatusNameLookup result;
  result.error = detail::ForEachListLine(path, [&](std::string_view kept, std::size_t length) {
    if (detail::IsCommentLine(kept, length)) return true;
    const std::string line = CutLine(kept, length, 120, 117);
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return true;
    if (std::string_view(line).substr(0, eq) != numberText) return true;
    std::string name = line.substr(eq + 1);
    // The code as the built-in table reads the number text; one it cannot read names nothing.
    int code = -1;
    const std::string_view number = std::string_view(line).substr(0, eq);
    if (number.size() <= kLongestCodeText) code = WholeNumber(number).value_or(-1);
    result.name = code < 0 ? std::move(name) : ShownEntry(CodeKind::N, code, kept, length, eq, std::move(name));
    return false;
  });
  if (!result.error.empty()) result.name.reset();
  return result;
}

std::string CodeListFileText(CodeKind kind, std::string_view path, std::time_t writtenAt) {
  char when[32] = "";
  if (const std::tm* local = std::localtime(&writtenAt)) {
    std::strftime(when, sizeof when, "%d.%m.%Y %H:%M:%S", local);
  }
  std::string text;
  text.reserve(32 * 1024);
  text += "; ";
  text += path;
  text += " Greated: ";
  text += when;
  text += "\r\n";
  text += "; Вы можете изменять значения данного списка\r\n";
  text += "; и при наличии данного файла в директории с программой\r\n";
  text += "; данные будут загружаться из списка\r\n";
  text += "; Zelkor (v.2.01)\r\n";
  text += "\r\n";
  char number[16];
  for (int code : BuiltInCodes(kind)) {
    const auto end = std::to_chars(number, number + sizeof number, code).ptr;
    const std::string_view codeText(number, static_cast<std::size_t>(end - number));
    text += codeText;
    text += '=';
    // The lists are the same bytes in every language.
    text += BuiltInRussianName(kind, codeText);
    text += "\r\n";
  }
  return npcfile::Utf8ToCp1251(text);
}

ExtractResult ExtractList(CodeKind kind, const std::string& folder,
                          const ConfirmReplace& confirmReplace) {
  ExtractResult result;
  // The first line of the list names the file by its full path, also for a folder given
  // relative to the working folder.
  std::error_code absoluteError;
  const std::filesystem::path full = std::filesystem::absolute(platform::ToFsPath(CodeListPath(folder, kind)), absoluteError);
  result.path = absoluteError ? CodeListPath(folder, kind) : platform::FromFsPath(full);
  // Checked before the question, so nobody is asked to confirm a replacement that would then be
  // refused.
  const platform::LocationAccess access = platform::CheckWritableLocation(result.path);
  // readOnly is set for a missing permission as well, so ReadOnlyLocation covers both problems and
  // the message tells them apart.
  if (access.readOnly) {
    result.status = ExtractStatus::ReadOnlyLocation;
    result.message = npcfile::LocationRefusalMessage(access, /*anotherPath=*/false);
    return result;
  }
  if (confirmReplace && npcfile::FileExists(result.path)) {
    const std::string question = "Файл " + result.path + "\n" + "уже " + "существует. Заменить его?";
    if (!confirmReplace(question)) {
      result.status = ExtractStatus::Declined;
      return result;
    }
  }
  const platform::WriteResult written =
      platform::ReplaceFile(result.path, CodeListFileText(kind, result.path, std::time(nullptr)));
  // result.status starts as Written, so only a failure has to change it.
  if (!written.ok()) {
    result.status = ExtractStatus::WriteFailed;
    result.message = npcfile::UnexpectedErrorMessage(written.errorCode, written.errorText);
  }
  return result;
}

}  // namespace zelkor::semantics
