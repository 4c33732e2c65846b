#include <CLI/CLI.hpp>

#include <iostream>

#include "tool/ToolCommand.h"

namespace zelkor::tool {
std::vector<CommandSetup>& CommandRegistry() {
  static std::vector<CommandSetup> registry;
  return registry;
}
}  // namespace zelkor::tool

int main(int argc, char** argv) {
  CLI::App app{"zelkor-tool: batch work on JA2/UB NPC script and dialogue files"};
  app.require_subcommand(1);
  for (auto& setup : zelkor::tool::CommandRegistry()) setup(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return 0;
}
