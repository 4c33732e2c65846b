// What a fired record does, in the game's order: what happens at once and what waits in the
// dialogue queue, the walk and the arrival, and the hand-overs checked when made and when run.
#include <algorithm>

#include "l10n/Tr.h"
#include "simulate/GameCode.h"
#include "simulate/Run.h"

namespace zelkor::simulate {

namespace {
// These are action codes except kMercQuoteThenMiguel, which is a quote number. kFaceFirst has two
// uses: action 500 turns to the nearest mercenary and 500 + n to profile n, and negative actions
// from -500 down run before the phrases.
constexpr int kDontAcceptItem = 1, kTeleport = 150, kSlap = 28, kEndMeanwhile = 170, kRemoveElliotEnd = 223,
              kKingpinQuote0 = 137, kFirstSetSaidAction = 175, kFaceFirst = 500, kMercQuoteThenMiguel = 64;
// The order matters, since DoAction indexes this list by action minus 175: action 177 gives the
// third entry, Carl.
constexpr int kSetSaidProfiles[] = {profile::kOswald, profile::kCalvin, profile::kCarl, profile::kFred, profile::kMatt};
// Numbers of the meanwhile scenes after which Joe's script is reloaded as well.
constexpr int kMeanwhileWithJoe[] = {11, 15};
}  // namespace

// Carries out a record that the caller has already checked. Phrases, said marks, facts and quests
// take effect at once, while actions, gifts, walks and most hand-overs wait in the queue and so
// run against the state left here.
void Run::Fire(std::size_t node, int profile, std::size_t file, int record, int approach) {
  ++fired_;
  const ScriptRecord r = RecordAt(file, record);
  Trace& t = T(node);
  t.record = record + 1;
  // The sign and size of the action choose its moment: -520 queues action 520 ahead of the
  // phrases, and -4 queues action 4 after them.
  if (r.action <= -kFaceFirst) {
    QueueAction(node, profile, -r.action, record, ZTR("Trace", "до фраз"));
  }
  // A record without a quote leaves lastSaid alone, so a repeat returns to the previous phrases.
  if (r.quote != kNone8) {
    Speech(node, file, r);
    state_.Memory(profile).lastSaid = LastSaid{true, record};
  }
  // Marked before the hand-over at the end, so a record with such a flag that hands over to itself
  // is refused as already said.
  if ((r.flags & (flag::kEraseOnceSaid | flag::kOncePerConvo)) != 0) state_.SetSaid(SaidKey(index_, file), record, true);
  if (approach == approach::kGivingItem && r.action != kDontAcceptItem) {
    state_.Memory(profile).inventory.push_back(state_.given.item);
    T(node).notes.push_back(l10n::Format(ZTR("Trace", "НПЦ берёт предмет %1"), {names_.Item(state_.given.item)}));
  }
  // Only a fact that is in range and not computed changes the state; for the other two cases the
  // effect text alone tells what happens.
  if (r.setFact != kNone16) {
    const char* templ = ZTR("Trace", "Триггер %1 становится TRUE");
    if (r.setFact >= kFactCount) templ = ZTR("Trace", "Триггер %1 становится TRUE (такого триггера в игре нет: ничего не меняется)");
    else if (IsComputedFact(r.setFact)) templ = ZTR("Trace", "Триггер %1 становится TRUE (игра пересчитает этот факт при следующей проверке)");
    else state_.SetFact(r.setFact, true);
    const std::string text = l10n::Format(templ, {names_.Fact(r.setFact)});
    T(node).effects.push_back({EffectKind::SetFact, r.setFact, false, text, std::nullopt});
  }
  // Ending comes before starting, so a record naming the same quest in both fields leaves it in
  // progress. Numbers out of range are listed but not stored.
  if (r.endQuest != kNone8) {
    if (r.endQuest < kQuestCount) state_.quests[static_cast<std::size_t>(r.endQuest)] = QuestStatus::Done;
    T(node).effects.push_back({EffectKind::EndQuest, r.endQuest, false, l10n::Format(ZTR("Trace", "Квест %1 завершён"), {names_.Quest(r.endQuest)}), std::nullopt});
  }
  if (r.startQuest != kNone8) {
    if (r.startQuest < kQuestCount) state_.quests[static_cast<std::size_t>(r.startQuest)] = QuestStatus::InProgress;
    T(node).effects.push_back({EffectKind::StartQuest, r.startQuest, false, l10n::Format(ZTR("Trace", "Квест %1 начат"), {names_.Quest(r.startQuest)}), std::nullopt});
  }
  Gift(node, profile, file, record, r);
  if (r.action < 0 && r.action > -kFaceFirst) {
    QueueAction(node, profile, -r.action, record, ZTR("Trace", "после фраз"));
  } else if (r.action > 0 && r.goToGrid == kNone16) {
    QueueAction(node, profile, r.action, record, "");
  }
  Movement(node, profile, file, record, r);
  HandOver(node, record, r, profile);
}

// Adds quoteCount phrases in a row. Starting at 254 with a count of 4 gives 254, 255, 0 and 1. A
// phrase beyond the dialogue keeps its number and has no text.
void Run::Speech(std::size_t node, std::size_t file, const ScriptRecord& r) {
  const modindex::DialogueFileEntry* dialogue = DialogueFor(T(node).profile, file);
  for (int i = 0; i < r.quoteCount; ++i) {
    SaidPhrase p;
    p.phrase = (r.quote + i) & 0xFF;  // the game counts the lines in a byte
    if (dialogue != nullptr && p.phrase < static_cast<int>(dialogue->phrases.size())) {
      p.inFile = true;
      p.text = dialogue->phrases[static_cast<std::size_t>(p.phrase)];
    }
    T(node).said.push_back(std::move(p));
  }
}

// The gift field holds either an item or one of four interface codes. Interface codes are only
// listed, while an item is queued and leaves the inventory when Process reaches it.
void Run::Gift(std::size_t node, int profile, std::size_t file, int record, const ScriptRecord& r) {
  static const char* const kUi[] = {ZTR_NOOP("Trace", "Интерфейс блокируется на время разговора"),
                                    ZTR_NOOP("Trace", "Интерфейс разблокируется"),
                                    ZTR_NOOP("Trace", "Интерфейс блокируется (особая блокировка)"),
                                    ZTR_NOOP("Trace", "Особая блокировка интерфейса снимается")};
  const int g = r.giftItem;
  // The four codes must stay consecutive and in the order of kUi, because the offset from kUiOff
  // picks the text.
  if (g >= item::kUiOff && g <= item::kSpecialUiOn) {
    T(node).effects.push_back({EffectKind::Ui, g, false, l10n::Tr("Trace", kUi[g - item::kUiOff]), std::nullopt});
    return;
  }
  if (g == 0 || g > item::kUiOff) return;
  const auto& inv = state_.Memory(profile).inventory;
  // Looked up as the record fires. An item this same record has just accepted counts as held,
  // because Fire adds it to the inventory before calling Gift.
  const bool held = std::find(inv.begin(), inv.end(), g) != inv.end();
  const std::string text =
      l10n::Format(held ? ZTR("Trace", "НПЦ отдаёт предмет %1")
                        : ZTR("Trace", "НПЦ отдаёт предмет %1 (у НПЦ его нет: игра остановится с ошибкой)"),
                   {names_.Item(g)});
  T(node).effects.push_back({EffectKind::GiftItem, g, true, text, std::nullopt});
  queue_.push_back({EventKind::Gift, node, profile, file, g, record});
}

// Handles three cases: already on the grid, teleported, or walking. The first two arrive at once;
// a walk is queued, and the character's grid stays the old one until Process runs the event.
void Run::Movement(std::size_t node, int profile, std::size_t file, int record, const ScriptRecord& r) {
  if (r.goToGrid == kNone16) return;
  ProfileMemory& m = state_.Memory(profile);
  const std::string to = std::to_string(r.goToGrid);
  if (m.grid == r.goToGrid) {
    T(node).effects.push_back({EffectKind::Move, r.goToGrid, false, l10n::Format(ZTR("Trace", "НПЦ уже стоит на клетку %1"), {to}), std::nullopt});
    Arrived(node, profile, file, record, true);
  } else if (r.action == kTeleport) {
    // The grid is changed before Arrived is called, because Arrived reads it from the character's
    // memory.
    m.grid = r.goToGrid;
    T(node).effects.push_back({EffectKind::Move, r.goToGrid, false, l10n::Format(ZTR("Trace", "НПЦ переносится на клетку %1"), {to}), std::nullopt});
    Arrived(node, profile, file, record, false);
  } else {
    T(node).effects.push_back({EffectKind::Move, r.goToGrid, true, l10n::Format(ZTR("Trace", "НПЦ идёт на клетку %1 (окно разговора закрывается)"), {to}), std::nullopt});
    queue_.push_back({EventKind::Move, node, profile, file, r.goToGrid, record});
  }
}

// Queues the action that waited for the arrival, then hands over to the first passing record bound
// to this grid. Later records for the same grid are not tried.
void Run::Arrived(std::size_t node, int profile, std::size_t file, int record, bool alreadyThere) {
  const int grid = state_.Memory(profile).grid;
  const ScriptRecord r = RecordAt(file, record);
  if (grid == r.goToGrid && r.action > 0) QueueAction(node, profile, r.action, record, ZTR("Trace", "по прибытии"));
  Consideration how;
  how.approach = approach::kTrigger;
  // The loop matches the grid itself, so the check can leave out its own item and grid test.
  how.itemTest = ItemTest::Skip;
  for (int i = 0; i < RecordCount(file); ++i) {
    const ScriptRecord cand = RecordAt(file, i);
    // A grid condition is stored as a negative required item: on grid 1234 only records with -1234
    // are considered.
    if (cand.requiredItem >= 0 || -cand.requiredItem != grid) continue;
    if (!Check(profile, file, i, how, false).Passes()) continue;
    T(node).effects.push_back({EffectKind::Trigger, i + 1, alreadyThere,
                               l10n::Format(ZTR("Trace", "На клетке %1 срабатывает запись №_%2"), {std::to_string(grid), std::to_string(i + 1)}), profile});
    // After a walk or teleport the record runs immediately; if the character was already standing
    // there it joins the queue.
    TriggerRecord(node, profile, i, !alreadyThere);
    return;
  }
}

// Reads the target from triggerNpc: kNone8 is no hand-over, 0 a mercenary nearby, 1 the speaker
// itself, and another value a profile. For a mercenary the record field is a quote number and is
// shown as it is; for the rest it is a zero-based record shown plus one.
void Run::HandOver(std::size_t node, int record, const ScriptRecord& r, int profile) {
  if (r.triggerNpc == kNone8) return;
  const int rec = r.triggerRecord;
  if (r.triggerNpc == 0) {
    T(node).effects.push_back({EffectKind::Trigger, rec, true,
                               l10n::Format(ZTR("Trace", "Наёмник, который видит НПЦ (выбранный наугад), говорит свою фразу №_%1"), {std::to_string(rec)}), 0});
    // The words, from the files of the mercenaries at hand: those of the team, else the first.
    bool spoken = false;
    for (const int merc : state_.recruited) {
      if (const auto text = index_.MercenaryQuote(merc, rec)) {
        T(node).notes.push_back(l10n::Format(ZTR("Trace", "%1 скажет: «%2»"), {names_.Npc(merc), *text}));
        spoken = true;
      }
    }
    // The files are searched only when no recruited mercenary has the quote. With three files
    // found, the text comes from the first and the note mentions two more.
    if (!spoken) {
      if (const auto files = index_.MercenaryFilesWithQuote(rec); !files.empty()) {
        const std::string text = files.front()->phrases[static_cast<std::size_t>(rec)];
        T(node).notes.push_back(files.size() == 1
            ? l10n::Format(ZTR("Trace", "Фраза №_%1 в файле %2: «%3»"), {std::to_string(rec), files.front()->name, text})
            : l10n::Format(ZTR("Trace", "Фраза №_%1 в файле %2: «%3» (и ещё файлов наёмников: %4)"),
                           {std::to_string(rec), files.front()->name, text, std::to_string(files.size() - 1)}));
      }
    }
    // Quote 64 also hands over to Miguel's record 6, shown as №_7.
    if (rec == kMercQuoteThenMiguel) TriggerRecord(node, profile::kMiguel, 6, false);
    return;
  }
  const int target = r.triggerNpc == 1 ? profile : r.triggerNpc;
  T(node).effects.push_back({EffectKind::Trigger, rec + 1, true,
                             l10n::Format(ZTR("Trace", "Управление передаётся: %1, запись №_%2"), {names_.Npc(target), std::to_string(rec + 1)}), target});
  (void)record;
  TriggerRecord(node, target, rec, false);
}

// Checks the target record when the hand-over is made. A queued one is checked a second time when
// it runs, through ConverseFull and Default, since events in between may have changed the state.
void Run::TriggerRecord(std::size_t node, int target, int record, bool immediately) {
  const auto file = ScriptOf(index_, target, state_);
  // Adds a child node that holds the reason, so the trace shows where the chain broke off.
  auto stop = [&](const std::string& why) {
    const std::size_t n = NewNode(node);
    T(n).profile = target;
    T(n).approach = approach::kTrigger;
    if (file) {
      T(n).file = index_.NpcFiles()[*file].name;
      T(n).fileIndex = *file;
    }
    T(n).stopped = why;
  };
  if (!file || !index_.NpcFiles()[*file].Readable()) {
    stop(l10n::Format(ZTR("Trace", "У персонажа %1 нет файла сценария в папке: цепочка кончается"), {names_.Npc(target)}));
    return;
  }
  if (record >= RecordCount(*file)) {
    stop(l10n::Format(ZTR("Trace", "В файле %1 нет записи №_%2: цепочка кончается"),
                      {index_.NpcFiles()[*file].name, std::to_string(record + 1)}));
    return;
  }
  Consideration how;
  how.approach = approach::kTrigger;
  how.itemTest = ItemTest::Skip;
  const Verdict v = Check(target, *file, record, how, true);
  if (!v.Passes()) {
    stop(l10n::Format(ZTR("Trace", "Запись №_%1 не прошла проверку при передаче: %2. Цепочка кончается"),
                      {std::to_string(record + 1), v.message}));
    return;
  }
  if (immediately) {
    // Records can hand over to one another in a circle, and running them nested would then not
    // end. Once the run is spent, it is flagged as endless and no further talk is started.
    if (Spent()) {
      endless_ = true;
      return;
    }
    ConverseFull(target, approach::kTrigger, record, node);
  } else {
    // The record number goes into the value field too, because Process passes the value on as the
    // record.
    queue_.push_back({EventKind::Trigger, node, target, *file, record, record});
  }
}

// Queues a talk with the given approach if some record passes now; otherwise it leaves no trace.
// The event carries the approach, not the record found, so the choice is made afresh when it runs.
void Run::TriggerWithApproach(std::size_t node, int target, int approach) {
  const auto file = ScriptOf(index_, target, state_);
  if (!file || !index_.NpcFiles()[*file].Readable() || !Scan(target, *file, approach, ItemTest::Skip)) return;
  queue_.push_back({EventKind::GivenApproach, node, target, *file, approach, 0});
}

// Lists the action as a queued effect and adds its event. Callers pass a positive code, with any
// minus sign already removed. The event's file is 0, as DoAction does not read it.
void Run::QueueAction(std::size_t node, int profile, int action, int record, const std::string& when) {
  std::string text;
  if (action == kFaceFirst) text = ZTR("Trace", "НПЦ поворачивается к ближайшему наёмнику");
  else if (action > kFaceFirst && action < 650) {
    text = l10n::Format(ZTR("Trace", "НПЦ поворачивается к %1"), {names_.Npc(action - kFaceFirst)});
  }
  else text = l10n::Format(ZTR("Trace", "Действие %1"), {names_.Action(action)});  // "№_4 <name>", as the code lists
  if (!when.empty()) text += " (" + when + ")";
  if (ActionDecidedByGame(action)) text += ZTR("Trace", "; какая запись дальше, решает код игры для этого действия");
  T(node).effects.push_back({EffectKind::Action, action, true, text, std::nullopt});
  queue_.push_back({EventKind::Action, node, profile, 0, action, record});
}

// Applies one waiting event to the state. Conversations started here become children of the node
// that queued them.
void Run::Process(const Event& e) {
  switch (e.kind) {
    case EventKind::Action:
      DoAction(e);
      break;
    case EventKind::Gift: {
      auto& inv = state_.Memory(e.profile).inventory;
      // Removes a single copy of the item; one the character does not hold is passed over. Either
      // way the character is then asked for a done-giving record.
      if (const auto it = std::find(inv.begin(), inv.end(), e.value); it != inv.end()) inv.erase(it);
      TriggerWithApproach(e.owner, e.profile, approach::kDoneGivingItem);
      break;
    }
    case EventKind::Move:
      // Arrived compares the stored grid with the destination, so the grid has to be written
      // first.
      state_.Memory(e.profile).grid = e.value;
      Arrived(e.owner, e.profile, e.file, e.record, false);
      break;
    case EventKind::Trigger:
    case EventKind::GivenApproach:
      // Besides setting the flag, this drops the remaining events, which ends the run.
      if (Spent()) {
        endless_ = true;
        queue_.clear();
        return;
      }
      // For a given approach the value is the approach, and it is passed as the record too, where
      // ConverseFull's path ignores it.
      ConverseFull(e.profile, e.kind == EventKind::Trigger ? approach::kTrigger : e.value, e.value, e.owner);
      break;
  }
}

// Forgets the said and unsaid marks kept for this file. Facts, quests and the character's memory
// stay.
void Run::Reload(std::size_t file) {
  state_.said.erase(SaidKey(index_, file));
  state_.unsaid.erase(SaidKey(index_, file));
}

// Covers the actions that change something the dry run tracks. Other codes do nothing here and
// appear only as the effect QueueAction listed.
void Run::DoAction(const Event& e) {
  const int a = e.value;
  if (a == kSlap) {
    TriggerWithApproach(e.owner, profile::kQueen, approach::kDoneSlapped);
  } else if (a == kEndMeanwhile || a == kRemoveElliotEnd) {
    // The queue is emptied even when no meanwhile scene is set; the reloads need one. The scene
    // number is read for Joe before it is reset.
    queue_.clear();
    if (state_.meanwhile) {
      for (int p : {profile::kQueen, profile::kElliot}) {
        if (const auto f = index_.NpcFileOfProfile(p)) Reload(*f);
      }
      if (std::find(std::begin(kMeanwhileWithJoe), std::end(kMeanwhileWithJoe), *state_.meanwhile) != std::end(kMeanwhileWithJoe)) {
        if (const auto f = index_.NpcFileOfProfile(profile::kJoe)) Reload(*f);
      }
      state_.meanwhile.reset();
    }
    T(e.owner).notes.push_back(ZTR("Trace", "Сцена «тем временем» кончается: очередь разговора очищена, сценарии Королевы и Эллиота загружены заново"));
  } else if (a >= kFirstSetSaidAction && a < kFirstSetSaidAction + 5) {
    const int p = kSetSaidProfiles[a - kFirstSetSaidAction];
    // Record 13 is zero-based, so the trace would call it 14; the mark keeps it from passing later
    // checks.
    if (const auto f = index_.NpcFileOfProfile(p)) state_.SetSaid(SaidKey(index_, *f), 13, true);
  } else if (a == kKingpinQuote0) {
    // Counts as a talk today, so opening a conversation with him later the same day finds him
    // silent.
    state_.Memory(profile::kKingpin).lastSpokenDay = state_.day & 0xFF;
  }
}

}  // namespace zelkor::simulate
