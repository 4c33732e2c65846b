#pragma once
// The editable text lists of the code tables: one file per kind in the list folder (the
// program's folder, chosen by the caller). While a kind's file is present its names replace
// the built-in table. The three readers (description, code list pane, status-bar name) parse
// the same format with slightly different rules, each kept here.
#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "semantics/CodeKind.h"

namespace zelkor::semantics {

// "Npc.txt", "Trigg.txt", "Items.txt", "Q_Input.txt", "Q_Output.txt", "Action.txt", "React.txt".
std::string_view CodeListFileName(CodeKind kind);

// The full path of a kind's list file in folder.
std::string CodeListPath(std::string_view folder, CodeKind kind);

// When the presence of the list files is looked at: at every lookup (the editor, where the user
// may add or remove a list while it runs), or once when the folder is opened (batch runs of
// the command-line tool, which describe thousands of records in a moment).
enum class ListPresence { EveryLookup, Snapshot };

// The list folder with the seven paths built once, so that a lookup costs at most one
// existence check and no path building.
class CodeListFolder {
 public:
  explicit CodeListFolder(std::string folder, ListPresence presence = ListPresence::EveryLookup);

  const std::string& Folder() const { return folder_; }
  // The kind's list file: the one Present found (its name in any letter case), else the path
  // under the file's own name.
  const std::string& Path(CodeKind kind) const;
  // True when the kind's file exists as a plain file (hidden and read-only files count). Its
  // name matches in any letter case ("NPC.TXT" from a Windows installation); a file of the
  // exact name wins.
  bool Present(CodeKind kind) const;

 private:
  static std::size_t Index(CodeKind kind) { return static_cast<std::size_t>(kind); }
  std::string folder_;
  std::array<std::string, 7> paths_;
  std::array<std::filesystem::path, 7> fsPaths_;
  mutable std::array<std::string, 7> found_;  // the file Present found last, when not of the exact name
  bool snapshot_ = false;
  std::array<bool, 7> present_{};
};

// --- Readers -------------------------------------------------------------------------------

// The description reader's answer for one value.
struct ListNameLookup {
  std::string name = "?";  // UTF-8; "?" when no line lists the value or reading failed
  bool found = false;
  std::string error;       // "Error N" + line break + description when the file could not be read
};

// The name that the list file at path gives for value: lines over 80 characters are cut to
// 77 + "..."; the code is the text before the first "=" (at most 6 characters), read from its
// leading digits (none reads as 0, a fraction rounds half to even); the first line whose code
// equals value wins. With the list's kind given, an entry the user has not renamed shows as
// ShownListName says.
ListNameLookup LookupListName(const std::string& path, int value, std::optional<CodeKind> kind = std::nullopt);
// Just the name ("?" when not listed or unreadable).
std::string FindListName(const std::string& path, int value, std::optional<CodeKind> kind = std::nullopt);

// One data line as the code list pane takes it.
struct PaneListLine {
  int code = 0;        // 0..65535
  std::string name;    // UTF-8, after the first "=" of the line (cut at 117 + "..." from 121 characters)
  std::string line;    // the whole (uncut) line in UTF-8, for the item-limit message
};

// Walks the accepted data lines of the list at path in file order, duplicates included: the
// code must be all decimal digits (at most 6) and not above 65535, else the line is skipped.
// The visitor returns false to stop. With the list's kind given, an entry the user has not
// renamed is named as ShownListName says. Returns the "Error N ..." text when the file could
// not be read, else empty.
std::string ReadPaneList(const std::string& path,
                         const std::function<bool(const PaneListLine& line)>& visitor,
                         std::optional<CodeKind> kind = std::nullopt);

// The status-bar reader of "Npc.txt".
struct StatusNameLookup {
  std::optional<std::string> name;  // the text after the first "=" of the first line whose code
                                    // text equals numberText (an entry the user has not renamed
                                    // as ShownListName says); nothing when no line does
  std::string error;                // "Error N ..." when the file could not be read
};
StatusNameLookup FindStatusBarName(const std::string& path, std::string_view numberText);

// --- Writer --------------------------------------------------------------------------------

// The order in which "extract all" writes the lists.
inline constexpr std::array<CodeKind, 7> kExtractAllOrder = {
    CodeKind::R, CodeKind::A, CodeKind::T, CodeKind::I, CodeKind::N, CodeKind::Qi, CodeKind::Qo};

// The whole content of a kind's list file in Windows-1251 with CR LF line ends: five comment
// lines (the first naming path and the time of writing), an empty line, and one code=name line
// per code of the built-in table in listing order.
std::string CodeListFileText(CodeKind kind, std::string_view path, std::time_t writtenAt);

enum class ExtractStatus {
  Written,           // the file now holds the list
  ReadOnlyLocation,  // refused: the location is read-only media; nothing written
  Declined,          // the file exists and the caller did not confirm the replacement
  WriteFailed,       // writing failed; an existing file was left as it was
};

struct ExtractResult {
  ExtractStatus status = ExtractStatus::Written;
  std::string path;     // the list file's full path
  std::string message;  // what to show (critical icon) for ReadOnlyLocation and WriteFailed
  [[nodiscard]] bool ok() const { return status == ExtractStatus::Written; }
};

// Asked "Файл <path>\nуже существует. Заменить его?" when the file exists; true replaces it.
using ConfirmReplace = std::function<bool(const std::string& question)>;

// Writes the list file of kind into folder. With confirmReplace empty an existing file is
// replaced without a question (also when it is read-only).
[[nodiscard]] ExtractResult ExtractList(CodeKind kind, const std::string& folder,
                                        const ConfirmReplace& confirmReplace = {});

}  // namespace zelkor::semantics
