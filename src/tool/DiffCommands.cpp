// zelkor-tool diff and merge: two files or folders compared field by field and phrase by
// phrase, and the three-way merge of files or whole mod folders.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "archive/EntryPath.h"
#include "l10n/Tr.h"
#include "moddiff/PathDiff.h"
#include "moddiff/PathMerge.h"
#include "tool/ListFolder.h"
#include "tool/ToolCommand.h"

namespace zelkor::tool {
namespace diff_commands {

using namespace zelkor::moddiff;
using Json = nlohmann::ordered_json;

std::string Dump(const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace); }

Json PathOrNull(const std::string& path) { return path.empty() ? Json(nullptr) : Json(path); }

// The tree is built from the inside out: fields go into a record, records and phrases into a file,
// files into the report. ordered_json prints keys in the order they were added, so moving a line
// here changes the output.
Json DiffJson(const DiffReport& report) {
  Json files = Json::array();
  for (const FileDiff& f : report.files) {
    Json j{{"a", PathOrNull(f.a)},
           {"b", PathOrNull(f.b)},
           {"only", f.only == Only::A ? Json("a") : f.only == Only::B ? Json("b") : Json(nullptr)},
           {"kind", f.isNpc ? "npc" : "dialogue"}};
    // "error" and "layout" are left out when there is nothing to tell, not written as null as "a",
    // "b" and "only" are. A reader of the JSON has to test whether they exist.
    if (!f.error.empty()) j["error"] = f.error;
    if (!f.layoutA.empty()) j["layout"] = Json{{"a", f.layoutA}, {"b", f.layoutB}};
    Json records = Json::array();
    for (const RecordDiff& r : f.records) {
      Json fields = Json::array();
      for (const FieldDiff& d : r.fields) {
        fields.push_back(Json{{"field", std::string(d.field->name)}, {"a", d.a}, {"b", d.b}, {"aText", d.aText},
                              {"bText", d.bText}});
      }
      Json rec{{"record", r.record}, {"fields", std::move(fields)}};
      // The absence flags are written only when true, so a missing key means the record exists on
      // that side.
      if (r.aAbsent) rec["aAbsent"] = true;
      if (r.bAbsent) rec["bAbsent"] = true;
      records.push_back(std::move(rec));
    }
    Json phrases = Json::array();
    for (const PhraseDiff& p : f.phrases) phrases.push_back(Json{{"index", p.index}, {"a", p.a}, {"b", p.b}});
    j["records"] = std::move(records);
    j["phrases"] = std::move(phrases);
    files.push_back(std::move(j));
  }
  return Json{{"files", std::move(files)}, {"compared", report.compared}};
}

// The edition named on the command line; nothing for "auto" (each file as its bytes show).
std::optional<dialogue::TextEdition> EditionOption(const std::string& name) {
  return name == "auto" ? std::nullopt : dialogue::EditionFromOptionName(name);
}

constexpr const char* kEditionHelp =
    "Edition of the dialogue text: auto (as each file's bytes show, else as most files of its folder), russian, "
    "unicode, polish";

constexpr const char* kOverOfSidesHelp =
    "The game's archive (Data/NPCData.slf) that every folder given overrides, as the game reads it; by default "
    "NPCData.slf or Data/NPCData.slf beside an NPCData folder";

struct DiffOptions {
  std::string a, b, lists, edition = "auto", over;
  bool json = false;
};

// The exit status is the result for scripts: returning normally means equal, 1 means different and
// 2 means an error. Non-zero statuses leave as CLI::RuntimeError, which nothing here catches.
void RunDiff(const DiffOptions& o) {
  const semantics::CodeListFolder lists(ListFolderOr(o.lists), semantics::ListPresence::Snapshot);
  const DiffReport report = DiffPaths(o.a, o.b, lists, EditionOption(o.edition), OverOption(o.over));
  // An error of the whole comparison ends the command before anything reaches standard output, so
  // with --json no partial document is printed.
  if (!report.error.empty()) {
    std::cerr << "diff: " << report.error << "\n";
    throw CLI::RuntimeError(2);
  }
  // Dump ends without a newline, so one is added for JSON, while DiffText is printed as it is. The
  // flush puts the report out before any error lines on the other stream.
  std::cout << (o.json ? Dump(DiffJson(report)) + "\n" : DiffText(report)) << std::flush;
  // Errors of single files are told after the report, which still shows the rest. They are tested
  // before Differs(), so a run with both errors and differences ends with 2, not 1.
  if (report.HasErrors()) {
    // The text is split so that each line gets its own "diff: " prefix. getline drops the newline,
    // and a final one adds no empty line.
    std::istringstream errors(DiffErrorText(report));
    for (std::string line; std::getline(errors, line);) std::cerr << "diff: " << line << "\n";
    throw CLI::RuntimeError(2);
  }
  if (report.Differs()) throw CLI::RuntimeError(1);
}

struct MergeOptions {
  std::string base, ours, theirs, output, prefer, lists, edition = "auto", over;
};

void RunMerge(const MergeOptions& o) {
  const semantics::CodeListFolder lists(ListFolderOr(o.lists), semantics::ListPresence::Snapshot);
  // The archive is the game's own: merged files go to loose files, never into it.
  if (archive::IsArchiveName(o.output)) {
    std::cerr << "merge: -o " << o.output << " names an archive; archives are read, never written: give a folder or a file\n";
    throw CLI::RuntimeError(2);
  }
  // The option's check lets only "ours" and "theirs" through, so None here means that --prefer was
  // not given.
  const Prefer prefer = o.prefer == "ours" ? Prefer::Ours : o.prefer == "theirs" ? Prefer::Theirs : Prefer::None;
  const MergeReport report = MergePaths(o.base, o.ours, o.theirs, o.output, prefer, lists, EditionOption(o.edition),
                                          OverOption(o.over));
  const std::string text = MergeText(report);
  // The same text serves both outcomes: with errors it goes to standard error and the status is 2,
  // otherwise to standard output.
  if (report.HasErrors()) {
    std::cerr << "merge: " << text;
    throw CLI::RuntimeError(2);
  }
  std::cout << text << std::flush;
  // The merge text is already printed by now, so the user sees it before the hint about --prefer.
  // Status 1 keeps open conflicts apart from errors, which give 2.
  if (report.Unresolved()) {
    std::cerr << ZTR("Tool", "merge: остались конфликты, ничего не записано; разрешите их ключом --prefer ours|theirs")
              << "\n";
    throw CLI::RuntimeError(1);
  }
}

void Setup(CLI::App& app) {
  {
    auto* cmd = app.add_subcommand(
        "diff", "Compare two NPC script or dialogue files, or two mod folders, field by field; exit 0 when equal, "
                "1 when different, 2 on error");
    // CLI11 keeps references to these fields and fills them while parsing, after Setup has
    // returned. The options therefore live on the heap, and the callback's copy of the pointer
    // keeps them alive.
    auto o = std::make_shared<DiffOptions>();
    cmd->add_option("a", o->a, "First file, folder or archive (ARCHIVE.slf:ENTRY for one of its files)")->required();
    cmd->add_option("b", o->b, "Second file, folder or archive")->required();
    cmd->add_option("--over", o->over, kOverOfSidesHelp);
    cmd->add_flag("--json", o->json,
                  "Print {\"files\": [{a, b, only, records: [{record, fields: [{field, a, b, aText, bText}]}], "
                  "phrases: [{index, a, b}]}]}");
    cmd->add_option("--edition", o->edition, kEditionHelp)
        ->check(CLI::IsMember({"auto", "russian", "unicode", "polish"}, CLI::ignore_case));
    cmd->add_option("--lists", o->lists, kListsHelp);
    cmd->callback([o] { RunDiff(*o); });
  }
  {
    auto* cmd = app.add_subcommand(
        "merge", "Three-way merge of NPC script and dialogue files or mod folders; with conflicts and no --prefer "
                 "nothing is written and the exit status is 1");
    auto o = std::make_shared<MergeOptions>();
    cmd->add_option("base", o->base, "The common original (file, folder or archive)")->required();
    cmd->add_option("--over", o->over, kOverOfSidesHelp);
    // Positional arguments are filled in the order they are added: base, ours, theirs. The named
    // --over between them does not take a position, but swapping the positional ones would change
    // the meaning of existing command lines.
    cmd->add_option("ours", o->ours, "Our changed version")->required();
    cmd->add_option("theirs", o->theirs, "Their changed version")->required();
    cmd->add_option("-o", o->output, "Output file or folder")->required();
    cmd->add_option("--prefer", o->prefer, "Resolve conflicts with this side")->check(CLI::IsMember({"ours", "theirs"}));
    cmd->add_option("--edition", o->edition, kEditionHelp)
        ->check(CLI::IsMember({"auto", "russian", "unicode", "polish"}, CLI::ignore_case));
    cmd->add_option("--lists", o->lists, kListsHelp);
    cmd->callback([o] { RunMerge(*o); });
  }
}

// Constructed during static initialization, this passes Setup on without any call in this file.
const CommandRegistrar registrar{Setup};

}  // namespace diff_commands
}  // namespace zelkor::tool
