#pragma once
// What the one command-line argument asks for: the usage text, a file to open, a refusal of a
// file of the wrong size, or nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zelkor::npcfile {

enum class CommandLineAction {
  None,         // empty, unknown or unmeasurable: start normally, say nothing
  ShowUsage,    // show `message` under `title` and end at once
  SizeMessage,  // show `message` under `title`, then start without a file
  OpenFile,     // open `pendingCommandFile` once the window is loaded
};

struct CommandLineResult {
  CommandLineAction action = CommandLineAction::None;
  std::string title;               // "Zelkor <DOS>" or "ZELKOR - ОШИБКА ЗАГРУЗКИ"
  std::string message;             // the usage text or the size message
  std::string pendingCommandFile;  // set for OpenFile only
};

// What is known of a path on disk: whether a file (not a folder) is there, and its length
// when it could be measured.
struct FileProbe {
  bool exists = false;
  std::optional<std::uintmax_t> size;
  // Why a file that is there could not be measured (a named pipe, a device, no permission).
  int errorCode = 0;
  std::string errorText;
};
using FileProbeFunction = std::function<FileProbe(const std::string& path)>;

// The probe on the real filesystem.
[[nodiscard]] FileProbe ProbeFile(const std::string& path);

// The usage text, lines ending CR LF, EXE being the executable's base name.
[[nodiscard]] std::string UsageText(const std::string& exeBaseName);

// Examines the command line, taken as the one string the system passes (nothing split, no
// quotes removed). An existing file wins over the help switches "help", "/help" (any letter
// case), "/?" and "?".
[[nodiscard]] CommandLineResult ExamineCommandLine(const std::string& commandLine, const std::string& exeBaseName,
                                                   const FileProbeFunction& probe = ProbeFile);

// The command-line file as an absolute path, resolved against the folder the program was
// started in, so that it names the same file in the status bar, in the settings file and at
// the next start. An empty path, or one that cannot be resolved, is returned as it is.
[[nodiscard]] std::string AbsoluteCommandFile(const std::string& path);

}  // namespace zelkor::npcfile
