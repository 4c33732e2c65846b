/*
 * Gives command-line programs UTF-8 text: on Windows by way of the wide command line and
 * environment, elsewhere by passing bytes through as they are.
 */
#include "platform/Console.h"

#include <cstdlib>

#include "platform/PathText.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace zelkor::platform {

void UseUtf8StandardStreams() {
#ifdef _WIN32
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  ::SetConsoleOutputCP(CP_UTF8);
#endif
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
#ifdef _WIN32
  int count = 0;
  if (LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(FromFsPath(std::filesystem::path(wide[i])));
    ::LocalFree(wide);
    // The wide list is used only when it has as many entries as argv; otherwise the narrow
    // arguments are returned. Either way the result has argc entries.
    if (count == argc) return args;
  }
#endif
  return std::vector<std::string>(argv, argv + argc);
}

std::optional<std::string> EnvironmentText(const char* name) {
#ifdef _WIN32
  const std::wstring wideName = ToFsPath(name).wstring();
  const wchar_t* value = ::_wgetenv(wideName.c_str());
  // A variable set to nothing is treated as unset, so callers need no separate test for an empty
  // value.
  if (!value || !*value) return std::nullopt;
  return FromFsPath(std::filesystem::path(value));
#else
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
#endif
}

}  // namespace zelkor::platform
