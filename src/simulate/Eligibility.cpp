/*
 * Tests a record's conditions one after another against the game state and returns the first that
 * fails. Consider drives the helpers: each returns an empty optional to let the record through, or
 * a finished Verdict that ends the test. Failure carries the optional name table and builds the
 * Russian explanation only when that table is present, so scans over many records pay for no text.
 * Nothing here changes the state.
 */
#include "simulate/Eligibility.h"

#include <algorithm>
#include <cstdlib>

#include "simulate/GameCode.h"

namespace zelkor::simulate {

// The switch has no default, which lets compilers warn when a new Check is left out. The return
// after it serves only values outside the enum.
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
    case QuestStatus::NotStarted: return "не начат";
    case QuestStatus::InProgress: return "выполняется";
    case QuestStatus::Done: return "завершён";
  }
  return "";
}

const char* TrueFalse(bool v) { return v ? "TRUE" : "FALSE"; }

// A message is only built when someone reads it.
class Failure {
 public:
  explicit Failure(const CodeNames* names) : names_(names) {}
  [[nodiscard]] bool Wanted() const { return names_ != nullptr; }
  [[nodiscard]] const CodeNames& Names() const { return *names_; }
  // build runs only when names_ is set, which is why the lambdas passed in may call Names()
  // freely. A caller that reads Names() outside such a lambda must know the pointer is not null.
  template <typename Build>
  Verdict operator()(Check check, Build build) const {
    Verdict v;
    v.failed = check;
    if (names_ != nullptr) v.message = build();
    return v;
  }

 private:
  const CodeNames* names_;
};

std::string FactText(const CodeNames& names, int fact, bool must, bool is) {
  std::string text = std::string("Триггер ") + names.Fact(fact) + " должен быть " + TrueFalse(must) + ", а он " + TrueFalse(is);
  if (IsComputedFact(fact)) text += " (этот факт вычисляет игра; здесь он задан вручную)";
  return text;
}

bool Holds(const GameState& state, int profile, int item) {
  const auto& inv = state.Memory(profile).inventory;
  return std::find(inv.begin(), inv.end(), item) != inv.end();
}

// An empty result means the condition holds. The sign of requiredItem picks the test: positive is
// an item, negative a grid, zero no condition.
std::optional<Verdict> ItemOrGrid(const ScriptRecord& r, const GameState& state, const Consideration& how, const Failure& fail) {
  const int required = r.requiredItem;
  if (how.itemTest == ItemTest::Give) {
    // Zero and grid conditions fail during giving, so only records that wait for an item can
    // answer a gift. Item 1000 accepts whatever is given.
    if (required > 0 && (required == how.givenItem || required == item::kAnyItem)) return std::nullopt;
    return fail(Check::Item, [&] {
      if (required <= 0) return std::string("Запись не ждёт никакого предмета, а игрок передаёт предмет");
      return "Нужно передать предмет " + fail.Names().Item(required) + ", а передан " + fail.Names().Item(how.givenItem);
    });
  }
  if (how.itemTest == ItemTest::Skip || required == 0) return std::nullopt;
  if (required > 0) {
    // The codes 1000 and 1001 stand for no single item, so they fail here whatever the NPC holds.
    if (required != item::kAnyItem && required != item::kAnyRifle && Holds(state, how.profile, required)) return std::nullopt;
    return fail(Check::Item, [&] {
      if (required == item::kAnyItem || required == item::kAnyRifle) {
        return "Код " + std::to_string(required) + " проверяется только при передаче предмета; в разговоре такая запись не сработает";
      }
      return "У НПЦ должен быть предмет " + fail.Names().Item(required) + ", а его нет";
    });
  }
  const int grid = -required;
  if (state.Memory(how.profile).grid == grid) return std::nullopt;
  return fail(Check::Grid, [&] {
    return "НПЦ должен стоять на клетке " + std::to_string(grid) + ", а он на клетке " +
           std::to_string(state.Memory(how.profile).grid);
  });
}

// One number holds both quest and status: 5 wants quest 5 in progress, 105 wants it not started
// and 205 wants it done.
std::optional<Verdict> QuestCheck(const ScriptRecord& r, const GameState& state, const Failure& fail) {
  const int v = r.quest;
  if (v == kNone8) return std::nullopt;
  // Exact hundreds are refused because the strict comparisons below would turn both 100 and 200
  // into quest 100. Quest 0 can therefore only be required as in progress, by the value 0.
  if (v % 100 >= kQuestCount || v == 100 || v == 200) {
    return fail(Check::Quest, [&] {
      return "Квест " + fail.Names().QuestCondition(v) + ": такого номера квеста в игре нет (игра остановится с ошибкой или прочтёт чужую память)";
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
    return "Квест " + fail.Names().Quest(quest) + " должен быть в состоянии «" + QuestStatusText(need) + "», а он «" +
           QuestStatusText(is) + "»";
  });
}

// The range test relies on the four approaches from kFriendly to kRecruit having consecutive
// numbers.
bool ApproachMatches(int required, int a) {
  if (required == 0 && (a == approach::kFriendly || a == approach::kDirect || a == approach::kTrigger)) return true;
  if (required == approach::kOneOfFour) return a >= approach::kFriendly && a <= approach::kRecruit;
  if (required == approach::kFriendlyDirectRecruit) return a == approach::kFriendly || a == approach::kDirect || a == approach::kRecruit;
  return a == required;
}

std::string ApproachText(const CodeNames& names, int required, int a) {
  std::string need;
  switch (required) {
    case 0: need = "подход не указан (годится только дружеский, прямой или передача управления)"; break;
    case approach::kOneOfFour: need = "один из четырёх подходов (дружеский, прямой, угроза, вербовка)"; break;
    case approach::kFriendlyDirectRecruit: need = "дружеский, прямой подход или вербовка"; break;
    default: need = "подход " + names.Approach(required); break;
  }
  return "Нужен " + need + ", а сейчас " + names.TriedApproach(a);
}

std::optional<Verdict> DayCheck(const ScriptRecord& r, const GameState& state, const Consideration& how, const Failure& fail) {
  const int day = state.day;
  // A new day means strictly later than the last talk: last day 7 refuses day 7 and accepts day 8.
  // Without a profile there is no last talk to compare, so the value falls through to the plain
  // first-day test.
  if (how.hasProfile && r.firstDay == kMustBeNewDay) {
    const int last = state.Memory(how.profile).lastSpokenDay;
    if (day <= last) {
      return fail(Check::Day, [&] {
        return "Нужен новый день: с НПЦ уже говорили в день " + std::to_string(last) + ", а сегодня день " + std::to_string(day);
      });
    }
  } else if (day < r.firstDay) {
    return fail(Check::Day, [&] {
      return "Запись действует с дня " + std::to_string(r.firstDay) + ", а сегодня день " + std::to_string(day);
    });
  }
  // The last day itself still counts. With lastDay 10 the record fails on days 11 to 254, but from
  // day 255 on the upper limit is no longer applied.
  if (day > r.lastDay && day < 255) {
    return fail(Check::Day, [&] {
      return "Запись действует до дня " + std::to_string(r.lastDay) + ", а сегодня день " + std::to_string(day);
    });
  }
  return std::nullopt;
}

}  // namespace

// The order of the checks decides which reason is reported when several conditions fail, so moving
// one changes the message though not the outcome.
Verdict Consider(const ScriptRecord& r, bool said, const GameState& state, const Consideration& how, const CodeNames* names) {
  const Failure fail(names);
  if (auto v = ItemOrGrid(r, state, how, fail)) return *v;
  // The bit from play and the flag in the file each suffice; the message tells the reader which
  // one it was.
  if (said || (r.flags & flag::kSaid) != 0) {
    return fail(Check::Said, [&] {
      return std::string((r.flags & flag::kSaid) != 0 ? "Запись уже отмечена как сказанная (флаг SAID в файле)"
                                                       : "Запись уже сработала и отмечена как сказанная (SAID)");
    });
  }
  if (auto v = QuestCheck(r, state, fail)) return *v;
  if (r.factTrue != kNone16 && !FactValue(state, r.factTrue)) {
    return fail(Check::TriggerTrue, [&] { return FactText(fail.Names(), r.factTrue, true, false); });
  }
  if (r.factFalse != kNone16 && FactValue(state, r.factFalse)) {
    return fail(Check::TriggerFalse, [&] {
      // Reached only when the fact is TRUE, having just passed the check above. If it is FALSE,
      // the same record fails there with the ordinary message.
      if (r.factFalse == r.factTrue) return "Триггер " + fail.Names().Fact(r.factFalse) + " должен быть и TRUE, и FALSE: запись не сработает никогда";
      return FactText(fail.Names(), r.factFalse, false, true);
    });
  }
  const int a = how.approach;
  // A record without an approach skips the comparison for friendly, direct and trigger. One that
  // names an approach is compared even when control is handed over.
  const bool entered = r.approach != 0 || !(a == approach::kFriendly || a == approach::kDirect || a == approach::kTrigger);
  if (entered && !ApproachMatches(r.approach, a)) {
    return fail(Check::Approach, [&] { return ApproachText(fail.Names(), r.approach, a); });
  }
  if (auto v = DayCheck(r, state, how, fail)) return *v;
  // A hand-over ignores the opinion threshold. Otherwise equality is enough: opinion 40 refuses
  // desire 39 and accepts 40.
  if (r.opinion != kNone8 && a != approach::kTrigger && how.desire < r.opinion) {
    return fail(Check::Opinion, [&] {
      return "Нужно отношение НПЦ (лидерство) не меньше " + std::to_string(r.opinion) + ", а оно " + std::to_string(how.desire);
    });
  }
  return {};
}

}  // namespace zelkor::simulate
