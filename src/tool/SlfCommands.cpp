// zelkor-tool slf: the game's .slf archives listed and unpacked into loose files.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "archive/EntryPath.h"
#include "archive/SlfArchive.h"
#include "platform/FileWriter.h"
#include "platform/PathText.h"
#include "tool/ToolCommand.h"

namespace zelkor::tool {
namespace slf_commands {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Throwing instead of returning the code lets main() turn it into the exit status after CLI11 has
// unwound the parse. The message needs no line end of its own.
[[noreturn]] void Fail(const std::string& message, int exitCode = 2) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(exitCode);
}

// A failed open leaves through Fail, which never returns, so the dereference below is reached only
// with an archive in hand. The command name goes into the message, as in "slf list: " plus the
// reader's error.
archive::SlfArchive OpenOrFail(const std::string& command, const std::string& path) {
  std::string error;
  auto slf = archive::SlfArchive::Open(path, error);
  if (!slf) Fail("slf " + command + ": " + error);
  return std::move(*slf);
}

void RunList(const std::string& path, bool json) {
  const archive::SlfArchive slf = OpenOrFail("list", path);
  if (json) {
    // Json is the ordered variant, so keys print in the order they are written here.
    Json entries = Json::array();
    for (const archive::SlfEntry& e : slf.Entries()) {
      entries.push_back(Json{{"name", e.name}, {"size", e.length}, {"offset", e.offset}});
    }
    const Json out{{"archive", path},
                   {"library", slf.Layout().libraryName},
                   {"libraryPath", slf.Layout().libraryPath},
                   {"tableEntries", slf.Layout().tableCount},
                   {"entries", std::move(entries)}};
    // Names are bytes of the archive and need not be UTF-8; such bytes print as U+FFFD.
    std::cout << out.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return;
  }
  // Plain output is one line per entry, name and byte count split by a tab: an entry A of 480
  // bytes gives "A", a tab, "480".
  std::string text;
  for (const archive::SlfEntry& e : slf.Entries()) text += e.name + "\t" + std::to_string(e.length) + "\n";
  std::cout << text << std::flush;
}

// CLI11 fills these fields while parsing; RunExtract reads them afterwards. An empty entries list
// means the whole archive.
struct ExtractOptions {
  std::string archive, output;
  std::vector<std::string> entries;
  bool force = false;
};

// One entry to write and where it goes.
struct Planned {
  // Points into the archive's own entry list, so a plan must not outlive the archive opened in
  // RunExtract.
  const archive::SlfEntry* entry = nullptr;
  fs::path target;
};

// Works in three passes: choose the entries, plan and check every target, then write.
void RunExtract(const ExtractOptions& o) {
  const archive::SlfArchive slf = OpenOrFail("extract", o.archive);
  std::vector<const archive::SlfEntry*> chosen;
  if (o.entries.empty()) {
    for (const archive::SlfEntry& e : slf.Entries()) chosen.push_back(&e);
  } else {
    for (const std::string& name : o.entries) {
      const archive::SlfEntry* e = slf.Find(name);
      // An unknown name ends the command at once, still ahead of any writing.
      if (e == nullptr) Fail("slf extract: " + o.archive + " has no entry " + name);
      chosen.push_back(e);
    }
  }
  // Everything is checked before the first file is written: a refusal leaves DIR as it was.
  std::vector<Planned> plan;
  // Refusals are gathered rather than thrown one by one, so a single run reports every entry that
  // stands in the way.
  std::vector<std::string> refused;
  const fs::path dir = platform::ToFsPath(o.output);
  for (const archive::SlfEntry* e : chosen) {
    const auto relative = archive::SafeRelativePath(e->name);
    if (!relative) {
      refused.push_back("slf extract: entry \"" + e->name + "\" would be written outside " + o.output + "; nothing written");
      continue;
    }
    Planned p{e, dir / platform::ToFsPath(*relative)};
    std::error_code ec;
    // symlink_status looks at the link itself, so even a link whose target is gone counts as
    // existing and needs --force.
    if (!o.force && fs::exists(fs::symlink_status(p.target, ec))) {
      refused.push_back("slf extract: " + platform::FromFsPath(p.target) + " exists; --force replaces it; nothing written");
      continue;
    }
    plan.push_back(p);
  }
  if (!refused.empty()) {
    for (const std::string& r : refused) std::cerr << r << "\n";
    throw CLI::RuntimeError(2);
  }
  // A failure in this pass stops the loop, but files written before it stay. Each path is printed
  // only once its file is in place, so the output lists exactly what was done.
  for (const Planned& p : plan) {
    std::error_code ec;
    fs::create_directories(p.target.parent_path(), ec);
    if (ec) Fail("slf extract: " + platform::FromFsPath(p.target.parent_path()) + ": " + ec.message());
    std::string error;
    const auto bytes = slf.Read(*p.entry, error);
    if (!bytes) Fail("slf extract: " + error);
    const std::string target = platform::FromFsPath(p.target);
    if (const auto w = platform::ReplaceFile(target, *bytes); !w.ok()) Fail("slf extract: " + target + ": " + w.errorText);
    std::cout << target << "\n";
  }
}

// The options are bound by reference to objects that must live until parsing, long after Setup has
// returned. The callbacks hold shared pointers by value and so keep them alive.
void Setup(CLI::App& app) {
  auto* slf = app.add_subcommand("slf", "The game's .slf archives (Data/NPCData.slf, Data/MercEDT.slf): list and unpack");
  slf->require_subcommand(1);
  {
    auto* cmd = slf->add_subcommand("list", "Every file in use in the archive, with its size in bytes");
    auto path = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    cmd->add_option("archive", *path, "The archive (*.slf)")->required();
    cmd->add_flag("--json", *json,
                  "Print {archive, library, libraryPath, tableEntries, entries: [{name, size, offset}, ...]}");
    cmd->callback([path, json] { RunList(*path, *json); });
  }
  {
    auto* cmd = slf->add_subcommand(
        "extract", "Unpacks the archive's files (all, or those named) into loose files under DIR, sub-folders kept");
    auto o = std::make_shared<ExtractOptions>();
    cmd->add_option("archive", o->archive, "The archive (*.slf)")->required();
    cmd->add_option("entry", o->entries, "Only these files (names in any letter case)");
    cmd->add_option("-o", o->output, "The folder to write into (made when missing)")->required();
    cmd->add_flag("--force", o->force, "Replace files that exist; without it nothing is written when one does");
    cmd->callback([o] { RunExtract(*o); });
  }
}

// Constructed during static initialisation, this puts Setup into the registry that main() walks
// before it parses the arguments.
const CommandRegistrar registrar{Setup};

}  // namespace slf_commands
}  // namespace zelkor::tool
