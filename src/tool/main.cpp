#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "l10n/LanguageChoice.h"
#include "l10n/Tr.h"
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
  // The language of the environment now; --lang, read before any command runs, may change it.
  zelkor::l10n::UseLanguage(zelkor::l10n::ChooseLanguage(""));
  CLI::App app{"zelkor-tool: batch work on JA2/UB NPC script and dialogue files"};
  app.require_subcommand(1);
  // Options are --name everywhere: on Windows "/x" is a path like any other, not an option.
  app.allow_windows_style_options(false);
  // --lang before or after the command name: the commands pass what they do not know to here.
  app.fallthrough();
  app.add_option_function<std::string>(
         "--lang", [](const std::string& code) { zelkor::l10n::UseLanguage(zelkor::l10n::ChooseLanguage(code)); },
         "The language of messages and tables: ru or en (default: ZELKOR_LANG, else the system's)")
      ->check(CLI::IsMember({"ru", "en"}));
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
