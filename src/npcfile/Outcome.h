#pragma once
// How a file operation ended, for the caller to act on and the UI to show.
#include <string>

namespace zelkor::npcfile {

struct FileOutcome {
  bool succeeded = true;
  int errorCode = 0;     // errno of the failure, 0 when none or not a system error
  std::string errorText; // the system's description of errorCode, for logs and the tool
  std::string message;   // the text to show the user; empty on success
  [[nodiscard]] bool ok() const { return succeeded; }

  [[nodiscard]] static FileOutcome Success() { return {}; }
  [[nodiscard]] static FileOutcome Failure(std::string message, int errorCode = 0, std::string errorText = {}) {
    FileOutcome o;
    o.succeeded = false;
    o.errorCode = errorCode;
    o.errorText = std::move(errorText);
    o.message = std::move(message);
    return o;
  }
};

}  // namespace zelkor::npcfile
