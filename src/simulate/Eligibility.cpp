/*
 * Decides whether a script record passes in a given situation and, on request, explains why it
 * does not. Consider runs the checks in a fixed order, from item or grid through said mark, quest,
 * facts, approach and day to opinion. The first failure ends the search, so a verdict names one
 * obstacle even if several exist. The helper checks return nothing to let the search go on, or a
 * verdict built by the shared Failure object. The game state is only read.
 */
#include "simulate/Eligibility.h"

#include <algorithm>
#include <cstdlib>

#include "l10n/Tr.h"
#include "simulate/GameCode.h"

namespace zelkor::simulate {

// Gives fixed keys that do not depend on the display language, unlike the verdict's message.
const char* CheckName(Check check) {
  switch (check) {
    case Check::Item: return "item";
    case Check::Grid: return "grid";
    case Check::Said: return "said";
    case Check::Quest: return "quest";
    case Check::TriggerTrue: return "triggerTrue";
    case Check::TriggerFalse: return "triggerFalse";
    case Check::Approach: return "approach";
    case Check::Day: return "day";
    case Check::Opinion: return "opinion";
  }
  return "";
}

namespace {

const char* QuestStatusText(QuestStatus s) {
  switch (s) {
    case QuestStatus::NotStarted: return ZTR("Trace", "не начат");
    case QuestStatus::InProgress: return ZTR("Trace", "выполняется");
    case QuestStatus::Done: return ZTR("Trace", "завершён");
  }
  return "";
}

const char* TrueFalse(bool v) { return v ? "TRUE" : "FALSE"; }

// A message is only built when someone reads it.
class Failure {
 public:
  explicit Failure(const CodeNames* names) : names_(names) {}
  [[nodiscard]] bool Wanted() const { return names_ != nullptr; }
  // Valid only when names were supplied. The build callbacks may use it freely, because they run
  // only in that case.
  [[nodiscard]] const CodeNames& Names() const { return *names_; }
  template <typename Build>
  Verdict operator()(Check check, Build build) const {
    // The failed check is recorded with or without names, so callers that want just pass or fail
    // can leave the message out.
    Verdict v;
    v.failed = check;
    if (names_ != nullptr) v.message = build();
    return v;
  }

 private:
  const CodeNames* names_;
};

std::string FactText(const CodeNames& names, int fact, bool must, bool is) {
  const char* templ = IsComputedFact(fact)
                          ? ZTR("Trace", "Триггер %1 должен быть %2, а он %3 (этот факт вычисляет игра; здесь он задан вручную)")
                          : ZTR("Trace", "Триггер %1 должен быть %2, а он %3");
  return l10n::Format(templ, {names.Fact(fact), TrueFalse(must), TrueFalse(is)});
}

bool Holds(const GameState& state, int profile, int item) {
  const auto& inv = state.Memory(profile).inventory;
  return std::find(inv.begin(), inv.end(), item) != inv.end();
}

// A required item above 0 is an item code, below 0 a grid with its sign flipped, and 0 asks for
// nothing. An empty result means the condition is met.
std::optional<Verdict> ItemOrGrid(const ScriptRecord& r, const GameState& state, const Consideration& how, const Failure& fail) {
  const int required = r.requiredItem;
  // When an item is handed over the record must expect one: 0 and grid conditions fail. kAnyItem
  // takes whatever is given, while kAnyRifle matches only a givenItem equal to that very code.
  if (how.itemTest == ItemTest::Give) {
    if (required > 0 && (required == how.givenItem || required == item::kAnyItem)) return std::nullopt;
    return fail(Check::Item, [&] {
      if (required <= 0) return std::string(ZTR("Trace", "Запись не ждёт никакого предмета, а игрок передаёт предмет"));
      return l10n::Format(ZTR("Trace", "Нужно передать предмет %1, а передан %2"),
                          {fail.Names().Item(required), fail.Names().Item(how.givenItem)});
    });
  }
  // Skip waives the grid condition together with the item.
  if (how.itemTest == ItemTest::Skip || required == 0) return std::nullopt;
  if (required > 0) {
    // In an ordinary scan the character must hold the exact item. The two wildcard codes are
    // refused even if the inventory is full of suitable things.
    if (required != item::kAnyItem && required != item::kAnyRifle && Holds(state, how.profile, required)) return std::nullopt;
    return fail(Check::Item, [&] {
      if (required == item::kAnyItem || required == item::kAnyRifle) {
        return l10n::Format(
            ZTR("Trace", "Код %1 проверяется только при передаче предмета; в разговоре такая запись не сработает"),
            {std::to_string(required)});
      }
      return l10n::Format(ZTR("Trace", "У НПЦ должен быть предмет %1, а его нет"), {fail.Names().Item(required)});
    });
  }
  const int grid = -required;
  if (state.Memory(how.profile).grid == grid) return std::nullopt;
  return fail(Check::Grid, [&] {
    return l10n::Format(ZTR("Trace", "НПЦ должен стоять на клетке %1, а он на клетке %2"),
                        {std::to_string(grid), std::to_string(state.Memory(how.profile).grid)});
  });
}

// One number holds both the quest and the status it must have: 5 needs quest 5 in progress, 105
// needs it not started, and 205 needs it done.
std::optional<Verdict> QuestCheck(const ScriptRecord& r, const GameState& state, const Failure& fail) {
  const int v = r.quest;
  if (v == kNone8) return std::nullopt;
  // The remainder alone would let 100 and 200 through as 0, yet the strict comparisons below would
  // decode both as quest 100.
  if (v % 100 >= kQuestCount || v == 100 || v == 200) {
    return fail(Check::Quest, [&] {
      return l10n::Format(ZTR("Trace", "Квест %1: такого номера квеста в игре нет (игра остановится с ошибкой или прочтёт "
                                       "чужую память)"),
                          {fail.Names().QuestCondition(v)});
    });
  }
  QuestStatus need = QuestStatus::InProgress;
  int quest = v;
  if (v > 200) {
    need = QuestStatus::Done;
    quest = v - 200;
  } else if (v > 100) {
    need = QuestStatus::NotStarted;
    quest = v - 100;
  }
  const QuestStatus is = state.Quest(quest);
  if (is == need) return std::nullopt;
  return fail(Check::Quest, [&] {
    return l10n::Format(ZTR("Trace", "Квест %1 должен быть в состоянии «%2», а он «%3»"),
                        {fail.Names().Quest(quest), QuestStatusText(need), QuestStatusText(is)});
  });
}

// Approach 0 on a record stands for friendly, direct or a hand-over, and two codes stand for
// groups. The range test for kOneOfFour relies on the four approach codes lying next to each
// other.
bool ApproachMatches(int required, int a) {
  if (required == 0 && (a == approach::kFriendly || a == approach::kDirect || a == approach::kTrigger)) return true;
  if (required == approach::kOneOfFour) return a >= approach::kFriendly && a <= approach::kRecruit;
  if (required == approach::kFriendlyDirectRecruit) return a == approach::kFriendly || a == approach::kDirect || a == approach::kRecruit;
  return a == required;
}

// Its cases mirror ApproachMatches; a new group code there needs a text here, or the message will
// name it as a single approach.
std::string ApproachText(const CodeNames& names, int required, int a) {
  const std::string tried = names.TriedApproach(a);
  switch (required) {
    case 0:
      return l10n::Format(
          ZTR("Trace", "Нужен подход не указан (годится только дружеский, прямой или передача управления), а сейчас %1"),
          {tried});
    case approach::kOneOfFour:
      return l10n::Format(ZTR("Trace", "Нужен один из четырёх подходов (дружеский, прямой, угроза, вербовка), а сейчас %1"),
                          {tried});
    case approach::kFriendlyDirectRecruit:
      return l10n::Format(ZTR("Trace", "Нужен дружеский, прямой подход или вербовка, а сейчас %1"), {tried});
    default: return l10n::Format(ZTR("Trace", "Нужен подход %1, а сейчас %2"), {names.Approach(required), tried});
  }
}

// Both ends of the day range are inclusive.
std::optional<Verdict> DayCheck(const ScriptRecord& r, const GameState& state, const Consideration& how, const Failure& fail) {
  const int day = state.day;
  // The new-day code replaces the lower limit with the day of the last talk: after a talk on day
  // 5, day 5 fails and day 6 passes. A last day of 0 lets day 1 pass.
  if (how.hasProfile && r.firstDay == kMustBeNewDay) {
    const int last = state.Memory(how.profile).lastSpokenDay;
    if (day <= last) {
      return fail(Check::Day, [&] {
        return l10n::Format(ZTR("Trace", "Нужен новый день: с НПЦ уже говорили в день %1, а сегодня день %2"),
                            {std::to_string(last), std::to_string(day)});
      });
    }
  } else if (day < r.firstDay) {
    return fail(Check::Day, [&] {
      return l10n::Format(ZTR("Trace", "Запись действует с дня %1, а сегодня день %2"),
                          {std::to_string(r.firstDay), std::to_string(day)});
    });
  }
  // With a last day of 10, day 10 passes and day 11 fails. From day 255 on the upper limit no
  // longer applies.
  if (day > r.lastDay && day < 255) {
    return fail(Check::Day, [&] {
      return l10n::Format(ZTR("Trace", "Запись действует до дня %1, а сегодня день %2"),
                          {std::to_string(r.lastDay), std::to_string(day)});
    });
  }
  return std::nullopt;
}

}  // namespace

// Judges one record; the default verdict returned at the end is the passing one. The caller
// supplies the said mark kept during the run, and the record's own flag counts as well. A null
// names pointer gives the same decision without a message.
Verdict Consider(const ScriptRecord& r, bool said, const GameState& state, const Consideration& how, const CodeNames* names) {
  const Failure fail(names);
  if (auto v = ItemOrGrid(r, state, how, fail)) return *v;
  if (said || (r.flags & flag::kSaid) != 0) {
    return fail(Check::Said, [&] {
      return std::string((r.flags & flag::kSaid) != 0
                             ? ZTR("Trace", "Запись уже отмечена как сказанная (флаг SAID в файле)")
                             : ZTR("Trace", "Запись уже сработала и отмечена как сказанная (SAID)"));
    });
  }
  if (auto v = QuestCheck(r, state, fail)) return *v;
  // The none code is ruled out before the lookup, so it is not taken for a fact number.
  if (r.factTrue != kNone16 && !FactValue(state, r.factTrue)) {
    return fail(Check::TriggerTrue, [&] { return FactText(fail.Names(), r.factTrue, true, false); });
  }
  if (r.factFalse != kNone16 && FactValue(state, r.factFalse)) {
    return fail(Check::TriggerFalse, [&] {
      // Reached when the shared fact is TRUE. When it is FALSE the test above has already refused
      // the record, so such a record cannot pass either way.
      if (r.factFalse == r.factTrue) {
        return l10n::Format(ZTR("Trace", "Триггер %1 должен быть и TRUE, и FALSE: запись не сработает никогда"),
                            {fail.Names().Fact(r.factFalse)});
      }
      return FactText(fail.Names(), r.factFalse, false, true);
    });
  }
  const int a = how.approach;
  // False for a record without an approach when the player tries friendly, direct or a hand-over,
  // the same three that ApproachMatches accepts for 0.
  const bool entered = r.approach != 0 || !(a == approach::kFriendly || a == approach::kDirect || a == approach::kTrigger);
  if (entered && !ApproachMatches(r.approach, a)) {
    return fail(Check::Approach, [&] { return ApproachText(fail.Names(), r.approach, a); });
  }
  if (auto v = DayCheck(r, state, how, fail)) return *v;
  // Hand-overs ignore the opinion. Otherwise an equal value is enough: for a required 40, a desire
  // of 40 passes and 39 fails.
  if (r.opinion != kNone8 && a != approach::kTrigger && how.desire < r.opinion) {
    return fail(Check::Opinion, [&] {
      return l10n::Format(ZTR("Trace", "Нужно отношение НПЦ (лидерство) не меньше %1, а оно %2"),
                          {std::to_string(r.opinion), std::to_string(how.desire)});
    });
  }
  return {};
}

}  // namespace zelkor::simulate
