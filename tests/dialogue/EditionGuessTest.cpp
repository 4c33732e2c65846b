// Telling the edition from a file's bytes, and files that open, save and switch in an edition.
#include <gtest/gtest.h>

#include "dialogue/DialogueFile.h"
#include "dialogue/TextEdition.h"
#include "DialogueTestFiles.h"

using namespace zelkor::dialogue;
using zelkor::dialogue::testing::ReadBytes;
using zelkor::dialogue::testing::TempDir;
using zelkor::dialogue::testing::WriteBytes;

namespace edition_guess_test {

// A view without a copy: the string must outlive the span. A temporary passed within one call is
// fine, as it lives until the whole expression ends.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Gives the bytes of a dialogue file without touching the disk. Phrases the edition cannot hold
// fail the test and come back as an empty string, so the caller goes on with no bytes.
std::string Encoded(const std::vector<std::string>& phrases, TextEdition edition,
                    DialogueKind kind = DialogueKind::NpcDialogue) {
  const auto bytes = EncodeFile(phrases, kind, edition);
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or(std::string());
}

const std::vector<std::string> kRussian = {"Привет, как дела?", "Мне нужны деньги и патроны.", "Ну и ну."};
const std::vector<std::string> kRussianWithEnglish = {
    "Hello there, how are you doing today my friend?", "I need some money for the ammunition.", "Ну и ну, вот так дела."};
const std::vector<std::string> kGerman = {"Grüß Gott! Schön, dass Sie hier sind.", "Möchten Sie über die Brücke gehen?",
                                          "Äpfel und Öl für die Männer."};
const std::vector<std::string> kFrench = {"Un cœur de sœur, être à côté.", "Ça ne va pas très bien, élève.",
                                          "Œuvre complète, fenêtre ouverte."};
const std::vector<std::string> kSpanish = {"¿Qué pasa? ¡Señor! Mañana, el niño está aquí.", "¿Dónde está la señorita?"};
const std::vector<std::string> kPolish = {"Zażółć gęślą jaźń.", "Łódź, Kraków, Gdańsk.", "Proszę pana, ile to kosztuje?"};
const std::vector<std::string> kChinese = {"很高兴认识你。", "你好吗？"};
const std::vector<std::string> kKorean = {"만나게 되어 반갑소.", "잘 지내고 있소?"};

// Forty lines of English, as a mercenary's file has them, with these words in the middle.
std::vector<std::string> EnglishWith(const std::vector<std::string>& words) {
  // The many ASCII lines outweigh the few words put in, which tests whether one telling letter is
  // enough for a verdict. The words start at phrase 10, so there is room for up to 30.
  std::vector<std::string> phrases(40, "Well, I reckon that is about as good a deal as you will get around here.");
  for (std::size_t i = 0; i < words.size(); ++i) phrases[10 + i] = "Those " + words[i] + " are waiting outside.";
  return phrases;
}

TEST(EditionGuess, FilesOfEveryEdition) {
  struct Case {
    const char* name;
    std::string bytes;
    TextEdition edition;
    // False means that the edition is merely the fallback, which is Russian when the caller names
    // none. That is why the uncertain rows expect it, even those encoded as Unicode.
    bool certain;
    // True for text that gives no clue because each edition reads it the same, such as plain
    // ASCII. Uncertain rows with false here do hold other characters, but too few to decide by.
    bool alike;
  };
  const auto ru = TextEdition::Russian;
  const auto uni = TextEdition::Unicode;
  const auto pl = TextEdition::Polish;
  const Case cases[] = {
      {"empty file", "", ru, false, true},
      {"all zeros", std::string(480, '\0'), ru, false, true},
      {"English", Encoded({"It be good to make your acquaintance!", "Bye."}, uni), ru, false, true},
      {"Russian", Encoded(kRussian, ru), ru, true, false},
      {"Russian with English lines", Encoded(kRussianWithEnglish, ru), ru, true, false},
      {"German", Encoded(kGerman, uni), uni, true, false},
      {"French, with œ and ê", Encoded(kFrench, uni), uni, true, false},
      {"Spanish, with ¿ and ñ", Encoded(kSpanish, uni), uni, true, false},
      {"Polish", Encoded(kPolish, pl), pl, true, false},
      {"Chinese", Encoded(kChinese, uni), uni, true, false},
      {"Korean", Encoded(kKorean, uni), uni, true, false},
      {"a short Russian word among English", Encoded({"OK then, see you.", "Да"}, ru), ru, false, false},
      // Latin text with a few accented letters inside its words: Western, not "cannot tell".
      {"English with two German words", Encoded(EnglishWith({"Scheiße", "Engländer"}), uni), uni, true, false},
      {"English with one accented word", Encoded(EnglishWith({"café"}), uni), uni, true, false},
      {"English with a Russian word", Encoded(EnglishWith({"Да"}), ru), ru, false, false},
      {"English with a one-letter Russian word", Encoded(EnglishWith({"и"}), ru), ru, false, false},
      {"English with a sign only", Encoded(EnglishWith({"«quoted»"}), uni), ru, false, false},
      {"a few Latin letters with accents", Encoded({"Grüß dich, Jörg."}, uni), ru, false, false},
      {"unit 0x21, a space only in Russian", Encoded({"a"}, uni) + std::string("\x21\x00", 2), ru, false, false},
  };
  for (const auto& c : cases) {
    // The bytes are encoded as NPC dialogue too, so the guess looks at whole 480-byte entries.
    const EditionGuess g = GuessEdition(Bytes(c.bytes), DialogueKind::NpcDialogue);
    EXPECT_EQ(g.edition, c.edition) << c.name;
    EXPECT_EQ(g.certain, c.certain) << c.name;
    EXPECT_EQ(g.readsAlike, c.alike) << c.name;
  }
}

TEST(EditionGuess, AnUncertainGuessIsTheCallersFallback) {
  // Taking every edition in turn shows that the argument is followed: a fixed answer would match
  // in one round only.
  for (TextEdition fallback : kTextEditions) {
    // No bytes and no kind at all still give an answer instead of an error.
    EXPECT_EQ(GuessEdition({}, std::nullopt, fallback).edition, fallback);
    const std::string ascii = Encoded({"Hello."}, TextEdition::Unicode);
    EXPECT_EQ(GuessEdition(Bytes(ascii), DialogueKind::NpcDialogue, fallback).edition, fallback);
    // A certain guess does not follow it.
    EXPECT_EQ(GuessEdition(Bytes(Encoded(kChinese, TextEdition::Unicode)), std::nullopt, fallback).edition,
              TextEdition::Unicode);
  }
}

TEST(EditionGuess, OnlyPhraseTextCountsWhenTheKindIsKnown) {
  // A Russian file whose entries carry leftovers above 0x100 after their terminators.
  std::string bytes = Encoded(kRussian, TextEdition::Russian);
  // The phrases with their terminators end before byte 60 of each entry, so filling from 400 on
  // leaves the text alone. Two 'A' bytes make the unit 0x4141, which is a Chinese character when
  // read as Unicode.
  for (std::size_t entry = 0; entry < 3; ++entry) {
    for (std::size_t at = entry * 480 + 400; at < (entry + 1) * 480; ++at) bytes[at] = 'A';
  }
  EXPECT_EQ(GuessEdition(Bytes(bytes), DialogueKind::NpcDialogue).edition, TextEdition::Russian);
  // Without a kind there are no entry bounds to tell text from leftovers, so the 0x4141 units
  // count and turn the verdict to Unicode. Callers that know the kind should pass it.
  EXPECT_EQ(GuessEdition(Bytes(bytes)).edition, TextEdition::Unicode);
}

TEST(EditionGuess, OpenGuessesAndEveryEditionRoundTrips) {
  struct Case {
    const std::vector<std::string>* phrases;
    TextEdition edition;
  };
  const Case cases[] = {{&kRussian, TextEdition::Russian}, {&kRussianWithEnglish, TextEdition::Russian},
                        {&kGerman, TextEdition::Unicode},  {&kPolish, TextEdition::Polish},
                        {&kChinese, TextEdition::Unicode}, {&kKorean, TextEdition::Unicode}};
  TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.File("x.EDT");
    // One path serves every round; the file is replaced before each opening.
    WriteBytes(path, Encoded(*c.phrases, c.edition, DialogueKind::CivilianDialogue));
    DialogueFile file;
    ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::CivilianDialogue).ok());
    EXPECT_EQ(file.edition, c.edition) << c.phrases->front();
    EXPECT_EQ(file.editionSource, EditionSource::Guessed);
    // Compares the phrases that were given; a civilian file opens with 15, the rest empty.
    for (std::size_t i = 0; i < c.phrases->size(); ++i) EXPECT_EQ(file.phrases[i], (*c.phrases)[i]);

    const auto read = ReadDialoguePhrases(path, DialogueKind::CivilianDialogue);
    ASSERT_TRUE(read.ok());
    // Reading the phrases alone must agree with opening the file, both in text and in guess.
    EXPECT_EQ(read.phrases, file.phrases);
    EXPECT_EQ(read.edition, c.edition);
    EXPECT_TRUE(read.guessed);
    EXPECT_TRUE(read.certain);

    // A save writes the file's own edition.
    file.phrases[5] = "new";
    ASSERT_TRUE(WriteFormat(file).ok());
    // "new" is ASCII and leaves the edition open, so the bytes match only if the save uses the
    // edition found at opening. The entries between the last phrase and the fifth are written as
    // well.
    EXPECT_EQ(ReadBytes(path), Encoded(file.phrases, c.edition, DialogueKind::CivilianDialogue));
    EXPECT_EQ(file.edition, c.edition);
  }
}

TEST(EditionGuess, AnExplicitEditionIsNotGuessed) {
  TempDir dir;
  const std::string path = dir.File("x.EDT");
  WriteBytes(path, Encoded(kChinese, TextEdition::Unicode));
  DialogueFile file;
  // These bytes would be guessed as Unicode with certainty, so Russian here proves that a chosen
  // edition skips the guess.
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue, TextEdition::Russian).ok());
  EXPECT_EQ(file.edition, TextEdition::Russian);
  EXPECT_EQ(file.editionSource, EditionSource::Chosen);
  // The wrong edition is no error: the file opens and merely shows other characters.
  EXPECT_NE(file.phrases[0], kChinese[0]);
  const auto read = ReadDialoguePhrases(path, DialogueKind::NpcDialogue, TextEdition::Unicode);
  EXPECT_EQ(read.phrases[0], kChinese[0]);
  EXPECT_FALSE(read.guessed);
  // An ASCII file reads as the fallback, said to be one.
  WriteBytes(path, Encoded({"Hello."}, TextEdition::Unicode));
  // The nullopt asks for a guess and the last argument is what to fall back on. The source then
  // says Fallback, so that a caller can tell it from an edition found in the text.
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue, std::nullopt, TextEdition::Polish).ok());
  EXPECT_EQ(file.edition, TextEdition::Polish);
  EXPECT_EQ(file.editionSource, EditionSource::Fallback);
  EXPECT_FALSE(ReadDialoguePhrases(path, DialogueKind::NpcDialogue).certain);
  // A missing file is reported through ok(), not by an exception.
  EXPECT_FALSE(ReadDialoguePhrases(dir.File("none.EDT"), DialogueKind::NpcDialogue).ok());
}

TEST(EditionGuess, ChangingTheEditionReadsTheLoadedBytesAgain) {
  TempDir dir;
  const std::string path = dir.File("x.EDT");
  const std::string bytes = Encoded(kPolish, TextEdition::Polish);
  WriteBytes(path, bytes);
  DialogueFile file;
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue).ok());
  ASSERT_EQ(file.edition, TextEdition::Polish);
  file.phrases[0] = "edited";
  WriteBytes(path, "changed on disk since");  // the loaded bytes count, not the disk
  // ChangeEdition returns the index of a phrase the new edition cannot hold; an empty optional
  // means that the change was made.
  ASSERT_FALSE(ChangeEdition(file, TextEdition::Unicode).has_value());
  EXPECT_EQ(file.edition, TextEdition::Unicode);
  // The same codes under another table: 0xA3 is Ł in Windows-1250 and £ in Windows-1252, 0x9F is ź
  // and Ÿ, 0xF1 is ń and ñ. The ó is 0xF3 in both and stays.
  EXPECT_EQ(file.phrases[1], "£ódŸ, Kraków, Gdañsk.");
  // Reading the loaded bytes again drops the edit of phrase 0, so the file counts as unmodified.
  // Anything unsaved is lost by a change of edition.
  EXPECT_FALSE(IsDialogueModified(file));
  ASSERT_FALSE(ChangeEdition(file, TextEdition::Polish).has_value());
  EXPECT_EQ(file.phrases[1], kPolish[1]);

  // A new file keeps its phrases, unless the edition cannot hold them.
  NewDialogue(file, DialogueKind::NpcComments, TextEdition::Unicode);
  EXPECT_EQ(file.edition, TextEdition::Unicode);
  file.phrases[7] = "很";
  // A refused change alters nothing: edition and phrases stay as they were, and the caller learns
  // which phrase is in the way.
  EXPECT_EQ(ChangeEdition(file, TextEdition::Russian), std::optional<int>(7));
  EXPECT_EQ(file.edition, TextEdition::Unicode);
  EXPECT_EQ(file.phrases[7], "很");
  file.phrases[7] = "Ж";
  ASSERT_FALSE(ChangeEdition(file, TextEdition::Russian).has_value());
  EXPECT_EQ(file.edition, TextEdition::Russian);
  // With no loaded bytes to read again, the text itself is kept and only the edition changes,
  // unlike in the opened file above.
  EXPECT_EQ(file.phrases[7], "Ж");
  EXPECT_TRUE(file.isNew);
}

TEST(EditionGuess, ASaveRefusesWhatTheEditionCannotHoldAndNamesIt) {
  TempDir dir;
  DialogueFile file;
  NewDialogue(file, DialogueKind::NpcDialogue, TextEdition::Polish);
  // A new dialogue has no path yet, and WriteFormat writes to the one in the file.
  file.path = dir.File("p.EDT");
  file.phrases[2] = "😀";
  const SaveResult r = WriteFormat(file);
  EXPECT_EQ(r.error, SaveError::Unstorable);
  // Phrases are numbered from 0 in messages, so this is the index used above.
  EXPECT_NE(r.message.find("Фраза 2"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("польское"), std::string::npos) << r.message;
  // The check comes before the writing, so a refused save leaves no empty or partial file.
  EXPECT_FALSE(std::filesystem::exists(file.path));
}

}  // namespace edition_guess_test
