// The messages of reading and writing files and the information window's figures in English:
// whole sentences with their values in place, counted bytes in English grammar, and the same
// calls answering in Russian exactly as before once Russian is chosen again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/DialogueFile.h"
#include "dialogue/DialogueInfo.h"
#include "dialogue/PaneText.h"
#include "dialogue/PhraseText.h"
#include "l10n/Tr.h"
#include "npcfile/Common.h"
#include "npcfile/Conversion.h"
#include "npcfile/FileDialogs.h"

namespace zelkor::dialogue {
namespace english_messages_test {

// The language is one setting for the whole process. TearDown also runs after a failed ASSERT, so
// later tests do not inherit English.
class EnglishMessages : public ::testing::Test {
 protected:
  void TearDown() override { l10n::SetLanguage(l10n::Language::Russian); }
};

struct MessageCase {
  std::string english;
  std::string russian;
  // A function rather than a finished string: the message must be built after the language is set.
  // The lambdas capture nothing, which lets them convert to this plain pointer.
  std::string (*make)();
};

TEST_F(EnglishMessages, EachMessageReadsWholeInBothLanguages) {
  // Sizes sit just past the limits or well beyond them: 1601 bytes against 1600, 161 characters
  // against the 160 that fit in 320 bytes, 5000 bytes against 15 × 320 = 4800. The drive is passed
  // as "d:\" and must come out with a capital letter, while a Unix path stays as it is.
  const std::vector<MessageCase> cases = {
      {"The file a.EDT\n(Type: NPC dialogue) is smaller than 480 bytes\nOne phrase takes 480 bytes",
       "Файл a.EDT\n(Тип: Диалоги НПЦ) меньше чем 480 байт\nОдна фраза имеет размер 480 байт",
       [] { return CheckSize("a.EDT", 10, DialogueKind::NpcDialogue).message; }},
      {"The file c.EDT\n(Type: civilian dialogue) is larger than 4800 bytes\n(there can be 15 [0-14] phrases of 320 "
       "bytes in all)",
       "Файл c.EDT\n(Тип: Диалоги гражданских) больше чем 4800 байт\n(всего может быть 15 [0-14] фраз по 320 байт)",
       [] { return CheckSize("c.EDT", 5000, DialogueKind::CivilianDialogue).message; }},
      {"Zelkor: wrong size", "Zelkor некоректный размер",
       [] { return CheckSize("a.EDT", 10, DialogueKind::NpcComments).title; }},
      {"The size of the file x.npc\nis more than 1600 bytes", "Размер файла x.npc\nбольше чем 1600 байт",
       [] { return npcfile::SizeMessage("x.npc", 1601); }},
      {"Disk D:\\\nis read-only\nChoose another path", "Диск D:\\\nтолько для чтения\nУкажите другой путь",
       [] { return npcfile::ReadOnlyDiskMessage("d:\\"); }},
      {"Disk /media/cd\nis read-only", "Диск /media/cd\nтолько для чтения",
       [] { return npcfile::ReadOnlyDiskMessage("/media/cd", false); }},
      {"The layout of the file\nb.npc has been changed.\nLoad the file again?",
       "Формат файла\nb.npc был изменен.\nЗагрузить файл заново?", [] { return npcfile::FormatChangedQuestion("b.npc"); }},
      {"Error while saving the file\nNot enough space on the disk",
       "Ошибка во время сохранения файла\nНедостаточно места на диске",
       [] { return npcfile::FileErrorMessage(npcfile::ErrorKind::Save, ENOSPC); }},
      {"line 2: phrase 1 came before", "строка 2: фраза 1 уже была",
       [] { return ParsePhraseText("1\ta\n1\tb\n", DialogueKind::NpcDialogue).error; }},
      {"line 1: phrase longer than 160 characters (161)", "строка 1: фраза длиннее 160 символов (161)",
       [] { return ParsePhraseText("0\t" + std::string(161, 'a'), DialogueKind::CivilianDialogue).error; }},
  };
  // Russian comes second in each round, so a message kept from the English call would show up
  // here.
  for (const MessageCase& c : cases) {
    l10n::SetLanguage(l10n::Language::English);
    EXPECT_EQ(c.make(), c.english);
    l10n::SetLanguage(l10n::Language::Russian);
    EXPECT_EQ(c.make(), c.russian);
  }
}

TEST_F(EnglishMessages, InformationWindowFiguresCountBytesInEnglish) {
  DialogueFile file;
  NewDialogue(file, DialogueKind::CivilianDialogue);
  file.phrases[2] = "hello";
  // The language changes after the file was made, so the English names below must come from the
  // computing and not from the file.
  l10n::SetLanguage(l10n::Language::English);
  DialogueInfo info = ComputeDialogueInfo(file);
  EXPECT_EQ(info.caption, "New file");
  EXPECT_EQ(info.kindName, "Civilian dialogue");
  EXPECT_EQ(info.sizeOnDisk, "File not saved");
  // Phrases 0 to 2 are written, the empty ones before the filled one included: 3 × 320 bytes.
  EXPECT_EQ(info.sizeAfterSave, "960 bytes");
  EXPECT_EQ(info.firstFilled, "2");
  file.phrases[2].clear();
  // The info is a snapshot of finished strings; after a change of the phrases or the language it
  // has to be computed again.
  info = ComputeDialogueInfo(file);
  EXPECT_EQ(info.firstFilled, "None");
  EXPECT_EQ(info.lastFilled, "None");
  // A default DialogueFile stands for nothing open, which is told apart from a new file not yet
  // saved.
  EXPECT_EQ(ComputeDialogueInfo(DialogueFile{}).caption, "No file open");
  l10n::SetLanguage(l10n::Language::Russian);
  info = ComputeDialogueInfo(file);
  EXPECT_EQ(info.caption, "Новый файл");
  EXPECT_EQ(info.kindName, "Диалоги гражд-их");
  EXPECT_EQ(info.firstFilled, "Нет");
}

}  // namespace english_messages_test
}  // namespace zelkor::dialogue
