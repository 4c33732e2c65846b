/*
 * Explains one field of a 32-byte record in a sentence of the current language, marked as a
 * warning where the value cannot work. The public functions reject a missing or all-zero record
 * first, then pass the field's start offset to Describe, which hands the value to one helper per
 * meaning. Paired fields (first and last day, phrase number and count) are judged against each
 * other. One Names object serves each request; it takes names from the list files or the built-in
 * table and holds the first read error, which HelpShow collects afterwards.
 */
#include "semantics/Description.h"

#include <charconv>

#include "l10n/Tr.h"
#include "npcfile/Common.h"
#include "semantics/BuiltIn.h"
#include "semantics/RecordField.h"

namespace zelkor::semantics {

namespace {

// A small decimal formatter that avoids std::to_string's allocation on the hot path.
struct Decimal {
  // Room for the longest int, "-2147483648" (11 characters). There is no terminating null, so the
  // text must be read together with size.
  char digits[12];
  std::size_t size;
  explicit Decimal(int value) {
    size = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  }
  // The view points into this object. A temporary Decimal lasts until the end of the full
  // expression, which covers passing it to Concat or F, but a view of it must not be stored.
  operator std::string_view() const { return {digits, size}; }
};

// Adds up the sizes first so that the text is allocated at most once. The parts are only viewed
// and must stay alive during the call.
std::string Concat(std::initializer_list<std::string_view> parts) {
  std::size_t total = 0;
  for (std::string_view p : parts) total += p.size();
  std::string text;
  text.reserve(total);
  for (std::string_view p : parts) text += p;
  return text;
}

// The suffix is a remark kept apart from the main text. An out-of-range value usually arrives this
// way: ValueTag as the text and the allowed range as the suffix, without the warning flag.
FieldDescription Normal(std::string text, std::string suffix = {}) {
  return {std::move(text), std::move(suffix), false};
}
FieldDescription Warning(std::string text) { return {std::move(text), {}, true}; }

// "№_31 "
std::string ValueTag(int value) { return Concat({"№_", Decimal(value), " "}); }

// "№_31 <name>"
std::string NamedValue(int value, std::string_view name) {
  return Concat({"№_", Decimal(value), " <", name, ">"});
}

// Has to equal the first argument of the ZTR_NOOP marks below, because T and F look their texts up
// under it.
constexpr const char* kContext = "Description";

// A text of this file in the current language.
std::string T(const char* source) { return l10n::Tr(kContext, source); }
// A template of this file in the current language with its arguments filled in.
std::string F(const char* templ, std::initializer_list<std::string_view> args) {
  return l10n::Format(l10n::Tr(kContext, templ), args);
}

// These three texts are functions rather than constants so that each call uses the language
// current at that moment. Each is shared by two helpers, which keeps paired fields worded alike.
std::string SpeechFileLimit() { return T(ZTR_NOOP("Description", "В файле (speech).edt максимум может быть 143 фразы (0-142)!")); }
std::string PassesNowhere() { return T(ZTR_NOOP("Description", "Запись не передает управление")); }
std::string SaysNothing() { return T(ZTR_NOOP("Description", "НПЦ ничего не скажет")); }

// "3 фразы": the count with the word in its plural form. Russian keeps its own rule.
std::string PhraseCount(int count) {
  if (l10n::IsRussian()) {
    // PhraseWord has a space on both sides. The leading one separates the number from the word and
    // the trailing one is dropped, as the templates bring their own: 3 gives "3 фразы".
    const std::string_view word = PhraseWord(count);
    return Concat({Decimal(count), word.substr(0, word.size() - 1)});
  }
  return ZTR_N("Description", "%n фраз", nullptr, count);
}

// Looks a field's name up and remembers a list file read error for HelpShow.
class Names {
 public:
  // Keeps a reference, so the folder must outlive this object.
  explicit Names(const CodeListFolder& lists) : lists_(lists) {}

  // The field must be given by its start offset and have a code table, otherwise the answer is
  // "?".
  std::string Of(int field, int value) {
    const RecordField* f = FieldAtStart(field);
    if (f == nullptr || !f->codes) return "?";
    const CodeKind kind = *f->codes;
    // Present has to run before Path, since it may search for the file and record the name that
    // Path then returns. While the file is present the built-in table is not consulted, so a code
    // the file does not list reads "?".
    if (lists_.Present(kind)) {
      ListNameLookup lookup = LookupListName(lists_.Path(kind), value, kind);
      // Only the first error is kept. The lookup still yields "?" as the name, so the description
      // is completed even when the list cannot be read.
      if (!lookup.error.empty() && error_.empty()) error_ = std::move(lookup.error);
      return std::move(lookup.name);
    }
    return BuiltInName(kind, Decimal(value));
  }

  // Moves the error out, so call it once, after the last lookup.
  std::string TakeError() { return std::move(error_); }

 private:
  const CodeListFolder& lists_;
  std::string error_;
};

FieldDescription DescribeFireMode(int value) {
  switch (value) {
    case 0:
      return Normal(T(ZTR_NOOP("Description",
                               "Эта запись будет срабатывать всегда, без передачи на стандартные записи")));
    case 2:
      return Normal(T(ZTR_NOOP("Description",
                               "Эта запись сработает только один раз (во всей игре) и управление перейдет к "
                               "стандартной записи")));
    case 4:
      return Normal(T(ZTR_NOOP("Description",
                               "Эта запись сработает только один раз в день и до начала следующего дня управление "
                               "перейдет к стандартной записи")));
    default:
      // Other values are reported with the allowed ones as a suffix, not as a warning.
      return Normal(ValueTag(value), T(ZTR_NOOP("Description", "(возможны только три значения: 0, 2 или 4)")));
  }
}

FieldDescription DescribeItem(int field, int value, Names& names) {
  // 0 means no item here, so it is answered before any name lookup.
  if (value == 0) {
    return Normal(field == 2 ? T(ZTR_NOOP("Description", "Запись не проверяет наличия предметов у НПЦ"))
                             : T(ZTR_NOOP("Description", "НПЦ не передает игроку никаких предметов")));
  }
  const std::string named = NamedValue(value, names.Of(field, value));
  // From 351 up the sentence is left out for both fields and only number and name are shown. The
  // name has been looked up by then, so a list read error is still noted.
  if (value >= 351) return Normal(named);
  if (field == 2) return Normal(F(ZTR_NOOP("Description", "Предмет %1 должен быть у НПЦ"), {named}));
  return Normal(F(ZTR_NOOP("Description", "При соблюдении всех условий НПЦ передает игроку предмет %1"), {named}));
}

FieldDescription DescribeTrigger(int field, int value, Names& names) {
  // 65535 stands for no trigger, because 0 is a real trigger number. Field 4 is the TRUE
  // condition, 6 the FALSE condition, and the remaining caller, 20, the trigger to set.
  if (value == 65535) {
    if (field == 4) return Normal(T(ZTR_NOOP("Description", "Запись не проверяет триггеры на логическое условие TRUE")));
    if (field == 6) {
      return Normal(T(ZTR_NOOP("Description", "Запись не проверяет триггеры на логическое условие FALSE")));
    }
    return Normal(T(ZTR_NOOP("Description", "Запись не переводит трииггеры в логическое значение TRUE")));
  }
  // Names are looked up only for 0 to 499; 500 to 65534 get the number and the range remark.
  if (value <= 499) {
    const char* templ = field == 4   ? ZTR_NOOP("Description", "Триггер %1 должен иметь значение TRUE")
                        : field == 6 ? ZTR_NOOP("Description", "Триггер %1 должен иметь значение FALSE")
                                     : ZTR_NOOP("Description", "Триггер %1 будет переведен в значение TRUE");
    return Normal(F(templ, {NamedValue(value, names.Of(field, value))}));
  }
  return Normal(ValueTag(value), T(ZTR_NOOP("Description", "(всего существует 500 триггеров [0-499])")));
}

FieldDescription DescribeQuest(int field, int value, Names& names) {
  // 255 stands for no quest, so 0 is named like any other quest. Field 8 is the condition, 15 the
  // quest given and 16 the quest closed.
  if (value == 255) {
    if (field == 8) return Normal(T(ZTR_NOOP("Description", "Запись не проверяет получение квестов игроком")));
    if (field == 15) return Normal(T(ZTR_NOOP("Description", "Запись не дает квестов")));
    return Normal(T(ZTR_NOOP("Description", "Запись не закрывает квестов")));
  }
  const std::string quest = NamedValue(value, names.Of(field, value));
  if (field == 8) return Normal(F(ZTR_NOOP("Description", "Квест %1 уже должен быть получен игроком"), {quest}));
  if (field == 15) return Normal(F(ZTR_NOOP("Description", "Игрок получает квест %1"), {quest}));
  return Normal(F(ZTR_NOOP("Description", "Квест %1 будет считаться выполненым"), {quest}));
}

FieldDescription DescribeFirstDay(int value, int lastDay) {
  if (value == 255) return Warning(T(ZTR_NOOP("Description", "Эта запись не сработает никогда!")));
  FieldDescription d = Normal(value == 0 ? T(ZTR_NOOP("Description", "Запись сработает с начала игры"))
                                         : F(ZTR_NOOP("Description", "Запись сработает только с %1 дня"),
                                             {Decimal(value)}));
  // The last day must lie strictly after the first: with first day 5, a last day of 5 adds the
  // remark and 6 does not. The messages count bytes from one, so their byte 11 is record[10], the
  // value passed as lastDay.
  if (!(lastDay != 0 && lastDay > value)) d.suffix = T(ZTR_NOOP("Description", ", но значение байта 11 не верно!"));
  return d;
}

FieldDescription DescribeLastDay(int value, int firstDay) {
  // Tested first because a first day of 255 rules the record out whatever the last day is.
  if (firstDay == 255) {
    return Warning(
        T(ZTR_NOOP("Description", "Байт 10 не может иметь значение \"FF\". Эта запись не сработает никогда!")));
  }
  // Equal days are refused too: first day 10 with last day 8 or 10 gives the warning. As firstDay
  // is at most 254 here, a last day of 255 gets past this test and reads as no limit below.
  if (value <= firstDay) {
    // With firstDay 0 this branch is reached only by value 0, so the text can name day 0 outright.
    if (firstDay == 0) {
      return Warning(T(ZTR_NOOP("Description", "Запись не может сработать с начала игры и до 0 дня!")));
    }
    return Warning(
        F(ZTR_NOOP("Description", "Запись не может сработать с %1 и до %2 дня!"), {Decimal(firstDay), Decimal(value)}));
  }
  if (value == 255) return Normal(T(ZTR_NOOP("Description", "Ограничения на срабатывание данной записи нет")));
  return Normal(
      F(ZTR_NOOP("Description", "Запись сработает начиная с %1 и до %2 дня"), {Decimal(firstDay), Decimal(value)}));
}

FieldDescription DescribeLeadership(int value) {
  // The levels run from 0 to 100, and 0 means no requirement.
  if (value >= 101) return Warning(F(ZTR_NOOP("Description", "Уровень лидерства не может быть %1!"), {Decimal(value)}));
  if (value >= 1) {
    return Normal(F(ZTR_NOOP("Description",
                             "Запись сработает только если уровень лидерства говорящего с НПЦ наемника будет не "
                             "меньше чем %1"),
                    {Decimal(value)}));
  }
  return Normal(
      T(ZTR_NOOP("Description", "Запись сработает независимо от уровня лидерства говорящего с НПЦ наемника")));
}

FieldDescription DescribePhraseNumber(int value, int count) {
  // 255 means silence and is valid only together with a count of 1; DescribePhraseCount checks the
  // same pair from the other side.
  if (value == 255) {
    if (count == 1) return Normal(SaysNothing());
    return Warning(T(ZTR_NOOP("Description", "Значение байта 15 не верно!")));
  }
  if (value <= 142) {
    FieldDescription d = Normal(F(ZTR_NOOP("Description", "НПЦ скажет фразу №_%1"), {Decimal(value)}));
    // Phrases are numbered 0 to 142, so start plus count may reach 143 at most. Start 140 with
    // count 3 covers 140 to 142 and passes; count 4 gives 144 and adds the remark about byte 15,
    // which is record[14].
    if (count == 0 || count > 143 || value + count > 143) {
      d.suffix = T(ZTR_NOOP("Description", ", но значение байта 15 не верно!"));
    }
    return d;
  }
  return Normal(ValueTag(value), SpeechFileLimit());
}

FieldDescription DescribePhraseCount(int value, int first) {
  if (first == 255) {
    if (value == 1) return Normal(SaysNothing());
    return Warning(
        T(ZTR_NOOP("Description", "Байт 14 = \"FF\" <НПЦ ничего не скажет>, байт 15 должен быть равен \"01\"!")));
  }
  // Past this point first is 0 to 142, which the sum test below relies on.
  if (first > 142) return Warning(T(ZTR_NOOP("Description", "Значение байта 14 не верно!")));
  // Two different cases overflow: a count up to 143 would fit from an earlier start and gets a
  // warning naming both numbers, while 144 or more can fit from no start and gets the general
  // limit.
  if (first + value > 143) {
    if (value <= 143) {
      return Warning(F(ZTR_NOOP("Description",
                                "НПЦ не сможет сказать %1 после фразы №_%2, т. к. в файле (speech).edt может быть "
                                "максимум 143 фразы (0-142)!"),
                       {PhraseCount(value), Decimal(first)}));
    }
    return Normal(ValueTag(value), SpeechFileLimit());
  }
  // A zero count always passes the sum test, since first is at most 142, and is caught here.
  if (value == 0) return Warning(T(ZTR_NOOP("Description", "По умолчанию этот байт должен быть равен \"01\"!")));
  if (value == 1) return Normal(F(ZTR_NOOP("Description", "НПЦ скажет только фразу №_%1"), {Decimal(first)}));
  return Normal(F(ZTR_NOOP("Description", "НПЦ скажет %1 после фразы №_%2 (включительно)"),
                  {PhraseCount(value), Decimal(first)}));
}

FieldDescription DescribeTargetNpc(int value, Names& names) {
  if (value == 255) return Normal(PassesNowhere());
  // Characters are numbered 0 to 169; only these are looked up by name.
  if (value <= 169) {
    return Normal(F(ZTR_NOOP("Description", "Управление переходит к %1"), {NamedValue(value, names.Of(17, value))}));
  }
  return Normal(ValueTag(value), T(ZTR_NOOP("Description", "В игре всего 170 (0-169) персонажей!")));
}

FieldDescription DescribeTargetRecord(int value, std::string_view fileType) {
  if (value == 255) return Normal(PassesNowhere());
  // The limit depends on the file type: record 49 is refused for "ja" but accepted for "ub". Any
  // other type has no limit here.
  if (fileType == "ja" && value >= 49) {
    return Normal(ValueTag(value),
                  T(ZTR_NOOP("Description", "Файл формата \"Агонии власти\" может иметь максимум 49 (0-48) записей!")));
  }
  if (fileType == "ub" && value >= 50) {
    return Normal(ValueTag(value), T(ZTR_NOOP("Description", "Может быть не более 50 (0-49) записей по 32 байта!")));
  }
  // The stored number counts from zero and the shown one from one, so 0 reads as record №_1.
  return Normal(F(ZTR_NOOP("Description", "Управление передается на запись №_%1"), {Decimal(value + 1)}));
}

// The warning form is the same sentence with an exclamation mark, each a whole text of its own.
FieldDescription DescribeSpare(bool zero, const char* sentence, const char* warning) {
  // Both arguments are untranslated source texts; only the chosen one is translated.
  if (zero) return Normal(T(sentence));
  return Warning(T(warning));
}

// Expects the start offset of a field. An offset without a case yields an empty description
// without a warning.
FieldDescription Describe(const RecordBytes& record, int field, std::string_view fileType, Names& names) {
  const int value = FieldValue(record, field);
  switch (field) {
    case 0: return DescribeFireMode(value);
    case 2:
    case 22: return DescribeItem(field, value, names);
    case 4:
    case 6:
    case 20: return DescribeTrigger(field, value, names);
    case 8:
    case 15:
    case 16: return DescribeQuest(field, value, names);
    // Each day field also receives the other's byte, as do the phrase fields 13 and 14, so that
    // either one shows a conflict in the pair.
    case 9: return DescribeFirstDay(value, record[10]);
    case 10: return DescribeLastDay(value, record[9]);
    case 11:
    case 26: return Normal(NamedValue(value, names.Of(field, value)));
    case 12: return DescribeLeadership(value);
    case 13: return DescribePhraseNumber(value, record[14]);
    case 14: return DescribePhraseCount(value, record[13]);
    case 17: return DescribeTargetNpc(value, names);
    case 18: return DescribeTargetRecord(value, fileType);
    case 19:
      return DescribeSpare(value == 0, ZTR_NOOP("Description", "Данный байт у всех существующих НПЦ равен \"00\""),
                           ZTR_NOOP("Description", "Данный байт у всех существующих НПЦ равен \"00\"!"));
    case 24:
      if (value == 65535) return Normal(T(ZTR_NOOP("Description", "Запись не перемещает НПЦ")));
      return Normal(F(ZTR_NOOP("Description", "НПЦ переместиться на координаты %1"), {Decimal(value)}));
    case 28:
      return DescribeSpare(value == 0, ZTR_NOOP("Description", "Данные байты у всех существующих НПЦ равны \"00\""),
                           ZTR_NOOP("Description", "Данные байты у всех существующих НПЦ равны \"00\"!"));
  }
  return {};
}

FieldDescription NoRecord() { return Warning(T(ZTR_NOOP("Description", "Запись не существует"))); }
FieldDescription EmptyRecord() { return Warning(T(ZTR_NOOP("Description", "Запись пустая"))); }

// A record counts as empty only when all its bytes are zero. Callers test this before describing,
// as zeros would otherwise read as real values such as trigger 0.
bool IsEmptyRecord(const RecordBytes& record) {
  for (std::uint8_t b : record) {
    if (b != 0) return false;
  }
  return true;
}

// The shared steps of DescribeField and HelpShow; names collects a list read error.
FieldDescription DescribeWith(std::string_view recordHex, int field, std::string_view fileType, Names& names,
                              std::optional<int>* phraseRequest) {
  // The order decides which answer wins: a missing record is reported without looking at the hex
  // text, and unreadable hex before an empty record or an unknown field.
  if (field == kNoRecordField) return NoRecord();
  const auto record = ParseRecordHex(recordHex);
  if (!record) return Warning(npcfile::MakeErrorText(npcfile::ErrorKind::HexToDec));
  if (IsEmptyRecord(*record)) return EmptyRecord();
  const int start = FieldStart(field);
  if (start < 0) return {};
  // Only the phrase number field makes a request. The raw byte is passed on, 255 included, and
  // PhraseRequestApplies does the filtering; in other cases the caller's optional is left
  // untouched.
  if (start == 13 && phraseRequest != nullptr) *phraseRequest = (*record)[13];
  return Describe(*record, start, fileType, names);
}

}  // namespace

std::string_view PhraseWord(int count) {
  const int last = count % 10;
  // Picks the form by the last digit, for use after "скажет": 21 gives " фразу ", 3 gives " фразы
  // ", 5 gives " фраз ". The next test catches counts such as 12, whose last digit alone would
  // give " фразы ".
  if (last == 0 || last >= 5) return " фраз ";
  if (count >= 11 && count <= 19) return " фраз ";
  if (last == 1) return " фразу ";
  return " фразы ";
}

// A list read error is not reported here; the result is then "?".
std::string FieldValueName(int field, int value, const CodeListFolder& lists) {
  Names names(lists);
  return names.Of(field, value);
}

FieldDescription DescribeField(std::string_view recordHex, int field, std::string_view fileType,
                               const CodeListFolder& lists) {
  Names names(lists);
  return DescribeWith(recordHex, field, fileType, names, nullptr);
}

FieldDescription DescribeField(const RecordBytes& record, int field, std::string_view fileType,
                               const CodeListFolder& lists) {
  // Same order of checks as DescribeWith, minus the hex parsing, as the bytes are already at hand.
  if (field == kNoRecordField) return NoRecord();
  if (IsEmptyRecord(record)) return EmptyRecord();
  const int start = FieldStart(field);
  if (start < 0) return {};
  Names names(lists);
  return Describe(record, start, fileType, names);
}

HelpShowResult HelpShow(std::string_view recordHex, std::string_view fileType, int recordIndex, int field,
                        const CodeListFolder& lists) {
  const int recordCount = fileType == "ja" ? 49 : 50;
  // Replacing the field makes DescribeWith answer that the record does not exist. Index 49 is past
  // the end for "ja" but is the last record for other types.
  if (recordIndex < 0 || recordIndex >= recordCount) field = kNoRecordField;
  HelpShowResult result;
  Names names(lists);
  result.description = DescribeWith(recordHex, field, fileType, names, &result.phraseRequest);
  // Must follow DescribeWith, whose name lookups are what fill in the error.
  result.listError = names.TakeError();
  return result;
}

bool PhraseRequestApplies(int phrase, bool autoShowPhrase, int lastIndex) {
  // A lastIndex of 0 turns every request down, phrase 0 included. 255 is the silence value, so it
  // is refused even if lastIndex is that large.
  return autoShowPhrase && lastIndex != 0 && phrase != 255 && phrase >= 0 && phrase <= lastIndex;
}

}  // namespace zelkor::semantics
