#include "semantics/BuiltIn.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "l10n/Tr.h"
#include "semantics/tables/Tables.h"

namespace zelkor::semantics {

namespace {

constexpr std::string_view kUnknown = "?";

// Facts from this number on exist only in UB; their names say so.
constexpr int kFirstUbTrigger = 400;
constexpr std::string_view kUbSuffix = " UB";

// One table ready for lookups. The record description asks for up to 21 names per hover, so a
// name is found by direct index (dense tables) or by binary search over a handful of rows.
struct Lookup {
  const char* context = "";       // the table's translation context, as its rows are marked
  bool ubSuffix = false;          // named facts from kFirstUbTrigger on get kUbSuffix
  std::vector<int> codes;         // listing order
  std::vector<std::string> dense; // Russian name by code, for tables listing every code from 0
  std::vector<std::pair<int, std::string>> sparse;  // sorted by code, for the others

  const std::string* Find(std::int64_t code) const {
    if (!dense.empty()) {
      if (code < 0 || code >= static_cast<std::int64_t>(dense.size())) return nullptr;
      return &dense[static_cast<std::size_t>(code)];
    }
    auto it = std::lower_bound(sparse.begin(), sparse.end(), code,
                               [](const auto& row, std::int64_t c) { return row.first < c; });
    if (it == sparse.end() || it->first != code) return nullptr;
    return &it->second;
  }

  // The name of a listed code, translated unless russian; empty names stay empty.
  std::string Name(std::int64_t code, const std::string& written, bool russian) const {
    if (written.empty()) return written;
    std::string name = russian ? written : l10n::TrCode(context, written.c_str(), std::to_string(code).c_str());
    if (ubSuffix && code >= kFirstUbTrigger) name += kUbSuffix;
    return name;
  }
};

// The codes of a string resource: decimal codes, each followed by a backslash.
std::vector<int> SplitCodeList(std::string_view resource) {
  std::vector<int> codes;
  while (!resource.empty()) {
    const std::size_t end = resource.find('\\');
    const std::string_view piece = resource.substr(0, end);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    assert(ec == std::errc() && ptr == piece.data() + piece.size());
    if (ec == std::errc() && ptr == piece.data() + piece.size()) codes.push_back(value);
    if (end == std::string_view::npos) break;
    resource.remove_prefix(end + 1);
  }
  return codes;
}

Lookup DenseLookup(const char* context, std::span<const CodeName> rows, bool ubSuffix) {
  Lookup lookup;
  lookup.context = context;
  lookup.ubSuffix = ubSuffix;
  lookup.dense.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    assert(rows[i].code == static_cast<int>(i));
    lookup.dense.emplace_back(rows[i].name);
    lookup.codes.push_back(rows[i].code);
  }
  return lookup;
}

Lookup SparseLookup(const char* context, std::span<const CodeName> rows, std::string_view codeListResource) {
  Lookup lookup;
  lookup.context = context;
  lookup.codes = SplitCodeList(codeListResource);
  for (const CodeName& row : rows) lookup.sparse.emplace_back(row.code, std::string(row.name));
  std::sort(lookup.sparse.begin(), lookup.sparse.end());
  // The code list and the table describe the same codes.
  for ([[maybe_unused]] int code : lookup.codes) assert(lookup.Find(code) != nullptr);
  return lookup;
}

const Lookup& LookupFor(CodeKind kind) {
  // Indexed in the order of CodeKind.
  static_assert(static_cast<int>(CodeKind::N) == 0 && static_cast<int>(CodeKind::T) == 1 &&
                static_cast<int>(CodeKind::I) == 2 && static_cast<int>(CodeKind::Qi) == 3 &&
                static_cast<int>(CodeKind::Qo) == 4 && static_cast<int>(CodeKind::A) == 5 &&
                static_cast<int>(CodeKind::R) == 6);
  static const std::array<Lookup, 7> lookups = {
      // The contexts are those the rows of each table are marked with.
      DenseLookup("CodeTable.Characters", kNpcTable, false),
      DenseLookup("CodeTable.Facts", kTriggerTable, true),
      DenseLookup("CodeTable.Items", kItemTable, false),
      DenseLookup("CodeTable.AcceptedQuests", kAcceptedQuestTable, false),
      DenseLookup("CodeTable.CompletedQuests", kCompletedQuestTable, false),
      SparseLookup("CodeTable.Actions", kActionTable, kActionCodeListResource),
      SparseLookup("CodeTable.Reactions", kReactionTable, kReactionCodeListResource),
  };
  return lookups[static_cast<std::size_t>(kind)];
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// A number here is an optionally signed run of decimal digits, with blanks allowed around it.
// Values too large for 64 bits are still numbers; they are simply not listed.
struct ParsedCode {
  bool isNumber = false;
  std::optional<std::int64_t> value;  // empty when out of range
};

ParsedCode ParseCode(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return {};
  for (char c : text) {
    if (c < '0' || c > '9') return {};
  }
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return {true, std::nullopt};
  return {true, negative ? -value : value};
}

std::string NameOf(CodeKind kind, std::string_view codeText, bool russian) {
  const ParsedCode parsed = ParseCode(codeText);
  if (!parsed.isNumber || !parsed.value) return std::string(kUnknown);
  const Lookup& lookup = LookupFor(kind);
  const std::string* name = lookup.Find(*parsed.value);
  return name ? lookup.Name(*parsed.value, *name, russian) : std::string(kUnknown);
}

}  // namespace

std::string BuiltInName(CodeKind kind, std::string_view codeText) {
  return NameOf(kind, codeText, l10n::IsRussian());
}

std::string BuiltInRussianName(CodeKind kind, std::string_view codeText) { return NameOf(kind, codeText, true); }

std::string ShownListName(CodeKind kind, int code, std::string_view entry) {
  if (l10n::IsRussian()) return std::string(entry);
  const Lookup& lookup = LookupFor(kind);
  const std::string* written = lookup.Find(code);
  if (written == nullptr || written->empty() || lookup.Name(code, *written, true) != entry) return std::string(entry);
  return lookup.Name(code, *written, false);
}

const std::vector<int>& BuiltInCodes(CodeKind kind) { return LookupFor(kind).codes; }

}  // namespace zelkor::semantics
