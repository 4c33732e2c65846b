/*
 * Holds the message templates of the folder checks and the labels of the chain picture, with the
 * function that completes them. Checker in Checks.cpp picks a template by the kind of fault,
 * passes it to Fill() with its values as strings, and stores the result as the finding's message.
 * Values are matched to marks by position alone, so a translation may move %1 and %2 about but
 * must keep what each number means.
 */
#pragma once
// The messages of the folder checks, in one place so that another language can be added as
// data. %1, %2, ... are filled in by Fill().
#include <initializer_list>
#include <string>
#include <string_view>

#include "l10n/MarkedText.h"

namespace zelkor::modindex::texts {

// SeverityText() returns these three; the tool's JSON takes its fixed English words from
// SeverityName(), so translating these leaves that output alone.
inline constexpr l10n::MarkedText kError{"CheckTexts", ZTR_NOOP("CheckTexts", "ошибка")};
inline constexpr l10n::MarkedText kWarning{"CheckTexts", ZTR_NOOP("CheckTexts", "предупреждение")};
inline constexpr l10n::MarkedText kInfo{"CheckTexts", ZTR_NOOP("CheckTexts", "сведения")};

inline constexpr l10n::MarkedText kNoTargetFile{
    "CheckTexts", ZTR_NOOP("CheckTexts", "Управление передаётся НПЦ №_%1, а его файла в папке нет")};
// Chosen when the link has a single profile that differs from the NPC named: for NPC 75 in scene
// 3, %1 is 75 and %2 is 163.npc.
inline constexpr l10n::MarkedText kNoSceneFile{
    "CheckTexts", ZTR_NOOP("CheckTexts",
                           "Управление передаётся НПЦ №_%1, а в этой сцене его записи берутся из файла %2, "
                           "которого в папке нет")};
inline constexpr l10n::MarkedText kTargetUnreadable{
    "CheckTexts", ZTR_NOOP("CheckTexts", "Управление передаётся НПЦ №_%1, а его файл %2 не прочитан")};
// Records are shown from 1, so the caller adds one to the link's target record, and %3 is simply
// the record count.
inline constexpr l10n::MarkedText kBeyondLastRecord{
    "CheckTexts", ZTR_NOOP("CheckTexts", "Управление передаётся на запись №_%1, а в файле %2 последняя запись №_%3")};
inline constexpr l10n::MarkedText kBeyondLastRecordAny{
    "CheckTexts", ZTR_NOOP("CheckTexts",
                           "Управление передаётся на запись №_%1 НПЦ №_%2, а такой записи нет ни в одном из "
                           "его файлов")};
inline constexpr l10n::MarkedText kEmptyTarget{
    "CheckTexts", ZTR_NOOP("CheckTexts", "Управление передаётся на запись №_%1 файла %2: Запись пустая")};

inline constexpr l10n::MarkedText kNoDialogueFile{
    "CheckTexts", ZTR_NOOP("CheckTexts", "НПЦ говорит фразы (записей: %1), а файла диалогов %2 в папке нет")};
inline constexpr l10n::MarkedText kPhraseBeyondFile{
    "CheckTexts", ZTR_NOOP("CheckTexts", "Фразы №_%1 нет в файле %2 (последняя фраза №_%3)")};
// Phrases count from 0 and both ends are included: first phrase 10 with a count of 5 gives 10-14,
// and a file of 12 phrases ends at 11.
inline constexpr l10n::MarkedText kPhrasesPastEnd{
    "CheckTexts", ZTR_NOOP("CheckTexts", "Фразы №_%1-%2 выходят за конец файла %3 (последняя фраза №_%4)")};
// %2 arrives as a finished list with its own number signs, such as "№_3, №_5".
inline constexpr l10n::MarkedText kEmptyPhrases{"CheckTexts", ZTR_NOOP("CheckTexts", "Пустые фразы в файле %1: %2")};

inline constexpr l10n::MarkedText kQuestRequiredNotGiven{
    "CheckTexts", ZTR_NOOP("CheckTexts", "Квест №_%1 <%2> должен быть получен, но ни одна запись папки его не даёт")};
inline constexpr l10n::MarkedText kQuestClosedNotGiven{
    "CheckTexts", ZTR_NOOP("CheckTexts", "Квест №_%1 <%2> закрывается, но ни одна запись папки его не даёт")};
inline constexpr l10n::MarkedText kQuestRequiredGameStarts{
    "CheckTexts", ZTR_NOOP("CheckTexts",
                           "Квест №_%1 <%2> должен быть получен; ни одна запись папки его не даёт, но игра "
                           "начинает его сама")};
inline constexpr l10n::MarkedText kQuestClosedGameStarts{
    "CheckTexts", ZTR_NOOP("CheckTexts",
                           "Квест №_%1 <%2> закрывается; ни одна запись папки его не даёт, но игра начинает его "
                           "сама")};
inline constexpr l10n::MarkedText kMercenaryQuote{
    "CheckTexts", ZTR_NOOP("CheckTexts",
                           "Байт 18 равен 0: управление получает ближайший наёмник, и байт 19 — номер его фразы "
                           "(№_%1), а не номер записи")};
inline constexpr l10n::MarkedText kFactNotSet{
    "CheckTexts", ZTR_NOOP("CheckTexts",
                           "Триггер №_%1 <%2> должен быть TRUE, но ни одна запись папки его не устанавливает "
                           "(многие триггеры игра устанавливает сама)")};

// The ends of hand-overs in the chain picture.
inline constexpr l10n::MarkedText kGraphNoFile{"CheckTexts", ZTR_NOOP("CheckTexts", "нет файла НПЦ №_%1")};
// The NPC comes first here and the record second, the reverse of kBeyondLastRecordAny.
inline constexpr l10n::MarkedText kGraphNoRecord{"CheckTexts", ZTR_NOOP("CheckTexts", "НПЦ №_%1: нет записи №_%2")};
inline constexpr l10n::MarkedText kGraphMercenary{"CheckTexts", ZTR_NOOP("CheckTexts", "наёмник: фраза №_%1")};

inline constexpr l10n::MarkedText kUnreadableFile{"CheckTexts", ZTR_NOOP("CheckTexts", "Файл не прочитан: %1")};

// The template with %1, %2, ... replaced by the arguments in order.
// The text between the marks is copied a run at a time: a batch check fills thousands.
inline std::string Fill(std::string_view text, std::initializer_list<std::string> args) {
  std::size_t room = text.size();
  for (const std::string& a : args) room += a.size();
  std::string out;
  out.reserve(room);
  std::size_t from = 0;
  for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 1)) {
    // A percent sign without a digit 1 to 9 after it is ordinary text: from stays put, so the next
    // run copies it.
    if (i + 1 >= text.size() || text[i + 1] < '1' || text[i + 1] > '9') continue;
    out.append(text, from, i - from);
    const auto n = static_cast<std::size_t>(text[i + 1] - '1');
    // A mark with no argument vanishes from the output. Only one digit is read, so "%12" is
    // argument 1 followed by "2".
    if (n < args.size()) out += *(args.begin() + n);
    // Steps over the digit too. Inserted arguments are never searched, so a "%1" inside a file
    // name stays as it is.
    from = ++i + 1;
  }
  out.append(text, from, std::string_view::npos);
  return out;
}

}  // namespace zelkor::modindex::texts
