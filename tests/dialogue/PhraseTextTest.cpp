/*
 * Checks the text form of a dialogue file, one line per phrase with its number, a tab and the
 * escaped phrase. ExportPhraseText writes it and ParsePhraseText reads it back for a given
 * DialogueKind, whose entry count and phrase limit decide which numbers and lengths are accepted.
 * The tests cover exact output, a round trip, a table of reader rules and random bytes; fixed
 * seeds make a failure repeatable.
 */
#include "dialogue/PhraseText.h"

#include <gtest/gtest.h>

#include <random>

#include "dialogue/PhraseCodec.h"
#include "npcfile/Cp1251.h"

using namespace zelkor::dialogue;

namespace phrase_text_test {

TEST(PhraseText, ExportWritesEveryPhraseOnItsOwnLine) {
  std::vector<std::string> phrases(15);
  phrases[0] = "Привет";
  phrases[2] = "tab\there\\ and\r\nbreak \x01\xC2\x98";
  const std::string text = ExportPhraseText(phrases);
  EXPECT_EQ(text.rfind("000\tПривет\n001\t\n002\t", 0), 0u);
  EXPECT_NE(text.find("002\ttab\\there\\\\ and\\r\\nbreak \\x01\\x98\n003\t\n"), std::string::npos);
  // The CR LF inside phrase 2 is escaped, so the line feeds in the text number exactly the 15
  // phrases.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 15);
}

TEST(PhraseText, ImportUndoesExport) {
  std::mt19937 rng(7);
  for (auto kind : {DialogueKind::NpcDialogue, DialogueKind::NpcComments, DialogueKind::CivilianDialogue}) {
    const auto& info = KindInfo(kind);
    std::vector<std::string> phrases(info.entryCount);
    for (auto& p : phrases) {
      const int length = static_cast<int>(rng() % (info.phraseLimit + 1));
      for (int i = 0; i < length; ++i) {
        char32_t cp;
        // Codes that cannot be stored are drawn again, so each round adds one character and the
        // phrase stays within the limit, which counts characters and not UTF-8 bytes.
        do cp = CodeToUnicode(static_cast<std::uint8_t>(rng() % 256));
        while (!IsStorable(cp));
        std::string one;
        zelkor::npcfile::AppendUtf8(one, cp);
        p += one;
      }
    }
    const auto back = ParsePhraseText(ExportPhraseText(phrases), kind);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.phrases, phrases);
  }
}

TEST(PhraseText, ReaderRules) {
  struct Case {
    const char* name;
    std::string text;
    int errorLine;  // 0: accepted
    std::vector<std::pair<int, std::string>> phrases;
  };
  const std::string limit(160, 'x');
  // Civilian dialogue has 15 phrases of up to 160 characters, so 014 is the last number taken. A
  // backslash that starts no escape stays as text, as in C:\path\q. Some literals are split
  // because a C++ hex escape would otherwise swallow the digits or letter after it.
  const Case cases[] = {
      {"empty text", "", 0, {}},
      {"BOM and CR LF", "\xEF\xBB\xBF" "000\tone\r\n014\ttwo\r\n", 0, {{0, "one"}, {14, "two"}}},
      {"no final newline", "3\tthree", 0, {{3, "three"}}},
      {"blank and comment lines skipped", "\n;comment\n\r\n5\tfive\n", 0, {{5, "five"}}},
      {"order free, gaps stay empty", "7\tb\n1\ta\n", 0, {{1, "a"}, {7, "b"}}},
      {"spaces kept", "2\t  sp  \n", 0, {{2, "  sp  "}}},
      {"tab inside the phrase text", "2\ta\tb\n", 0, {{2, "a\tb"}}},
      {"lone backslash kept", "1\tC:\\path\\q\n", 0, {{1, "C:\\path\\q"}}},
      {"escapes", "1\t\\x41\\\\\\n\\r\\t\n", 0, {{1, "A\\\n\r\t"}}},
      {"trailing backslash kept", "1\tend\\\n", 0, {{1, "end\\"}}},
      {"full length", "1\t" + limit + "\n", 0, {{1, limit}}},
      {"too long", "0\tok\n1\t" + limit + "x\n", 2, {}},
      {"no number", "\tx\n", 1, {}},
      {"letters first", "a1\tx\n", 1, {}},
      {"negative", "-1\tx\n", 1, {}},
      {"no tab", "0\tok\n5 five\n", 2, {}},
      {"number alone", "5\n", 1, {}},
      {"past the last phrase", "15\tx\n", 1, {}},
      {"huge number", "99999999999999999999999\tx\n", 1, {}},
      {"duplicate", "1\ta\n2\tb\n001\tc\n", 3, {}},
      {"not Windows-1251", "1\tok\n2\t漢字\n", 2, {}},
      {"emoji", "1\t😀\n", 1, {}},
      {"malformed UTF-8", "1\ta\xFF\n", 1, {}},
      {"literal control character", "1\ta\x01" "b\n", 1, {}},
      {"lone CR inside", "1\ta\rb\n", 1, {}},
      {"bad hex escape", "1\t\\xZ1\n", 1, {}},
      {"short hex escape", "1\t\\x4", 1, {}},
      {"code 0 escape", "1\t\\x00\n", 1, {}},
      {"code 31 escape", "1\t\\x1F\n", 1, {}},
      {"BOM not at the start", "1\ta\n\xEF\xBB\xBF" "2\tb\n", 2, {}},
  };
  for (const auto& c : cases) {
    const auto r = ParsePhraseText(c.text, DialogueKind::CivilianDialogue);
    EXPECT_EQ(r.errorLine, c.errorLine) << c.name << ": " << r.error;
    if (c.errorLine != 0) {
      EXPECT_EQ(r.error.rfind("строка " + std::to_string(c.errorLine) + ": ", 0), 0u) << c.name;
      // One bad line refuses the whole text: in "too long" the first line is valid, yet its phrase
      // is not returned either.
      EXPECT_TRUE(r.phrases.empty()) << c.name;
      continue;
    }
    std::vector<std::string> expected(15);
    for (const auto& [i, p] : c.phrases) expected[i] = p;
    EXPECT_EQ(r.phrases, expected) << c.name;
  }
}

TEST(PhraseText, RandomTextNeverCrashesAndAcceptedTextIsStorable) {
  std::mt19937 rng(42);
  // The bytes of the BOM and of two multibyte letters are drawn singly, so broken UTF-8 turns up
  // next to digits, tabs and escapes that can form valid lines.
  const std::string alphabet = "0123456789\t\n\r\\x;  aZ\xEF\xBB\xBF\xD0\x9F\xE6\xBC\xA2\xFF";
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int n = static_cast<int>(rng() % 200);
    for (int i = 0; i < n; ++i) text += alphabet[rng() % alphabet.size()];
    const auto r = ParsePhraseText(text, DialogueKind::NpcComments);
    if (!r.ok()) continue;
    ++accepted;
    ASSERT_EQ(r.phrases.size(), 35u);
    for (const auto& p : r.phrases) {
      ASSERT_FALSE(FirstUnstorable(p).has_value());
      ASSERT_LE(PhraseLength(p), 240u);
    }
    ASSERT_TRUE(EncodeFile(r.phrases, DialogueKind::NpcComments).has_value());
  }
  // Refused texts skip the checks above, so with none accepted the test would prove nothing. An
  // empty text, drawn about once in 200 rounds, is valid.
  EXPECT_GT(accepted, 0) << "the generator should also produce valid texts";
}

}  // namespace phrase_text_test
