// The HTML manual carries the help pane's own text of every field and every key of the table,
// as well-formed UTF-8 with the markup characters of those texts escaped; its table of zelkor-tool
// commands has a row for every command the built tool registers, naming every option of it.
#include "manual/Manual.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../tool/ToolRunner.h"

#include "manual/ManualTexts.h"
#include "semantics/HelpInfo.h"
#include "semantics/RecordField.h"

namespace zelkor::manual {
namespace manual_test {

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
  EXPECT_NE(html.find("<h2>" + std::string(ToolSection().title) + "</h2>"), std::string::npos);
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<html lang=\"ru\">"), std::string::npos);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_EQ(html.find('\r'), std::string::npos);
}

// The lines of a --help text's section ("Subcommands:", "Options:") up to the next empty line.
std::vector<std::string> HelpSection(const std::string& help, const std::string& heading) {
  std::vector<std::string> lines;
  std::istringstream in(help);
  bool on = false;
  for (std::string line; std::getline(in, line);) {
    if (line == heading) on = true;
    else if (on && line.empty()) break;
    else if (on) lines.push_back(line);
  }
  return lines;
}

// The commands the tool registers, as "edt dump": every subcommand without subcommands of its own.
void CollectCommands(const std::string& path, std::vector<std::string>& commands) {
  std::vector<std::string> args;
  std::istringstream words(path);
  for (std::string w; words >> w;) args.push_back(w);
  args.push_back("--help");
  const testing::ToolRun run = testing::RunTool(args);
  ASSERT_EQ(run.exitCode, 0) << path << run.err;
  bool inner = false;
  for (const std::string& line : HelpSection(run.out, "Subcommands:")) {
    if (line.size() < 3 || line[2] == ' ') continue;  // a wrapped description
    const std::string name = line.substr(2, line.find(' ', 2) - 2);
    CollectCommands(path.empty() ? name : path + " " + name, commands);
    inner = true;
  }
  if (!inner && !path.empty()) commands.push_back(path);
}

// The options of one command's --help, each as its names ("-o,--output"), "--help" left out.
std::vector<std::string> Options(const std::string& command) {
  std::vector<std::string> args;
  std::istringstream words(command);
  for (std::string w; words >> w;) args.push_back(w);
  args.push_back("--help");
  std::vector<std::string> options;
  for (const std::string& line : HelpSection(testing::RunTool(args).out, "Options:")) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] != '-') continue;  // a wrapped description
    const std::string option = line.substr(start, line.find_first_of(" =", start) - start);
    if (option.find("--help") == std::string::npos) options.push_back(option);
  }
  return options;
}

TEST(ManualTest, EveryToolCommandHasARowNamingEachOfItsOptions) {
  std::vector<std::string> commands;
  CollectCommands("", commands);
  ASSERT_FALSE(commands.empty());
  const std::string html = BuildManualHtml();
  for (const std::string& command : commands) {
    // A command may have several rows (describe FILE, describe --hex); its options are in one of them.
    std::string rows;
    for (std::size_t at = html.find("<tr><td><code>zelkor-tool " + command + " "); at != std::string::npos;
         at = html.find("<tr><td><code>zelkor-tool " + command + " ", at + 1))
      rows += html.substr(at, html.find("</td>", at) - at);
    if (rows.empty()) {
      ADD_FAILURE() << "no row for: zelkor-tool " << command;
      continue;
    }
    for (const std::string& option : Options(command)) {
      // Any one of its names will do: "-o ФАЙЛ" names -o,--output.
      bool named = false;
      std::istringstream names(option);
      for (std::string name; std::getline(names, name, ',');)
        named = named || rows.find(" " + name + " ") != std::string::npos ||
                rows.find("[" + name) != std::string::npos || rows.find("| " + name) != std::string::npos;
      EXPECT_TRUE(named) << "zelkor-tool " << command << ": " << option;
    }
  }
}

}  // namespace manual_test
}  // namespace zelkor::manual
