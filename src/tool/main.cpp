#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "platform/Console.h"
#include "tool/ToolCommand.h"

namespace zelkor::tool {
std::vector<CommandSetup>& CommandRegistry() {
  static std::vector<CommandSetup> registry;
  return registry;
}
}  // namespace zelkor::tool

// A command that fails prints its message to stderr and throws CLI::RuntimeError(exitCode);
// the exit code then becomes the program's. A command line that cannot be read (an unknown
// option, a missing argument, a value outside its set) is a usage error: its message, then
// exit status 2, the status every command gives for an error, so a script can tell it from
// the 1 of "differences found" or "problems found".
int main(int argc, char** argv) {
  // Everything the tool prints is UTF-8, and file names arrive as UTF-8 too.
  zelkor::platform::UseUtf8StandardStreams();
  const std::vector<std::string> args = zelkor::platform::CommandLineArguments(argc, argv);
  std::vector<const char*> utf8Argv;
  for (const std::string& a : args) utf8Argv.push_back(a.c_str());
  CLI::App app{"zelkor-tool: batch work on JA2/UB NPC script and dialogue files"};
  app.require_subcommand(1);
  // Options are --name everywhere: on Windows "/x" is a path like any other, not an option.
  app.allow_windows_style_options(false);
  for (auto& setup : zelkor::tool::CommandRegistry()) setup(app);
  try {
    app.parse(static_cast<int>(utf8Argv.size()), utf8Argv.data());
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);  // prints the help, or the parser's message
    const bool commandStatus = e.get_name() == "RuntimeError";
    return code == 0 || commandStatus ? code : 2;
  } catch (const std::exception& e) {
    std::cerr << "zelkor-tool: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
