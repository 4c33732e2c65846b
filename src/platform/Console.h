#pragma once
// What a command-line program needs to pass UTF-8 text in and out unchanged.
#include <optional>
#include <string>
#include <vector>

namespace zelkor::platform {

// Makes standard output and error carry the program's bytes exactly: on Windows they stop
// turning "\n" into "\r\n", and a console window shows them as UTF-8. Nothing elsewhere.
void UseUtf8StandardStreams();

// The program's arguments, argv[0] first, as UTF-8. Windows hands a program its narrow
// arguments in the ANSI code page, which loses letters outside it (Cyrillic names on a
// Western system), so there they are taken from the wide command line instead.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// An environment variable's value as UTF-8 (on Windows from the wide environment, for the same
// reason); nothing when it is not set or empty.
std::optional<std::string> EnvironmentText(const char* name);

}  // namespace zelkor::platform
