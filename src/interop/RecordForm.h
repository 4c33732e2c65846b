#pragma once
// One script record in the engine's JSON form: the 32 bytes as the form's keys, and back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interop/Diagnostic.h"
#include "interop/EngineNames.h"
#include "interop/JsonReader.h"
#include "semantics/RecordField.h"

namespace zelkor::interop {

using semantics::RecordBytes;

// The highest index of the form; the Buka layout stops one earlier.
inline constexpr int kLastFormIndex = 49;

// One key of an exported object: its value as JSON text, or the keys of a nested object.
struct FormMember {
  std::string_view key;
  std::string value;               // JSON text of a scalar; unused for a nested object
  std::vector<FormMember> members; // a nested object's keys (quest, actionData)
  std::string comment;             // written after the value as a // comment; may be empty
};

struct ExportContext {
  const EngineNames& names;
  bool comments = false;
  const std::vector<std::string>* phrases = nullptr;  // the NPC's phrases, for quoteNum comments
  std::string profile;                                // names the profile in warnings
  std::vector<Diagnostic>* warnings = nullptr;
};

// The record's keys in the form's order, "index" first. A value the form has no name for comes
// as its number with a warning; set bits and bytes that the form does not store warn too.
[[nodiscard]] std::vector<FormMember> RecordMembers(const RecordBytes& record, int index, const ExportContext& context);

// The bytes of one record object. The keys it leaves out get their "none" value; bytes 20
// and 29-32 are zero. Every refusal goes into errors, naming profile, index and key; the
// result is empty when there is any.
[[nodiscard]] std::optional<RecordBytes> RecordFromJson(const JsonValue& object, const EngineNames& names,
                                                        const std::string& profile, int index,
                                                        std::vector<Diagnostic>& errors);

// Every field at its "none" value: what a listed record holds before its keys are read.
[[nodiscard]] const RecordBytes& NoneRecord();

// JSON text of a string: quotes and the escapes JSON needs; UTF-8 passes unchanged.
[[nodiscard]] std::string JsonString(std::string_view text);

}  // namespace zelkor::interop
