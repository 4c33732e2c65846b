/*
 * Builds the rows of the code list pane as two parallel vectors, where codes[i] belongs to
 * items[i]. FillCodeList picks the source: a present list file goes through ReadPaneItems,
 * otherwise the built-in table is used, and both format rows with PaneItemText. A file read may
 * stop at the item limit with a message, or fail with an error and no rows. PaneSourceText words
 * its answer from the source noted in the PaneFill.
 */
#include "semantics/CodeListPane.h"

#include <cstdio>

#include "l10n/Tr.h"
#include "npcfile/Cp1251.h"
#include "semantics/BuiltIn.h"

namespace zelkor::semantics {

namespace {

bool IsWordKind(CodeKind kind) {
  return kind == CodeKind::T || kind == CodeKind::I || kind == CodeKind::R;
}

// The first `count` characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < utf8.size(); ++n) {
    // Steps past a lead byte and then its continuation bytes (10xxxxxx), so a cut never splits a
    // Cyrillic letter.
    ++i;
    while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
  }
  return utf8.substr(0, i);
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string PaneItemText(CodeKind kind, int code, std::string_view name) {
  const unsigned value = static_cast<unsigned>(code) & 0xFFFFu;
  char buffer[40];
  // Low byte first: code 500 (0x01F4) gives "№_500 (F4 01) ", while a byte kind shows 300 (0x012C)
  // as "№_300 (2C) ".
  if (IsWordKind(kind)) {
    std::snprintf(buffer, sizeof buffer, "№_%d (%02X %02X) ", code, value & 0xFFu, value >> 8);
  } else {
    std::snprintf(buffer, sizeof buffer, "№_%d (%02X) ", code, value & 0xFFu);
  }
  std::string text(buffer);
  text += name;
  return text;
}

std::string PaneLimitMessage(std::string_view line, int itemsAdded) {
  std::string shown(line);
  if (CharacterCount(line) > 50) {
    shown = std::string(FirstCharacters(line, 47)) + "...";
  }
  return std::string("Достигнут предел потребления ресурсов памяти.\n") +
         "Сейчас будет очищены все занимаемые этой программой\n" +
         "ресурсы памяти. Остоновка на чтении.... \n" + "Строка: " + shown + "\n" +
         "Номер стороки: " + std::to_string(itemsAdded);
}

std::string PaneSourceText(CodeKind kind, const PaneFill& fill) {
  const std::string_view title = CodeKindTitle(kind);
  if (fill.fromListFile) return l10n::Format(ZTR("CodeListPane", "Список: %1 — файл %2"), {title, fill.sourcePath});
  return l10n::Format(ZTR("CodeListPane", "Список: %1 — встроенный"), {title});
}

PaneFill ReadPaneItems(CodeKind kind, const std::string& path) {
  PaneFill fill;
  fill.fromListFile = true;
  fill.sourcePath = path;
  fill.error = ReadPaneList(path, [&](const PaneListLine& line) {
    // Tested before adding, so a file with exactly kPaneItemLimit accepted lines raises no
    // message; one more line does.
    if (static_cast<int>(fill.items.size()) >= kPaneItemLimit) {
      fill.limitMessage = PaneLimitMessage(line.line, static_cast<int>(fill.items.size()));
      fill.items.emplace_back(kPaneAbortItem);
      // Keeps both vectors the same length.
      fill.codes.push_back(-1);
      return false;
    }
    fill.items.push_back(PaneItemText(kind, line.code, line.name));
    fill.codes.push_back(line.code);
    return true;
  }, kind);
  if (!fill.error.empty()) {
    fill.items.clear();
    fill.codes.clear();
    fill.limitMessage.clear();
  }
  return fill;
}

PaneFill FillCodeList(CodeKind kind, const CodeListFolder& lists) {
  // A present file replaces the table entirely, even when reading it fails.
  if (lists.Present(kind)) return ReadPaneItems(kind, lists.Path(kind));
  PaneFill fill;
  const std::vector<int>& codes = BuiltInCodes(kind);
  fill.items.reserve(codes.size());
  for (int code : codes) fill.items.push_back(PaneItemText(kind, code, BuiltInName(kind, std::to_string(code))));
  fill.codes = codes;
  return fill;
}

}  // namespace zelkor::semantics
