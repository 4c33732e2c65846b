// The record description and its checks on any record, in both layouts, with any of the seven
// code list files present with any content or absent: every field through DescribeField, the
// record view's HelpShow and the folder checks' memo, and the lint verdict drawn from them.
//
// Input: byte 0 picks the layout (bit 0: Buka) and which list files are present (bits 1-7, in
// the order N T I Qi Qo A R); then the 32 record bytes; then, for each present list, a length
// byte (times 8) and that many bytes of its content.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "FuzzTempDir.h"
#include "modindex/DescriptionMemo.h"
#include "npcfile/Common.h"
#include "semantics/CodeKind.h"
#include "semantics/CodeListFile.h"
#include "semantics/Description.h"
#include "semantics/RecordField.h"

using namespace zelkor::semantics;

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (t & 0x3F);
    }
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

// The warnings that carry no closing "!": the record states, and the conversion error.
bool IsBareWarning(const std::string& text) {
  return text == "Запись не существует" || text == "Запись пустая" ||
         text == zelkor::npcfile::MakeErrorText(zelkor::npcfile::ErrorKind::HexToDec);
}

// "№_" + decimal digits + " ": how a value is named without a meaning.
bool IsValueTag(std::string_view text) {
  constexpr std::string_view kTag = "№_";
  if (text.size() < kTag.size() + 2 || text.substr(0, kTag.size()) != kTag || text.back() != ' ') return false;
  for (char c : text.substr(kTag.size(), text.size() - kTag.size() - 1))
    if (c < '0' || c > '9') return false;
  return true;
}

void CheckDescription(const FieldDescription& d) {
  FUZZ_CHECK(IsValidUtf8(d.text));
  FUZZ_CHECK(IsValidUtf8(d.suffix));
  FUZZ_CHECK(!d.text.empty());
  if (d.warning) {
    // A warning is one sentence of its own: never a bold remark after a description.
    FUZZ_CHECK(d.suffix.empty());
    FUZZ_CHECK(d.text.back() == '!' || IsBareWarning(d.text));
  }
  // The bold remark comes in two kinds: an out-of-range value shown as its bare tag ("№_N ")
  // with the limit in bold, or a description whose companion byte is wrong.
  const bool bareTag = IsValueTag(d.text);
  if (bareTag) FUZZ_CHECK(!d.warning && !d.suffix.empty());
  if (!d.suffix.empty() && !bareTag) {
    FUZZ_CHECK(d.suffix == ", но значение байта 11 не верно!" || d.suffix == ", но значение байта 15 не верно!");
  }
  // A lint finding is one line: no name from a list file may break it.
  const std::string line = zelkor::modindex::DescriptionLine(d);
  FUZZ_CHECK(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
}

const std::filesystem::path& ListFolder() {
  static const std::filesystem::path folder = [] {
    auto f = zelkor::fuzz::FuzzTempDir() / "lists";
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

std::string Hex(const RecordBytes& record) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (std::uint8_t b : record) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view fileType = (flags & 1) ? "ja" : "ub";
  std::size_t at = 1;
  RecordBytes record{};
  for (std::size_t k = 0; k < record.size() && at < size; ++k) record[k] = data[at++];

  const CodeListFolder lists(ListFolder().string());
  for (std::size_t k = 0; k < kAllCodeKinds.size(); ++k) {
    const std::string& path = lists.Path(kAllCodeKinds[k]);
    if (!(flags & (2u << k))) {
      std::error_code ec;
      std::filesystem::remove(path, ec);
      continue;
    }
    std::size_t length = at < size ? data[at++] * 8u : 0;
    if (length > size - at) length = size - at;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + at), static_cast<std::streamsize>(length));
    at += length;
  }

  const std::string hex = Hex(record);
  zelkor::modindex::DescriptionMemo memo(lists);
  for (int field = 0; field < kRecordByteCount; ++field) {
    const FieldDescription d = DescribeField(hex, field, fileType, lists);
    CheckDescription(d);
    // The same answer again, from the parsed record, from the record view and from the memo
    // the folder checks use (asked twice, so the second answer comes from the memo).
    FUZZ_CHECK(DescribeField(hex, field, fileType, lists) == d);
    FUZZ_CHECK(DescribeField(record, field, fileType, lists) == d);
    FUZZ_CHECK(HelpShow(hex, fileType, 0, field, lists).description == d);
  }
  for (const RecordField& f : RecordFields()) {
    const FieldDescription d = DescribeField(record, f.start, fileType, lists);
    FUZZ_CHECK(memo.Describe(record, f.start, fileType) == d);
    FUZZ_CHECK(memo.Describe(record, f.start, fileType) == d);
  }
  // No record there: record 50 of a Buka file, and the special field.
  const FieldDescription none = HelpShow(hex, "ja", 49, 0, lists).description;
  FUZZ_CHECK(none.warning && none.text == "Запись не существует");
  CheckDescription(DescribeField(hex, kNoRecordField, fileType, lists));
  return 0;
}
