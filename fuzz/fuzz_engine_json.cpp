// The reader of the engine's JSON form of script records ("zelkor-tool json import" and the
// editor's import): any text is refused with its faults listed, or gives scripts that export
// and read again to the very same records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "interop/ScriptJson.h"

using namespace zelkor::interop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const EngineNames& names = DefaultEngineNames();
  const ParsedScripts parsed = ParseScripts(text, names);
  if (!parsed.ok()) {
    FUZZ_CHECK(parsed.scripts.empty());
    for (const Diagnostic& d : parsed.errors) FUZZ_CHECK(!FormatDiagnostic(d).empty());
    return 0;
  }
  std::vector<ScriptToExport> scripts;
  for (const ImportedScript& s : parsed.scripts) {
    FUZZ_CHECK(s.profile >= 0 && s.profile <= 255);
    for (const auto& [index, bytes] : s.records) FUZZ_CHECK(index >= 0 && index <= kLastFormIndex);
    // A meanwhile scene's script goes out with its meanwhileIndex, as it came in.
    scripts.push_back({s.profile, ApplyScript(s, nullptr, zelkor::npcfile::NpcLayout::Standard), nullptr,
                       MeanwhileOf(s.profile).has_value()});
  }
  const ExportResult out = ExportScripts(scripts, names, true);
  FUZZ_CHECK(out.ok());
  const ParsedScripts again = ParseScripts(out.text, names);
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(again.scripts.size() == parsed.scripts.size());
  for (std::size_t i = 0; i < again.scripts.size(); ++i) {
    FUZZ_CHECK(again.scripts[i].profile == scripts[i].profile);
    FUZZ_CHECK(ApplyScript(again.scripts[i], nullptr, zelkor::npcfile::NpcLayout::Standard) == scripts[i].records);
  }
  return 0;
}
