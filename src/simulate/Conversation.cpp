// How the game picks what a character answers: the opening of a conversation, the scans, the
// item-giving scan and the standard quotes when no record fits.
#include "l10n/Tr.h"
#include "simulate/GameCode.h"
#include "simulate/Run.h"

namespace zelkor::simulate {

namespace {

// Decides for ConverseInto whether an answer counts as today's talk. The stored day is what the
// opening, GiveItem and the new-day check later compare with the current day.
bool UpdatesLastDay(int a) {
  switch (a) {
    case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 12: case 14: case 17: return true;
    default: return false;
  }
}

// These approaches are not swapped for kSectorNotSafe when ConverseInto finds the sector-safe fact
// FALSE.
bool KeepsUnsafeApproach(int a) {
  return a == approach::kTrigger || a == approach::kFirstAid || a == approach::kHostility || a == approach::kEnemyQuote;
}

}  // namespace

// Makes the trace node, finds the script that fits the profile and the current state, and leaves
// the answer to ConverseInto. The node comes back even without a readable script, carrying just
// the reason it stopped. The record argument is zero-based and matters for kTrigger alone.
std::size_t Run::ConverseFull(int profile, int approach, int record, std::optional<std::size_t> parent) {
  const std::size_t node = NewNode(parent);
  T(node).profile = profile;
  T(node).approach = approach;
  const auto file = ScriptOf(index_, profile, state_);
  if (!file || !index_.NpcFiles()[*file].Readable()) {
    T(node).stopped =
        l10n::Format(ZTR("Trace", "У персонажа %1 нет файла сценария в папке: разговор ничего не даёт"), {names_.Npc(profile)});
    return node;
  }
  T(node).file = index_.NpcFiles()[*file].name;
  T(node).fileIndex = *file;
  ConverseInto(node, profile, *file, approach, record);
  return node;
}

// Answers within an existing node, so InitialQuote can call it again on the same node once it has
// settled on an opening, and GiveItem can run an introduction in a child node. Cases that return
// skip the day update at the end; those that break reach it.
void Run::ConverseInto(std::size_t node, int profile, std::size_t file, int approach, int record) {
  // The swap needs a passing record for kSectorNotSafe; without one the approach the player chose
  // goes on unchanged.
  if (!FactValue(state_, fact::kSectorSafe) && !KeepsUnsafeApproach(approach) &&
      Scan(profile, file, approach::kSectorNotSafe, ItemTest::Skip)) {
    T(node).notes.push_back(
        ZTR("Trace", "Сектор небезопасен (триггер №_31 FALSE), и у НПЦ есть запись для подхода №_19: подход заменён на него"));
    approach = approach::kSectorNotSafe;
    T(node).approach = approach;
  }
  ProfileMemory& memory = state_.Memory(profile);
  switch (approach) {
    case approach::kInitialQuote:
      InitialQuote(node, profile, file);
      break;
    case approach::kWhoAreYou:
      SayStandard(node, file, 0);
      return;
    // The number in lastSaid is a zero-based record when fromRecord is set, otherwise a standard
    // quote. Speech only adds phrases, so facts, quests and the queue stay as they are. If nothing
    // has been said yet, quote 0 is used.
    case approach::kRepeat:
      if (memory.lastSaid && memory.lastSaid->fromRecord) {
        T(node).notes.push_back(l10n::Format(ZTR("Trace", "Повтор: НПЦ повторяет фразы записи №_%1, действия не повторяются"),
                                             {std::to_string(memory.lastSaid->number + 1)}));
        Speech(node, file, RecordAt(file, memory.lastSaid->number));
      } else {
        SayStandard(node, file, memory.lastSaid ? memory.lastSaid->number : 0);
      }
      return;
    default:
      Default(node, profile, file, approach, record);
      if (approach == approach::kTrigger && !T(node).record) return;  // a failed trigger leaves no trace
      if (approach == approach::kInitiating) return;  // choosing whom to walk up to is no talk yet
      break;
  }
  // Keeps the low byte of the day: day 300 is stored as 44, and day 256 as 0, which the opening
  // reads as never having spoken.
  if (UpdatesLastDay(approach)) state_.Memory(profile).lastSpokenDay = state_.day & 0xFF;
}

// Chooses the opening by the day of the last talk. On day 5, a last day of 0 means a first
// meeting, 3 means a return visit and 5 means silence. The chosen approach is written to the node
// and run through ConverseInto, which scans again and fires the record.
void Run::InitialQuote(std::size_t node, int profile, std::size_t file) {
  const std::string key = SaidKey(index_, file);
  for (int r = 0; r < RecordCount(file); ++r) {
    // Fire marks these records as said, so without clearing them here they would stay barred in
    // the next conversation. It has to come before the scans below.
    if ((RecordAt(file, r).flags & flag::kOncePerConvo) != 0) state_.ClearSaid(key, r);
  }
  // Record 11 is zero-based and appears as 12 in the trace. Its mark is dropped at each opening
  // for as long as the fact is FALSE.
  if (profile == profile::kDarren && !FactValue(state_, fact::kDarrenRecord11)) state_.ClearSaid(key, 11);
  T(node).effects.push_back({EffectKind::Action, 500, true, ZTR("Trace", "НПЦ поворачивается к ближайшему наёмнику"), std::nullopt});
  const int last = state_.Memory(profile).lastSpokenDay;
  if (last > 0) {
    if (state_.day <= last) {
      T(node).notes.push_back(ZTR("Trace", "С НПЦ уже говорили сегодня: окно разговора открыто, но он ничего не говорит"));
      return;
    }
    if (Scan(profile, file, approach::kSpecialInitial, ItemTest::Scan)) {
      T(node).approach = approach::kSpecialInitial;
      ConverseInto(node, profile, file, approach::kSpecialInitial, 0);
      return;
    }
    SayStandard(node, file, 1);  // the "welcome back" line of the opening only
    return;
  }
  // On a first meeting the special opening is tried before the plain one, and the first approach
  // with a passing record wins. Quote 0 remains when neither has one.
  for (int a : {approach::kSpecialInitial, approach::kInitial}) {
    if (Scan(profile, file, a, ItemTest::Scan)) {
      T(node).approach = a;
      ConverseInto(node, profile, file, a, 0);
      return;
    }
  }
  SayStandard(node, file, 0);
}

// Deals first with the approaches that have rules of their own. After that kTrigger tests exactly
// the record it was given, while the other approaches scan the file. A match goes to Fire and no
// match to StandardQuote, except that a refused trigger stops here.
void Run::Default(std::size_t node, int profile, std::size_t file, int approach, int record) {
  std::optional<int> match;
  if (approach == approach::kGivingItem) {
    GiveItem(node, profile, file);
    return;
  }
  if (approach == approach::kFirstAid) {
    // The game looks for records of this approach but tests them as triggers, so none passes.
    T(node).stopped = ZTR("Trace", "Первая помощь: игра проверяет такие записи как передачу управления, и ни одна не проходит");
    return;
  }
  // This probe leaves out the item test, which the scan further down applies. A record can
  // therefore keep the trade window closed and still not be the one that fires.
  if (approach == approach::kBuySell && !Scan(profile, file, approach, ItemTest::Skip)) {
    T(node).stopped = ZTR("Trace", "Записи для «купить или продать» нет: открывается окно торговли");
    return;
  }
  if (approach == approach::kInitiating) {
    Initiating(node, profile, file);
    return;
  }
  if (approach == approach::kTrigger) {
    Consideration how;
    how.approach = approach::kTrigger;
    const bool exists = record >= 0 && record < RecordCount(file);
    // The range test comes first so that a record outside the file is not looked up. A made-up
    // failed verdict lets both refusals share the message below. Record 6 is reported as №_7.
    const Verdict v = exists ? Check(profile, file, record, how, true) : Verdict{Check::Said, ZTR("Trace", "Такой записи нет")};
    if (v.Passes()) {
      match = record;
    } else {
      T(node).stopped = l10n::Format(ZTR("Trace", "Запись №_%1 не сработала при передаче управления: %2"),
                                     {std::to_string(record + 1), v.message});
      return;
    }
  } else {
    match = Scan(profile, file, approach, ItemTest::Scan);
  }
  if (match) {
    Fire(node, profile, file, *match, approach);
  } else {
    StandardQuote(node, profile, file, approach);
  }
}

// Finds the record that would make the character walk up, and reports it without firing it.
void Run::Initiating(std::size_t node, int profile, std::size_t file) {
  Consideration how;
  how.approach = approach::kInitiating;
  std::optional<int> best;
  int bestOpinion = 0;
  for (int r = 0; r < RecordCount(file); ++r) {
    const int opinion = RecordAt(file, r).opinion;
    // The comparison is strict and starts from 0, so an opinion of 0 is not chosen and the earlier
    // record wins a tie: with 20, 50, 50 all passing, the second is taken.
    if (opinion > bestOpinion && Check(profile, file, r, how, false).Passes()) {
      best = r;
      bestOpinion = opinion;
    }
  }
  T(node).stopped =
      best ? l10n::Format(ZTR("Trace", "НПЦ сам подойдёт к наёмнику (запись №_%1 с наибольшим отношением); сама запись "
                                       "при этом не срабатывает"),
                          {std::to_string(*best + 1)})
           : std::string(ZTR("Trace", "НПЦ сам к наёмнику не подойдёт: подходящей записи нет"));
}

// Plays a due introduction in a child node, then looks for a record that accepts the item. The
// last day is read before the introduction, because ConverseInto may change it.
void Run::GiveItem(std::size_t node, int profile, std::size_t file) {
  const int last = state_.Memory(profile).lastSpokenDay;
  std::optional<int> intro;
  // With today being day 5, a last day of 3 gives the special introduction and 0 the first-meeting
  // one. A last day of 5 gives none, since they have already talked today.
  if (last > 0 && state_.day > last) {
    intro = approach::kSpecialInitial;
  } else if (last == 0) {
    intro = approach::kInitial;
  }
  if (intro && Scan(profile, file, *intro, ItemTest::Scan)) {
    const std::size_t first = NewNode(node);
    T(first).profile = profile;
    T(first).file = T(node).file;
    T(first).fileIndex = file;
    T(first).approach = *intro;
    T(first).notes.push_back(ZTR("Trace", "Вступление перед передачей предмета: его действия стоят в очереди раньше"));
    ConverseInto(first, profile, file, *intro, 0);
    // Returns before the item scan, so nothing is taken and no standard quote follows.
    if (profile == profile::kDarren && *intro == approach::kSpecialInitial) {
      T(node).notes.push_back(ZTR("Trace", "Даррен после вступления отменяет передачу и возвращает предмет"));
      return;
    }
  }
  const GivenItem given = state_.given;
  // The folded code serves the matching here; Fire puts the item as given into the inventory.
  const int folded = NormalisedGivenItem(given.item);
  std::optional<int> match;
  // A refusal leaves match empty, so the code below says the standard quote and notes the return
  // of the item.
  if (FactValue(state_, fact::kNpcIsEnemy) && profile != profile::kJoe) {
    T(node).notes.push_back(ZTR("Trace", "НПЦ враждебен (триггер №_81 TRUE): предмет он не берёт"));
  } else {
    // Both facts must be set before the scan, because records may depend on them. An amount of 999
    // counts as small and 1000 as large, and the other money fact keeps its value. The condition
    // fact is written either way: 49 makes it TRUE, 50 FALSE.
    if (folded == item::kMoney) state_.SetFact(given.amount < 1000 ? fact::kSmallMoney : fact::kLargeMoney, true);
    state_.SetFact(fact::kItemPoorCondition, given.condition < 50);
    match = Scan(profile, file, approach::kGivingItem, ItemTest::Give, folded);
    if (folded == item::kMoney && HasOwnMoneyLogic(profile)) {
      T(node).notes.push_back(
          ZTR("Trace", "Какая запись сработает на деньги, решает код игры для этого персонажа; показано общее правило"));
    }
  }
  if (match) {
    Fire(node, profile, file, *match, approach::kGivingItem);
  } else {
    StandardQuote(node, profile, file, approach::kGivingItem);
  }
  // Action 1 is the one for which Fire leaves the item out of the character's inventory.
  if (!match || RecordAt(file, *match).action == 1) T(node).notes.push_back(ZTR("Trace", "Предмет возвращается игроку"));
}

// Uses the first passing record of a hints file, which belongs to no profile. The record is marked
// as said, and of its other effects only the start of a quest is carried out.
void Run::HintFile(std::size_t node, std::size_t file) {
  T(node).file = index_.NpcFiles()[file].name;
  T(node).fileIndex = file;
  T(node).approach = approach::kNone;
  Consideration how;
  how.approach = approach::kNone;
  how.itemTest = ItemTest::Skip;
  // Without a profile the day check has no last talk to compare with, so it treats the new-day
  // code as an ordinary first day.
  how.hasProfile = false;
  how.profile = profile::kNoProfile;
  for (int r = 0; r < RecordCount(file); ++r) {
    if (!Check(profile::kNoProfile, file, r, how, false).Passes()) continue;
    const ScriptRecord rec = RecordAt(file, r);
    T(node).record = r + 1;
    T(node).notes.push_back(
        l10n::Format(ZTR("Trace", "Подсказка жителя: фраза №_%1 файла подсказок; другие действия не выполняются"),
                     {std::to_string(rec.quote)}));
    state_.SetSaid(SaidKey(index_, file), r, true);
    // A quest number out of range is dropped entirely here, whereas Fire still lists it as an
    // effect.
    if (rec.startQuest != kNone8 && rec.startQuest < kQuestCount) {
      state_.quests[static_cast<std::size_t>(rec.startQuest)] = QuestStatus::InProgress;
      T(node).effects.push_back({EffectKind::StartQuest, rec.startQuest, false, l10n::Format(ZTR("Trace", "Начат квест %1"), {names_.Quest(rec.startQuest)}), std::nullopt});
    }
    return;
  }
  T(node).stopped = ZTR("Trace", "Ни одна запись файла подсказок не подходит");
}

// Picks the fixed phrase for an approach that no record answered, and notes what follows from it.
void Run::StandardQuote(std::size_t node, int profile, std::size_t file, int approach) {
  ProfileMemory& m = state_.Memory(profile);
  // The first use returns the given quote and sets the flag; later uses return 9. Friendly and
  // direct share a flag, so a friendly try that got 2 makes a following direct one get 9 instead
  // of 5.
  auto byFlag = [&](bool& used, int quote) {
    const int said = used ? 9 : quote;
    used = true;
    return said;
  };
  int quote = 0;
  switch (approach) {
    case approach::kFriendly: quote = byFlag(m.friendlyDirectUsed, 2); break;
    case approach::kDirect: quote = byFlag(m.friendlyDirectUsed, 5); break;
    case approach::kThreaten: quote = byFlag(m.threatenUsed, 6); break;
    case approach::kRecruit: quote = byFlag(m.recruitUsed, 7); break;
    case approach::kGivingItem: quote = 4; break;
    case approach::kTrigger:
      T(node).stopped = ZTR("Trace", "Ни одна запись не подошла: передача управления молча прерывается");
      return;
    default: quote = 0; break;
  }
  SayStandard(node, file, quote);
  if (approach == approach::kFriendly && quote == 2) T(node).notes.push_back(ZTR("Trace", "Стандартная фраза 2 или 3, наугад"));
  if (approach == approach::kGivingItem) {
    T(node).notes.push_back(ZTR("Trace", "После фразы окно разговора закрывается"));
    if (TurnsHostileOnRefusedItem(profile)) T(node).notes.push_back(ZTR("Trace", "НПЦ становится враждебным"));
  }
  if (quote == 9) {
    T(node).notes.push_back(ZTR("Trace", "После фразы 9 («отстань») окно разговора закрывается"));
    if (profile == profile::kConrad || profile == profile::kGeneral) {
      // Listed in the trace only: nothing is put into the queue for it.
      T(node).effects.push_back({EffectKind::Action, 22, true, ZTR("Trace", "НПЦ становится врагом"), std::nullopt});
    }
  }
}

// Says a standard quote by its number. When the dialogue is absent or too short the number is
// still recorded, just without a text. The node's profile must be set beforehand, because it
// selects the dialogue and the memory.
void Run::SayStandard(std::size_t node, std::size_t file, int quote) {
  T(node).standardQuote = quote;
  const modindex::DialogueFileEntry* dialogue = DialogueFor(T(node).profile, file);
  SaidPhrase p;
  p.phrase = quote;
  if (dialogue != nullptr && quote < static_cast<int>(dialogue->phrases.size())) {
    p.inFile = true;
    p.text = dialogue->phrases[static_cast<std::size_t>(quote)];
  }
  T(node).said.push_back(std::move(p));
  const int profile = T(node).profile;
  // A who-are-you answer is not remembered, so a later repeat gives what was said before it.
  // Negative profiles have no memory to write to.
  if (profile >= 0 && T(node).approach != approach::kWhoAreYou) state_.Memory(profile).lastSaid = LastSaid{false, quote};
}

}  // namespace zelkor::simulate
