// zelkor-tool info and convert: what an NPC script file is, and changing its layout.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <string>

#include "npcfile/Conversion.h"
#include "npcfile/CurrentFile.h"
#include "npcfile/FileDialogs.h"
#include "npcfile/RecordStore.h"
#include "tool/ToolCommand.h"

namespace zelkor::tool {
namespace npc_commands {

using namespace zelkor::npcfile;

// Prints the message itself because CLI::RuntimeError brings only the exit code to the top. It
// never returns, so callers may use an optional or a result right after the failed case without an
// else.
[[noreturn]] void Fail(const std::string& message, int exitCode = 2) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(exitCode);
}

void RunInfo(const std::string& path, bool json) {
  // The size check comes before the read, so a file refused here is never loaded into the store.
  if (auto refused = CheckNpcFileSizeOnDisk(path)) Fail(*refused);
  RecordStore store;
  if (const FileOutcome read = ReadNpcFile(store, path); !read.ok()) Fail(read.message);

  const std::size_t nonEmpty = CountNonEmptyRecords(store);
  if (json) {
    // The ordered variant keeps the keys in the order they are inserted below; plain
    // nlohmann::json would sort them by name.
    nlohmann::ordered_json out;
    out["file"] = path;
    out["layout"] = store.fileType;
    out["records"] = store.records.size();
    out["nonEmptyRecords"] = nonEmpty;
    out["type"] = FileTypeText(store.fileType);
    // A path is bytes on disk and need not be UTF-8; such bytes print as U+FFFD.
    std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return;
  }
  std::cout << "file: " << path << "\n"
            << "layout: " << store.fileType << "\n"
            << "records: " << store.records.size() << "\n"
            << "non-empty records: " << nonEmpty << "\n"
            << "type: " << FileTypeText(store.fileType) << "\n";
}

void RunConvert(const std::string& source, const std::string& target, const std::string& to) {
  // An empty text means --to was not given. The layout then stays unset and the conversion picks
  // the target, which is why the line printed at the end takes both layouts from the result and
  // not from the options.
  std::optional<NpcLayout> layout;
  if (!to.empty()) layout = LayoutOf(to);
  const ConvertResult r = ConvertNpcFile(source, target, layout);
  if (!r.ok()) Fail(r.message);
  std::cout << source << " (" << FileTypeOf(r.sourceLayout) << ") -> " << target << " ("
            << FileTypeOf(r.targetLayout) << ")"
            << (r.status == ConvertStatus::Copied ? ": same layout, copied unchanged" : "") << "\n";
}

void Setup(CLI::App& app) {
  {
    auto* cmd = app.add_subcommand("info", "Layout, record count and type of an NPC script file");
    // Parsing happens after Setup has returned, so the option targets cannot be locals. add_option
    // keeps a reference to the string, and the callback's copy of the pointer keeps that string
    // alive until the command runs.
    auto path = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    cmd->add_option("file", *path, "The NPC script file (*.npc)")->required();
    cmd->add_flag("--json", *json, "Print the figures as JSON");
    cmd->callback([path, json] { RunInfo(*path, *json); });
  }
  {
    auto* cmd = app.add_subcommand(
        "convert", "Convert an NPC script file between the standard layout (ub) and the Buka layout (ja)");
    auto source = std::make_shared<std::string>();
    auto target = std::make_shared<std::string>();
    auto to = std::make_shared<std::string>();
    cmd->add_option("in", *source, "The source file, 1600 bytes")->required();
    cmd->add_option("out", *target, "The file to write; replaced only once the new content is complete")->required();
    cmd->add_option("--to", *to, "Target layout: ub (standard) or ja (Buka); default: the other one")
        ->check(CLI::IsMember({"ub", "ja"}));
    // The IsMember check above runs during parsing, so RunConvert sees "ub", "ja" or an empty
    // text.
    cmd->callback([source, target, to] { RunConvert(*source, *target, *to); });
  }
}

// Nothing here calls Setup directly; it is handed over when this namespace-scope object is
// constructed.
const CommandRegistrar registrar{Setup};

}  // namespace npc_commands
}  // namespace zelkor::tool
