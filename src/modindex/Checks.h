#pragma once
// The checks over a whole mod folder: broken hand-overs, phrases that are not there, quests and
// facts nobody gives or sets, and the warnings of every record's description.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modindex/ModIndex.h"

namespace zelkor::modindex {

enum class Severity { Error, Warning, Info };

// "ошибка", "предупреждение", "сведения".
std::string_view SeverityText(Severity severity);
// "error", "warning", "info" (the tool's JSON).
std::string_view SeverityName(Severity severity);

struct Finding {
  std::string file;              // the file's name
  int record = 0;                // from 1; 0 for a finding about the whole file
  int fieldStart = -1;           // offset of the field; -1 with record 0
  std::string_view field;        // the field's name; empty with record 0
  Severity severity = Severity::Error;
  std::string message;           // short, in Russian
  std::optional<RecordRef> at;   // the record, for findings about a record of a script
  std::string_view check;        // the kind of finding, stable for scripts: see CheckKeys()
};

// Every kind of finding: "file-unreadable", "chain-missing-npc", "chain-unreadable-npc",
// "chain-beyond-last-record", "chain-empty-record", "mercenary-quote", "dialogue-missing",
// "phrase-missing", "phrase-empty", "quest-never-given", "quest-game-started", "fact-never-set",
// "lint".
std::span<const std::string_view> CheckKeys();

// Every finding, sorted by file name, record and field. Names in messages come from lists.
std::vector<Finding> CheckIndex(const ModIndex& index, const semantics::CodeListFolder& lists);

// True when any finding is an error or a warning.
bool HasProblems(const std::vector<Finding>& findings);

}  // namespace zelkor::modindex
