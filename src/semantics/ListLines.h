#pragma once
// Line-by-line reading of a code list file for the three readers. Only the first bytes of a
// line are kept (every reader cuts long lines anyway), so a huge or garbage file costs time
// in proportion to its size but never memory.
#include <cerrno>
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "npcfile/Common.h"
#include "npcfile/Cp1251.h"
#include "platform/PathText.h"

namespace zelkor::semantics::detail {

// More than any reader keeps of a line (the longest keeps 120 characters).
inline constexpr std::size_t kKeptLineBytes = 128;

// Calls visit(kept, length) for every line of the file, where kept holds the line's first
// characters (up to kKeptLineBytes) as UTF-8 and length is its full length in characters.
// The file is read as UTF-8 when it is well-formed UTF-8 holding text beyond ASCII (what a
// Linux editor saves), else as Windows-1251 (a Russian Windows-1251 text is practically never
// well-formed UTF-8); a byte-order mark at its start is no part of the first line. CR LF, CR
// and LF all end a line; a last line without an ending counts too. visit returns false to
// stop. Returns the "Error N" message when the file cannot be opened or read, else the empty
// text.
template <typename Visit>
std::string ForEachListLine(const std::string& path, Visit&& visit) {
  const std::filesystem::path fsPath = platform::ToFsPath(path);
  // Only plain files are read: a pipe or device under a list's name would block or never end.
  std::error_code statusError;
  const auto status = std::filesystem::status(fsPath, statusError);
  if (!statusError && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    const int code = std::filesystem::is_directory(status) ? EISDIR : EINVAL;
    return npcfile::UnexpectedErrorMessage(code, npcfile::SystemErrorText(code));
  }
  char buffer[16384];
  bool utf8 = false;
  {
    errno = 0;
    std::ifstream probe(fsPath, std::ios::binary);
    if (!probe) {
      const int code = errno != 0 ? errno : EIO;
      return npcfile::UnexpectedErrorMessage(code, npcfile::SystemErrorText(code));
    }
    npcfile::Utf8Check check;
    while (probe && check.Valid()) {
      probe.read(buffer, sizeof buffer);
      if (probe.gcount() <= 0) break;
      check.Feed(std::string_view(buffer, static_cast<std::size_t>(probe.gcount())));
    }
    if (probe.bad()) {
      const int code = errno != 0 ? errno : EIO;
      return npcfile::UnexpectedErrorMessage(code, npcfile::SystemErrorText(code));
    }
    utf8 = check.Valid() && check.BeyondAscii();
  }
  errno = 0;
  std::ifstream in(fsPath, std::ios::binary);
  if (!in) {
    const int code = errno != 0 ? errno : EIO;
    return npcfile::UnexpectedErrorMessage(code, npcfile::SystemErrorText(code));
  }
  // A UTF-8 character takes up to four bytes.
  const std::size_t keptBytes = utf8 ? 4 * kKeptLineBytes : kKeptLineBytes;
  const auto keptText = [&](const std::string& bytes) {
    return utf8 ? std::string(npcfile::Utf8Prefix(bytes, kKeptLineBytes)) : npcfile::Cp1251ToUtf8(bytes);
  };
  std::string kept;
  kept.reserve(keptBytes);
  std::size_t length = 0;
  bool inLine = false;
  bool afterCr = false;
  bool atStart = true;
  while (in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize count = in.gcount();
    if (count <= 0) break;
    const char* p = buffer;
    const char* const end = buffer + count;
    if (atStart) {
      atStart = false;
      if (count >= 3 && std::string_view(buffer, 3) == "\xEF\xBB\xBF") p += 3;
    }
    while (p < end) {
      if (afterCr) {
        afterCr = false;
        if (*p == '\n') {
          ++p;
          continue;
        }
      }
      const char* stop = p;
      while (stop < end && *stop != '\r' && *stop != '\n') ++stop;
      const std::size_t run = static_cast<std::size_t>(stop - p);
      if (run > 0) {
        inLine = true;
        if (kept.size() < keptBytes) kept.append(p, std::min(run, keptBytes - kept.size()));
        length += utf8 ? npcfile::Utf8Length(std::string_view(p, run)) : run;
      }
      if (stop == end) break;
      if (!visit(std::string_view(keptText(kept)), length)) return {};
      kept.clear();
      length = 0;
      inLine = false;
      afterCr = *stop == '\r';
      p = stop + 1;
    }
  }
  if (in.bad()) {
    const int code = errno != 0 ? errno : EIO;
    return npcfile::UnexpectedErrorMessage(code, npcfile::SystemErrorText(code));
  }
  if (inLine) visit(std::string_view(keptText(kept)), length);
  return {};
}

// Empty lines and lines whose first character is ";" are comments.
inline bool IsCommentLine(std::string_view kept, std::size_t length) {
  return length == 0 || kept.front() == ';';
}

}  // namespace zelkor::semantics::detail
