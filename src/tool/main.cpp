#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "tool/ToolCommand.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zelkor::tool {
std::vector<CommandSetup>& CommandRegistry() {
  static std::vector<CommandSetup> registry;
  return registry;
}
}  // namespace zelkor::tool

// A command that fails prints its message to stderr and throws CLI::RuntimeError(exitCode);
// the exit code then becomes the program's.
int main(int argc, char** argv) {
#ifdef _WIN32
  // Everything the tool prints is UTF-8.
  ::SetConsoleOutputCP(CP_UTF8);
#endif
  CLI::App app{"zelkor-tool: batch work on JA2/UB NPC script and dialogue files"};
  app.require_subcommand(1);
  for (auto& setup : zelkor::tool::CommandRegistry()) setup(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << "zelkor-tool: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
