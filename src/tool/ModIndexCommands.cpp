// zelkor-tool xref, check and graph: questions to the index of a whole mod folder, its checks,
// and the picture of its control hand-overs.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/TextEdition.h"
#include "l10n/Tr.h"
#include "modindex/ChainGraph.h"
#include "modindex/CheckTexts.h"
#include "modindex/Checks.h"
#include "modindex/FileNames.h"
#include "modindex/ModIndex.h"
#include "platform/FileReader.h"
#include "platform/FileWriter.h"
#include "platform/PathText.h"
#include "platform/Process.h"
#include "semantics/Description.h"
#include "tool/ListFolder.h"
#include "tool/ToolCommand.h"

namespace zelkor::tool {
namespace mod_index_commands {

using namespace zelkor::modindex;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Reports to stderr and leaves by throwing, so destructors still run. CLI::RuntimeError carries
// the exit code up to whoever parses the command line. The noreturn mark lets callers use an
// optional or a result straight after a failed test.
[[noreturn]] void Fail(const std::string& message, int exitCode = 2) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(exitCode);
}

std::string Dump(const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace); }

// The index of the folder, or exit 2 when the folder cannot be read. editionName is one of
// --edition's names; "auto" (or empty) reads each dialogue file in the edition it shows.
ModIndex IndexOrFail(const std::string& command, const std::string& dir, const semantics::CodeListFolder& lists,
                     const std::string& editionName, const std::string& over, ReadDepth depth = ReadDepth::Full) {
  // A failed build comes back as an index with a non-empty ReadError, so the test below must
  // precede any other use of the index.
  ModIndex index = ModIndex::Build(dir, lists, dialogue::EditionFromOptionName(editionName), OverOption(over), depth);
  if (!index.ReadError().empty()) Fail(command + ": " + index.ReadError(), 2);
  return index;
}

// These words are output format: the status value in JSON, the bracketed word in the text lines
// and the keys of the chains summary. Changing one changes all three. The return after the switch
// serves values outside the listed ones.
std::string_view ChainStatusName(ChainStatus status) {
  switch (status) {
    case ChainStatus::Linked: return "linked";
    case ChainStatus::MercenaryQuote: return "mercenary-quote";
    case ChainStatus::NoTargetFile: return "no-file";
    case ChainStatus::BeyondLastRecord: return "beyond-last-record";
    case ChainStatus::EmptyRecord: return "empty-record";
  }
  return "";
}

// ref.file is a position in NpcFiles(), so the reference must come from this same index.
Json RefJson(const ModIndex& index, RecordRef ref) {
  return Json{{"file", index.NpcFiles()[ref.file].name}, {"record", ref.record}};
}

// Keys are added in reading order and ordered_json keeps it. The status, targets and quote keys
// depend on ChainFrom finding a link that starts at o.at, whatever the role; the text form prints
// them for PassesTo alone.
Json OccurrenceJson(const ModIndex& index, const Occurrence& o) {
  Json j{{"file", index.NpcFiles()[o.at.file].name}, {"record", o.at.record}, {"field", std::string(o.field)},
         {"role", std::string(RoleName(o.role))}, {"description", o.description}};
  if (o.subject == Subject::Chain) {
    if (o.role == Role::PassedFrom && o.other) j["to"] = RefJson(index, *o.other);
    if (const ChainLink* link = index.ChainFrom(o.at)) {
      j["status"] = std::string(ChainStatusName(link->status));
      if (link->status == ChainStatus::MercenaryQuote) {
        // For a mercenary quote, targetRecord is a quote number that indexes the phrases directly,
        // with no shift by one. The files come from MercenaryFilesWithQuote, which must return
        // just those whose phrases reach that number, as the index is not checked here.
        j["quote"] = link->targetRecord;
        // What each mercenary at hand says as that quote.
        Json said = Json::array();
        for (const DialogueFileEntry* f : index.MercenaryFilesWithQuote(link->targetRecord))
          said.push_back(Json{{"file", f->name}, {"text", f->phrases[static_cast<std::size_t>(link->targetRecord)]}});
        // A missing quoteTexts key means the index has no mercenary files at all. An empty array
        // means there are such files but none has this quote.
        if (!index.MercenaryFiles().empty()) j["quoteTexts"] = std::move(said);
      }
      Json targets = Json::array();
      for (const RecordRef& t : link->targets) targets.push_back(RefJson(index, t));
      j["targets"] = std::move(targets);
    }
  }
  // Phrases missing from the dialogue file are listed too, with inFile false, so a reader can tell
  // a missing phrase from an empty one.
  if (o.subject == Subject::Phrase) {
    Json phrases = Json::array();
    for (const SpokenPhrase& p : index.PhrasesSaid(o.at)) {
      phrases.push_back(Json{{"number", p.number}, {"inFile", p.inFile}, {"text", p.text}});
    }
    j["phrases"] = std::move(phrases);
  }
  return j;
}

// Appends one line for the occurrence, then one indented line per phrase when its subject is
// Phrase. Nothing is printed here; the caller writes the collected text.
void PrintOccurrence(std::string& out, const ModIndex& index, const Occurrence& o) {
  out += index.RecordName(o.at) + "  " + std::string(o.field) + "  " + std::string(RoleName(o.role)) + "  " +
         o.description;
  if (o.subject == Subject::Chain) {
    if (o.role == Role::PassedFrom && o.other) out += "  -> " + index.RecordName(*o.other);
    // The role test keeps a PassedFrom line to the single record added above, without the status
    // and targets of a link that starts at o.at.
    if (const ChainLink* link = index.ChainFrom(o.at); link != nullptr && o.role == Role::PassesTo) {
      out += "  [" + std::string(ChainStatusName(link->status)) + "]";
      for (const RecordRef& t : link->targets) out += " -> " + index.RecordName(t);
      // Byte 19 of a hand-over to the closest mercenary is his quote, not a record.
      if (link->status == ChainStatus::MercenaryQuote) {
        out += " -> " + texts::Fill(texts::kGraphMercenary, {std::to_string(link->targetRecord)});
        // With the mercenaries' files at hand: the first one's words, and how many more say it.
        const auto said = index.MercenaryFilesWithQuote(link->targetRecord);
        // front() and size() - 1 below need a non-empty list. With three files sharing the quote,
        // the first one's words are shown and the number of further files is 2.
        if (!said.empty()) {
          out += l10n::Format(ZTR("Tool", ": %1 «%2»"), {said.front()->name, said.front()->phrases[static_cast<std::size_t>(link->targetRecord)]});
          if (said.size() > 1) out += l10n::Format(ZTR("Tool", " (и ещё файлов наёмников: %1)"), {std::to_string(said.size() - 1)});
        }
      }
    }
  }
  out += "\n";
  if (o.subject == Subject::Phrase) {
    for (const SpokenPhrase& p : index.PhrasesSaid(o.at)) {
      out += "    №_" + std::to_string(p.number) + ": " + (p.inFile ? "\"" + p.text + "\"" : ZTR("Tool", "(нет в файле)")) + "\n";
    }
  }
}

struct XrefOptions {
  std::string dir;
  std::string over;
  // Optional rather than a marker number, because 0 is a valid fact and quest code: --fact 0 is a
  // question, while no --fact is none.
  std::optional<int> fact, quest, item;
  std::string npc;
  // 0 stands for all records of the script. The option's range starts at 1, so a user cannot type
  // it.
  int record = 0;
  bool json = false;
  std::string lists;
  std::string edition = "auto";
};

// One to three ASCII digits are taken as a profile number, anything else as a file name: "57" and
// "057" both ask for profile 57, "1234" is looked up by name. The length limit also keeps
// std::stoi from overflowing. No match gives an empty optional.
std::optional<std::size_t> NpcFileFor(const ModIndex& index, const std::string& npc) {
  const bool digits = !npc.empty() && npc.size() <= 3 && std::all_of(npc.begin(), npc.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (digits) return index.NpcFileOfProfile(std::stoi(npc));
  return index.NpcFileByName(npc);
}

// The occurrences of one script's records (or of one record): what they name, and every
// hand-over out of and into them.
std::vector<Occurrence> NpcOccurrences(const ModIndex& index, std::size_t file, int record) {
  std::vector<Occurrence> found;
  // Records count from 1 and both ends are included: record 7 gives the range 7 to 7, record 0 on
  // a script of 50 gives 1 to 50. A script without records gives an empty loop.
  const int first = record != 0 ? record : 1;
  const int last = record != 0 ? record : index.NpcFiles()[file].RecordCount();
  for (int r = first; r <= last; ++r) {
    const RecordRef ref{file, r};
    // Chain occurrences are skipped here because ChainOccurrences below supplies them for the same
    // record, and both would list a hand-over twice.
    for (const Occurrence* o : index.At(ref))
      if (o->subject != Subject::Chain) found.push_back(*o);
    for (Occurrence& o : index.ChainOccurrences(ref)) found.push_back(std::move(o));
  }
  return found;
}

// The roles counted in the summary of each kind, with the field that names its codes.
struct KindSummary {
  Subject subject;
  // Serves as the JSON key and as the heading in the text summary.
  const char* key;
  int field;
  // Roles outside this list are not counted in the summary, and the order here is the order of the
  // columns.
  std::vector<Role> roles;
};

const std::vector<KindSummary>& Summaries() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. The order of the entries is the order of the sections printed.
  static const std::vector<KindSummary> kinds = {
      {Subject::Fact, "facts", 4, {Role::Sets, Role::RequiresTrue, Role::RequiresFalse}},
      {Subject::Quest, "quests", 15, {Role::Requires, Role::Gives, Role::Closes}},
      {Subject::Item, "items", 2, {Role::Holds, Role::HandsOver}},
  };
  return kinds;
}

// Builds the JSON and the text side by side in one pass and prints one of them at the end, so a
// new figure has to be added to both.
void PrintSummary(const ModIndex& index, const semantics::CodeListFolder& lists, bool json) {
  Json j;
  j["npcFiles"] = index.NpcFiles().size();
  j["dialogueFiles"] = index.DialogueFiles().size();
  std::string text = "files: " + std::to_string(index.NpcFiles().size()) + " NPC, " +
                     std::to_string(index.DialogueFiles().size()) + " dialogue\n";
  for (const KindSummary& kind : Summaries()) {
    Json list = Json::array();
    text += std::string(kind.key) + ":\n";
    for (int code : index.Codes(kind.subject)) {
      const std::string name = semantics::FieldValueName(kind.field, code, lists);
      Json entry{{"code", code}, {"name", name}};
      text += "  №_" + std::to_string(code) + " <" + name + ">";
      // Fetched once per code and then counted once per role. A role that never occurs is still
      // shown with 0, so entries of a kind have the same columns.
      const auto occurrences = index.Of(kind.subject, code);
      for (Role role : kind.roles) {
        const auto n = std::count_if(occurrences.begin(), occurrences.end(),
                                     [role](const Occurrence* o) { return o->role == role; });
        entry[std::string(RoleName(role))] = n;
        text += "  " + std::string(RoleName(role)) + " " + std::to_string(n);
      }
      text += "\n";
      list.push_back(std::move(entry));
    }
    j[kind.key] = std::move(list);
  }
  // total goes in first and the statuses follow in the order of the list below. A status left out
  // of that list would count in total but have no figure of its own.
  Json chains{{"total", index.Chains().size()}};
  for (ChainStatus s : {ChainStatus::Linked, ChainStatus::MercenaryQuote, ChainStatus::NoTargetFile,
                        ChainStatus::BeyondLastRecord, ChainStatus::EmptyRecord}) {
    chains[std::string(ChainStatusName(s))] =
        std::count_if(index.Chains().begin(), index.Chains().end(), [s](const ChainLink& l) { return l.status == s; });
  }
  text += "chains: " + std::to_string(index.Chains().size());
  // The text takes its figures back from the JSON object, so both forms agree. This has to come
  // before chains is moved into j; total is skipped because the line already starts with it.
  for (const auto& [key, value] : chains.items()) {
    if (key != "total") text += "  " + key + " " + value.dump();
  }
  std::size_t speaking = 0;
  // The comparison adds 0 or 1, so this counts the occurrences whose subject is Phrase.
  for (const Occurrence& o : index.Occurrences()) speaking += o.subject == Subject::Phrase;
  text += "\nphrases: " + std::to_string(speaking) + " records speak\n";
  j["chains"] = std::move(chains);
  j["phrases"] = Json{{"records", speaking}};
  std::cout << (json ? Dump(j) + "\n" : text);
}

// Picks the question, gathers copies of the matching occurrences in found and prints them. Without
// a question it prints the summary. A question that matches nothing is no failure: the list is
// empty and the command ends normally.
void RunXref(const XrefOptions& o) {
  const semantics::CodeListFolder lists(ListFolderOr(o.lists), semantics::ListPresence::Snapshot);
  const ModIndex index = IndexOrFail("xref", o.dir, lists, o.edition, o.over);
  std::vector<Occurrence> found;
  if (o.fact || o.quest || o.item) {
    // Setup makes these options exclude one another, so at most one is set and the order of the
    // tests does not matter.
    const Subject subject = o.fact ? Subject::Fact : o.quest ? Subject::Quest : Subject::Item;
    for (const Occurrence* x : index.Of(subject, o.fact ? *o.fact : o.quest ? *o.quest : *o.item)) found.push_back(*x);
  } else if (!o.npc.empty()) {
    const auto file = NpcFileFor(index, o.npc);
    if (!file) Fail(l10n::Format(ZTR("Tool", "xref: в папке %1 нет файла сценария НПЦ \"%2\""), {o.dir, o.npc}));
    // Checked before NpcOccurrences, which forms record references from the number without
    // comparing it to the script's length. Record 0, meaning all, passes.
    if (o.record > index.NpcFiles()[*file].RecordCount()) {
      Fail("xref: " + index.NpcFiles()[*file].name + " has no record " + std::to_string(o.record));
    }
    found = NpcOccurrences(index, *file, o.record);
  } else {
    PrintSummary(index, lists, o.json);
    return;
  }
  if (o.json) {
    Json list = Json::array();
    for (const Occurrence& x : found) list.push_back(OccurrenceJson(index, x));
    std::cout << Dump(Json{{"occurrences", std::move(list)}}) << "\n";
    return;
  }
  std::string out;
  for (const Occurrence& x : found) PrintOccurrence(out, index, x);
  std::cout << out << std::flush;
}

void RunCheck(const std::string& dir, bool json, const std::string& listsOption, const std::string& edition,
              const std::string& over) {
  const semantics::CodeListFolder lists(ListFolderOr(listsOption), semantics::ListPresence::Snapshot);
  // Reads at the Checks depth where the other two commands use Full: this index goes to CheckIndex
  // alone. Code added here that asks it for more must first make sure this depth provides it.
  const ModIndex index = IndexOrFail("check", dir, lists, edition, over, ReadDepth::Checks);
  const std::vector<Finding> findings = CheckIndex(index, lists);
  if (json) {
    Json list = Json::array();
    for (const Finding& f : findings) {
      list.push_back(Json{{"file", f.file}, {"record", f.record}, {"field", std::string(f.field)},
                          {"severity", std::string(SeverityName(f.severity))}, {"check", std::string(f.check)},
                          {"message", f.message}});
    }
    std::cout << Dump(Json{{"findings", std::move(list)}}) << "\n";
  } else {
    // Written a piece at a time: the findings of a large mod run to megabytes.
    constexpr std::size_t kPiece = 64 << 10;
    std::string out;
    // The size is tested before a finding is added, so the text can pass kPiece by one finding.
    // The spare 1024 bytes take a usual line without a new allocation, and a longer one just makes
    // the string grow. clear() keeps the capacity in practice.
    out.reserve(kPiece + 1024);
    for (const Finding& f : findings) {
      if (out.size() >= kPiece) {
        std::cout << out;
        out.clear();
      }
      out += f.file;
      // Record 0 marks a finding about the file as a whole, printed as "file: severity: message".
      // Otherwise the place is added, as in "file:12:field: severity: message". The JSON form
      // writes the 0 as it is.
      if (f.record != 0) {
        out += ':';
        out += std::to_string(f.record);
        out += ':';
        out += f.field;
      }
      out += ": ";
      out += SeverityText(f.severity);
      out += ": ";
      out += f.message;
      out += '\n';
    }
    std::cout << out << std::flush;
  }
  // Comes after the output, so the findings are written before the exception ends the command with
  // status 1.
  if (HasProblems(findings)) throw CLI::RuntimeError(1);
}

// A picture of every chain of a large mod stays far below this.
constexpr std::size_t kLargestPicture = 512u << 20;

// Compares the ending in lower case, so "Map.SVG" counts. A path of just ".svg" does not, as
// something must stand before the ending.
bool EndsWithSvg(const std::string& path) {
  return path.size() > 4 && LowerName(path.substr(path.size() - 4)) == ".svg";
}

void RunGraph(const std::string& dir, const std::string& npc, const std::string& output, const std::string& listsOption,
              const std::string& edition, const std::string& over) {
  const semantics::CodeListFolder lists(ListFolderOr(listsOption), semantics::ListPresence::Snapshot);
  const ModIndex index = IndexOrFail("graph", dir, lists, edition, over);
  // Left empty, it asks BuildChainGraph for the whole mod instead of one script's chains.
  std::optional<std::size_t> file;
  if (!npc.empty()) {
    file = NpcFileFor(index, npc);
    if (!file) Fail(l10n::Format(ZTR("Tool", "graph: в папке %1 нет файла сценария НПЦ \"%2\""), {dir, npc}));
  }
  const std::string dot = ChainGraphDot(BuildChainGraph(index, file), index);
  // Any other ending, or none, gets the graph text itself, and Graphviz is not run.
  if (!EndsWithSvg(output)) {
    if (const auto w = platform::ReplaceFile(output, dot); !w.ok()) Fail("graph: " + output + ": " + w.errorText);
    return;
  }
  // dot draws into a temporary file of ours beside the target, which then replaces the target
  // the safe way: a failed or cut-short drawing never touches an existing picture, and dot never
  // opens the target itself (a pipe named *.svg would hold it forever).
  std::error_code ec;
  // The clock count makes a name clash between two runs unlikely. It goes in decimal into the
  // graph's file name and in hex into the drawing's.
  const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  const fs::path temp = fs::temp_directory_path(ec) / ("zelkor-graph-" + std::to_string(stamp) + ".dot");
  const std::string tempPath = platform::FromFsPath(temp);
  if (const auto w = platform::ReplaceFile(tempPath, dot); !w.ok()) Fail("graph: " + tempPath + ": " + w.errorText);
  const fs::path target = platform::ToFsPath(output);
  char tag[16];
  // The mask keeps 48 bits, which is at most 12 hex digits. With the closing zero that makes 13
  // characters, within the 16 of tag.
  std::snprintf(tag, sizeof tag, "%012llx", stamp & 0xFFFFFFFFFFFFull);
  const fs::path drawn =
      target.parent_path() / platform::ToFsPath(platform::TempFileName(platform::FromFsPath(target.filename()), tag));
  const platform::ProcessResult run = platform::RunProgram("dot", {"-Tsvg", "-o", platform::FromFsPath(drawn), tempPath});
  // Both temporary files are removed before the results are judged, because each Fail below throws
  // and would skip a later removal. The error_code form does not throw when a file is not there,
  // as when dot drew nothing.
  fs::remove(temp, ec);
  platform::WholeFile picture;
  if (run.ok()) picture = platform::ReadWholeFile(platform::FromFsPath(drawn), kLargestPicture);
  fs::remove(drawn, ec);
  // Asked first, so that a missing dot gets the advice to install it rather than a message about
  // an exit code.
  if (!run.started) {
    Fail(ZTR("Tool", "graph: Graphviz не установлен (нет программы \"dot\"), рисунок SVG не нарисован; установите "
                     "пакет Debian graphviz или запишите граф ключом -o ФАЙЛ.dot"));
  }
  if (run.exitCode != 0) Fail(l10n::Format(ZTR("Tool", "graph: dot завершился с кодом %1; %2 оставлен как был"),
                                           {std::to_string(run.exitCode), output}));
  // Reached when dot ended with code 0 but its drawing could not be read whole within
  // kLargestPicture. The path named is that of the temporary drawing, already removed.
  if (!picture.ok()) Fail(l10n::Format(ZTR("Tool", "graph: %1: рисунок, нарисованный dot, не прочитан"), {platform::FromFsPath(drawn)}));
  if (const auto w = platform::ReplaceFile(output, picture.bytes); !w.ok()) Fail("graph: " + output + ": " + w.errorText);
}

constexpr const char* kEditionHelp =
    "Text edition of the dialogue files: auto (each file as its bytes show, else as most files of the folder "
    "show), russian (Windows-1251), unicode, polish";

// Binds the option to the caller's string, which must outlive parsing and already hold "auto",
// since capture_default_str takes the default shown in the help from it now. check() accepts or
// refuses without rewriting, so "Russian" is passed on as typed.
CLI::Option* AddEdition(CLI::App* cmd, std::string& edition) {
  return cmd->add_option("--edition", edition, kEditionHelp)
      ->check(CLI::IsMember({"auto", "russian", "unicode", "polish"}, CLI::ignore_case))
      ->capture_default_str();
}

// Parsing happens after Setup has returned, while CLI11 keeps references to the option variables.
// They therefore live in shared_ptrs, and the copies captured by each callback keep them alive. A
// plain local bound here would dangle.
void Setup(CLI::App& app) {
  {
    auto* cmd = app.add_subcommand(
        "xref", "What a mod folder's records say about one fact, quest, item or NPC/record; without a question, "
                "a summary per kind");
    auto o = std::make_shared<XrefOptions>();
    cmd->add_option("dir", o->dir, "The mod folder (the game's Data/NPCData) or an archive (Data/NPCData.slf)")->required();
    cmd->add_option("--over", o->over, kOverHelp);
    auto* fact = cmd->add_option("--fact", o->fact, "Who sets, needs TRUE or needs FALSE fact N")->check(CLI::Range(0, 65534));
    auto* quest = cmd->add_option("--quest", o->quest, "Who needs, gives or closes quest N")->check(CLI::Range(0, 254));
    auto* item = cmd->add_option("--item", o->item, "Who must hold or hands over item N")->check(CLI::Range(1, 350));
    auto* npc = cmd->add_option("--npc", o->npc, "Profile number or file name of an NPC script: its records' links");
    auto* record = cmd->add_option("--record", o->record, "Only record R (1 to 50) of --npc")->check(CLI::Range(1, 50));
    // Without --npc a record number has no script to belong to. The need runs one way: --npc alone
    // is allowed.
    record->needs(npc);
    // CLI11 records an exclusion on both options, so each pair is named once over these three
    // lines.
    fact->excludes(quest, item, npc);
    quest->excludes(item, npc);
    item->excludes(npc);
    cmd->add_flag("--json", o->json, "Print {\"occurrences\": [{file, record, field, role, description}, ...]}");
    cmd->add_option("--lists", o->lists, kListsHelp);
    AddEdition(cmd, o->edition);
    cmd->callback([o] { RunXref(*o); });
  }
  {
    auto* cmd = app.add_subcommand(
        "check", "Every problem of a mod folder, sorted by file and record; exit 1 when an error or warning was "
                 "found, 2 when the folder could not be read");
    auto dir = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    auto lists = std::make_shared<std::string>();
    auto edition = std::make_shared<std::string>("auto");
    auto over = std::make_shared<std::string>();
    cmd->add_option("dir", *dir, "The mod folder or an archive")->required();
    cmd->add_option("--over", *over, kOverHelp);
    cmd->add_flag("--json", *json, "Print {\"findings\": [{file, record, field, severity, check, message}, ...]}");
    cmd->add_option("--lists", *lists, kListsHelp);
    AddEdition(cmd, *edition);
    // The pointers are followed when the callback runs, after parsing, so RunCheck gets the values
    // given by the user and not the defaults set above.
    cmd->callback([dir, json, lists, edition, over] { RunCheck(*dir, *json, *lists, *edition, *over); });
  }
  {
    auto* cmd = app.add_subcommand("graph", "The control hand-overs of a mod folder as a Graphviz graph");
    auto dir = std::make_shared<std::string>();
    auto npc = std::make_shared<std::string>();
    auto output = std::make_shared<std::string>();
    auto lists = std::make_shared<std::string>();
    auto edition = std::make_shared<std::string>("auto");
    auto over = std::make_shared<std::string>();
    cmd->add_option("dir", *dir, "The mod folder or an archive")->required();
    cmd->add_option("--over", *over, kOverHelp);
    cmd->add_option("--npc", *npc, "Only the chains of this NPC (profile number or file name)");
    // Required, as the graph is not written to standard output. The ending alone decides between
    // the two forms.
    cmd->add_option("-o", *output, "FILE.dot for the graph, FILE.svg for the picture drawn by Graphviz")->required();
    cmd->add_option("--lists", *lists, kListsHelp);
    AddEdition(cmd, *edition);
    cmd->callback([dir, npc, output, lists, edition, over] { RunGraph(*dir, *npc, *output, *lists, *edition, *over); });
  }
}

// Constructed during static initialisation with Setup in hand, so no code here calls Setup by
// name. If this object file sits in a static library, a linker may leave it out, and the three
// commands with it, unless something refers to it.
const CommandRegistrar registrar{Setup};

}  // namespace mod_index_commands
}  // namespace zelkor::tool
