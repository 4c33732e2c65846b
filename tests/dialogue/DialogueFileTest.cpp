/*
 * Checks the life of a dialogue file from opening or creating it, through editing its phrases, to
 * saving it in place or under a new path. Many tests lay bytes in a temporary folder, call the
 * open or save functions on a DialogueFile, and compare both that object and the bytes left on
 * disk. The object carries the state between the calls: phrases is what gets edited, loadedPhrases
 * is the baseline for finding changes, and isNew and path steer how a save goes. Failures are
 * checked for what they leave alone as much as for their error codes and messages.
 */
#include "dialogue/DialogueFile.h"

#include <gtest/gtest.h>

#include "dialogue/DialogueSave.h"
#include "dialogue/PhraseCodec.h"
#include "DialogueTestFiles.h"

using namespace zelkor::dialogue;
using zelkor::dialogue::testing::Entry;
using zelkor::dialogue::testing::ReadBytes;
using zelkor::dialogue::testing::TempDir;
using zelkor::dialogue::testing::WriteBytes;

namespace dialogue_file_test {

// The columns depend on one another: lastIndex is entries - 1, an entry takes two bytes for each
// character of the limit, and largest is entries times entrySize, so 143 * 480 = 68640 and 15 *
// 320 = 4800. A change to one column has to carry through to the others.
TEST(DialogueKindTable, HoldsTheThreeKinds) {
  struct Row {
    DialogueKind kind;
    int entries, lastIndex, entrySize, limit, largest;
    const char* name;
  };
  const Row rows[] = {
      {DialogueKind::NpcDialogue, 143, 142, 480, 240, 68640, "NPC_NEW.EDT"},
      {DialogueKind::NpcComments, 35, 34, 480, 240, 16800, "REM_NEW.EDT"},
      {DialogueKind::CivilianDialogue, 15, 14, 320, 160, 4800, "CIV_NEW.EDT"},
  };
  for (const auto& r : rows) {
    const auto& k = KindInfo(r.kind);
    EXPECT_EQ(k.entryCount, r.entries);
    EXPECT_EQ(k.lastIndex, r.lastIndex);
    EXPECT_EQ(k.entrySize, r.entrySize);
    EXPECT_EQ(k.phraseLimit, r.limit);
    EXPECT_EQ(k.largestSize, r.largest);
    EXPECT_EQ(k.defaultName, r.name);
    // The lookups run backwards from the row as well, so two kinds may not share a last index or
    // an option name.
    EXPECT_EQ(KindFromLastIndex(r.lastIndex), r.kind);
    EXPECT_EQ(KindFromOptionName(k.optionName), r.kind);
  }
  // An unknown index or option name gives an empty result, not a default kind.
  EXPECT_FALSE(KindFromLastIndex(0));
  EXPECT_FALSE(KindFromOptionName("npcx"));
  // The filter order is not the row order above: civilian dialogue comes second and comments
  // third.
  EXPECT_EQ(KindFromOpenFilterIndex(0), DialogueKind::NpcDialogue);
  EXPECT_EQ(KindFromOpenFilterIndex(1), DialogueKind::CivilianDialogue);
  EXPECT_EQ(KindFromOpenFilterIndex(2), DialogueKind::NpcComments);
}

// Accepted sizes run from one entry to the largest size of the kind, both ends included, and need
// not be a multiple of the entry size. The NPC and civilian limits are tried from both sides, as
// with 479 and 480 or 68640 and 68641.
TEST(DialogueFile, SizesFromNothingToFarTooLarge) {
  TempDir dir;
  struct Case {
    std::size_t size;
    DialogueKind kind;
    OpenError error;
  };
  const Case cases[] = {
      {0, DialogueKind::NpcDialogue, OpenError::TooSmall},       {1, DialogueKind::NpcDialogue, OpenError::TooSmall},
      {479, DialogueKind::NpcDialogue, OpenError::TooSmall},     {480, DialogueKind::NpcDialogue, OpenError::None},
      {500, DialogueKind::NpcDialogue, OpenError::None},         {4800, DialogueKind::NpcDialogue, OpenError::None},
      {68640, DialogueKind::NpcDialogue, OpenError::None},       {68641, DialogueKind::NpcDialogue, OpenError::TooLarge},
      {1 << 20, DialogueKind::NpcDialogue, OpenError::TooLarge}, {319, DialogueKind::CivilianDialogue, OpenError::TooSmall},
      {320, DialogueKind::CivilianDialogue, OpenError::None},    {4800, DialogueKind::CivilianDialogue, OpenError::None},
      {4801, DialogueKind::CivilianDialogue, OpenError::TooLarge}, {16800, DialogueKind::NpcComments, OpenError::None},
      {16801, DialogueKind::NpcComments, OpenError::TooLarge},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File("size.EDT");
    // 0x62 decodes as 'a' in either half of a unit, and with no zero byte to end a phrase each
    // byte becomes one character. Phrase sizes can therefore be compared with byte counts below:
    // 500 bytes read as NPC dialogue give a phrase of 480 characters and one of 20.
    WriteBytes(path, std::string(c.size, '\x62'));
    DialogueFile file;
    // The object starts as a new dialogue with one marked phrase, so that a refused open which had
    // touched it would show.
    NewDialogue(file, DialogueKind::NpcComments);
    file.phrases[3] = "keep";
    const DialogueFile before = file;
    // The edition is named here so that guessing it from these bytes plays no part.
    const auto r = OpenDialogueFile(file, path, c.kind, TextEdition::Russian);
    EXPECT_EQ(r.error, c.error) << c.size;
    if (r.ok()) {
      EXPECT_EQ(file.kind, c.kind);
      EXPECT_EQ(file.phrases.size(), KindInfo(c.kind).entryCount);
      EXPECT_EQ(file.path, path);
      EXPECT_EQ(file.fileName, "size.EDT");
      EXPECT_FALSE(file.isNew);
      EXPECT_FALSE(IsDialogueModified(file));
      // The count of whole entries is also the index of the partial one. At 480 bytes that phrase
      // is expected empty, as the remainder is 0; at 68640 all 143 slots are whole and there is
      // none left to look at.
      const std::size_t whole = c.size / KindInfo(c.kind).entrySize;
      EXPECT_EQ(file.phrases[0].size(), static_cast<std::size_t>(KindInfo(c.kind).entrySize));
      if (whole < file.phrases.size()) {
        EXPECT_EQ(file.phrases[whole].size(), c.size % KindInfo(c.kind).entrySize) << "partial entry read";
      }
    } else {
      // A refused open is all or nothing: if phrases, kind, path or the new state changed here,
      // picking a wrong file would cost the user unsaved work.
      EXPECT_EQ(file.phrases, before.phrases);
      EXPECT_EQ(file.kind, before.kind);
      EXPECT_EQ(file.path, before.path);
      EXPECT_TRUE(file.isNew);
      EXPECT_EQ(r.title, "Zelkor некоректный размер");
    }
  }
}

// CheckSize takes the size as a number, so no file needs to exist at the path. The texts are
// compared to the letter, including the word form that follows the count: 143 and 35 take one, 15
// another. The message for a small file names the size of one phrase, the one for a large file the
// count and the index range.
TEST(DialogueFile, SizeMessagesNameTheLimits) {
  struct Case {
    std::uintmax_t size;
    DialogueKind kind;
    const char* message;
  };
  const Case cases[] = {
      {479, DialogueKind::NpcDialogue,
       "Файл /x/a.EDT\n(Тип: Диалоги НПЦ) меньше чем 480 байт\nОдна фраза имеет размер 480 байт"},
      {68641, DialogueKind::NpcDialogue,
       "Файл /x/a.EDT\n(Тип: Диалоги НПЦ) больше чем 68640 байт\n(всего может быть 143 [0-142] фразы по 480 байт)"},
      {16801, DialogueKind::NpcComments,
       "Файл /x/a.EDT\n(Тип: Коментарии НПЦ) больше чем 16800 байт\n(всего может быть 35 [0-34] фразы по 480 байт)"},
      {100, DialogueKind::CivilianDialogue,
       "Файл /x/a.EDT\n(Тип: Диалоги гражданских) меньше чем 320 байт\nОдна фраза имеет размер 320 байт"},
      {4801, DialogueKind::CivilianDialogue,
       "Файл /x/a.EDT\n(Тип: Диалоги гражданских) больше чем 4800 байт\n(всего может быть 15 [0-14] фраз по 320 байт)"},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckSize("/x/a.EDT", c.size, c.kind).message, c.message);
}

// A path that cannot be read is told apart from a file of the wrong size, and a folder gets a
// reason of its own. The object must not appear to have a file after the failure.
TEST(DialogueFile, MissingFileIsAReadError) {
  TempDir dir;
  DialogueFile file;
  const auto r = OpenDialogueFile(file, dir.File("none.EDT"), DialogueKind::NpcDialogue);
  EXPECT_EQ(r.error, OpenError::ReadFailed);
  EXPECT_EQ(r.message, "Ошибка во время чтения файла\nФайл или папка не найдены");
  EXPECT_FALSE(file.HasFile());
  const auto folder = OpenDialogueFile(file, dir.path().string(), DialogueKind::NpcDialogue);
  EXPECT_EQ(folder.error, OpenError::ReadFailed);
  EXPECT_EQ(folder.message, "Ошибка во время чтения файла\nЭто папка, а не файл");
}

// One 480-byte file serves all three kinds, since it lies within the size range of each; as
// civilian dialogue it is one entry of 320 bytes and a rest of 160. The index is kept when the new
// kind has that phrase and otherwise drops to the last one, so 40 becomes 34 in comments. Without
// the clamp it would point past the end of phrases.
TEST(DialogueFile, OpeningClampsTheCurrentPhrase) {
  TempDir dir;
  const std::string path = dir.File("D_001.EDT");
  WriteBytes(path, Entry("x", 480));
  struct Case {
    int before;
    DialogueKind kind;
    int after;
  };
  const Case cases[] = {{40, DialogueKind::NpcComments, 34},
                        {40, DialogueKind::NpcDialogue, 40},
                        {20, DialogueKind::CivilianDialogue, 14},
                        {3, DialogueKind::CivilianDialogue, 3}};
  for (const auto& c : cases) {
    DialogueFile file;
    file.currentIndex = static_cast<std::uint16_t>(c.before);
    ASSERT_TRUE(OpenDialogueFile(file, path, c.kind).ok());
    EXPECT_EQ(file.currentIndex, c.after);
  }
}

// A new dialogue resets phrases and index but keeps the old path, and the save logic must not be
// misled by that: the name offered comes from the kind, and the route asks for a path. It counts
// as modified from the start, though its phrases are empty.
TEST(DialogueFile, NewDialogueAndModifiedState) {
  DialogueFile file;
  file.path = "/old/057.EDT";
  file.fileName = "057.EDT";
  file.currentIndex = 40;
  NewDialogue(file, DialogueKind::CivilianDialogue);
  EXPECT_EQ(file.lastIndex, 14);
  EXPECT_EQ(file.phrases.size(), 15u);
  EXPECT_EQ(file.currentIndex, 0);
  EXPECT_TRUE(file.isNew);
  EXPECT_TRUE(IsDialogueModified(file));
  EXPECT_EQ(file.path, "/old/057.EDT");
  EXPECT_EQ(ProposedSaveName(file), "CIV_NEW.EDT");
  EXPECT_EQ(ChooseSaveRoute(file), SaveRoute::AskForPath);

  // Clearing isNew and setting the baseline makes the object look loaded, so from here on the
  // comparison with loadedPhrases decides.
  file.isNew = false;
  file.loadedPhrases = file.phrases;
  file.phrases[0] = "ab";
  EXPECT_TRUE(IsDialogueModified(file));
  file.phrases[0] = "";
  EXPECT_FALSE(IsDialogueModified(file)) << "typing the old text back";
}

// Changes have to be found phrase by phrase. "ab" and "" join to the same text as "a" and "b", yet
// the entries on disk differ, and a check on loadedText alone would miss the edit.
TEST(DialogueFile, TextMovedBetweenPhrasesIsAChange) {
  TempDir dir;
  const std::string path = dir.File("001.EDT");
  WriteBytes(path, Entry("ab", 480) + Entry("", 480));
  DialogueFile file;
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue).ok());
  EXPECT_EQ(file.loadedText, "ab");
  file.phrases[0] = "a";
  file.phrases[1] = "b";
  EXPECT_EQ(JoinPhrases(file.phrases), file.loadedText);
  EXPECT_TRUE(IsDialogueModified(file)) << "the joined text is the same, the file is not";
  ASSERT_TRUE(WriteFormat(file).ok());
  // A successful save makes the saved phrases the new baseline.
  EXPECT_FALSE(IsDialogueModified(file));
  DialogueFile again;
  ASSERT_TRUE(OpenDialogueFile(again, path, DialogueKind::NpcDialogue).ok());
  EXPECT_EQ(again.phrases[1], "b");
}

// Writes phrases as a new file of the kind and reads it back.
struct SaveCase {
  DialogueKind kind;
  std::vector<std::pair<int, std::string>> phrases;
  // Bytes expected on disk: the last filled index plus one, times the entry size, so 57 gives 58 *
  // 480 = 27840. With no filled phrase it is lastIndex entries, such as 14 * 320 = 4480.
  std::size_t size;
};

// The cases share one path, so each save after the first replaces a file of another length, and
// going down from 68160 to 27840 bytes shows that no old tail remains. The phrases cover awkward
// contents: a full entry without room for a terminator, characters of two and three UTF-8 bytes,
// the undefined code 0x98, and spaces at both ends.
TEST(DialogueFile, SaveAndReopenEveryKind) {
  const std::string full240(240, 'w');
  const SaveCase cases[] = {
      {DialogueKind::NpcDialogue, {{0, "Привет"}}, 480},
      {DialogueKind::NpcDialogue, {{142, "конец"}}, 68640},
      {DialogueKind::NpcDialogue, {}, 68160},
      {DialogueKind::NpcDialogue, {{3, "a b"}, {57, full240}}, 27840},
      {DialogueKind::NpcComments, {{34, "я№€\xC2\x98"}}, 16800},
      {DialogueKind::NpcComments, {}, 16320},
      {DialogueKind::CivilianDialogue, {{0, std::string(160, 'c')}, {14, " spaces  "}}, 4800},
      {DialogueKind::CivilianDialogue, {}, 4480},
  };
  TempDir dir;
  for (const auto& c : cases) {
    DialogueFile file;
    NewDialogue(file, c.kind);
    for (const auto& [i, text] : c.phrases) file.phrases[i] = text;
    // Copied before the save, because saving may shorten phrases in the object itself.
    const auto expected = file.phrases;
    const auto r = SaveDialogueAs(file, dir.File("out.EDT"));
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_FALSE(file.isNew);
    EXPECT_FALSE(IsDialogueModified(file));
    EXPECT_EQ(file.fileName, "out.EDT");
    EXPECT_EQ(ReadBytes(file.path).size(), c.size);
    EXPECT_EQ(ChooseSaveRoute(file), SaveRoute::InPlace);

    DialogueFile again;
    // No edition is passed, so the guess has to lead back to the same text.
    ASSERT_TRUE(OpenDialogueFile(again, file.path, c.kind).ok());
    EXPECT_EQ(again.phrases, expected);
  }
}

// The limit counts characters, not UTF-8 bytes: 159 b's and two я make 161 characters, and the cut
// leaves 160, which take 161 bytes. It is made in file.phrases as well, since otherwise the object
// would hold text that the disk does not.
TEST(DialogueFile, SavingCutsOverlongPhrasesInTheStoreToo) {
  TempDir dir;
  DialogueFile file;
  NewDialogue(file, DialogueKind::CivilianDialogue);
  file.phrases[2] = std::string(160, 'a') + "TAIL";
  file.phrases[4] = std::string(159, 'b') + "яя";
  ASSERT_TRUE(SaveDialogueAs(file, dir.File("c.EDT")).ok());
  EXPECT_EQ(file.phrases[2], std::string(160, 'a'));
  EXPECT_EQ(file.phrases[4], std::string(159, 'b') + "я");
  EXPECT_FALSE(IsDialogueModified(file));
}

TEST(DialogueFile, SavingReplacesTheOldContentAndDropsBytesAfterTerminators) {
  TempDir dir;
  const std::string path = dir.File("075.EDT");
  // Garbage after a terminator, as the game's own files have; the phrase is "hi".
  std::string entry = Entry("hi", 480);
  // Three zeros in a row are complete by byte 5, so bytes 10 to 14 lie behind the end of the
  // phrase.
  entry.replace(10, 5, "\x55\x66\x77\x11\x22");
  WriteBytes(path, entry + entry + Entry("", 480));
  DialogueFile file;
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue).ok());
  ASSERT_EQ(file.phrases[1], "hi");
  ASSERT_EQ(ChooseSaveRoute(file), SaveRoute::InPlace);
  ASSERT_TRUE(WriteFormat(file).ok());
  // The save encodes the phrases afresh instead of patching the file, which zeroes the leftovers.
  // The empty third entry goes too, as writing stops at the last filled phrase: 1440 bytes become
  // 960.
  EXPECT_EQ(ReadBytes(path), Entry("hi", 480) + Entry("hi", 480));
}

// The old file has to stay whole whether the write or the rename fails. Each round opens the same
// path again, so it also relies on the round before having kept the old content.
TEST(DialogueFile, FailedWriteKeepsTheOldFileAndTheEdits) {
  TempDir dir;
  const std::string path = dir.File("001.EDT");
  const std::string old = Entry("old", 480);
  WriteBytes(path, old);
  struct Fault {
    const char* name;
    zelkor::platform::WriteFaults faults;
    std::string message;  // the injected write fails for want of space, the rename with an I/O error
  };
  const std::string save = "Ошибка во время сохранения файла\n";
  const Fault faults[] = {{"short write", {0, false}, save + "Недостаточно места на диске"},
                          {"half write", {300, false}, save + "Недостаточно места на диске"},
                          {"rename", {-1, true}, save + "Ошибка ввода-вывода"}};
  for (const auto& f : faults) {
    DialogueFile file;
    ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue).ok());
    // 300 characters exceed the limit of 240, so this also shows that the cut comes before the
    // write that fails.
    file.phrases[0] = std::string(300, 'n');
    zelkor::platform::SetWriteFaultsForTesting(f.faults);
    const auto r = WriteFormat(file);
    // The faults are set outside the file object, so they are cleared before anything is checked;
    // left in place they could reach later writes, those of other tests included.
    zelkor::platform::ResetWriteFaultsForTesting();
    EXPECT_EQ(r.error, SaveError::WriteFailed) << f.name;
    EXPECT_EQ(r.message, f.message) << f.name;
    EXPECT_EQ(ReadBytes(path), old) << f.name;
    EXPECT_TRUE(IsDialogueModified(file)) << f.name;
    EXPECT_EQ(file.phrases[0], std::string(240, 'n')) << "the cut text stays for another try";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
  }
}

// One phrase that cannot be stored refuses the whole save before a file is created, and the
// message gives its zero-based index. An object that never had a file gets a different error from
// WriteFormat.
TEST(DialogueFile, UnstorableTextIsRefusedAndNothingIsWritten) {
  TempDir dir;
  DialogueFile file;
  NewDialogue(file, DialogueKind::NpcDialogue);
  file.phrases[7] = "漢字";
  const auto r = SaveDialogueAs(file, dir.File("x.EDT"));
  EXPECT_EQ(r.error, SaveError::Unstorable);
  EXPECT_NE(r.message.find("Фраза 7"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.EDT")));
  EXPECT_TRUE(IsDialogueModified(file));
  DialogueFile none;
  EXPECT_EQ(WriteFormat(none).error, SaveError::NoFile);
}

// The route depends on the disk at the moment of asking: once the file is gone, the same object
// has to ask for a path. A loaded file offers its own name, not the default of its kind, and a
// missing file does not count as read-only.
TEST(DialogueFile, DeletedFileGoesThroughTheSaveDialog) {
  TempDir dir;
  const std::string path = dir.File("CIV01.EDT");
  WriteBytes(path, Entry("x", 320));
  DialogueFile file;
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::CivilianDialogue).ok());
  EXPECT_EQ(ChooseSaveRoute(file), SaveRoute::InPlace);
  EXPECT_EQ(ProposedSaveName(file), "CIV01.EDT");
  std::filesystem::remove(path);
  EXPECT_EQ(ChooseSaveRoute(file), SaveRoute::AskForPath);
  EXPECT_FALSE(ReadOnlyRefusal(path).has_value());
}

}  // namespace dialogue_file_test
