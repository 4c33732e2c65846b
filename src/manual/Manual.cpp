/*
 * Builds the manual page by appending to one string in page order, from the fixed head through the
 * sections and tables to the closing tags. Plain text passes through Escaped first, while section
 * bodies and command actions go in unchanged because they already hold markup. Field help is
 * fetched by each field's start when the page is built, so a changed help text needs no edit here.
 */
#include "manual/Manual.h"

#include <string_view>

#include "manual/ManualTexts.h"
#include "semantics/HelpInfo.h"
#include "semantics/RecordField.h"

namespace zelkor::manual {
namespace {

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // Dropping '\r' leaves one '\n' of each CR LF pair, which AppendFieldHelp turns into one
      // line break.
      case '\r': break;
      default: out += c;
    }
  }
  return out;
}

void AppendSection(std::string& html, const ManualSection& s) {
  html += "<h2>" + Escaped(s.title) + "</h2>\n" + std::string(s.html) + "\n";
}

// A help pane text: the header line, an empty line, the explanation lines.
void AppendFieldHelp(std::string& html, std::string_view text) {
  // With no '\r' the search gives npos, substr takes the whole text as header, and no paragraph
  // follows.
  const std::size_t end = text.find('\r');
  const std::string_view header = text.substr(0, end);
  html += "<h3>" + Escaped(header) + "</h3>\n";
  if (end == std::string_view::npos) return;
  // The rest still begins with the line ends after the header; the whole run is skipped, or the
  // paragraph would open with blank lines.
  std::string_view rest = text.substr(end);
  while (!rest.empty() && (rest.front() == '\r' || rest.front() == '\n')) rest.remove_prefix(1);
  html += "<p>";
  // Escaping must come before the break tags are added, otherwise their own brackets would be
  // escaped and shown as text.
  for (char c : Escaped(rest)) {
    if (c == '\n') html += "<br>\n";
    else html += c;
  }
  html += "</p>\n";
}

}  // namespace

std::string BuildManualHtml() {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>Zelkor — справка</title>\n"
      "<style>body{font-family:sans-serif;max-width:50em;margin:auto;padding:1em;line-height:1.4}"
      "table{border-collapse:collapse}td,th{border:1px solid #999;padding:.2em .6em;text-align:left}</style>\n"
      "</head>\n<body>\n<h1>Zelkor — справка</h1>\n";
  for (const ManualSection& s : IntroSections()) AppendSection(html, s);
  html += "<h2>Поля записи</h2>\n<p>Те же тексты показывает панель справки под ячейками.</p>\n";
  for (const semantics::RecordField& f : semantics::RecordFields()) AppendFieldHelp(html, semantics::HelpInfo(f.start));
  html += "<h2>Клавиши</h2>\n<table>\n<tr><th>Клавиша</th><th>Действие</th></tr>\n";
  for (const KeyRow& k : KeyRows()) html += "<tr><td>" + Escaped(k.key) + "</td><td>" + Escaped(k.action) + "</td></tr>\n";
  html += "</table>\n";
  for (const ManualSection& s : ClosingSections()) AppendSection(html, s);
  AppendSection(html, ToolSection());
  html += "<table>\n<tr><th>Команда</th><th>Что делает</th></tr>\n";
  for (const ToolRow& t : ToolRows())
    html += "<tr><td><code>zelkor-tool " + Escaped(t.synopsis) + "</code></td><td>" + std::string(t.action) + "</td></tr>\n";
  html += "</table>\n";
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace zelkor::manual
