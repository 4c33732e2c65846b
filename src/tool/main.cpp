#include <CLI/CLI.hpp>

#include <cstdio>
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

namespace {

// Everything printed must have reached standard output: a full disk or a closed pipe must not
// pass for success with the output cut short.
int CheckedStandardOutput(int status) {
  std::cout.flush();
  const bool failed = !std::cout.good() || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  if (!failed) return status;
  std::cerr << "zelkor-tool: " << ZTR("Tool", "Ошибка во время записи в стандартный вывод: вывод не записан целиком")
            << "\n";
  return 2;
}

}  // namespace

// A command that fails prints its message to stderr and throws CLI::RuntimeError(exitCode);
// the exit code then becomes the program's. One rule for every command: 2 for a usage error (an
// unknown option, a missing argument, a value outside its set) or a file that cannot be read or
// written, 1 only for "found something" (differences, problems, conflicts), 0 otherwise.
// The languages --lang takes: Russian and every translation compiled in.
static std::vector<std::string> LanguageCodes() {
  std::vector<std::string> codes{"ru"};
  for (std::string& code : zelkor::l10n::TranslationCodes()) codes.push_back(std::move(code));
  return codes;
}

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
      ->check(CLI::IsMember(LanguageCodes()));
  for (auto& setup : zelkor::tool::CommandRegistry()) setup(app);
  try {
    app.parse(static_cast<int>(utf8Argv.size()), utf8Argv.data());
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);  // prints the help, or the parser's message
    const bool commandStatus = e.get_name() == "RuntimeError";
    return CheckedStandardOutput(code == 0 || commandStatus ? code : 2);
  } catch (const std::exception& e) {
    std::cerr << "zelkor-tool: " << e.what() << "\n";
    return CheckedStandardOutput(2);
  }
  return CheckedStandardOutput(0);
}
