// Every dialogue file of the real game data opens as its kind and survives a save. The
// decoding and saving rules themselves are tested on made bytes in PhraseCodecTest and
// DialogueFileTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "dialogue/DialogueFile.h"
#include "dialogue/DialogueSave.h"
#include "dialogue/PhraseCodec.h"
#include "DialogueTestFiles.h"
#include "RealData.h"

using namespace zelkor::dialogue;
using zelkor::dialogue::testing::ReadBytes;
using zelkor::dialogue::testing::TempDir;

namespace {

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
    for (const auto& p : file.phrases) EXPECT_FALSE(FirstUnstorable(p).has_value());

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
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue).ok());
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

}  // namespace
