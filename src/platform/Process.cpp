/*
 * Starts a program straight from an argument array, blocks until it ends and turns the platform's
 * outcome into a ProcessResult, whose defaults mean "not started".
 */
#include "platform/Process.h"

#ifdef _WIN32
#include <cstdint>
#include <process.h>
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace zelkor::platform {

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::vector<std::string> owned;
  owned.reserve(args.size() + 1);
  owned.push_back(program);
  owned.insert(owned.end(), args.begin(), args.end());
  // Pointers are taken only once owned is complete, because adding strings later could move them
  // and leave argv dangling.
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  ProcessResult result;
#ifdef _WIN32
  const intptr_t code = _spawnvp(_P_WAIT, program.c_str(), argv.data());
  if (code == -1) return result;
  result.started = true;
  result.exitCode = static_cast<int>(code);
#else
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return result;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return result;
  // The shell's answer for a program that is not there: the child could not exec it.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return result;
  result.started = true;
  // A child ended by a signal counts as started with exit code -1, so ok() is false.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  return result;
}

}  // namespace zelkor::platform
