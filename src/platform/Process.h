#pragma once
// Running another program (Graphviz's dot) and waiting for it, without a shell in between, so
// file names reach it as they are.
#include <string>
#include <vector>

namespace zelkor::platform {

struct ProcessResult {
  bool started = false;  // false: the program was not found or could not be started
  int exitCode = -1;     // its exit code when it ran to the end
  [[nodiscard]] bool ok() const { return started && exitCode == 0; }
};

// Runs program (looked up in PATH) with args and waits for it to end.
[[nodiscard]] ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace zelkor::platform
