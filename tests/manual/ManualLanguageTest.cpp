// The manual in each language: Zelkor.html in Russian as it always was, Zelkor.en.html wholly in
// English, with the same sections, keys, fields and commands in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "l10n/Tr.h"
#include "manual/Manual.h"
#include "manual/ManualTexts.h"
#include "semantics/HelpInfo.h"
#include "semantics/RecordField.h"

namespace zelkor::manual {
namespace manual_language_test {

std::string InLanguage(const char* code) {
  l10n::UseLanguage(code);
  std::string html = BuildManualHtml();
  l10n::UseLanguage("ru");
  return html;
}

// The words between the tags named, in page order: "<h2>…</h2>" gives the section titles.
std::vector<std::string> Between(const std::string& html, const std::string& open, const std::string& close) {
  std::vector<std::string> out;
  for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
    const std::size_t start = at + open.size();
    out.push_back(html.substr(start, html.find(close, start) - start));
  }
  return out;
}

// Where the first Cyrillic letter is (its UTF-8 lead byte), or npos.
std::size_t FirstCyrillic(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0xD0 || c == 0xD1) return i;  // U+0400..U+047F
  }
  return std::string::npos;
}
bool HasCyrillic(const std::string& text) { return FirstCyrillic(text) != std::string::npos; }

TEST(ManualLanguageTest, FileNamesFollowTheLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru", "Zelkor.html"}, {"en", "Zelkor.en.html"}, {"pseudo", "Zelkor.en.html"}, {"zh_CN", "Zelkor.zh_CN.html"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(ManualFileName(code), name) << code;
}

TEST(ManualLanguageTest, EnglishSaysNothingInRussian) {
  const std::string english = InLanguage("en");
  EXPECT_NE(english.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(english.find("<h1>Zelkor — manual</h1>"), std::string::npos);
  const std::size_t at = FirstCyrillic(english);
  EXPECT_EQ(at, std::string::npos) << english.substr(at == std::string::npos ? 0 : (at > 100 ? at - 100 : 0), 200);
}

TEST(ManualLanguageTest, BothLanguagesHaveTheSameStructure) {
  const std::string russian = InLanguage("ru");
  const std::string english = InLanguage("en");
  EXPECT_NE(russian.find("<html lang=\"ru\">"), std::string::npos);
  const std::pair<const char*, const char*> elements[] = {
      {"<h2>", "</h2>"}, {"<h3>", "</h3>"}, {"<tr>", "</tr>"}, {"<p>", "</p>"}, {"<code>", "</code>"}};
  for (const auto& [open, close] : elements) {
    EXPECT_EQ(Between(russian, open, close).size(), Between(english, open, close).size()) << open;
  }
  // The keys stay the keys in every language (the command rows begin with <code>).
  const auto keys = [](const std::string& html) {
    std::vector<std::string> out;
    for (const std::string& cell : Between(html, "<tr><td>", "</td>"))
      if (cell.rfind("<code>", 0) != 0) out.push_back(cell);
    return out;
  };
  EXPECT_EQ(keys(russian), keys(english));
  EXPECT_EQ(keys(english).size(), KeyRows().size());
  // Each command row names the same command, its options in the same order.
  const auto commands = [](const std::string& html) {
    std::vector<std::string> words;
    for (const std::string& row : Between(html, "<tr><td><code>zelkor-tool ", "</code>")) {
      std::string options = row.substr(0, row.find(' '));
      for (std::size_t at = row.find("--"); at != std::string::npos; at = row.find("--", at + 2))
        options += " " + row.substr(at, row.find_first_of(" =]|", at) - at);
      words.push_back(options);
    }
    return words;
  };
  EXPECT_EQ(commands(russian), commands(english));
  EXPECT_FALSE(commands(english).empty());
}

TEST(ManualLanguageTest, EnglishFieldsHaveTheHelpPanesEnglishText) {
  l10n::UseLanguage("en");
  const std::string html = BuildManualHtml();
  for (const semantics::RecordField& f : semantics::RecordFields()) {
    const std::string help = semantics::HelpInfo(f.start);
    const std::string header = help.substr(0, help.find('\r'));
    EXPECT_FALSE(HasCyrillic(header)) << header;
    EXPECT_NE(html.find(header), std::string::npos) << f.start;
  }
  l10n::UseLanguage("ru");
}

}  // namespace manual_language_test
}  // namespace zelkor::manual
