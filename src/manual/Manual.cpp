#include "manual/Manual.h"

#include <algorithm>
#include <string_view>

#include "l10n/Tr.h"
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

// A text of the tables of ManualTexts.h in the current language; each is a whole literal, so
// its view ends where the literal does.
std::string_view T(std::string_view marked) { return l10n::Tr("Manual", marked.data()); }

void AppendSection(std::string& html, const ManualSection& s) {
  html += "<h2>" + Escaped(T(s.title)) + "</h2>\n" + std::string(T(s.html)) + "\n";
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

std::string ManualFileName(std::string_view languageCode) {
  if (languageCode == "ru") return kManualFileName;
  return "Zelkor." + std::string(languageCode == "pseudo" ? "en" : languageCode) + ".html";
}

std::string BuildManualHtml() {
  using l10n::Format;
  // HTML names a language as "zh-CN" where the catalogs say "zh_CN".
  std::string language = l10n::CurrentLanguageCode() == "pseudo" ? "en" : l10n::CurrentLanguageCode();
  std::replace(language.begin(), language.end(), '_', '-');
  const std::string title = Escaped(ZTR("Manual", "Zelkor — справка"));
  std::string html = "<!DOCTYPE html>\n<html lang=\"" + language + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     title +
                     "</title>\n"
                     "<style>body{font-family:sans-serif;max-width:50em;margin:auto;padding:1em;line-height:1.4}"
                     "table{border-collapse:collapse}td,th{border:1px solid #999;padding:.2em .6em;text-align:left}</style>\n"
                     "</head>\n<body>\n<h1>" +
                     title + "</h1>\n";
  for (const ManualSection& s : IntroSections()) AppendSection(html, s);
  html += Format("<h2>%1</h2>\n<p>%2</p>\n", {Escaped(ZTR("Manual", "Поля записи")),
                                                Escaped(ZTR("Manual", "Те же тексты показывает панель справки под ячейками."))});
  for (const semantics::RecordField& f : semantics::RecordFields()) AppendFieldHelp(html, semantics::HelpInfo(f.start));
  html += Format("<h2>%1</h2>\n<table>\n<tr><th>%2</th><th>%3</th></tr>\n",
                 {Escaped(ZTR("Manual", "Клавиши")), Escaped(ZTR("Manual", "Клавиша")), Escaped(ZTR("Manual", "Действие"))});
  for (const KeyRow& k : KeyRows())
    html += "<tr><td>" + Escaped(k.key) + "</td><td>" + Escaped(T(k.action)) + "</td></tr>\n";
  html += "</table>\n";
  for (const ManualSection& s : ClosingSections()) AppendSection(html, s);
  AppendSection(html, ToolSection());
  html += Format("<table>\n<tr><th>%1</th><th>%2</th></tr>\n",
                 {Escaped(ZTR("Manual", "Команда")), Escaped(ZTR("Manual", "Что делает"))});
  for (const ToolRow& t : ToolRows())
    html += "<tr><td><code>zelkor-tool " + Escaped(T(t.synopsis)) + "</code></td><td>" + std::string(T(t.action)) +
            "</td></tr>\n";
  html += "</table>\n";
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace zelkor::manual
