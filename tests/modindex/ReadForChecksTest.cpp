// The folder read for the checks alone (no phrase decoded, no description composed) finds what
// the full read finds: the same files, the same phrases holding text, the same findings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ModIndexTestSupport.h"
#include "RealData.h"
#include "SlfWriter.h"
#include "dialogue/DialogueKind.h"
#include "dialogue/TextEdition.h"
#include "modindex/Checks.h"
#include "modindex/FolderReader.h"
#include "modindex/ModIndex.h"

namespace zelkor::modindex {
namespace read_for_checks_test {

namespace fs = std::filesystem;
using dialogue::TextEdition;

const std::optional<TextEdition> kEditionOptions[] = {std::nullopt, TextEdition::Russian, TextEdition::Unicode,
                                                      TextEdition::Polish};

std::string EditionText(std::optional<TextEdition> e) {
  return e ? std::to_string(static_cast<int>(*e)) : std::string("auto");
}

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entry read for the checks says of every phrase what the decoded one says.
void ExpectSameDialogue(const DialogueFileEntry& checks, const DialogueFileEntry& full, const std::string& what) {
  EXPECT_FALSE(checks.textsRead) << what;
  EXPECT_TRUE(checks.phrases.empty()) << what;
  EXPECT_EQ(checks.name, full.name) << what;
  EXPECT_EQ(checks.path, full.path) << what;
  EXPECT_EQ(checks.kind, full.kind) << what;
  EXPECT_EQ(checks.profile, full.profile) << what;
  EXPECT_EQ(checks.error, full.error) << what;
  ASSERT_EQ(checks.PhraseCount(), full.phrases.size()) << what;
  for (std::size_t i = 0; i < full.phrases.size(); ++i)
    EXPECT_EQ(checks.HasText(i), !full.phrases[i].empty()) << what << " phrase " << i << ": " << full.phrases[i];
}

void ExpectSameFiles(const FolderFiles& checks, const FolderFiles& full, const std::string& what) {
  EXPECT_EQ(checks.error, full.error) << what;
  EXPECT_EQ(checks.archive, full.archive) << what;
  ASSERT_EQ(checks.npcFiles.size(), full.npcFiles.size()) << what;
  for (std::size_t i = 0; i < full.npcFiles.size(); ++i) {
    const NpcFileEntry &c = checks.npcFiles[i], &f = full.npcFiles[i];
    EXPECT_TRUE(c.name == f.name && c.path == f.path && c.profile == f.profile && c.fileType == f.fileType &&
                c.records == f.records && c.error == f.error)
        << what << ": " << f.name;
  }
  ASSERT_EQ(checks.dialogueFiles.size(), full.dialogueFiles.size()) << what;
  for (std::size_t i = 0; i < full.dialogueFiles.size(); ++i)
    ExpectSameDialogue(checks.dialogueFiles[i], full.dialogueFiles[i], what + ": " + full.dialogueFiles[i].name);
}

std::vector<std::string> FindingLines(const ModIndex& index) {
  std::vector<std::string> out;
  for (const Finding& f : CheckIndex(index, test::BuiltInNames())) {
    out.push_back(f.file + ":" + std::to_string(f.record) + ":" + std::to_string(f.fieldStart) + ":" +
                  std::string(f.field) + ":" + std::string(SeverityName(f.severity)) + ":" + std::string(f.check) +
                  ":" + (f.at ? std::to_string(f.at->file) + "/" + std::to_string(f.at->record) : "-") + ": " +
                  f.message);
  }
  return out;
}

// The folder read both ways, in every edition option: the same files and the same findings,
// and the index for the checks holds the same occurrences and hand-overs, only undescribed.
// Returns how many findings the full read gave (over every option).
std::size_t ExpectSameChecks(const std::string& folder, const std::optional<std::string>& over = std::nullopt) {
  std::size_t findings = 0;
  for (const auto& edition : kEditionOptions) {
    const std::string what = folder + " (" + EditionText(edition) + ")";
    ExpectSameFiles(ReadFolderFiles(folder, edition, over, ReadDepth::Checks), ReadFolderFiles(folder, edition, over),
                    what);
    const ModIndex checks = ModIndex::Build(folder, test::BuiltInNames(), edition, over, ReadDepth::Checks);
    const ModIndex full = ModIndex::Build(folder, test::BuiltInNames(), edition, over);
    EXPECT_EQ(checks.ReadError(), full.ReadError()) << what;
    EXPECT_TRUE(checks.MercenaryFiles().empty()) << what;
    EXPECT_EQ(checks.Occurrences().size(), full.Occurrences().size()) << what;
    for (std::size_t i = 0; i < std::min(checks.Occurrences().size(), full.Occurrences().size()); ++i) {
      const Occurrence &c = checks.Occurrences()[i], &f = full.Occurrences()[i];
      EXPECT_TRUE(c.subject == f.subject && c.code == f.code && c.role == f.role && c.at == f.at &&
                  c.fieldStart == f.fieldStart && c.other == f.other && c.description.empty())
          << what << ": occurrence " << i << " " << f.description;
    }
    EXPECT_EQ(checks.Chains().size(), full.Chains().size()) << what;
    for (std::size_t i = 0; i < std::min(checks.Chains().size(), full.Chains().size()); ++i) {
      const ChainLink &c = checks.Chains()[i], &f = full.Chains()[i];
      EXPECT_TRUE(c.from == f.from && c.status == f.status && c.targets == f.targets && c.profiles == f.profiles &&
                  c.files == f.files)
          << what << ": hand-over " << i;
    }
    const std::vector<std::string> lines = FindingLines(full);
    EXPECT_EQ(FindingLines(checks), lines) << what;
    findings += lines.size();
  }
  return findings;
}

class ReadForChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelkor-read-for-checks-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

// Entries that read as empty or not by their first unit, a zero byte before text, the incomplete
// last pieces that translation tools leave (a lone byte is a character to the Russian edition
// only), and files that are refused for their size.
TEST(DialogueEntryForChecks, TellsThePhrasesHoldingTextAsDecodingThemDoes) {
  // An entry of `size` bytes starting with `head` (its own length: it may hold zero bytes).
  const auto entry = [](std::string_view head, std::size_t size = 480) {
    std::string bytes(head);
    bytes.resize(size, '\0');
    return bytes;
  };
  using namespace std::string_view_literals;
  const struct {
    const char* what;
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text, empty, text", "057.EDT", entry("A\0b\0"sv) + entry("") + entry("\x10\x04\x11\x04"sv)},
      {"zero byte before text", "057.EDT", entry("\0A"sv) + entry("\0\0A"sv)},
      {"text after a zero unit", "057.EDT", entry("\0\0B\0C\0"sv) + entry("Z\0"sv)},
      {"lone last byte", "057.EDT", entry("A\0"sv) + std::string("A")},
      {"lone zero last byte", "057.EDT", entry("A\0"sv) + std::string(1, '\0')},
      {"two-byte last piece", "057.EDT", entry("A\0"sv) + std::string("B\0", 2)},
      {"three-byte last piece", "057.EDT", entry("") + std::string("\0\0C", 3)},
      {"comments", "D_057.EDT", entry("H\0i\0"sv) + entry("") + std::string("x")},
      {"civilian", "CIV01.EDT", entry("\x1F\x04"sv, 320) + entry("", 320) + entry("o\0k\0"sv, 320)},
      {"every slot", "057.EDT", [&] {
         std::string all;
         for (int i = 0; i < 143; ++i) all += entry(i % 3 == 0 ? ""sv : "\x31\x04"sv);
         return all;
       }()},
      {"empty file", "057.EDT", std::string()},
      {"oversized", "CIV01.EDT", std::string(15 * 320 + 1, 'x')},
  };
  int needsTheFolder = 0;
  for (const auto& c : cases) {
    for (const auto& edition : kEditionOptions) {
      const std::string what = std::string(c.what) + " (" + EditionText(edition) + ")";
      const DialogueFileEntry full = DialogueEntryFromBytes(c.name, "/x/" + std::string(c.name), c.bytes, edition);
      const auto checks = DialogueEntryForChecks(c.name, "/x/" + std::string(c.name), c.bytes, edition);
      if (!checks) {
        // Only a lone text byte at the end of a file that does not show its edition needs one.
        ++needsTheFolder;
        EXPECT_FALSE(edition) << what;
        const auto& info = dialogue::KindInfo(full.kind);
        EXPECT_EQ(c.bytes.size() % static_cast<std::size_t>(info.entrySize), 1u) << what;
        EXPECT_NE(c.bytes.back(), '\0') << what;
        EXPECT_FALSE(full.editionCertain) << what;
        continue;
      }
      ExpectSameDialogue(*checks, full, what);
      if (edition) EXPECT_EQ(checks->edition, *edition) << what;
    }
  }
  EXPECT_GT(needsTheFolder, 0);
}

TEST(DialogueEntryForChecks, TellsThePhrasesOfEveryRealDialogueFileAsDecodingThemDoes) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  std::size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(ZELKOR_REALDATA)) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (!e.is_regular_file() || ext != ".edt") continue;
    ++files;
    const std::string name = e.path().filename().string();
    std::string bytes = FileBytes(e.path());
    // The file as it is, and cut after a lone byte of its second entry (as a translation tool
    // could leave it), which the Russian edition alone reads as a character.
    std::string cut = bytes.substr(0, std::min<std::size_t>(bytes.size(), 480));
    cut += bytes.size() > 480 ? bytes.substr(480, 1) : std::string("A");
    if (cut.back() == '\0') cut.back() = 'A';
    for (const std::string* b : {&bytes, &cut}) {
      for (const auto& edition : kEditionOptions) {
        const std::string what = e.path().string() + (b == &cut ? " cut" : "") + " (" + EditionText(edition) + ")";
        const DialogueFileEntry full = DialogueEntryFromBytes(name, e.path().string(), *b, edition);
        const auto checks = DialogueEntryForChecks(name, e.path().string(), *b, edition);
        if (!checks) {
          EXPECT_TRUE(b == &cut && !edition && !full.editionCertain) << what;
          continue;
        }
        ExpectSameDialogue(*checks, full, what);
      }
    }
  }
  EXPECT_GT(files, 0u);
}

TEST(ReadForChecksFolders, FindsWhatTheFullReadFindsInEveryFixtureFolder) {
  std::size_t folders = 0, findings = 0;
  for (const auto& e : fs::directory_iterator(test::FixtureFolder(""))) {
    if (!e.is_directory()) continue;
    ++folders;
    findings += ExpectSameChecks(e.path().string());
  }
  EXPECT_GT(folders, 5u);
  EXPECT_GT(findings, 0u);
}

TEST(ReadForChecksFolders, FindsWhatTheFullReadFindsInEveryRealFolder) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  std::size_t folders = 0, findings = 0;
  for (const auto& e : fs::directory_iterator(ZELKOR_REALDATA)) {
    if (!e.is_directory()) continue;
    ++folders;
    findings += ExpectSameChecks(e.path().string());
  }
  EXPECT_GT(folders, 0u);
  EXPECT_GT(findings, 0u);
}

// A file whose lone last byte needs the folder's edition, the folder showing Unicode by its
// other file: the read for the checks reads that folder whole and still agrees.
TEST_F(ReadForChecks, AFileNeedingTheFoldersEditionIsToldAsTheFullReadTellsIt) {
  const fs::path mod = dir_ / "mod";
  fs::create_directories(mod);
  std::string unicode(480, '\0');
  const std::u16string text = u"\u4f60\u597d, \u4e16\u754c";  // Chinese: Unicode for certain
  for (std::size_t i = 0; i < text.size(); ++i) {
    unicode[2 * i] = static_cast<char>(text[i] & 0xFF);
    unicode[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  std::string lone(480, '\0');
  lone += 'A';  // phrase 1: a character only to the Russian edition
  std::string script(1600, '\xFF');
  for (int r = 0; r < 50; ++r) script[r * 32] = 0;  // every record says phrases 0-1 of 058.EDT
  for (int r = 0; r < 2; ++r) {
    script[r * 32 + 13] = 0;
    script[r * 32 + 14] = 2;
  }
  ::zelkor::test::WriteBytes(mod / "057.EDT", unicode);
  ::zelkor::test::WriteBytes(mod / "058.EDT", lone);
  ::zelkor::test::WriteBytes(mod / "058.npc", script);
  ASSERT_FALSE(DialogueEntryForChecks("058.EDT", "058.EDT", lone));
  const FolderFiles full = ReadFolderFiles(mod.string());
  ASSERT_EQ(full.dialogueFiles.size(), 2u);
  ASSERT_EQ(full.dialogueFiles[1].edition, TextEdition::Unicode);
  ASSERT_TRUE(full.dialogueFiles[1].phrases[1].empty());
  ExpectSameChecks(mod.string());
  const ModIndex checks = ModIndex::Build(mod.string(), test::BuiltInNames(), std::nullopt, std::nullopt, ReadDepth::Checks);
  bool emptyPhrase = false;
  for (const Finding& f : CheckIndex(checks, test::BuiltInNames())) emptyPhrase |= f.check == "phrase-empty";
  EXPECT_TRUE(emptyPhrase);
}

// Archives read as folders and loose folders over an archive: the same both ways.
TEST_F(ReadForChecks, FindsWhatTheFullReadFindsInArchivesAndOverThem) {
  ::zelkor::test::SlfBuild game;
  for (const auto& e : fs::directory_iterator(test::FixtureFolder("phrases")))
    if (e.is_regular_file()) game.items.push_back({e.path().filename().string(), FileBytes(e.path())});
  game.items.push_back({"Sub\\999.EDT", std::string(480, 'x')});
  ASSERT_GT(game.items.size(), 2u);
  ::zelkor::test::WriteBytes(dir_ / "game" / "NPCData.slf", ::zelkor::test::SlfBytes(game));
  const std::string first = game.items.front().name;
  std::string lowered = first;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  ::zelkor::test::WriteBytes(dir_ / "mod" / "NPCData" / lowered, std::string(1600, '\0'));  // wins over the archive's
  ::zelkor::test::WriteBytes(dir_ / "mod" / "NPCData" / "059.npc", std::string(1600, '\x44'));
  ::zelkor::test::WriteBytes(dir_ / "mod" / "NPCData" / "059.EDT", std::string(7, 'q'));
  const std::string archive = (dir_ / "game" / "NPCData.slf").string();
  EXPECT_GT(ExpectSameChecks(archive), 0u);
  EXPECT_GT(ExpectSameChecks((dir_ / "mod" / "NPCData").string(), archive), 0u);
  ExpectSameChecks((dir_ / "mod" / "NPCData").string(), std::string());
}

}  // namespace read_for_checks_test
}  // namespace zelkor::modindex
