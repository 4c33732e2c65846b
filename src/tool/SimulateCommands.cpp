// zelkor-tool simulate: a dry run of one conversation over a mod folder, or why one record
// does not fire.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "l10n/Tr.h"
#include "modindex/ModIndex.h"
#include "semantics/CodeListFile.h"
#include "simulate/GameCode.h"
#include "simulate/Simulator.h"
#include "tool/ListFolder.h"
#include "tool/InputFile.h"
#include "tool/ToolCommand.h"

namespace zelkor::tool {
namespace simulate_commands {

using namespace zelkor::simulate;
using Json = nlohmann::ordered_json;

// A state file saved by the dry run window is a few kilobytes; anything this large is no state file.
constexpr std::size_t kLargestStateFile = 4u << 20;

// Ends the command with the given exit code after printing the reason. ParseInt, StateFrom and
// RunSimulate rely on it not returning: the code after each call assumes the check has passed.
[[noreturn]] void Fail(const std::string& message, int exitCode = 2) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(exitCode);
}

// The raw command line. An unset optional means the option was not given, which keeps an explicit
// 0 (--day 0, --grid 0) apart from silence, so StateFrom overrides just what was named. For the
// strings, empty plays that part. Facts, quests, said and recruited stay text here and are checked
// when they are applied.
struct SimulateOptions {
  std::string dir, npc, lists, stateFile, over;
  std::optional<std::string> approach;  // none: the state file's, else friendly
  std::vector<std::string> facts, quests;
  std::optional<int> record, day, desire, item, grid, why, amount, condition, meanwhile;
  std::vector<int> carries;
  std::string said, recruited;
  bool json = false;
};

// The map is built on the first call and the same object is returned afterwards. StateFrom depends
// on that: it compares an iterator from one call with end() from another.
const std::map<std::string, int>& ApproachNames() {
  static const std::map<std::string, int> names = {
      {"friendly", approach::kFriendly}, {"direct", approach::kDirect},   {"threaten", approach::kThreaten},
      {"recruit", approach::kRecruit},   {"give", approach::kGivingItem}, {"trigger", approach::kTrigger},
      {"repeat", approach::kRepeat},     {"initial", approach::kInitialQuote}};
  return names;
}

// Accepts a whole text that is a number from low to high, both included, and fails otherwise.
// std::stoi stops quietly at the first foreign character, so the count of characters used is
// compared with the length: "12x" uses 2 of 3 and is refused.
int ParseInt(const std::string& text, int low, int high, const std::string& what) {
  std::size_t used = 0;
  int n = 0;
  try {
    n = std::stoi(text, &used);
  } catch (const std::exception&) {
    // No digits at all and a number too large for int both arrive here as exceptions; a count of 0
    // sends them to the same message as a number out of range.
    used = 0;
  }
  if (used == 0 || used != text.size() || n < low || n > high) {
    Fail(l10n::Format(ZTR("Tool", "simulate: %1 \"%2\": ожидается число от %3 до %4"),
                      {what, text, std::to_string(low), std::to_string(high)}));
  }
  return n;
}

// Cuts at the first '=', so "12=1" gives "12" and "1", and a further '=' stays in the value.
// Either half may come back empty; the callers' checks of number and value refuse that.
std::pair<std::string, std::string> Split(const std::string& assignment, const std::string& what) {
  const auto eq = assignment.find('=');
  if (eq == std::string::npos)
    Fail(l10n::Format(ZTR("Tool", "simulate: %1 \"%2\": ожидается вид N=ЗНАЧЕНИЕ"), {what, assignment}));
  return {assignment.substr(0, eq), assignment.substr(eq + 1)};
}

// One to three digits count as a profile number, so "007" gives 7, while "12a" and "1234" give
// none and are taken as file names. The length limit also keeps std::stoi from overflowing.
std::optional<int> ProfileNumber(const std::string& npc) {
  const bool digits = !npc.empty() && npc.size() <= 3 && std::all_of(npc.begin(), npc.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  return digits ? std::optional<int>(std::stoi(npc)) : std::nullopt;
}

// A text that reads as a profile number is looked up by profile alone; there is no second try by
// file name when that finds nothing.
std::optional<std::size_t> NpcFileFor(const modindex::ModIndex& index, const std::string& npc) {
  if (const auto profile = ProfileNumber(npc)) return index.NpcFileOfProfile(*profile);
  return index.NpcFileByName(npc);
}

// Builds the starting state in layers: the defaults, then the state file, then the options. The
// state file replaces the whole state, so it has to come first. The approach must be settled
// before --item is handled, because it decides where the item goes. npc selects whose memory
// receives the items and the grid.
GameState StateFrom(const SimulateOptions& o, int npc) {
  GameState s;
  if (!o.stateFile.empty()) {
    const std::string text = ReadInputFile(o.stateFile, kLargestStateFile, ZTR("Tool", "файл слишком большой для файла состояния"));
    std::string error;
    auto loaded = StateFromJson(text, error);
    if (!loaded) Fail("simulate: " + o.stateFile + ": " + error);
    s = *loaded;
  }
  // What the command line names overrides the state file; the rest comes from the file.
  if (o.approach) {
    const std::string& name = *o.approach;
    const auto a = ApproachNames().find(name);
    // An unknown name that does not start with a digit gets the list of names, which covers "-1"
    // too. Texts such as "31" or "12x" go on to ParseInt and fail there with the range. The test
    // for empty must precede the look at name[0].
    if (a == ApproachNames().end() && (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))))
      Fail(l10n::Format(ZTR("Tool", "simulate: --approach \"%1\": ожидается friendly, direct, threaten, recruit, give, "
                                    "trigger, initial, repeat или число от 0 до 30"),
                        {name}));
    s.approach = a != ApproachNames().end() ? a->second : ParseInt(name, 0, 30, "--approach");
  }
  // Records count from 1 on the command line and from 0 in the state: --record 5 stores 4.
  if (o.record) s.triggerRecord = *o.record - 1;
  for (const auto& f : o.facts) {
    const auto [number, value] = Split(f, "--fact");
    if (value != "0" && value != "1")
      Fail(l10n::Format(ZTR("Tool", "simulate: --fact %1: значение должно быть 0 или 1"), {f}));
    // Facts are applied in the order given, so the last of two settings for one number stands.
    s.SetFact(ParseInt(number, 0, kFactCount - 1, "--fact"), value == "1");
  }
  for (const auto& q : o.quests) {
    const auto [number, value] = Split(q, "--quest");
    const auto status = QuestStatusFromName(value);
    if (!status) Fail(l10n::Format(ZTR("Tool", "simulate: --quest %1: состояние должно быть notstarted, inprogress или done"), {q}));
    // ParseInt fails on a number outside the quest table before it can be used as an index.
    s.quests[static_cast<std::size_t>(ParseInt(number, 0, kQuestCount - 1, "--quest"))] = *status;
  }
  if (o.day) s.day = *o.day;
  if (o.desire) s.desire = *o.desire;
  if (o.meanwhile) s.meanwhile = *o.meanwhile;
  // Items are appended to whatever inventory the state file brought for this profile, whereas
  // --grid replaces the stored grid.
  ProfileMemory& m = s.Memory(npc);
  if (o.item) {
    // The item the record's item condition is tested against: the one handed over, or one the NPC carries.
    if (s.approach == approach::kGivingItem) s.given.item = *o.item;
    else m.inventory.push_back(*o.item);
  }
  // Every item the character carries, in every approach.
  for (const int item : o.carries) m.inventory.push_back(item);
  if (o.amount) s.given.amount = *o.amount;
  if (o.condition) s.given.condition = *o.condition;
  if (o.grid) m.grid = *o.grid;
  return s;
}

// Turns a trace into an object and calls itself for each trace in the chain, so every level has
// the same keys. "fired" and "standardQuote" are null when unset; "stopped" and an effect's "npc"
// are left out instead.
Json TraceJson(const Trace& t) {
  Json j;
  j["fired"] = t.record ? Json{{"file", t.file}, {"record", *t.record}} : Json(nullptr);
  j["standardQuote"] = t.standardQuote ? Json(*t.standardQuote) : Json(nullptr);
  j["file"] = t.file;
  j["approach"] = t.approach;
  // Created as an array, so that a trace without phrases prints [] and not null. The effects and
  // the chain below do the same.
  Json said = Json::array();
  for (const auto& p : t.said) said.push_back({{"phrase", p.phrase}, {"text", p.text}});
  j["said"] = said;
  Json effects = Json::array();
  for (const auto& e : t.effects) {
    Json ej{{"kind", EffectKindName(e.kind)}, {"value", e.value}, {"queued", e.queued}, {"text", e.text}};
    if (e.targetNpc) ej["npc"] = *e.targetNpc;
    effects.push_back(ej);
  }
  j["effects"] = effects;
  j["notes"] = t.notes;
  if (!t.stopped.empty()) j["stopped"] = t.stopped;
  Json chain = Json::array();
  for (const auto& c : t.chain) chain.push_back(TraceJson(c));
  j["chain"] = chain;
  return j;
}

// Prints one trace and then its chain, one level deeper each time. A level is two spaces, so depth
// 2 indents by four. A trace without a file name is headed by the name of its profile.
void PrintTrace(const Trace& t, const CodeNames& names, int depth) {
  const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
  std::cout << pad << (t.file.empty() ? names.Npc(t.profile) : t.file) << ": ";
  using l10n::Format;
  // The first one that is set is shown: a record wins over a standard quote, and with neither the
  // line says that nothing fired.
  if (t.record) std::cout << Format(ZTR("Tool", "запись №_%1"), {std::to_string(*t.record)});
  else if (t.standardQuote) std::cout << Format(ZTR("Tool", "стандартная фраза №_%1"), {std::to_string(*t.standardQuote)});
  else std::cout << ZTR("Tool", "ничего");
  std::cout << Format(ZTR("Tool", " (подход %1)"), {names.TriedApproach(t.approach)}) << "\n";
  if (!t.stopped.empty()) std::cout << pad << "  " << t.stopped << "\n";
  for (const auto& p : t.said) {
    // An empty text has two causes that must stay apart: the line exists in the dialogue file but
    // is blank, or the file has no such line. inFile tells which.
    const std::string text = !p.text.empty() ? p.text
                             : p.inFile     ? ZTR("Tool", "(пустая строка: не произносится)")
                                            : ZTR("Tool", "(нет в файле диалогов)");
    std::cout << pad << Format(ZTR("Tool", "  фраза №_%1: %2"), {std::to_string(p.phrase), text}) << "\n";
  }
  for (const auto& e : t.effects)
    std::cout << pad << "  [" << (e.queued ? ZTR("Tool", "в очереди") : ZTR("Tool", "сразу")) << "] " << e.text << "\n";
  for (const auto& n : t.notes) std::cout << pad << "  * " << n << "\n";
  for (const auto& c : t.chain) PrintTrace(c, names, depth + 1);
}

// Settles the script file first, since the profile, the memory and the key for said records all
// derive from it. Then it builds the state and either explains one record (--why) or runs the
// conversation.
void RunSimulate(const SimulateOptions& o) {
  const semantics::CodeListFolder lists(ListFolderOr(o.lists), semantics::ListPresence::Snapshot);
  const modindex::ModIndex index = modindex::ModIndex::Build(o.dir, lists, std::nullopt, OverOption(o.over));
  if (!index.ReadError().empty()) Fail("simulate: " + index.ReadError(), 2);
  auto file = NpcFileFor(index, o.npc);
  if (o.meanwhile) {
    // During a scene the Queen and Elliot run that scene's file, whether or not their everyday one is there.
    const auto asked = file ? index.NpcFiles()[*file].profile : ProfileNumber(o.npc);
    // A throwaway state with just the scene set. The real one cannot be built yet: StateFrom needs
    // the profile, and that depends on the file being chosen here.
    GameState during;
    during.meanwhile = *o.meanwhile;
    if (asked == simulate::profile::kQueen || asked == simulate::profile::kElliot) {
      // When no script is found for the scene, the file found before, if there was one, stays in
      // use.
      if (const auto scene = ScriptOf(index, *asked, during)) file = scene;
    }
  }
  // Tested only now, because the scene lookup above can supply a file where the plain lookup had
  // none.
  if (!file) Fail(l10n::Format(ZTR("Tool", "simulate: в папке %1 нет файла сценария НПЦ \"%2\""), {o.dir, o.npc}));
  // A file without a profile can still be run; its memory is then kept under kNoProfile.
  const int npc = RunsAs(index, *file).value_or(simulate::profile::kNoProfile);
  GameState state = StateFrom(o, npc);
  // Done here and not in StateFrom because the key needs the index and the file. "3,7" marks
  // positions 2 and 6, on top of what the state file holds. An empty entry, as in "3,,7", is
  // refused by ParseInt, while a trailing comma adds no entry.
  if (!o.said.empty()) {
    std::stringstream list(o.said);
    for (std::string r; std::getline(list, r, ',');) state.SetSaid(SaidKey(index, *file), ParseInt(r, 1, kScriptRecords, "--said") - 1, true);
  }
  if (!o.recruited.empty()) {
    std::stringstream list(o.recruited);
    // Profile numbers start at 0, so unlike --said nothing is subtracted.
    for (std::string p; std::getline(list, p, ',');) state.recruited.insert(ParseInt(p, 0, 169, "--recruited"));
  }
  const CodeNames names(lists);
  if (o.why) {
    // The option's range lets 50 through for any file, so the file itself is asked. --why is
    // passed on as typed, counted from 1, unlike --record.
    if (!index.NpcFiles()[*file].HasRecord(*o.why))
      Fail(l10n::Format(ZTR("Tool", "simulate: в файле %1 нет записи №_%2"),
                        {index.NpcFiles()[*file].name, std::to_string(*o.why)}));
    const WhyNotAnswer a = WhyNot(index, names, {*file, *o.why}, state);
    if (o.json) {
      Json j{{"record", *o.why}, {"fires", a.fires}, {"check", a.check ? Json(CheckName(*a.check)) : Json(nullptr)}, {"message", a.message}};
      // Null when no earlier record fires; the key is present either way, as "check" is.
      j["earlier"] = a.earlier ? Json(*a.earlier) : Json(nullptr);
      std::cout << j.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    } else {
      std::cout << l10n::Format(ZTR("Tool", "%1, запись №_%2: %3"),
                                {index.NpcFiles()[*file].name, std::to_string(*o.why), a.message})
                << "\n";
      if (a.earlier)
        std::cout << l10n::Format(ZTR("Tool", "Но раньше в том же просмотре сработает запись №_%1"),
                                  {std::to_string(*a.earlier)})
                  << "\n";
    }
    // With --why the conversation is not run.
    return;
  }
  const Conversation c = ConverseFile(index, names, *file, state);
  if (o.json) {
    Json j = TraceJson(c.trace);
    j["endless"] = c.endless;
    // StateToJson returns text; parsing it nests the state as an object, where the bare text would
    // print as one escaped string.
    j["state"] = Json::parse(StateToJson(c.state));
    // With the replace handler, bytes that are not UTF-8 print as U+FFFD; the default handler
    // would throw and lose the whole output.
    std::cout << j.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
  } else {
    PrintTrace(c.trace, names, 0);
    if (c.endless) std::cout << ZTR("Tool", "Цепочка не кончается: пробный разговор остановлен") << "\n";
  }
}

void Setup(CLI::App& app) {
  auto* cmd = app.add_subcommand("simulate", "A dry run of a conversation: which record fires for a game state, what the "
                                             "character says and does, the records it hands on to; or why a record does not fire");
  // One options object is shared by all the bindings below and the callback, which keeps it alive
  // after Setup returns.
  auto o = std::make_shared<SimulateOptions>();
  cmd->add_option("dir", o->dir, "The mod folder (the game's Data/NPCData) or an archive (Data/NPCData.slf)")->required();
  cmd->add_option("--over", o->over, kOverHelp);
  cmd->add_option("--npc", o->npc, "Profile number or file name of the NPC script")->required();
  cmd->add_option("--approach", o->approach,
                  "friendly, direct, threaten, recruit, give, trigger (also initial, repeat or an approach number 0-30); "
                  "default: the state file's, else friendly");
  // This check runs during parsing, so StateFrom can subtract 1 without testing the number again.
  cmd->add_option("--record", o->record, "The record (1 to 50) a trigger names")->check(CLI::Range(1, 50));
  cmd->add_option("--fact", o->facts, "F=0 or F=1: fact F false or true (fact 31, the sector is safe, starts true)");
  cmd->add_option("--quest", o->quests, "Q=notstarted, Q=inprogress or Q=done");
  cmd->add_option("--day", o->day, "The world day (default 1)")->check(CLI::Range(0, 65535));
  cmd->add_option("--desire", o->desire, "The talk desire the mercenary reaches (0-255, default 0)")->check(CLI::Range(0, 255));
  cmd->add_option("--item", o->item, "With give: the item handed over; else an item the NPC carries")->check(CLI::Range(1, 65535));
  cmd->add_option("--carries", o->carries, "An item the NPC carries, in every approach (repeatable)")->check(CLI::Range(1, 65535));
  // The upper limit, 1 << 30, is 1073741824 and still fits a 32-bit int.
  cmd->add_option("--amount", o->amount, "With give: the amount of money handed over")->check(CLI::Range(0, 1 << 30));
  cmd->add_option("--condition", o->condition, "With give: the item's condition 0-100 (default 100)")->check(CLI::Range(0, 100));
  cmd->add_option("--grid", o->grid, "The grid the NPC stands on")->check(CLI::Range(0, 65535));
  // Taken as one comma-separated text; RunSimulate splits it and checks each number, as it does
  // for --recruited.
  cmd->add_option("--said", o->said, "R,R,...: records (1 to 50) already said");
  cmd->add_option("--recruited", o->recruited, "P,P,...: characters on the player's team (they run 000's records)");
  cmd->add_option("--meanwhile", o->meanwhile, "The meanwhile scene running (0-16)")->check(CLI::Range(0, 16));
  cmd->add_option("--state", o->stateFile,
                  "Start from a state file saved by the editor's dry run window; the options given beside it override "
                  "its values");
  cmd->add_option("--why", o->why, "Only say why record R (1 to 50) does or does not fire")->check(CLI::Range(1, 50));
  cmd->add_flag("--json", o->json, "Print the trace (or the answer of --why) as JSON");
  cmd->add_option("--lists", o->lists, kListsHelp);
  cmd->callback([o] { RunSimulate(*o); });
}

const CommandRegistrar registrar{Setup};

}  // namespace simulate_commands
}  // namespace zelkor::tool
