// In English the field descriptions (the names of the codes in them too), their bold suffixes,
// the help texts and the list titles carry no Russian word, over every record of the real game
// files too, and the counted sentences follow English grammar while the Russian ones keep their
// own forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "RealData.h"
#include "SemanticsTestSupport.h"
#include "l10n/Tr.h"
#include "npcfile/RecordStore.h"
#include "semantics/CodeKind.h"
#include "semantics/Description.h"
#include "semantics/HelpInfo.h"
#include "semantics/RecordField.h"

namespace zelkor::semantics {
namespace english_texts_test {

using testing::RecordWith;
using testing::TempFolder;

// The first Cyrillic letter of a UTF-8 text (U+0400..U+04FF start with bytes D0..D3), or npos.
std::size_t CyrillicAt(std::string_view text) {
  // Writing i + 1 < size() keeps the read of the following byte in range and, unlike size() - 1,
  // does not wrap around on an empty text. Stepping by bytes cannot start a false match inside a
  // letter, because UTF-8 continuation bytes are 80..BF and never D0..D3.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // Where char is signed, a byte such as D0 would be negative and fail the range test without
    // this cast.
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return i;
  }
  return std::string_view::npos;
}

class EnglishTexts : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has ended a test early, so the English set by one test does not reach
  // the next.
  void TearDown() override { l10n::SetLanguage(l10n::Language::Russian); }
  TempFolder folder;  // no list files: the built-in tables name the codes
  // Must stay below folder: members are initialised in the order they are declared, and this one
  // needs the folder's path.
  CodeListFolder lists{folder.Path()};
};

std::vector<std::filesystem::path> RealNpcFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // The error_code forms do not throw. A missing folder gives an empty result and an error on the
  // way ends the walk with the files found so far, so the caller has to check for an empty list.
  for (auto it = std::filesystem::recursive_directory_iterator(ZELKOR_REALDATA, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::string ext = it->path().extension().string();
    // The extension is lowered so that ".NPC" matches too. The cast is needed because tolower is
    // undefined for negative values other than EOF.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (it->is_regular_file() && ext == ".npc") files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes failures appear in the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(EnglishTexts, EveryFieldOfEveryRealRecordIsDescribedWithoutRussian) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  l10n::SetLanguage(l10n::Language::English);
  const auto files = RealNpcFiles();
  // Without files the loops below would check nothing and still pass.
  ASSERT_FALSE(files.empty()) << "no NPC files under " << ZELKOR_REALDATA;
  int described = 0;
  for (const auto& file : files) {
    npcfile::RecordStore store;
    ASSERT_TRUE(npcfile::ReadNpcFile(store, file.string()).ok()) << file;
    for (std::size_t r = 0; r < store.records.size(); ++r) {
      for (const RecordField& field : RecordFields()) {
        const HelpShowResult shown =
            HelpShow(store.records[r], store.fileType, static_cast<int>(r), field.start, lists);
        // The sentence and its bold suffix are joined, so Russian left in either part is found.
        // Record numbers in the messages count from 1, while HelpShow gets the index from 0.
        const std::string line = shown.description.text + shown.description.suffix;
        ASSERT_FALSE(line.empty()) << file << " record " << r + 1 << " field " << field.start;
        EXPECT_EQ(CyrillicAt(line), std::string_view::npos)
            << file.filename() << " record " << r + 1 << " field " << field.start << ": " << line;
        ++described;
      }
    }
  }
  // Files that hold no records would otherwise let the test pass without a single description.
  EXPECT_GT(described, 0);
}

TEST_F(EnglishTexts, HelpTextsAndListTitlesHaveNoRussian) {
  l10n::SetLanguage(l10n::Language::English);
  for (const RecordField& field : RecordFields()) {
    const std::string help = HelpInfo(field.start);
    // Getting the field's own number back as text is taken to mean that it has no help text.
    EXPECT_NE(help, std::to_string(field.start)) << "no help text for field " << field.start;
    EXPECT_EQ(CyrillicAt(help), std::string_view::npos) << help;
  }
  for (CodeKind kind : kAllCodeKinds) {
    const std::string_view title = CodeKindTitle(kind);
    EXPECT_FALSE(title.empty()) << CodeKindLetter(kind);
    EXPECT_EQ(CyrillicAt(title), std::string_view::npos) << title;
  }
  // Every record state the view can show has its English sentence.
  const std::vector<std::string> states = {DescribeField(RecordWith({}), 0, "ub", lists).text,
                                           DescribeField(RecordWith({{0, 0}}), kNoRecordField, "ub", lists).text,
                                           DescribeField("not hex", 0, "ub", lists).text};
  // The three texts come from an ordinary record, a record with no field selected and a record
  // that is not hex.
  for (const std::string& s : states) EXPECT_EQ(CyrillicAt(s), std::string_view::npos) << s;
}

// Counted phrases: English says "2 phrases" and "21 phrases" where Russian says "2 фразы" and
// "21 фразу"; the sentence around the count is a whole template in both.
struct CountCase {
  // The first phrase and the number of phrases go into bytes 13 and 14 of the record; the
  // description is asked for at byte 14.
  int first;
  int count;
  l10n::Language language;
  std::string_view text;
  bool warning;
};

// 21 is the telling count: Russian uses the singular "фразу" for it, English the plural. 12 takes
// "фраз" although it ends in 2, unlike 2 itself. The warning comes from the range: 21 phrases from
// 130 on would end at 150, past the last phrase, 142.
TEST_F(EnglishTexts, CountedQuotesFollowEachLanguagesPluralRule) {
  const std::vector<CountCase> cases = {
      {5, 2, l10n::Language::English, "The NPC says 2 phrases starting with phrase №_5", false},
      {5, 21, l10n::Language::English, "The NPC says 21 phrases starting with phrase №_5", false},
      {130, 21,
       l10n::Language::English,
       "The NPC cannot say 21 phrases starting with phrase №_130: a (speech).edt file holds at most 143 phrases (0-142)!",
       true},
      {5, 2, l10n::Language::Russian, "НПЦ скажет 2 фразы после фразы №_5 (включительно)", false},
      {5, 5, l10n::Language::Russian, "НПЦ скажет 5 фраз после фразы №_5 (включительно)", false},
      {5, 21, l10n::Language::Russian, "НПЦ скажет 21 фразу после фразы №_5 (включительно)", false},
      {5, 12, l10n::Language::Russian, "НПЦ скажет 12 фраз после фразы №_5 (включительно)", false},
      {130, 21,
       l10n::Language::Russian,
       "НПЦ не сможет сказать 21 фразу после фразы №_130, т. к. в файле (speech).edt может быть максимум 143 "
       "фразы (0-142)!",
       true},
  };
  for (const CountCase& c : cases) {
    // Set for each case, because the table mixes both languages.
    l10n::SetLanguage(c.language);
    const FieldDescription d = DescribeField(RecordWith({{13, c.first}, {14, c.count}}), 14, "ub", lists);
    EXPECT_EQ(d.text, c.text) << c.first << "+" << c.count;
    EXPECT_EQ(d.warning, c.warning) << c.first << "+" << c.count;
  }
}

// Templates with their arguments in place, in English, against the Russian each replaces.
struct SentenceCase {
  // The record is hex text made by RecordWith. fileType comes last so that a case may leave it
  // out; only the one about the Buka layout names "ja".
  std::string record;
  int field;
  std::string_view english;
  std::string_view englishSuffix;
  std::string_view fileType = "ub";
};

TEST_F(EnglishTexts, SentencesReadWholeInEnglish) {
  l10n::SetLanguage(l10n::Language::English);
  // Some numbers shown differ from the bytes stored. Byte 18 counts records from 0, so 4 reads as
  // record 5. Bytes 24 and 25 form a word with the low byte first: 0x34 and 0x12 give 0x1234, or
  // 4660. The suffix about "byte 11" means offset 10, counted from 1.
  const std::vector<SentenceCase> cases = {
      {RecordWith({{9, 3}, {10, 7}}), 9, "The record fires only from day 3 on", ""},
      {RecordWith({{9, 3}, {10, 2}}), 9, "The record fires only from day 3 on", ", but the value of byte 11 is wrong!"},
      {RecordWith({{9, 3}, {10, 7}}), 10, "The record fires from day 3 up to day 7", ""},
      {RecordWith({{9, 7}, {10, 3}}), 10, "The record cannot fire from day 7 up to day 3!", ""},
      {RecordWith({{12, 40}}), 12, "The record fires only if the mercenary talking to the NPC has a leadership of at least 40",
       ""},
      {RecordWith({{12, 120}}), 12, "Leadership cannot be 120!", ""},
      {RecordWith({{18, 4}}), 18, "Control passes to record №_5", ""},
      {RecordWith({{18, 49}}), 18, "№_49 ", "A file in the Buka layout holds at most 49 records (0-48)!", "ja"},
      {RecordWith({{24, 0x34}, {25, 0x12}}), 24, "The NPC moves to grid number 4660", ""},
      {RecordWith({{0, 3}}), 0, "№_3 ", "(only three values are possible: 0, 2 or 4)"},
      {RecordWith({{19, 1}}), 19, "This byte is \"00\" in every existing NPC!", ""},
  };
  for (const SentenceCase& c : cases) {
    const FieldDescription d = DescribeField(c.record, c.field, c.fileType, lists);
    // Text and suffix are compared apart, so words that move from one to the other fail. The blank
    // or comma between them belongs to the parts themselves, as in "№_49 ".
    EXPECT_EQ(d.text, c.english) << "field " << c.field << " of " << c.record;
    EXPECT_EQ(d.suffix, c.englishSuffix) << "field " << c.field << " of " << c.record;
  }
}

}  // namespace english_texts_test
}  // namespace zelkor::semantics
