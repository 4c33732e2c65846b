/*
 * Keeps the Russian wording of the folder checks as templates with numbered placeholders, plus the
 * function that fills them. A check picks a template, passes its arguments as strings in
 * placeholder order and puts the result in a finding. Nothing ties a template to its argument list
 * at compile time, so renumbering a placeholder means changing the callers that fill it.
 */
#pragma once
// The messages of the folder checks, in one place so that another language can be added as
// data. %1, %2, ... are filled in by Fill().
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelkor::modindex::texts {

inline constexpr std::string_view kError = "ошибка";
inline constexpr std::string_view kWarning = "предупреждение";
inline constexpr std::string_view kInfo = "сведения";

inline constexpr std::string_view kNoTargetFile = "Управление передаётся НПЦ №_%1, а его файла в папке нет";
inline constexpr std::string_view kNoSceneFile =
    "Управление передаётся НПЦ №_%1, а в этой сцене его записи берутся из файла %2, которого в папке нет";
inline constexpr std::string_view kTargetUnreadable = "Управление передаётся НПЦ №_%1, а его файл %2 не прочитан";
// Records are counted from 1 here, so %3 is both the last record's number and the file's record
// count.
inline constexpr std::string_view kBeyondLastRecord =
    "Управление передаётся на запись №_%1, а в файле %2 последняя запись №_%3";
inline constexpr std::string_view kBeyondLastRecordAny =
    "Управление передаётся на запись №_%1 НПЦ №_%2, а такой записи нет ни в одном из его файлов";
inline constexpr std::string_view kEmptyTarget = "Управление передаётся на запись №_%1 файла %2: Запись пустая";

inline constexpr std::string_view kNoDialogueFile =
    "НПЦ говорит фразы (записей: %1), а файла диалогов %2 в папке нет";
inline constexpr std::string_view kPhraseBeyondFile = "Фразы №_%1 нет в файле %2 (последняя фраза №_%3)";
inline constexpr std::string_view kPhrasesPastEnd =
    "Фразы №_%1-%2 выходят за конец файла %3 (последняя фраза №_%4)";
inline constexpr std::string_view kEmptyPhrases = "Пустые фразы в файле %1: %2";

// %3 takes one of the two fragments below, kQuestRequired or kQuestClosed, so their grammar has to
// fit this sentence.
inline constexpr std::string_view kQuestNotGiven =
    "Квест №_%1 <%2> %3, но ни одна запись папки его не даёт";
inline constexpr std::string_view kQuestRequired = "должен быть получен";
inline constexpr std::string_view kQuestClosed = "закрывается";
inline constexpr std::string_view kFactNotSet =
    "Триггер №_%1 <%2> должен быть TRUE, но ни одна запись папки его не устанавливает "
    "(многие триггеры игра устанавливает сама)";

// The ends of hand-overs in the chain picture.
inline constexpr std::string_view kGraphNoFile = "нет файла НПЦ №_%1";
inline constexpr std::string_view kGraphNoRecord = "НПЦ №_%1: нет записи №_%2";
inline constexpr std::string_view kGraphMercenary = "наёмник: фраза №_%1";

inline constexpr std::string_view kUnreadableFile = "Файл не прочитан: %1";

// The template with %1, %2, ... replaced by the arguments in order.
inline std::string Fill(std::string_view text, std::initializer_list<std::string> args) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a digit from 1 to 9 after the percent sign makes a placeholder, so %10 is read as %1
    // followed by a 0, and a lone % is copied as it is.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      // A placeholder with no argument is dropped from the output. Arguments are appended and not
      // scanned again, so a file name containing %1 stays as it is.
      if (n < args.size()) out += *(args.begin() + n);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace zelkor::modindex::texts
