#pragma once
// Small routines the whole program shares: hexadecimal digits, error texts, paths, captions.
#include <optional>
#include <string>
#include <string_view>

#include "l10n/MarkedText.h"
#include "platform/Paths.h"

namespace zelkor::npcfile {

// The value of one or two hexadecimal digits (one digit reads as "0" + digit). Capital
// letters only; anything else (small letters, other lengths) gives nothing.
[[nodiscard]] std::optional<int> HexToDec(std::string_view text);

// The kinds of file error, keyed "0", "1", "2" where a kind arrives as text.
enum class ErrorKind { Read = 0, Save = 1, HexToDec = 2 };

// "Ошибка во время " + the kind: "чтения файла", "сохранения файла", "перевода Hex => Dec".
[[nodiscard]] std::string MakeErrorText(ErrorKind kind);
// The text form: "0", "1" and "2" become the error text of that kind, anything else is
// returned unchanged.
[[nodiscard]] std::string MakeErrorText(std::string_view kind);

// The system's description of an errno value.
[[nodiscard]] std::string SystemErrorText(int errorCode);

// Why a read or a save failed, in Russian for the common causes (no space, no permission,
// read-only file system, not found, a folder, input/output error, name too long), else
// "Error " + N + ": " + description.
[[nodiscard]] std::string FileErrorReason(ErrorKind kind, int errorCode, std::string_view description);

// MakeErrorText(kind) + line break + FileErrorReason: what a failed read or save shows.
[[nodiscard]] std::string FileErrorMessage(ErrorKind kind, int errorCode, std::string_view description);
[[nodiscard]] std::string FileErrorMessage(ErrorKind kind, int errorCode);

// Why a pipe, device or socket given as a file is not read.
inline constexpr l10n::MarkedText kNotRegularFileReason{
    "Common", ZTR_NOOP("Common", "Это не обычный файл (канал, устройство или сокет)")};

// The read error message for a path that is there but no regular file (a folder, a pipe, a
// device, a socket), which is then never opened; nothing for a regular file or a missing one.
[[nodiscard]] std::optional<std::string> NotRegularFileMessage(const std::string& path);

// "Error " + N + line break + description: any other unexpected failure.
[[nodiscard]] std::string UnexpectedErrorMessage(int errorCode, std::string_view description);

// The message shown when a hexadecimal pair cannot be converted, after which the program
// ends: the conversion error text, the run-time error's description and the contact lines.
[[nodiscard]] std::string HexConversionFailureMessage(std::string_view description);
inline constexpr std::string_view kMakerContact = "zelkor@users.noreply.github.com";

// The folder with one "\" appended when its last character is not "\".
[[nodiscard]] std::string AddBackslash(std::string folder);

// The folder with the native separator appended when it ends in neither separator.
[[nodiscard]] std::string AddTrailingSeparator(std::string folder);

// True when path names an existing entry that is not a folder.
[[nodiscard]] bool FileExists(const std::string& path);

// The plain file `name` in `folder` whatever the letter case of its name (files copied from a
// Windows installation keep theirs): the exact name when it is there, else the first in name
// order that differs only in letter case; nothing when there is none.
[[nodiscard]] std::optional<std::string> FindFileAnyCase(const std::string& folder, std::string_view name);

// caption + tab + key: a menu caption that shows its shortcut.
[[nodiscard]] std::string CaptionWithShortcut(std::string_view caption, std::string_view key);

// The characters after the last "\" (or "/"), or the whole path when it has none.
[[nodiscard]] std::string FileNameOf(std::string_view path);

// "Диск " + name + line break + "только для чтения", and with anotherPath a further line
// "Укажите другой путь". A drive name ("d:\") is written in capitals; a mount point or
// folder is named as it is, since case matters in such paths.
[[nodiscard]] std::string ReadOnlyDiskMessage(std::string_view name, bool anotherPath = true);

// Why a location cannot be written: the read-only disk message for read-only media, and
// "Нет прав на запись: " + the path for a permission problem (with anotherPath, the line
// "Укажите другой путь" follows either). Empty when the location may be written; a refusal
// of no named kind reads as a read-only disk.
[[nodiscard]] std::string LocationRefusalMessage(const platform::LocationAccess& access, bool anotherPath = true);

// Upper-cases ASCII letters only (path texts may hold Cyrillic, which stays as it is).
[[nodiscard]] std::string AsciiUpper(std::string_view text);
// Equal ignoring the letter case of ASCII letters.
[[nodiscard]] bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace zelkor::npcfile
