/*
 * Picks the script file a character runs, starts dry runs of conversations and tells why a single
 * record does or does not fire. Converse and ConverseFile give a Run its own copy of the state;
 * Talk fills the root node, works off the event queue until it is empty or the limit of fired
 * records is reached, then joins the nodes into one trace tree. WhyNot plays nothing and only puts
 * records through Consider, the check that scans use too. Both sides read records through
 * RecordInPlay and look SAID bits up under SaidKey's name.
 */
#include "simulate/Simulator.h"

#include <algorithm>
#include <cctype>

#include "modindex/FileNames.h"
#include "l10n/Tr.h"
#include "simulate/GameCode.h"
#include "simulate/Run.h"

namespace zelkor::simulate {

namespace {
constexpr int kQueenMeanwhileFirst = 160, kElliotMeanwhileFirst = 180, kPlayerScript = 0;

// Desire counts for approaches 1 to 4 and for giving an item (6); for another one, such as a
// trigger (10), the checks see 0.
int DesireFor(int approach, int desire) {
  return (approach >= approach::kFriendly && approach <= approach::kRecruit) || approach == approach::kGivingItem ? desire : 0;
}
}  // namespace

ScriptRecord RecordInPlay(const modindex::ModIndex& index, std::size_t file, int record, const GameState& state) {
  ScriptRecord r = DecodeRecord(index.NpcFiles()[file].records[static_cast<std::size_t>(record)]);
  // The file's SAID bit sits in flags, so a bit cleared in play has to be masked out here; the
  // other flags stay.
  if (state.Unsaid(SaidKey(index, file), record)) r.flags &= ~flag::kSaid;
  return r;
}

const char* EffectKindName(EffectKind kind) {
  switch (kind) {
    case EffectKind::SetFact: return "setFact";
    case EffectKind::StartQuest: return "startQuest";
    case EffectKind::EndQuest: return "endQuest";
    case EffectKind::GiftItem: return "giftItem";
    case EffectKind::Ui: return "ui";
    case EffectKind::Action: return "action";
    case EffectKind::Move: return "move";
    case EffectKind::Trigger: return "trigger";
  }
  return "";
}

std::optional<std::size_t> ScriptOf(const modindex::ModIndex& index, int npc, const GameState& state) {
  // The scene is tested first, so it wins even over a recruited character. In scene 3 the Queen
  // runs the file of profile 163 and Elliot that of 183.
  if (state.meanwhile && npc == profile::kQueen) return index.NpcFileOfProfile(kQueenMeanwhileFirst + *state.meanwhile);
  if (state.meanwhile && npc == profile::kElliot) return index.NpcFileOfProfile(kElliotMeanwhileFirst + *state.meanwhile);
  if ((npc >= 0 && npc <= profile::kLastPlayerMerc) || state.recruited.count(npc) != 0) {
    return index.NpcFileOfProfile(kPlayerScript);
  }
  return index.NpcFileOfProfile(npc);
}

std::optional<int> RunsAs(const modindex::ModIndex& index, std::size_t file) {
  const auto profile = index.NpcFiles().at(file).profile;
  // A scene's file has a profile number of its own, but its records are tested with the inventory,
  // grid and memory of the scene's owner.
  if (const auto scene = profile ? modindex::MeanwhileScene(*profile) : std::nullopt) return scene->owner;
  return profile;
}

std::string SaidKey(const modindex::ModIndex& index, std::size_t file) {
  std::string name = index.NpcFiles()[file].name;
  // The state's maps are keyed by lower-case names. The unsigned char matters because tolower is
  // undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

Conversation Converse(const modindex::ModIndex& index, const CodeNames& names, int npc, const GameState& state) {
  return Run(index, names, state).Talk(npc, std::nullopt);
}

Conversation ConverseFile(const modindex::ModIndex& index, const CodeNames& names, std::size_t file, const GameState& state) {
  const auto& entry = index.NpcFiles().at(file);
  // With no scene running, the file's own scene is switched on in a copy of the state. With a
  // different scene running, the file is handled by the lines below.
  if (const auto scene = entry.profile ? modindex::MeanwhileScene(*entry.profile) : std::nullopt;
      scene && (!state.meanwhile || *state.meanwhile == scene->scene)) {
    // A scene's file only ever runs during its scene, as the Queen's or Elliot's script.
    GameState during = state;
    during.meanwhile = scene->scene;
    return Converse(index, names, scene->owner, during);
  }
  if (entry.profile && ScriptOf(index, *entry.profile, state) == file) return Converse(index, names, *entry.profile, state);
  return Run(index, names, state).Talk(entry.profile, file);
}

WhyNotAnswer WhyNot(const modindex::ModIndex& index, const CodeNames& names, modindex::RecordRef ref, const GameState& state) {
  WhyNotAnswer answer;
  const auto& files = index.NpcFiles();
  if (ref.file >= files.size() || !files[ref.file].HasRecord(ref.record)) {
    answer.message = ZTR("Trace", "Такой записи нет");
    return answer;
  }
  const auto& entry = files[ref.file];
  const int a = state.approach;
  Consideration how;
  how.approach = entry.profile ? a : approach::kNone;
  how.desire = DesireFor(how.approach, state.desire);
  how.hasProfile = entry.profile.has_value();
  how.profile = RunsAs(index, ref.file).value_or(profile::kNoProfile);
  // The same choice of test as in play: no item test for a file without a profile, the given item
  // for approach 6, otherwise what the character holds or where it stands.
  how.itemTest = !entry.profile ? ItemTest::Skip : a == approach::kGivingItem ? ItemTest::Give : ItemTest::Scan;
  how.givenItem = NormalisedGivenItem(state.given.item);
  const std::string key = SaidKey(index, ref.file);
  auto verdictOf = [&](int record, bool explain) {
    const ScriptRecord r = RecordInPlay(index, ref.file, record, state);
    return Consider(r, state.Said(key, record), state, how, explain ? &names : nullptr);
  };
  const Verdict v = verdictOf(ref.record - 1, true);
  answer.fires = v.Passes();
  answer.check = v.failed;
  answer.message = v.Passes() ? std::string(ZTR("Trace", "сработает")) : v.message;
  // A trigger tests only its record; every scan stops at the first record that passes.
  if (answer.fires && a != approach::kTrigger) {
    // Earlier records need only the outcome, so no names are passed. Asked about record 5, the
    // loop tests indexes 0 to 3; if index 2 passes, earlier is 3.
    for (int r = 0; r < ref.record - 1; ++r) {
      if (verdictOf(r, false).Passes()) {
        answer.earlier = r + 1;
        break;
      }
    }
  }
  return answer;
}

// --- Run: the parts every path shares ----------------------------------------------------------

std::size_t Run::NewNode(std::optional<std::size_t> parent) {
  // Growing the vector can move the nodes, so they are named by index. A reference from T must not
  // be kept across a call that adds a node.
  nodes_.emplace_back();
  const std::size_t n = nodes_.size() - 1;
  if (parent) nodes_[*parent].children.push_back(n);
  return n;
}

Trace Run::Build(std::size_t node) {
  // The trace is moved out, so a node can be built only once.
  Trace t = std::move(nodes_[node].trace);
  for (std::size_t child : nodes_[node].children) t.chain.push_back(Build(child));
  return t;
}

ScriptRecord Run::RecordAt(std::size_t file, int record) const {
  return RecordInPlay(index_, file, record, state_);
}

const modindex::DialogueFileEntry* Run::DialogueFor(int profile, std::size_t file) const {
  if (profile > profile::kLastPlayerMerc && index_.NpcFiles()[file].profile == kPlayerScript) {
    const auto own = index_.DialogueOfProfile(profile);
    return own ? &index_.DialogueFiles()[*own] : nullptr;
  }
  return index_.DialogueOf(file);
}

int Run::RecordCount(std::size_t file) const { return index_.NpcFiles()[file].RecordCount(); }

Verdict Run::Check(int profile, std::size_t file, int record, const Consideration& how, bool explain) const {
  Consideration c = how;
  // Profile and desire are overwritten here, so callers need not adjust them to the approach.
  c.profile = profile;
  c.desire = DesireFor(how.approach, how.desire);
  return Consider(RecordAt(file, record), state_.Said(SaidKey(index_, file), record), state_, c, explain ? &names_ : nullptr);
}

std::optional<int> Run::Scan(int profile, std::size_t file, int approach, ItemTest test, int givenItem) const {
  Consideration how;
  how.approach = approach;
  how.desire = test == ItemTest::Skip ? 0 : state_.desire;
  how.itemTest = test;
  how.givenItem = givenItem;
  for (int r = 0; r < RecordCount(file); ++r) {
    // Zero means no condition and a negative value a grid, so such records cannot answer a given
    // item.
    if (test == ItemTest::Give && RecordAt(file, r).requiredItem <= 0) continue;
    if (Check(profile, file, r, how, false).Passes()) return r;
  }
  return std::nullopt;
}

Conversation Run::Talk(std::optional<int> profile, std::optional<std::size_t> file) {
  std::size_t root = 0;
  if (file && !profile) {
    root = NewNode(std::nullopt);
    HintFile(root, *file);
  } else {
    root = ConverseFull(*profile, state_.approach, state_.triggerRecord, std::nullopt);
  }
  while (!queue_.empty()) {
    // Copied before the pop, which destroys the queue's element.
    const Event e = queue_.front();
    queue_.pop_front();
    // Tested only while an event still waits, so a chain that ends exactly at the limit is not
    // marked endless here.
    if (Spent()) {
      endless_ = true;
      T(e.owner).notes.push_back(
          l10n::Format(ZTR("Trace", "Цепочка не кончается: после %1 сработавших записей пробный разговор остановлен"),
                       {std::to_string(kChainLimit)}));
      queue_.clear();
      break;
    }
    Process(e);
  }
  Conversation c;
  c.trace = Build(root);
  c.state = std::move(state_);
  c.endless = endless_;
  return c;
}

}  // namespace zelkor::simulate
