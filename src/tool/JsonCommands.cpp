// zelkor-tool json export / import / check: NPC script files and the engine's JSON form of
// script records.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive/EntryPath.h"
#include "dialogue/DialogueSave.h"
#include "dialogue/PaneText.h"
#include "dialogue/DialogueFile.h"
#include "dialogue/TextEdition.h"
#include "interop/ScriptJson.h"
#include "npcfile/FileDialogs.h"
#include "npcfile/RecordStore.h"
#include "l10n/Tr.h"
#include "platform/FileWriter.h"
#include "tool/InputFile.h"
#include "tool/ToolCommand.h"

namespace zelkor::tool {
namespace json_commands {

namespace fs = std::filesystem;
using namespace zelkor::interop;

// A JSON file larger than this is not a file of script records.
constexpr std::size_t kLargestJson = 64u << 20;

// Ends the command by throwing the exit status; nothing in these commands catches it. [[noreturn]]
// is what lets ProfileOption end on this call without a return statement.
[[noreturn]] void Fail(const std::string& message, int exitCode = 2) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(exitCode);
}

// Every fault listed; 2 when a file is refused, 1 when `json check` found them.
[[noreturn]] void FailAll(const std::vector<Diagnostic>& errors, int exitCode = 2) {
  std::cerr << FormatDiagnostics(errors);
  throw CLI::RuntimeError(exitCode);
}

// Changes ASCII letters only and does not depend on the locale. Other bytes, such as those of
// Cyrillic names in UTF-8, stay as they are, so such names match only in the same case.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The file of that name in the folder, in any letter case: the game's files come from Windows.
std::optional<fs::path> FindInFolder(const fs::path& folder, const std::string& name) {
  // The error_code overloads keep a missing or unreadable folder from throwing; the search then
  // just finds nothing.
  std::error_code ec;
  // The exact spelling is tried first. It saves the scan and decides which file wins where a
  // case-sensitive disk holds two names that differ only in case.
  const fs::path exact = folder / name;
  if (fs::is_regular_file(exact, ec)) return exact;
  const std::string wanted = Upper(name);
  // A script named without a folder has an empty parent path, which cannot be iterated, so "."
  // stands in for it. If several names match, the first in directory order is taken, and that
  // order is unspecified.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end; it.increment(ec))
    if (Upper(it->path().filename().string()) == wanted && it->is_regular_file(ec)) return it->path();
  return std::nullopt;
}

// The built-in tables are the starting point, and a mod's folder is loaded on top of them in the
// same object. All loading errors are listed before the command ends with status 2.
EngineNames LoadNames(const std::string& folder) {
  EngineNames names = BuiltInEngineNames();
  if (folder.empty()) return names;
  const ModNamesResult r = LoadModNames(names, folder);
  if (!r.ok()) {
    for (const std::string& e : r.errors) std::cerr << e << "\n";
    throw CLI::RuntimeError(2);
  }
  return names;
}

// The size is checked on disk before the content is read. That refusal is printed unchanged, while
// a read failure gets the path added.
npcfile::RecordStore ReadNpc(const std::string& path) {
  if (auto refused = npcfile::CheckNpcFileSizeOnDisk(path)) Fail(*refused);
  npcfile::RecordStore store;
  if (const npcfile::FileOutcome read = npcfile::ReadNpcFile(store, path); !read.ok()) Fail(read.message + "\n" + path);
  return store;
}

// The phrases of the NPC's dialogue file beside the script, in its own edition unless one is
// given; nothing, with a warning when the file is there but cannot be read, otherwise.
std::optional<std::vector<std::string>> PhrasesBeside(const std::string& npcFile,
                                                      std::optional<dialogue::TextEdition> edition) {
  // The name is derived from the script's own file name alone, without its folder or archive, and
  // then looked for where the script lies.
  const std::string derived = dialogue::DerivedDialogueName(archive::OwnFileName(npcFile));
  std::optional<std::string> found;
  if (archive::SplitEntryPath(npcFile)) {
    found = archive::EntryBeside(npcFile, derived);  // from the same archive
  } else if (const auto loose = FindInFolder(fs::path(npcFile).parent_path(), derived)) {
    found = loose->string();
  }
  if (!found) return std::nullopt;
  dialogue::DialoguePhrases read = dialogue::ReadDialoguePhrases(*found, dialogue::DialogueKind::NpcDialogue, edition);
  if (!read.ok()) {
    std::cerr << l10n::Format(ZTR("Tool", "предупреждение: %1: %2; фразы не добавлены"),
                              {*found, read.error.message})
              << "\n";
    return std::nullopt;
  }
  // Moves the phrases into the optional; without std::move the whole vector would be copied into
  // it.
  return std::move(read.phrases);
}

// A profile given on the command line: a name of the tables or a number 0-255.
int ProfileOption(const std::string& text, const EngineNames& names) {
  // Table names come first, so a name made of digits would win over the number it spells.
  if (const auto code = names.profiles.CodeOf(text)) return *code;
  // At most three digits reach stoi, so it can neither overflow nor fail. "007" gives 7, "300"
  // passes this test but fails the one for 255, and "-1" or "12a" are refused as unknown.
  if (!text.empty() && text.size() <= 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const int n = std::stoi(text);
    if (n <= 255) return n;
  }
  Fail(l10n::Format(ZTR("Tool", "Неизвестный профиль: %1"), {text}));
}

void WriteText(const std::string& path, std::string_view text) {
  if (auto refusal = dialogue::ReadOnlyRefusal(path)) Fail(*refusal);
  const auto r = platform::ReplaceFile(path, text);
  if (!r.ok()) Fail(l10n::Format(ZTR("Tool", "Ошибка во время сохранения файла\n%1: %2"), {path, r.errorText}));
}

struct ExportOptions {
  std::vector<std::string> files;
  std::string out;
  bool comments = false;
  std::string names;
  std::string profile;
  std::string edition;
  bool meanwhile = false;
};

// Collects and checks all scripts first, converts them in one call and writes last. A refused file
// or profile therefore ends the command before any output, even when it is the last one named.
void RunExport(const ExportOptions& o) {
  const EngineNames names = LoadNames(o.names);
  std::optional<dialogue::TextEdition> edition;
  // This option has no check of its own in Setup, so an unknown name is caught here, also when
  // --comments is not given.
  if (!o.edition.empty()) {
    edition = dialogue::EditionFromOptionName(o.edition);
    if (!edition) Fail(l10n::Format(ZTR("Tool", "Неизвестное издание: %1 (russian, unicode или polish)"), {o.edition}));
  }
  std::vector<ScriptToExport> scripts;
  std::vector<std::vector<std::string>> phrases;
  // script.phrases points at elements of this vector, so it must never reallocate. Each file adds
  // at most one element, which makes the number of files enough; adding more per file would leave
  // earlier pointers dangling.
  phrases.reserve(o.files.size());
  std::map<int, std::string> seen;
  for (const std::string& file : o.files) {
    // The number in the file name wins; --profile serves only names without one. Two such files in
    // one call would both get the --profile value and be refused as duplicates below.
    auto profile = ProfileFromFileName(archive::OwnFileName(file));
    if (!profile) {
      if (o.profile.empty())
        Fail(l10n::Format(ZTR("Tool", "%1: в имени файла нет номера профиля; укажите его ключом --profile ИМЯ"), {file}));
      profile = ProfileOption(o.profile, names);
    }
    // ProfileOption already keeps to 255, so this matters for numbers taken from file names.
    if (*profile > 255)
      Fail(l10n::Format(ZTR("Tool", "%1: номер профиля %2 больше 255"), {file, std::to_string(*profile)}));
    // emplace does not replace an existing entry, so on a repeated profile it->second still names
    // the earlier file for the message.
    if (const auto [it, fresh] = seen.emplace(*profile, file); !fresh)
      Fail(l10n::Format(ZTR("Tool", "%1: профиль %2 уже дан файлом %3"), {file, ProfileLabel(*profile, names), it->second}));
    ScriptToExport script;
    script.profile = *profile;
    script.asMeanwhile = o.meanwhile;
    script.records = ReadNpc(file).records;
    if (o.comments) {
      // Without phrases script.phrases keeps its initial value, and the script is exported all the
      // same.
      if (auto p = PhrasesBeside(file, edition)) {
        phrases.push_back(std::move(*p));
        script.phrases = &phrases.back();
      }
    }
    scripts.push_back(std::move(script));
  }
  const ExportResult r = ExportScripts(scripts, names, o.comments);
  if (!r.ok()) {
    // The hint about --meanwhile is printed once, after all refusals. Nothing has been written at
    // this point.
    std::cerr << FormatDiagnostics(r.refusals) << ZTR("Tool", "(--meanwhile записывает такие сценарии с meanwhileIndex)") << "\n";
    throw CLI::RuntimeError(2);
  }
  // Warnings go to standard error and do not stop the export, so the JSON on standard output can
  // be piped on.
  for (const Diagnostic& w : r.warnings)
    std::cerr << l10n::Format(ZTR("Tool", "предупреждение: %1"), {FormatDiagnostic(w)}) << "\n";
  if (o.out.empty()) std::cout << r.text;
  else WriteText(o.out, r.text);
}

ParsedScripts ReadJson(const std::string& path, const EngineNames& names) {
  // An unreadable or too large file ends the command inside ReadInputFile. Faults in the JSON come
  // back in the result instead, because import ends with status 2 on them and check with 1.
  return ParseScripts(ReadInputFile(path, kLargestJson, ZTR("Tool", "файл слишком большой для файла записей сценариев")), names);
}

// Goes by the name alone, as an output file need not exist yet: "out/046.Npc" is a file, "out" is
// a folder. A folder whose name ends in .npc would be taken for a file.
bool IsNpcName(const std::string& path) {
  const std::string ext = Upper(fs::path(path).extension().string());
  return ext == ".NPC";
}

struct ImportOptions {
  std::string file;
  std::vector<std::string> profiles;
  std::string out;
  std::string base;
  std::string layout;
  std::string names;
};

// Works in stages: parse, choose the profiles, check --out and --base, build each file in memory,
// and only then write. Keep new checks before the ReplaceFiles call, or a failure could leave some
// files written.
void RunImport(const ImportOptions& o) {
  const EngineNames names = LoadNames(o.names);
  ParsedScripts parsed = ReadJson(o.file, names);
  if (!parsed.ok()) FailAll(parsed.errors);

  // These pointers, and those in Output later, point into parsed.scripts, so that vector must not
  // change until the end of the function.
  std::vector<const ImportedScript*> chosen;
  for (const std::string& p : o.profiles) {
    const int profile = ProfileOption(p, names);
    const auto it = std::find_if(parsed.scripts.begin(), parsed.scripts.end(),
                                 [profile](const ImportedScript& s) { return s.profile == profile; });
    if (it == parsed.scripts.end()) Fail(l10n::Format(ZTR("Tool", "%1: профиля %2 в файле нет"), {o.file, p}));
    // A profile can be given twice, once by name and once by number. It is taken once, or the same
    // output path would be written twice and a single .npc output refused for having two profiles.
    if (std::find(chosen.begin(), chosen.end(), &*it) == chosen.end()) chosen.push_back(&*it);
  }
  // Without --profile all scripts of the JSON file are taken, in its order.
  if (o.profiles.empty())
    for (const ImportedScript& s : parsed.scripts) chosen.push_back(&s);
  if (chosen.empty()) Fail(l10n::Format(ZTR("Tool", "%1: в файле нет ни одного профиля"), {o.file}));

  const bool outFile = IsNpcName(o.out);
  if (outFile && chosen.size() != 1)
    Fail(l10n::Format(ZTR("Tool", "-o %1: в один файл пишется один профиль, а выбрано %2; укажите --profile или папку"),
                      {o.out, std::to_string(chosen.size())}));
  std::error_code ec;
  // The output folder has to exist already; it is not created, so a mistyped path is reported.
  if (!outFile && !fs::is_directory(o.out, ec)) Fail(l10n::Format(ZTR("Tool", "-o %1: папка не найдена"), {o.out}));
  // A base is either one file, which fits a single profile, or a folder in which each profile's
  // own NNN.npc is looked up. An empty --base is neither.
  const bool baseFile = !o.base.empty() && IsNpcName(o.base);
  if (baseFile && chosen.size() != 1)
    Fail(l10n::Format(ZTR("Tool", "--base %1: один файл-основа подходит только к одному профилю"), {o.base}));
  if (!o.base.empty() && !baseFile && !fs::is_directory(o.base, ec))
    Fail(l10n::Format(ZTR("Tool", "--base %1: папка не найдена"), {o.base}));

  // Everything is checked and built before the first file is written.
  struct Output {
    // The path and the encoded file are kept together until all are ready. hex is text and becomes
    // bytes only in the later pass over outputs.
    std::string path;
    std::string hex;
    const ImportedScript* script;
  };
  std::vector<Output> outputs;
  std::vector<Diagnostic> refusals;
  for (const ImportedScript* script : chosen) {
    const std::string name = NpcFileNameOf(script->profile);
    // Stays empty without --base, and ApplyScript then gets a null pointer in place of base
    // records.
    std::optional<npcfile::RecordStore> base;
    if (baseFile) {
      base = ReadNpc(o.base);
    } else if (!o.base.empty()) {
      const auto found = FindInFolder(o.base, name);
      if (!found)
        Fail(l10n::Format(ZTR("Tool", "--base %1: нет файла %2 для профиля %3"), {o.base, name, script->label}));
      base = ReadNpc(found->string());
    }
    // An explicit --layout wins, then the base file's own type, then Standard. With a base of type
    // ja and no --layout the result is ja again; with --layout ub the same base gives a ub file.
    npcfile::NpcLayout layout = npcfile::NpcLayout::Standard;
    if (!o.layout.empty()) layout = npcfile::LayoutOf(o.layout);
    else if (base) layout = npcfile::LayoutOf(base->fileType);
    // Refusals are gathered over all scripts so that the user sees them in one go. Building goes
    // on meanwhile, and the results are dropped when FailAll ends the command after the loop.
    for (Diagnostic& d : LayoutRefusals(*script, layout)) refusals.push_back(std::move(d));
    npcfile::RecordStore store;
    store.records = ApplyScript(*script, base ? &base->records : nullptr, layout);
    store.fileType = std::string(npcfile::FileTypeOf(layout));
    const std::string path = outFile ? o.out : (fs::path(o.out) / name).string();
    outputs.push_back({path, npcfile::EncodeNpcFile(store), script});
  }
  if (!refusals.empty()) FailAll(refusals);
  // Each target is asked for before any is written, so one read-only path stops the whole import.
  for (const Output& out : outputs)
    if (auto refusal = dialogue::ReadOnlyRefusal(out.path)) Fail(*refusal);
  // All files replace the old ones together: a failure leaves the folder as it was and names the file.
  std::vector<std::string> bytes(outputs.size());
  std::vector<platform::FileToWrite> files;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (const npcfile::FileOutcome converted = npcfile::HexTextToBytes(outputs[i].hex, bytes[i]); !converted.ok())
      Fail(converted.message + "\n" + outputs[i].path);
  }
  // Filled in a separate pass, after the last conversion, so that bytes no longer changes once its
  // elements are handed over.
  for (std::size_t i = 0; i < outputs.size(); ++i) files.push_back({outputs[i].path, bytes[i]});
  // files has the same order as outputs, so w.failed can be used to find the path in outputs.
  // Reordering or filtering one of them would name the wrong file.
  if (const platform::FilesWriteResult w = platform::ReplaceFiles(files); !w.ok()) {
    Fail(l10n::Format(ZTR("Tool", "%1\n%2: ни один файл не записан"),
                      {npcfile::FileErrorMessage(npcfile::ErrorKind::Save, w.write.errorCode, w.write.errorText),
                       outputs[w.failed].path}));
  }
  for (const Output& out : outputs)
    std::cout << out.script->label << " -> " << out.path << " (" << out.script->records.size() << ")\n";
}

// "1 профиль", "3 профиля", "44 профиля", "11 профилей": the Russian form for a count.
std::string Counted(std::size_t n, const char* one, const char* few, const char* many) {
  // The teens are tested first: 11 and 112 end in 11 to 14 and take the many form. Otherwise the
  // last digit decides: 21 takes one, 22 takes few, and 0 and 25 take many.
  const std::size_t last = n % 10, lastTwo = n % 100;
  const char* form = lastTwo >= 11 && lastTwo <= 14 ? many : last == 1 ? one : last >= 2 && last <= 4 ? few : many;
  return std::to_string(n) + " " + form;
}

// Status 1 means that the JSON was read and has faults; an input or names folder that cannot be
// read still gives 2. Nothing is written apart from the messages.
void RunCheck(const std::string& file, const std::string& layoutName, const std::string& namesFolder) {
  const EngineNames names = LoadNames(namesFolder);
  ParsedScripts parsed = ReadJson(file, names);
  const npcfile::NpcLayout layout = npcfile::LayoutOf(layoutName);
  std::size_t records = 0;
  for (const ImportedScript& s : parsed.scripts) {
    records += s.records.size();
    // Layout faults join the parser's errors in one list, and the scripts that were parsed are
    // tested even when there are errors already, so one run shows both kinds.
    for (Diagnostic& d : LayoutRefusals(s, layout)) parsed.errors.push_back(std::move(d));
  }
  // Must come after the loop, because ok() is asked here about the parser's errors and the layout
  // faults added to them.
  if (!parsed.ok()) FailAll(parsed.errors, 1);
  // Russian keeps its own three forms; another language takes its catalog's plural forms.
  const bool russian = l10n::IsRussian();
  const std::string profiles = russian ? Counted(parsed.scripts.size(), "профиль", "профиля", "профилей")
                                       : ZTR_N("Tool", "%n профилей", nullptr, parsed.scripts.size());
  const std::string counted = russian ? Counted(records, "запись", "записи", "записей")
                                      : ZTR_N("Tool", "%n записей", nullptr, records);
  std::cout << l10n::Format(ZTR("Tool", "%1: %2, %3, ошибок нет"), {file, profiles, counted}) << "\n";
}

void Setup(CLI::App& app) {
  auto* json = app.add_subcommand("json", "NPC script files and the engine's JSON form of script records");
  // Exactly one of export, import and check must follow `json`.
  json->require_subcommand(1);
  {
    auto* cmd = json->add_subcommand("export", "Write NPC script files as the engine's JSON form");
    // The option fields are bound by reference and filled after Setup returns, so they are shared
    // with the callback, which keeps them alive.
    auto o = std::make_shared<ExportOptions>();
    cmd->add_option("files", o->files, "The NPC script files (*.npc); profile from each name's number")->required();
    cmd->add_option("-o,--output", o->out, "The JSON file to write; standard output when not given");
    cmd->add_flag("--comments", o->comments, "Phrase text after quoteNum and fact names after the facts");
    cmd->add_option("--names", o->names, "A mod's folder with mercs-profile-info.json and item files");
    cmd->add_option("--profile", o->profile, "The profile of files whose name has no number");
    cmd->add_option("--edition", o->edition,
                    "Edition of the dialogue files for --comments: russian, unicode, polish; default: guessed");
    cmd->add_flag("--meanwhile", o->meanwhile,
                  "Write the meanwhile scenes' scripts (160-176, 180-196) as QUEEN or ELLIOT with meanwhileIndex; "
                  "without it they are refused, as the game loads them from their .npc files");
    cmd->callback([o] { RunExport(*o); });
  }
  {
    auto* cmd = json->add_subcommand("import", "Write NPC script files from the engine's JSON form");
    auto o = std::make_shared<ImportOptions>();
    cmd->add_option("file", o->file, "The JSON file")->required();
    cmd->add_option("--profile", o->profiles, "Only these profiles (names or numbers)");
    cmd->add_option("-o,--output", o->out, "A folder for NNN.npc files, or one FILE.npc")->required();
    cmd->add_option("--base", o->base, "A folder or FILE.npc whose records the listed ones replace");
    // No default value is set, because RunImport reads an empty layout as "take the base's, else
    // standard".
    cmd->add_option("--layout", o->layout, "ub (standard) or ja (Buka); default: the base's, else ub")
        ->check(CLI::IsMember({"ub", "ja"}));
    cmd->add_option("--names", o->names, "A mod's folder with mercs-profile-info.json and item files");
    cmd->callback([o] { RunImport(*o); });
  }
  {
    auto* cmd = json->add_subcommand("check", "Check a JSON file of script records and list every fault");
    auto file = std::make_shared<std::string>();
    // Here the layout does have a default: check has no base file to take one from.
    auto layout = std::make_shared<std::string>("ub");
    auto names = std::make_shared<std::string>();
    cmd->add_option("file", *file, "The JSON file")->required();
    cmd->add_option("--layout", *layout, "ub (standard, index 0-49) or ja (Buka, 0-48)")->check(CLI::IsMember({"ub", "ja"}));
    cmd->add_option("--names", *names, "A mod's folder with mercs-profile-info.json and item files");
    cmd->callback([file, layout, names] { RunCheck(*file, *layout, *names); });
  }
}

// Registers Setup during static initialization, so the json commands need no call elsewhere in
// this file.
const CommandRegistrar registrar{Setup};

}  // namespace json_commands
}  // namespace zelkor::tool
