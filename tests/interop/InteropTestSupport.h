#pragma once
// Building records byte by byte and reading the exported form back, for the interop tests.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "interop/ScriptJson.h"

namespace zelkor::interop::test {

inline std::string Hex(const RecordBytes& r) {
  std::string hex;
  for (const std::uint8_t b : r) {
    hex += "0123456789ABCDEF"[b >> 4];
    hex += "0123456789ABCDEF"[b & 15];
  }
  return hex;
}

// A record with every field at its "none" value and the given bytes (offset, value) set.
inline RecordBytes With(std::initializer_list<std::pair<int, int>> bytes) {
  RecordBytes r = NoneRecord();
  for (const auto& [at, value] : bytes) r[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value);
  return r;
}

// A file of one profile whose records are all zero except the given ones.
inline std::vector<std::string> Records(std::initializer_list<std::pair<int, RecordBytes>> listed,
                                        std::size_t count = 50) {
  std::vector<std::string> records(count, std::string(64, '0'));
  for (const auto& [index, bytes] : listed) records[static_cast<std::size_t>(index)] = Hex(bytes);
  return records;
}

// The exported text as JSON (comments skipped).
inline nlohmann::json Parsed(const std::string& text) { return nlohmann::json::parse(text, nullptr, true, true); }

// The one record the export of a single record holds.
inline nlohmann::json ExportOne(const RecordBytes& r, std::vector<Diagnostic>* warnings = nullptr,
                                const EngineNames& names = DefaultEngineNames()) {
  const ExportResult out = ExportScripts({{57, Records({{3, r}}), nullptr}}, names, false);
  if (warnings) *warnings = out.warnings;
  return Parsed(out.text)[0]["records"][0];
}

}  // namespace zelkor::interop::test
