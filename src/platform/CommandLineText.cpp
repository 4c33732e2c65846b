/*
 * Joins the arguments after the program's name with blanks, without quoting, so an argument that
 * itself contains a blank cannot be told apart from two.
 */
#include "platform/CommandLineText.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace zelkor::platform {

std::string CommandLineText(int argc, char** argv) {
  std::string text;
#ifdef _WIN32
  (void)argc;
  (void)argv;
  int count = 0;
  LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (!args) return text;
  for (int i = 1; i < count; ++i) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, args[i], -1, nullptr, 0, nullptr, nullptr);
    // n counts the terminator, so 1 is an empty argument. It still adds its blank, as in the other
    // branch: a, "", b gives two blanks between a and b.
    if (n <= 1) {
      if (i > 1) text += ' ';
      continue;
    }
    std::string arg(static_cast<std::size_t>(n - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, args[i], -1, arg.data(), n, nullptr, nullptr);
    if (i > 1) text += ' ';
    text += arg;
  }
  ::LocalFree(args);
#else
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    if (argv[i]) text += argv[i];
  }
#endif
  return text;
}

}  // namespace zelkor::platform
