// zelkor-tool describe, lint, codes and extract: the record descriptions and the code lists
// over the same core the editor uses.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/EntryPath.h"
#include "archive/SlfArchive.h"
#include "l10n/Tr.h"
#include "npcfile/FileDialogs.h"
#include "npcfile/RecordStore.h"
#include "platform/PathText.h"
#include "platform/Paths.h"
#include "semantics/CodeListFile.h"
#include "semantics/CodeListPane.h"
#include "semantics/Description.h"
#include "semantics/Findings.h"
#include "semantics/RecordField.h"
#include "tool/ListFolder.h"
#include "tool/ToolCommand.h"

namespace zelkor::tool {
namespace semantics_commands {

using namespace zelkor::semantics;
namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& message, int exitCode = 2) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(exitCode);
}

// One described field of one record.
struct Entry {
  int record = 0;   // 1-based
  int byte = 0;     // 1-based first byte of the field
  // Stays empty in the single entry of a record that does not exist.
  std::string caption;
  std::optional<int> value;  // none for a record that does not exist
  FieldDescription description;
};

// The entries of record index i of a store-like list of records: all 21 fields, or the one
// entry of a record that does not exist (record 50 of a Buka file).
// listError keeps the first "Error N ..." of a list file that could not be read.
void DescribeRecord(const std::vector<std::string>& records, std::string_view fileType, int index,
                    const CodeListFolder& lists, std::vector<Entry>& out, std::string& listError) {
  // The bounds test must come before the record is indexed. With 49 records, `--record 50` arrives
  // as index 49; 49 >= 49 holds, so one entry is added with record 50, byte 1 and no value.
  if (index < 0 || index >= static_cast<int>(records.size())) {
    Entry e;
    e.record = index + 1;
    e.byte = 1;
    // There is no record text and no field to ask about, hence the empty record and
    // kNoRecordField.
    e.description = HelpShow({}, fileType, index, kNoRecordField, lists).description;
    out.push_back(std::move(e));
    return;
  }
  const std::string& hex = records[static_cast<std::size_t>(index)];
  // Field starts are 0-based offsets into the record; the entry stores them plus one, so the field
  // at start 0 is shown as byte 1.
  for (const RecordField& f : RecordFields()) {
    Entry e;
    e.record = index + 1;
    e.byte = f.start + 1;
    e.caption = FieldCaption(f.start).caption;
    e.value = FieldValue(hex, f.start);
    HelpShowResult shown = HelpShow(hex, fileType, index, f.start, lists);
    e.description = std::move(shown.description);
    // The caller passes the same string for every record, so one unreadable list is reported once
    // and not again for each field that uses it.
    if (listError.empty() && !shown.listError.empty()) {
      const RecordField* field = FieldAtStart(f.start);
      // The path of the list file goes in front of the error when the field has a code list;
      // otherwise the error stands alone.
      listError = (field != nullptr && field->codes ? lists.Path(*field->codes) + ": " : std::string()) + shown.listError;
    }
    out.push_back(std::move(e));
  }
}

// Pads to two places so that positions line up: 7 gives "07", 12 gives "12". Larger numbers would
// simply be printed in full.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Prints either one JSON array or one line per entry. A text line starts with record and byte,
// such as "03:05", followed by caption, value, text and, where present, the suffix in brackets and
// the warning mark.
void PrintEntries(const std::vector<Entry>& entries, bool json) {
  if (json) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Entry& e : entries) {
      nlohmann::ordered_json o;
      o["record"] = e.record;
      o["byte"] = e.byte;
      o["caption"] = e.caption;
      // A missing value is written as null, so every object has the same seven keys. Both branches
      // are wrapped in ordered_json because the conditional operator needs a common type.
      o["value"] = e.value ? nlohmann::ordered_json(*e.value) : nlohmann::ordered_json(nullptr);
      o["text"] = e.description.text;
      o["suffix"] = e.description.suffix;
      o["warning"] = e.description.warning;
      array.push_back(std::move(o));
    }
    std::cout << array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return;
  }
  for (const Entry& e : entries) {
    std::cout << TwoDigits(e.record) << ":" << TwoDigits(e.byte) << e.caption;
    if (e.value) std::cout << " = " << *e.value;
    std::cout << ": " << e.description.text;
    if (!e.description.suffix.empty()) std::cout << " [" << e.description.suffix << "]";
    if (e.description.warning) std::cout << " (warning)";
    std::cout << "\n";
  }
}

// Reads an NPC script file for describe and lint; failures carry the message and exit code 2.
struct LoadedFile {
  npcfile::RecordStore store;
  // Empty means that the file was read; the store is to be used only then.
  std::string error;
};

// Returns the failure instead of ending the command, because the callers differ: describe stops at
// once, while lint reports the file and goes on with the next.
LoadedFile LoadNpcFile(const std::string& path) {
  LoadedFile loaded;
  if (auto refused = npcfile::CheckNpcFileSizeOnDisk(path)) {
    loaded.error = *refused;
    return loaded;
  }
  if (const npcfile::FileOutcome read = npcfile::ReadNpcFile(loaded.store, path); !read.ok()) {
    loaded.error = read.message;
  }
  return loaded;
}

// A script as LoadNpcFile reads it, kept as its bytes: a batch that only asks for the records'
// values reuses the buffer from file to file and never makes their hexadecimal text.
struct ScriptBytes {
  std::string bytes;  // 1600
  std::string error;  // empty when it was read
};

void ReadScriptBytes(const std::string& path, ScriptBytes& script) {
  script.error.clear();
  if (auto refused = npcfile::CheckNpcFileSizeOnDisk(path)) {
    script.error = *refused;
    return;
  }
  if (const npcfile::FileOutcome read = npcfile::ReadNpcFileBytes(path, script.bytes); !read.ok()) {
    script.error = read.message;
  }
}

// CLI11 leaves a member alone when its option is not given, so the initial values here are the
// defaults of the command.
struct DescribeOptions {
  std::string file;
  std::string hex;
  // Used only for a record given with --hex; a file brings its own layout from the loaded store.
  std::string layout = "ub";
  int record = 0;  // 0: every record
  bool json = false;
  std::string lists;
};

void RunDescribe(const DescribeOptions& o) {
  if (o.file.empty() == o.hex.empty()) Fail(ZTR("Tool", "describe: укажите либо файл сценария НПЦ, либо --hex HEX64"));
  const CodeListFolder lists(ListFolderOr(o.lists), ListPresence::Snapshot);
  std::vector<Entry> entries;
  std::string listError;
  if (!o.hex.empty()) {
    const bool hexDigits = std::all_of(o.hex.begin(), o.hex.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (o.hex.size() != kRecordHexDigits || !hexDigits) {
      Fail("describe: --hex needs exactly 64 hexadecimal digits (32 bytes), got " + std::to_string(o.hex.size()) +
           " characters");
    }
    std::string upper = o.hex;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    DescribeRecord({upper}, o.layout, 0, lists, entries, listError);
  } else {
    const LoadedFile loaded = LoadNpcFile(o.file);
    if (!loaded.error.empty()) Fail(loaded.error, 2);
    const auto& records = loaded.store.records;
    if (o.record != 0) {
      DescribeRecord(records, loaded.store.fileType, o.record - 1, lists, entries, listError);
    } else {
      // The editor offers 50 record positions in both layouts.
      for (int i = 0; i < static_cast<int>(npcfile::kStandardRecordCount); ++i) {
        DescribeRecord(records, loaded.store.fileType, i, lists, entries, listError);
      }
    }
  }
  PrintEntries(entries, o.json);
  // The names of an unreadable list show as "?"; say why, and do not pass that off as success.
  if (!listError.empty()) Fail(listError);
}

// The *.npc files (any letter case) under a folder, and what could not be looked at: an
// unreadable sub-folder, or an entry named *.npc that is no plain file (a pipe, a device, a
// link that leads nowhere), each with its reason. Links to folders are not followed.
struct FolderScan {
  std::vector<std::string> files;
  std::vector<std::string> skipped;
};

// Compares without regard to case, so "A.NPC" matches. The standard library's extension includes
// the dot, and a file named just ".npc" has no extension at all and does not match.
bool HasNpcExtension(const fs::path& path) {
  std::string ext = platform::FromFsPath(path.extension());
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".npc";
}

void ScanFolder(const fs::path& folder, FolderScan& scan) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    scan.skipped.push_back(platform::FromFsPath(folder) + ": folder not read: " + ec.message());
    return;
  }
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& path = it->path();
    // The entry's own type comes with the listing; only a link's target is looked up.
    std::error_code linkError, typeError;
    const bool link = it->is_symlink(linkError);
    const bool folder = it->is_directory(typeError);
    if (folder && !link) {
      ScanFolder(path, scan);
      continue;
    }
    if (!HasNpcExtension(path)) continue;
    if (it->is_regular_file(typeError)) {
      scan.files.push_back(platform::FromFsPath(path));
    } else if (link && !it->exists(typeError)) {
      scan.skipped.push_back(platform::FromFsPath(path) + ": link to nothing");
    } else if (!folder) {
      scan.skipped.push_back(platform::FromFsPath(path) + ": not a plain file (a pipe, socket or device)");
    }
  }
  if (ec) scan.skipped.push_back(platform::FromFsPath(folder) + ": folder not read to its end: " + ec.message());
}

void RunLint(const std::vector<std::string>& paths, const std::string& listsOption) {
  const CodeListFolder lists(ListFolderOr(listsOption), ListPresence::Snapshot);
  bool anyFinding = false;
  bool anyUnreadable = false;
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    std::error_code ec;
    if (archive::IsArchiveName(path) && fs::is_regular_file(platform::ToFsPath(path), ec)) {
      // An archive is read as a folder: every *.npc entry, those in its sub-folders too.
      std::string error;
      const auto slf = archive::SlfArchive::Open(path, error);
      if (!slf) {
        std::cerr << "lint: " << error << "\n";
        anyUnreadable = true;
        continue;
      }
      std::size_t found = 0;
      for (const archive::SlfEntry& e : slf->Entries()) {
        if (!HasNpcExtension(platform::ToFsPath(e.name))) continue;
        files.push_back(archive::JoinEntryPath(path, e.name));
        ++found;
      }
      if (found == 0) std::cerr << "lint: " << path << ": no .npc file found\n";
    } else if (fs::is_directory(platform::ToFsPath(path), ec)) {
      FolderScan scan;
      ScanFolder(platform::ToFsPath(path), scan);
      std::sort(scan.files.begin(), scan.files.end());
      // Nothing passes unchecked without a word.
      for (const std::string& why : scan.skipped) std::cerr << "lint: skipped " << why << "\n";
      if (scan.files.empty()) std::cerr << "lint: " << path << ": no .npc file found\n";
      files.insert(files.end(), scan.files.begin(), scan.files.end());
    } else {
      files.push_back(path);
    }
  }
  // One buffered write at the end: findings can run to thousands of lines.
  std::string outText;
  struct Appender {
    std::string& text;
    Appender& operator<<(std::string_view s) { text += s; return *this; }
    Appender& operator<<(int n) { text += std::to_string(n); return *this; }
  } out{outText};
  std::size_t checked = 0;
  ScriptBytes script;
  for (const std::string& file : files) {
    ReadScriptBytes(file, script);
    if (!script.error.empty()) {
      std::cerr << file << ": " << script.error << "\n";
      anyUnreadable = true;
      continue;
    }
    ++checked;
    // The records as the store holds them after a load (DecodeNpcFile).
    const npcfile::NpcLayout layout = npcfile::DetectLayout(script.bytes);
    const std::string_view fileType = npcfile::FileTypeOf(layout);
    const std::size_t base = layout == npcfile::NpcLayout::Buka ? npcfile::kBukaHeaderSize : 0;
    for (int i = 0; i < static_cast<int>(npcfile::RecordCountOf(layout)); ++i) {
      RecordBytes bytes;
      std::memcpy(bytes.data(), script.bytes.data() + base + static_cast<std::size_t>(i) * npcfile::kRecordSize,
                  bytes.size());
      if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; })) continue;
      // A warning, or a bold remark that the value is out of range; only those are described.
      const std::uint32_t findings = RecordFindings(bytes, fileType);
      if (findings == 0) continue;
      for (const RecordField& f : RecordFields()) {
        if ((findings >> f.start & 1u) == 0) continue;
        const FieldDescription d = DescribeField(bytes, f.start, fileType, lists);
        anyFinding = true;
        out << file << ":" << i + 1 << ":" << f.start + 1 << ": " << d.text << d.suffix << "\n";
      }
    }
  }
  std::cout << outText << std::flush;
  // Exit 2 also when nothing at all could be checked.
  if (anyUnreadable || checked == 0) throw CLI::RuntimeError(2);
  if (anyFinding) throw CLI::RuntimeError(1);
}

// Matches the whole text without regard to case: "qi" finds Qi, while "q" finds nothing because
// the lengths differ. The length test must come first, since std::equal in this form reads as many
// characters from the letter as the text has.
std::optional<CodeKind> KindFromText(const std::string& text) {
  for (CodeKind kind : kAllCodeKinds) {
    const std::string_view letter = CodeKindLetter(kind);
    if (text.size() == letter.size() &&
        std::equal(text.begin(), text.end(), letter.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return kind;
    }
  }
  return std::nullopt;
}

// Shared by the error messages of codes and extract.
constexpr std::string_view kKinds = "N, T, I, Qi, Qo, A or R";

void RunCodes(const std::string& kindText, const std::string& listsOption) {
  const auto kind = KindFromText(kindText);
  if (!kind) Fail(l10n::Format(ZTR("Tool", "codes: неизвестный вид \"%1\"; возможны %2"), {kindText, std::string(kKinds)}));
  const PaneFill fill = FillCodeList(*kind, CodeListFolder(ListFolderOr(listsOption)));
  if (!fill.error.empty()) Fail(fill.error);
  for (const std::string& item : fill.items) std::cout << item << "\n";
  if (!fill.limitMessage.empty()) std::cerr << fill.limitMessage << "\n";
}

void RunExtract(const std::vector<std::string>& kindTexts, const std::string& listsOption, bool force) {
  std::vector<CodeKind> kinds;
  for (const std::string& text : kindTexts) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "all") {
      kinds.insert(kinds.end(), kExtractAllOrder.begin(), kExtractAllOrder.end());
    } else if (const auto kind = KindFromText(text)) {
      kinds.push_back(*kind);
    } else {
      Fail(l10n::Format(ZTR("Tool", "extract: неизвестный вид \"%1\"; возможны %2 или all"), {text, std::string(kKinds)}));
    }
  }
  const std::string folder = ListFolderOr(listsOption);
  // The editor's list folder of a fresh installation (the user's data folder) does not exist
  // before the first extract; a folder named with --lists must exist already.
  if (listsOption.empty()) {
    std::error_code created;
    fs::create_directories(platform::ToFsPath(folder), created);
  }
  bool failed = false;
  for (CodeKind kind : kinds) {
    ConfirmReplace keepExisting;
    if (!force) keepExisting = [](const std::string&) { return false; };
    const ExtractResult r = ExtractList(kind, folder, keepExisting);
    switch (r.status) {
      case ExtractStatus::Written: std::cout << "written: " << r.path << "\n"; break;
      case ExtractStatus::Declined:
        std::cerr << r.path << ": exists, left as it is (--force replaces it)\n";
        break;
      case ExtractStatus::ReadOnlyLocation:
      case ExtractStatus::WriteFailed:
        std::cerr << r.path << ": " << r.message << "\n";
        failed = true;
        break;
    }
  }
  if (failed) throw CLI::RuntimeError(2);
}

// Each block sets up one subcommand. The option variables are shared pointers captured by the
// callbacks, because CLI11 writes to them during parsing, when this function has long returned.
void Setup(CLI::App& app) {
  {
    auto* cmd = app.add_subcommand("describe", "Describe every field of the records of an NPC script file");
    auto o = std::make_shared<DescribeOptions>();
    // Not marked as required, since --hex can take its place; RunDescribe makes sure that exactly
    // one of the two is given.
    cmd->add_option("file", o->file, "The NPC script file (*.npc)");
    auto* hex = cmd->add_option("--hex", o->hex, "Describe one record given as 64 hexadecimal digits instead");
    auto* layout = cmd->add_option("--layout", o->layout, "Layout of the --hex record: ub (standard) or ja (Buka)")
                       ->check(CLI::IsMember({"ub", "ja"}));
    // CLI11 rejects --layout without --hex, as the layout of a file is taken from the file itself.
    layout->needs(hex);
    auto* record = cmd->add_option("--record", o->record, "Only record N (1 to 50)")->check(CLI::Range(1, 50));
    // A --hex input is a single record, so there is nothing to choose from.
    record->excludes(hex);
    cmd->add_flag("--json", o->json,
                  "Print a JSON array of {record, byte, caption, value, text, suffix, warning}");
    cmd->add_option("--lists", o->lists, kListsHelp);
    cmd->callback([o] { RunDescribe(*o); });
  }
  {
    auto* cmd = app.add_subcommand(
        "lint", "List every warning of the non-empty records of NPC script files; exit 1 when any was found, "
                "2 when a file could not be read");
    auto paths = std::make_shared<std::vector<std::string>>();
    auto lists = std::make_shared<std::string>();
    // As a required vector it takes one or more paths.
    cmd->add_option("paths", *paths, "NPC script files, or folders searched for *.npc")->required();
    cmd->add_option("--lists", *lists, kListsHelp);
    cmd->callback([paths, lists] { RunLint(*paths, *lists); });
  }
  {
    auto* cmd = app.add_subcommand("codes", "Print the code list of one kind, one code per line");
    auto kind = std::make_shared<std::string>();
    auto lists = std::make_shared<std::string>();
    cmd->add_option("kind", *kind, "N (names), T (triggers), I (items), Qi, Qo (quests), A (actions), R (reactions)")
        ->required();
    cmd->add_option("--lists", *lists, kListsHelp);
    cmd->callback([kind, lists] { RunCodes(*kind, *lists); });
  }
  {
    auto* cmd = app.add_subcommand("extract", "Write the code list files of the built-in tables");
    auto kinds = std::make_shared<std::vector<std::string>>();
    auto lists = std::make_shared<std::string>();
    auto force = std::make_shared<bool>(false);
    // No IsMember check here: RunExtract accepts the kinds in any letter case and names the valid
    // ones in its own error.
    cmd->add_option("kinds", *kinds, "N, T, I, Qi, Qo, A, R, or all (the seven)")->required();
    cmd->add_option("--lists", *lists, kListsHelp);
    cmd->add_flag("--force", *force, "Replace list files that exist already");
    cmd->callback([kinds, lists, force] { RunExtract(*kinds, *lists, *force); });
  }
}

// Hands Setup over when the program's global objects are constructed. As a const at namespace
// scope it has internal linkage, so the same name in other source files does not clash.
const CommandRegistrar registrar{Setup};

}  // namespace semantics_commands
}  // namespace zelkor::tool
