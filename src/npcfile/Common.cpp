/*
 * Shared helpers for file errors, path lookups, hex digits and letter case. An error message is
 * built in layers: MakeErrorText names the failed operation, FileErrorReason explains the error
 * code, and FileErrorMessage joins the two with a line break. The filesystem queries take an
 * error_code, so a failed query becomes false or an empty optional, not a filesystem exception.
 * Name comparisons rest on AsciiUpper.
 */
#include "npcfile/Common.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "l10n/Tr.h"
#include "platform/PathText.h"

namespace zelkor::npcfile {
namespace {

// Takes capitals only: 'C' gives 12 while 'c' gives -1, which makes HexToDec refuse "ff".
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct FileErrorReasonText {
  int errorCode;
  const char* text;
  const char* whenReading;  // where a read says it otherwise
};
// The texts stand here untranslated, and FileErrorReason translates them at each lookup under the
// same "Common" context. EDQUOT is guarded because not every platform defines it.
constexpr FileErrorReasonText kFileErrorReasons[] = {
    {ENOSPC, ZTR_NOOP("Common", "Недостаточно места на диске"), nullptr},
#ifdef EDQUOT
    {EDQUOT, ZTR_NOOP("Common", "Исчерпана дисковая квота"), nullptr},
#endif
    {EACCES, ZTR_NOOP("Common", "Нет прав на запись"), ZTR_NOOP("Common", "Нет прав на чтение")},
    {EPERM, ZTR_NOOP("Common", "Нет прав на запись"), ZTR_NOOP("Common", "Нет прав на чтение")},
    {EROFS, ZTR_NOOP("Common", "Файловая система только для чтения"), nullptr},
    {ENOENT, ZTR_NOOP("Common", "Файл или папка не найдены"), nullptr},
    {EISDIR, ZTR_NOOP("Common", "Это папка, а не файл"), nullptr},
    {EIO, ZTR_NOOP("Common", "Ошибка ввода-вывода"), nullptr},
    {ENAMETOOLONG, ZTR_NOOP("Common", "Слишком длинное имя файла"), nullptr},
};

}  // namespace

// Accepts one or two digits, so a result lies in 0 to 255: "7" gives 7 and "1F" gives 1 * 16 + 15
// = 31. Empty text, three or more characters or a bad digit give nullopt.
std::optional<int> HexToDec(std::string_view text) {
  if (text.size() == 1) {
    const int low = DigitValue(text[0]);
    if (low < 0) return std::nullopt;
    return low;
  }
  if (text.size() != 2) return std::nullopt;
  const int high = DigitValue(text[0]);
  const int low = DigitValue(text[1]);
  if (high < 0 || low < 0) return std::nullopt;
  return high * 16 + low;
}

std::string MakeErrorText(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::Read: return ZTR("Common", "Ошибка во время чтения файла");
    case ErrorKind::Save: return ZTR("Common", "Ошибка во время сохранения файла");
    case ErrorKind::HexToDec: return ZTR("Common", "Ошибка во время перевода Hex => Dec");
  }
  return "Ошибка во время ";
}

// Any text other than "0", "1" or "2" comes back unchanged as the message itself.
std::string MakeErrorText(std::string_view kind) {
  if (kind == "0") return MakeErrorText(ErrorKind::Read);
  if (kind == "1") return MakeErrorText(ErrorKind::Save);
  if (kind == "2") return MakeErrorText(ErrorKind::HexToDec);
  return std::string(kind);
}

// The generic category reads the number as an errno value, so a native Windows error code does not
// belong here.
std::string SystemErrorText(int errorCode) { return std::generic_category().message(errorCode); }

// A listed code ignores `description`; for example, EACCES speaks of reading for ErrorKind::Read
// and of writing for other kinds. An unlisted code, say 9, gives "Error 9: " and the description.
std::string FileErrorReason(ErrorKind kind, int errorCode, std::string_view description) {
  for (const FileErrorReasonText& r : kFileErrorReasons) {
    if (r.errorCode != errorCode) continue;
    if (kind == ErrorKind::Read && r.whenReading) return l10n::Tr("Common", r.whenReading);
    return l10n::Tr("Common", r.text);
  }
  return "Error " + std::to_string(errorCode) + ": " + std::string(description);
}

std::string FileErrorMessage(ErrorKind kind, int errorCode, std::string_view description) {
  return MakeErrorText(kind) + "\n" + FileErrorReason(kind, errorCode, description);
}

std::string FileErrorMessage(ErrorKind kind, int errorCode) {
  return FileErrorMessage(kind, errorCode, SystemErrorText(errorCode));
}

// Returns nullopt for a regular file, but also when the path is missing or its status cannot be
// read, so nullopt does not prove that the file can be opened. Links are followed.
std::optional<std::string> NotRegularFileMessage(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(platform::ToFsPath(path), ec);
  if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return std::nullopt;
  if (std::filesystem::is_directory(status)) return FileErrorMessage(ErrorKind::Read, EISDIR);
  return MakeErrorText(ErrorKind::Read) + "\n" + std::string(kNotRegularFileReason);
}

std::string UnexpectedErrorMessage(int errorCode, std::string_view description) {
  return "Error " + std::to_string(errorCode) + "\n" + std::string(description);
}

std::string HexConversionFailureMessage(std::string_view description) {
  return MakeErrorText(ErrorKind::HexToDec) + "\n" + std::string(description) + "\n" +
         "(Please contact me about it`s error)\n(" + std::string(kMakerContact) + ")";
}

// Only a backslash counts as an ending: "a/" becomes "a/\". AddTrailingSeparator accepts either
// slash.
std::string AddBackslash(std::string folder) {
  if (folder.empty() || folder.back() != '\\') folder.push_back('\\');
  return folder;
}

std::string AddTrailingSeparator(std::string folder) {
  if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder.push_back(platform::kPathSeparator);
  return folder;
}

// Pipes and devices count as existing, since only folders are ruled out. ProbeFile relies on this
// to report a file that is there but has no size.
bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(platform::ToFsPath(path), ec);
  if (ec || !std::filesystem::exists(status)) return false;
  return !std::filesystem::is_directory(status);
}

// Tries the exact spelling first and scans the folder only when that fails. An empty folder means
// the current one, and the result is then a bare file name.
std::optional<std::string> FindFileAnyCase(const std::string& folder, std::string_view name) {
  namespace fs = std::filesystem;
  const fs::path dir = platform::ToFsPath(folder.empty() ? std::string(".") : folder);
  std::error_code ec;
  const fs::path exact = dir / platform::ToFsPath(name);
  if (fs::is_regular_file(exact, ec)) return platform::FromFsPath(folder.empty() ? exact.filename() : exact);
  const std::string wanted = AsciiUpper(name);
  std::optional<std::string> best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = platform::FromFsPath(it->path().filename());
    // Among several matches the smallest name in byte order wins, so the answer does not depend on
    // the listing order: "A.NPC" is taken before "a.npc".
    if (AsciiUpper(entry) != wanted || (best && entry >= *best)) continue;
    // Kept apart from ec, which controls the loop, so one entry whose type cannot be read does not
    // end the scan.
    std::error_code typeError;
    if (it->is_regular_file(typeError)) best = entry;
  }
  if (!best) return std::nullopt;
  return platform::FromFsPath(folder.empty() ? platform::ToFsPath(*best) : dir / platform::ToFsPath(*best));
}

std::string CaptionWithShortcut(std::string_view caption, std::string_view key) {
  std::string text(caption);
  text.push_back('\t');
  text.append(key);
  return text;
}

// Both slashes separate on every platform, and a path ending in one gives an empty name.
std::string FileNameOf(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  if (slash == std::string_view::npos) return std::string(path);
  return std::string(path.substr(slash + 1));
}

std::string ReadOnlyDiskMessage(std::string_view name, bool anotherPath) {
  // "d:\" or "d:" is a drive and is written in capitals as the drive is known to the user.
  const bool isDrive = name.size() >= 2 && name.size() <= 3 && IsAsciiLetter(name[0]) && name[1] == ':' &&
                       (name.size() == 2 || name[2] == '\\' || name[2] == '/');
  const std::string disk = isDrive ? AsciiUpper(name) : std::string(name);
  return l10n::Format(anotherPath ? ZTR("Common", "Диск %1\nтолько для чтения\nУкажите другой путь")
                                  : ZTR("Common", "Диск %1\nтолько для чтения"),
                      {disk});
}

// An empty result means the location is writable. Only NoPermission gets the wording about rights;
// other problems are reported as a read-only disk.
std::string LocationRefusalMessage(const platform::LocationAccess& access, bool anotherPath) {
  if (!access.readOnly) return {};
  if (access.problem != platform::LocationProblem::NoPermission) return ReadOnlyDiskMessage(access.name, anotherPath);
  return l10n::Format(anotherPath ? ZTR("Common", "Нет прав на запись: %1\nУкажите другой путь")
                                  : ZTR("Common", "Нет прав на запись: %1"),
                      {access.name});
}

// Changes only a to z, whatever the locale, so names with other letters, such as Cyrillic, match
// only in the same case.
std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && AsciiUpper(a) == AsciiUpper(b);
}

}  // namespace zelkor::npcfile
