#pragma once
// The program's arguments as the one text the start-up examines.
#include <string>

namespace zelkor::platform {

// The arguments after the program's name joined by single blanks. On Windows they come as
// UTF-8 from the system's wide command line; elsewhere they are the argument bytes exactly,
// so that a file name that is not valid UTF-8 still names its file.
std::string CommandLineText(int argc, char** argv);

}  // namespace zelkor::platform
