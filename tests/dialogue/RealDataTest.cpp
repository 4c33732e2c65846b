// Every dialogue file of the real game data opens as its kind and edition and survives a save.
// The decoding and saving rules themselves are tested on made bytes in PhraseCodecTest,
// TextEditionTest and DialogueFileTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "dialogue/DialogueFile.h"
#include "dialogue/DialogueSave.h"
#include "dialogue/PhraseCodec.h"
#include "dialogue/PhraseListing.h"
#include "DialogueTestFiles.h"
#include "RealData.h"

using namespace zelkor::dialogue;
using zelkor::dialogue::testing::ReadBytes;
using zelkor::dialogue::testing::TempDir;

namespace dialogue_real_data_test {

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Numbered and D_ files are NPC dialogue and comments; CIV and sector files civilian lines.
DialogueKind KindOfName(const std::string& name) {
  const std::string u = Upper(name);
  if (u.rfind("D_", 0) == 0) return DialogueKind::NpcComments;
  if (std::isdigit(static_cast<unsigned char>(u[0]))) return DialogueKind::NpcDialogue;
  return DialogueKind::CivilianDialogue;
}

std::vector<std::filesystem::path> RealDialogueFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(ZELKOR_REALDATA)) {
    if (e.is_regular_file() && Upper(e.path().extension().string()) == ".EDT") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The phrase as a save keeps it: the game's own bytes after a terminator are not text.
std::vector<std::string> Expected(std::vector<std::string> phrases, DialogueKind kind) {
  for (auto& p : phrases) p = CutToLimit(p, KindInfo(kind).phraseLimit);
  return phrases;
}

TEST(RealData, EveryDialogueFileOpensAndSurvivesASave) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  const auto files = RealDialogueFiles();
  ASSERT_GE(files.size(), 20u) << "real data missing at " << ZELKOR_REALDATA;
  TempDir dir;
  for (const auto& path : files) {
    SCOPED_TRACE(path.string());
    const auto kind = KindOfName(path.filename().string());
    const auto& info = KindInfo(kind);
    const std::string original = ReadBytes(path.string());

    DialogueFile file;
    ASSERT_TRUE(OpenDialogueFile(file, path.string(), kind).ok());
    EXPECT_FALSE(IsDialogueModified(file));
    const std::size_t whole = original.size() / info.entrySize;
    EXPECT_EQ(file.phrases.size(), static_cast<std::size_t>(info.entryCount));
    EXPECT_TRUE(std::any_of(file.phrases.begin(), file.phrases.begin() + std::min<std::size_t>(whole + 1, info.entryCount),
                            [](const std::string& p) { return !p.empty(); }));
    for (const auto& p : file.phrases) EXPECT_FALSE(FirstUnstorable(p, file.edition).has_value());

    const auto expected = Expected(file.phrases, kind);
    const std::string copy = dir.File(path.filename().string());
    ASSERT_TRUE(SaveDialogueAs(file, copy).ok());
    EXPECT_EQ(file.phrases, expected);
    DialogueFile again;
    ASSERT_TRUE(OpenDialogueFile(again, copy, kind).ok());
    EXPECT_EQ(again.phrases, expected);

  }
}

TEST(RealData, TruncatedTranslationsKeepTheirLastPhrase) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  struct Case {
    const char* file;
    DialogueKind kind;
    const char* original;  // the same file as the game shipped it
    int lastPhrase;
  };
  const Case cases[] = {
      {"ub-zh-truncated/060.edt", DialogueKind::NpcDialogue, "ub-en/060.EDT", 26},
      {"ub-zh-truncated/159.edt", DialogueKind::NpcDialogue, "ub-en/159.EDT", 103},
      {"ub-zh-truncated/CIV40.edt", DialogueKind::CivilianDialogue, "ub-en/CIV40.EDT", 14},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = std::string(ZELKOR_REALDATA) + "/" + c.file;
    DialogueFile file;
    ASSERT_TRUE(OpenDialogueFile(file, path, c.kind).ok());
    ASSERT_FALSE(file.phrases[c.lastPhrase].empty());
    const std::string last = file.phrases[c.lastPhrase];

    ASSERT_TRUE(SaveDialogueAs(file, dir.File("t.edt")).ok());
    EXPECT_EQ(ReadBytes(dir.File("t.edt")).size(), static_cast<std::size_t>((c.lastPhrase + 1) * KindInfo(c.kind).entrySize));
    DialogueFile again;
    ASSERT_TRUE(OpenDialogueFile(again, dir.File("t.edt"), c.kind).ok());
    EXPECT_EQ(again.phrases[c.lastPhrase], last);

    // The English original holds the same last phrase (159 was translated).
    DialogueFile english;
    ASSERT_TRUE(OpenDialogueFile(english, std::string(ZELKOR_REALDATA) + "/" + c.original, c.kind).ok());
    if (std::string(c.file) != "ub-zh-truncated/159.edt") {
      EXPECT_EQ(english.phrases[c.lastPhrase], last);
    }
  }
}

TEST(RealData, FileWithoutTerminatorsOpensWithoutHarm) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  const std::string path = std::string(ZELKOR_REALDATA) + "/ja2-en-vanilla-slf/56.EDT";
  DialogueFile file;
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue, TextEdition::Russian).ok());
  // 109 whole entries and a 475-byte piece, each read to its end for lack of terminators.
  for (int i = 0; i < 109; ++i) EXPECT_EQ(PhraseLength(file.phrases[i]), 480u) << i;
  EXPECT_EQ(PhraseLength(file.phrases[109]), 475u);
  EXPECT_TRUE(file.phrases[110].empty());
  TempDir dir;
  ASSERT_TRUE(SaveDialogueAs(file, dir.File("56.EDT")).ok());
  EXPECT_EQ(ReadBytes(dir.File("56.EDT")).size(), 110u * 480u);
  for (int i = 0; i <= 109; ++i) EXPECT_EQ(PhraseLength(file.phrases[i]), 240u) << i;
}

TEST(RealData, KnownFirstPhrases) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  struct Case {
    const char* file;
    DialogueKind kind;
    int index;
    const char* start;
  };
  const Case cases[] = {
      {"ja2-en-vanilla-slf/057.EDT", DialogueKind::NpcDialogue, 0, "It be good to make your acquaintance."},
      {"ja2-en-vanilla-slf/075.EDT", DialogueKind::NpcDialogue, 0, "How did you get to me? Leave at once!"},
      {"ja2-en-vanilla-slf/CIV01.EDT", DialogueKind::CivilianDialogue, 0, "My mommy is sick."},
      {"ja2-en-vanilla-slf/D_057.EDT", DialogueKind::NpcComments, 15, "In Chitzena, there be many miners."},
      {"ub-en/CIV40.EDT", DialogueKind::CivilianDialogue, 0, "I will teach you!"},
  };
  for (const auto& c : cases) {
    DialogueFile file;
    ASSERT_TRUE(OpenDialogueFile(file, std::string(ZELKOR_REALDATA) + "/" + c.file, c.kind).ok()) << c.file;
    EXPECT_EQ(file.phrases[c.index].rfind(c.start, 0), 0u) << c.file << ": " << file.phrases[c.index];
  }
}

// The folders whose files hold text beyond ASCII, and the one file that holds no dialogue at
// all (its bytes are text of another format, every unit above 0x100).
bool IsUnicodeText(const std::filesystem::path& p) {
  const std::string folder = p.parent_path().filename().string();
  const std::string name = Upper(p.filename().string());
  return folder == "korean" || folder == "stracciatella-zh" || (folder == "ub-zh-truncated" && name == "159.EDT") ||
         name == "56.EDT";
}

TEST(EditionRealData, EveryFileIsGuessedAndSurvivesASaveInItsEdition) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  TempDir dir;
  int files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(ZELKOR_REALDATA)) {
    if (!e.is_regular_file() || Upper(e.path().extension().string()) != ".EDT") continue;
    SCOPED_TRACE(e.path().string());
    ++files;
    const auto kind = KindOfName(e.path().filename().string());
    const std::string bytes = ReadBytes(e.path().string());
    const EditionGuess guess =
        GuessEdition({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, kind);
    if (IsUnicodeText(e.path())) {
      EXPECT_EQ(guess.edition, TextEdition::Unicode);
      EXPECT_TRUE(guess.certain);
    } else {
      // English text of plain ASCII: every edition reads it alike.
      EXPECT_TRUE(guess.readsAlike);
      EXPECT_FALSE(guess.certain);
    }

    DialogueFile file;
    ASSERT_TRUE(OpenDialogueFile(file, e.path().string(), kind).ok());
    EXPECT_EQ(file.edition, guess.edition);
    for (const auto& p : file.phrases) EXPECT_FALSE(FirstUnstorable(p, file.edition).has_value());
    const auto phrases = file.phrases;
    const std::string copy = dir.File("copy.EDT");
    ASSERT_TRUE(SaveDialogueAs(file, copy).ok());
    EXPECT_EQ(file.phrases, phrases);
    DialogueFile again;
    ASSERT_TRUE(OpenDialogueFile(again, copy, kind).ok());
    EXPECT_EQ(again.edition, file.edition);
    EXPECT_EQ(again.phrases, phrases);
    // The text units are the game's own; bytes after each terminator are zeros now.
    const std::string saved = ReadBytes(copy);
    const std::size_t entry = static_cast<std::size_t>(KindInfo(kind).entrySize);
    for (std::size_t start = 0; start < std::min(saved.size(), bytes.size()); start += entry) {
      bool ended = false;
      for (std::size_t at = start; at + 1 < std::min({start + entry, bytes.size(), saved.size()}); at += 2) {
        const std::string unit = bytes.substr(at, 2);
        ended = ended || unit == std::string(2, '\0');
        ASSERT_EQ(saved.substr(at, 2), ended ? std::string(2, '\0') : unit) << at;
      }
    }
  }
  EXPECT_GE(files, 20);
}

TEST(EditionRealData, KnownPhrasesReadAsTheirText) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  struct Case {
    const char* file;
    DialogueKind kind;
    int index;
    const char* phrase;
  };
  const Case cases[] = {
      {"korean/057.EDT", DialogueKind::NpcDialogue, 0, "만나게 되어 반갑소."},
      {"stracciatella-zh/057.EDT", DialogueKind::NpcDialogue, 0, "很高兴认识你。"},
      {"ja2-en-vanilla-slf/057.EDT", DialogueKind::NpcDialogue, 0, "It be good to make your acquaintance."},
  };
  for (const auto& c : cases) {
    const auto read = ReadDialoguePhrases(std::string(ZELKOR_REALDATA) + "/" + c.file, c.kind);
    ASSERT_TRUE(read.ok()) << c.file;
    EXPECT_EQ(read.phrases[c.index], c.phrase) << c.file;
  }
}

// How many lines the listing's line breaking gives each phrase of a file; the phrases that
// need more than the listing's three, as "phrase N: M lines".
std::vector<std::string> PhrasesLosingText(const std::string& path) {
  const auto kind = KindOfName(std::filesystem::path(path).filename().string());
  DialogueFile file;
  if (!OpenDialogueFile(file, path, kind).ok()) return {"cannot be opened"};
  std::vector<std::string> lost;
  const WrapWidth width = ListingFontWrap();
  for (std::size_t i = 0; i < file.phrases.size(); ++i) {
    const auto lines = WrapLines(file.phrases[i], width);
    if (lines.size() > 3) lost.push_back("phrase " + std::to_string(i) + ": " + std::to_string(lines.size()) + " lines");
  }
  return lost;
}

TEST(RealData, NoPhraseOfAGameFileLosesTextInTheListing) {
  // Our own game-like files first, so the check runs in a clone of the project alone.
  for (const char* name : {"057.EDT", "075.EDT", "D_057.EDT", "CIV01.EDT"})
    EXPECT_EQ(PhrasesLosingText(std::string(ZELKOR_FIXTURES) + "/game/" + name), std::vector<std::string>{}) << name;
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  std::size_t checked = 0;
  for (const auto& path : RealDialogueFiles()) {
    // A damaged copy the game never reads: every zero byte became a blank, so it holds no
    // phrase ends and reads as one run of junk (see the data's SOURCES.md).
    if (path.filename() == "56.EDT") continue;
    EXPECT_EQ(PhrasesLosingText(path.string()), std::vector<std::string>{}) << path;
    ++checked;
  }
  EXPECT_GE(checked, 20u);
}

}  // namespace dialogue_real_data_test
