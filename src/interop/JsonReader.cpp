/*
 * Parses JSON text, with line and block comments allowed, into a tree of JsonValue by recursive
 * descent. ReadJson strips a byte-order mark and runs a Reader, whose Document reads one value and
 * refuses anything after it. Value picks a method by the first character, and Object and Array
 * call Value again one level deeper. The methods share the position pos_ and the first error,
 * which Fail turns into a line and column. Keys, strings and number texts are views into the
 * caller's text, or into doc.decoded when a string holds an escape, so both must outlive the tree.
 */
#include "interop/JsonReader.h"

#include <climits>
#include <unordered_set>

#include "dialogue/Utf8Step.h"
#include "l10n/Tr.h"

namespace zelkor::interop {
namespace {

constexpr int kDeepest = 64;  // nesting beyond this is no file of script records
// Objects up to this size look for a key given twice by comparing with each earlier key; larger
// ones keep a set, so that an object of many keys reads in time proportional to its size.
constexpr std::size_t kKeysComparedOneByOne = 16;

// One Reader serves one text: pos_ only moves forward and error_ is not reset. A parsing method
// that returns false has left its message in error_, and its callers return at once, so pos_ still
// tells Fail where reading stopped.
class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  bool Document(JsonDocument& doc) {
    if (!Value(doc.root, 0, doc)) return Fail(doc);
    Skip();
    // Skip may have met an unclosed comment, whose message must not be replaced by this one.
    if (error_.empty() && pos_ != s_.size()) error_ = ZTR("JsonReader", "после значения лишние знаки");
    return error_.empty() || Fail(doc);
  }

 private:
  bool Fail(JsonDocument& doc) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) {
      if (s_[i] == '\n') ++line, column = 1;
      else ++column;
    }
    doc.error = l10n::Format(ZTR("JsonReader", "строка %1, знак %2: %3"),
                             {std::to_string(line), std::to_string(column), error_});
    return false;
  }
  bool Error(const char* text) {
    // The first error wins, so an outer method that fails in turn does not hide the exact cause.
    if (error_.empty()) error_ = text;
    return false;
  }

  void Skip() {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
        const std::size_t end = s_.find('\n', pos_ + 2);
        // A line comment may end with the text instead of a newline.
        pos_ = end == std::string_view::npos ? s_.size() : end + 1;
      } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '*') {
        const std::size_t end = s_.find("*/", pos_ + 2);
        if (end == std::string_view::npos) {
          // Skip returns nothing, so it leaves the message in error_ and moves to the end of the
          // text, where the caller's next test fails and keeps this message.
          error_ = ZTR("JsonReader", "комментарий /* не закрыт");
          pos_ = s_.size();
          return;
        }
        pos_ = end + 2;
      } else {
        return;
      }
    }
  }

  bool Literal(std::string_view word) {
    // Only the word's own length is compared. In "trueish" the rest is left for the caller, which
    // finds no comma, bracket or end there.
    if (s_.substr(pos_, word.size()) != word) return Error(ZTR("JsonReader", "неизвестное слово"));
    pos_ += word.size();
    return true;
  }

  bool Value(JsonValue& v, int depth, JsonDocument& doc) {
    Skip();
    if (!error_.empty()) return false;
    if (pos_ >= s_.size()) return Error(ZTR("JsonReader", "файл кончился раньше значения"));
    // The limit bounds the recursion and so the stack. The root has depth 0, so 65 arrays inside
    // one another are read, but a value inside the innermost, at depth 65, is refused.
    if (depth > kDeepest) return Error(ZTR("JsonReader", "слишком глубокая вложенность"));
    switch (s_[pos_]) {
      case '{': return Object(v, depth, doc);
      case '[': return Array(v, depth, doc);
      case '"': v.kind = JsonValue::Kind::String; return String(v.text, doc);
      case 't': v.kind = JsonValue::Kind::Bool; v.boolean = true; return Literal("true");
      case 'f': v.kind = JsonValue::Kind::Bool; return Literal("false");
      // Sets no field: v is newly made on each call and stays as it was constructed.
      case 'n': return Literal("null");
      // Any other character, a stray closing bracket included, goes to Number, which reports that
      // a value is expected.
      default: return Number(v);
    }
  }

  // True when key is among the members read so far; `keys` holds them once there are many.
  static bool GivenBefore(const std::vector<JsonMember>& members, std::unordered_set<std::string_view>& keys,
                          std::string_view key) {
    if (members.size() < kKeysComparedOneByOne) {
      for (const JsonMember& other : members)
        if (other.key == key) return true;
      return false;
    }
    // First reached with 16 members stored, which the set takes over once. After that each call
    // adds its own key, and an insert that fails means a repeat.
    if (keys.empty())
      for (const JsonMember& other : members) keys.insert(other.key);
    return !keys.insert(key).second;
  }

  bool Object(JsonValue& v, int depth, JsonDocument& doc) {
    v.kind = JsonValue::Kind::Object;
    v.members.reserve(8);
    std::unordered_set<std::string_view> keys;
    ++pos_;
    Skip();
    if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
    for (;;) {
      Skip();
      if (pos_ >= s_.size() || s_[pos_] != '"') return Error(ZTR("JsonReader", "ожидается ключ в кавычках"));
      JsonMember m;
      if (!String(m.key, doc)) return false;
      // A repeated key is no error: both members stay in the object. Its name is listed once per
      // document, however many objects repeat it.
      if (GivenBefore(v.members, keys, m.key) && reported_.insert(m.key).second) doc.duplicateKeys.emplace_back(m.key);
      Skip();
      if (pos_ >= s_.size() || s_[pos_] != ':') return Error(ZTR("JsonReader", "после ключа ожидается двоеточие"));
      ++pos_;
      if (!Value(m.value, depth + 1, doc)) return false;
      v.members.push_back(std::move(m));
      Skip();
      if (pos_ < s_.size() && s_[pos_] == ',') {
        // After a comma the loop demands another key, so {"a":1,} is refused.
        ++pos_;
        continue;
      }
      if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
      return Error(ZTR("JsonReader", "ожидается запятая или }"));
    }
  }

  bool Array(JsonValue& v, int depth, JsonDocument& doc) {
    v.kind = JsonValue::Kind::Array;
    ++pos_;
    Skip();
    if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
    for (;;) {
      // The element is read in place. Reading it grows only its own vectors, so the reference to
      // back() stays valid.
      v.elements.emplace_back();
      if (!Value(v.elements.back(), depth + 1, doc)) return false;
      Skip();
      if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
      return Error(ZTR("JsonReader", "ожидается запятая или ]"));
    }
  }

  // Callers pass no surrogate and nothing above 0x10FFFF, so four bytes are enough. 0x43F takes
  // the two-byte form: 0x43F >> 6 is 0x10, giving 0xD0, and the low six bits, 0x3F, give 0xBF.
  static void Utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool Hex4(std::uint32_t& cp) {
    // Tested up front so that the loop can take four characters without looking for the end.
    if (pos_ + 4 > s_.size()) return Error(ZTR("JsonReader", "неполная \\u-последовательность"));
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s_[pos_++];
      cp <<= 4;
      if (c >= '0' && c <= '9') cp |= static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') cp |= static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') cp |= static_cast<std::uint32_t>(c - 'A' + 10);
      else return Error(ZTR("JsonReader", "неверная \\u-последовательность"));
    }
    return true;
  }

  // Steps over one character of a string; bytes that are no UTF-8 character are refused where
  // they stand, so that no malformed text reaches a message or a terminal.
  bool Utf8Step() {
    if (static_cast<unsigned char>(s_[pos_]) < 0x80) return ++pos_, true;
    // NextCodePoint moves its index past a bad byte too, so it gets a copy, and pos_ stays on that
    // byte for the error's line and column.
    std::size_t next = pos_;
    if (!dialogue::detail::NextCodePoint(s_, next)) {
      return Error(ZTR("JsonReader", "в строке байты, которые не являются текстом UTF-8"));
    }
    pos_ = next;
    return true;
  }

  // Expects pos_ on the opening quote and, on success, leaves it just after the closing one.
  bool String(std::string_view& view, JsonDocument& doc) {
    ++pos_;
    const std::size_t start = pos_;
    // The common case, a name without escapes, stays a view into the text.
    while (pos_ < s_.size() && s_[pos_] != '"' && s_[pos_] != '\\' && static_cast<unsigned char>(s_[pos_]) >= 0x20) {
      if (!Utf8Step()) return false;
    }
    if (pos_ < s_.size() && s_[pos_] == '"') {
      view = s_.substr(start, pos_ - start);
      ++pos_;
      return true;
    }
    // Reached at an escape, a control character or the end of the text. The part read so far is
    // copied into doc.decoded, which must not move its strings as it grows, since views point into
    // them.
    std::string& out = doc.decoded.emplace_back(s_.substr(start, pos_ - start));
    for (;;) {
      if (pos_ >= s_.size()) return Error(ZTR("JsonReader", "строка не закрыта"));
      const char c = s_[pos_];
      if (c == '"') {
        // Set only when the string is complete, because appending may move the characters of
        // `out`.
        view = out;
        return ++pos_, true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Error(ZTR("JsonReader", "управляющий знак внутри строки"));
      if (c != '\\') {
        const std::size_t from = pos_;
        if (!Utf8Step()) return false;
        out.append(s_.substr(from, pos_ - from));
        continue;
      }
      ++pos_;
      if (pos_ >= s_.size()) return Error(ZTR("JsonReader", "строка не закрыта"));
      const char e = s_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::uint32_t cp = 0;
          if (!Hex4(cp)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (s_.substr(pos_, 2) != "\\u") return Error(ZTR("JsonReader", "половина суррогатной пары"));
            pos_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Error(ZTR("JsonReader", "половина суррогатной пары"));
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return Error(ZTR("JsonReader", "половина суррогатной пары"));
          }
          Utf8(out, cp);
          break;
        }
        default: return Error(ZTR("JsonReader", "неизвестная escape-последовательность"));
      }
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  bool Number(JsonValue& v) {
    const std::size_t start = pos_;
    if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
    if (pos_ >= s_.size() || !Digit(s_[pos_])) return Error(ZTR("JsonReader", "ожидается значение"));
    // No digit may follow a leading zero: of 012 only the 0 is taken, and the caller stops at the
    // 1.
    if (s_[pos_] == '0') ++pos_;
    else while (pos_ < s_.size() && Digit(s_[pos_])) ++pos_;
    bool fraction = false;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      fraction = true;
      ++pos_;
      if (pos_ >= s_.size() || !Digit(s_[pos_])) return Error(ZTR("JsonReader", "неверное число"));
      while (pos_ < s_.size() && Digit(s_[pos_])) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      // An exponent makes the number a Float even when its value is whole, as in 1e3.
      fraction = true;
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (pos_ >= s_.size() || !Digit(s_[pos_])) return Error(ZTR("JsonReader", "неверное число"));
      while (pos_ < s_.size() && Digit(s_[pos_])) ++pos_;
    }
    // The spelling is kept for both kinds; a Float gets no converted value here.
    v.text = s_.substr(start, pos_ - start);
    if (fraction) {
      v.kind = JsonValue::Kind::Float;
      return true;
    }
    v.kind = JsonValue::Kind::Integer;
    const bool negative = s_[start] == '-';
    std::int64_t n = 0;
    for (std::size_t i = start + (negative ? 1 : 0); i < pos_; ++i) {
      const int d = s_[i] - '0';
      // Tests before multiplying whether n * 10 + d would pass INT64_MAX, as signed overflow is
      // undefined. 9223372036854775808 stops at its last digit and becomes INT64_MAX.
      if (n > (INT64_MAX - d) / 10) {
        n = INT64_MAX;
        break;
      }
      n = n * 10 + d;
    }
    // n is at most INT64_MAX, so its negative fits as well.
    v.integer = negative ? -n : n;
    return true;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  std::string error_;
  std::unordered_set<std::string_view> reported_;  // the keys already in duplicateKeys
};

}  // namespace

// Searches in file order, so the first of several equal keys wins. A value that is no object has
// no members and gives nullptr.
const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const JsonMember& m : members)
    if (m.key == key) return &m.value;
  return nullptr;
}

// Numbers appear as the file spells them, and strings in their decoded form, without being escaped
// again.
std::string JsonValue::Brief() const {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return boolean ? "true" : "false";
    case Kind::Integer:
    case Kind::Float: return std::string(text);
    case Kind::String: return std::string("\"").append(text).append("\"");
    case Kind::Array: return "[...]";
    case Kind::Object: return "{...}";
  }
  return {};
}

JsonDocument ReadJson(std::string_view text) {
  // Windows editors start a UTF-8 file with a byte-order mark; it is no part of the JSON.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  JsonDocument doc;
  // The returned bool is dropped because doc.error carries the outcome; after a failure, root may
  // hold the part read so far.
  Reader(text).Document(doc);
  return doc;
}

}  // namespace zelkor::interop
