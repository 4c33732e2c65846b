#pragma once
// A small reader of JSON with the engine's // and /* */ comments, for files of script records.
// It keeps what the checks need (kinds, integers as written, keys in file order, every key
// given twice) and is several times quicker than a general document model. Texts are views into
// the text read (or into the document, for strings with escapes): the document is good only as
// long as that text lives.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::interop {

struct JsonMember;

struct JsonValue {
  enum class Kind { Null, Bool, Integer, Float, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::int64_t integer = 0;        // Integer: the value; beyond the 64-bit range it is clamped
  std::string_view text;           // String: the decoded text; numbers: as written
  std::vector<JsonValue> elements;  // Array
  std::vector<JsonMember> members;  // Object, in file order

  [[nodiscard]] bool IsObject() const { return kind == Kind::Object; }
  [[nodiscard]] bool IsArray() const { return kind == Kind::Array; }
  [[nodiscard]] bool IsString() const { return kind == Kind::String; }
  [[nodiscard]] bool IsBool() const { return kind == Kind::Bool; }
  [[nodiscard]] bool IsInteger() const { return kind == Kind::Integer; }
  // The member of that key, or nullptr.
  [[nodiscard]] const JsonValue* Find(std::string_view key) const;
  // The value as a short JSON text, for messages.
  [[nodiscard]] std::string Brief() const;
};

struct JsonMember {
  std::string_view key;
  JsonValue value;
};

struct JsonDocument {
  JsonValue root;
  std::deque<std::string> decoded;       // the strings that held escapes, decoded
  std::string error;                     // empty when the text is JSON
  std::vector<std::string> duplicateKeys;  // keys given twice in one object, each once
  [[nodiscard]] bool ok() const { return error.empty(); }
};

// Reads the whole text; a fault gives its line and column in error.
[[nodiscard]] JsonDocument ReadJson(std::string_view text);

}  // namespace zelkor::interop
