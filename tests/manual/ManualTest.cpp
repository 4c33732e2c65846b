// The HTML manual carries the help pane's own text of every field and every key of the table,
// as well-formed UTF-8 with the markup characters of those texts escaped.
#include "manual/Manual.h"

#include <gtest/gtest.h>

#include <string>

#include "manual/ManualTexts.h"
#include "semantics/HelpInfo.h"
#include "semantics/RecordField.h"

namespace zelkor::manual {
namespace {

std::string Escaped(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (c != '\r') out += c;
  }
  return out;
}

TEST(ManualTest, EveryFieldHasItsHelpPaneText) {
  const std::string html = BuildManualHtml();
  for (const semantics::RecordField& f : semantics::RecordFields()) {
    const std::string help = semantics::HelpInfo(f.start);
    // Each line of the help text, header and explanation alike, is on the page.
    std::size_t from = 0;
    while (from < help.size()) {
      std::size_t end = help.find("\r\n", from);
      if (end == std::string::npos) end = help.size();
      const std::string line = help.substr(from, end - from);
      if (!line.empty()) {
        EXPECT_NE(html.find(Escaped(line)), std::string::npos) << f.start << ": " << line;
      }
      from = end + 2;
    }
  }
}

TEST(ManualTest, EveryKeyAndSectionIsListed) {
  const std::string html = BuildManualHtml();
  for (const KeyRow& k : KeyRows())
    EXPECT_NE(html.find("<td>" + Escaped(std::string(k.key)) + "</td>"), std::string::npos) << k.key;
  for (const auto sections : {IntroSections(), ClosingSections()})
    for (const ManualSection& s : sections)
      EXPECT_NE(html.find("<h2>" + std::string(s.title) + "</h2>"), std::string::npos) << s.title;
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<html lang=\"ru\">"), std::string::npos);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_EQ(html.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace zelkor::manual
