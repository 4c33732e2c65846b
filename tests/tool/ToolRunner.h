#pragma once
// Runs the built zelkor-tool as a child process, with no shell in between, and collects what it
// prints on both streams.
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <thread>
#else
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zelkor::testing {

struct ToolRun {
  int exitCode = -1;  // -1: killed by a signal, so a crash is never mistaken for an exit code
  std::string out;
  std::string err;
};

#ifdef _WIN32
inline std::wstring WideText(const std::string& utf8) {
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
  return w;
}

// One argument quoted so that the C runtime of the child splits it back out unchanged:
// backslashes are literal except before a quote.
inline std::wstring QuotedArgument(const std::wstring& arg) {
  std::wstring out = L"\"";
  std::size_t slashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    out.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
    slashes = 0;
    out.push_back(c);
  }
  out.append(slashes * 2, L'\\');
  out.push_back(L'"');
  return out;
}

inline void DrainPipe(HANDLE pipe, std::string& sink) {
  char buffer[8192];
  DWORD n = 0;
  while (::ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) sink.append(buffer, n);
}

// One start of the tool with these arguments, run in cwd when one is given.
inline ToolRun RunToolOnce(const std::vector<std::string>& args, const std::string& cwd) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
  if (!::CreatePipe(&outRead, &outWrite, &inherit, 0)) return {};
  if (!::CreatePipe(&errRead, &errWrite, &inherit, 0)) {
    ::CloseHandle(outRead);
    ::CloseHandle(outWrite);
    return {};
  }
  ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  std::wstring command = QuotedArgument(WideText(ZELKOR_TOOL));
  for (const auto& a : args) command += L" " + QuotedArgument(WideText(a));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outWrite;
  startup.hStdError = errWrite;
  PROCESS_INFORMATION process{};
  const std::wstring folder = WideText(cwd);
  const BOOL started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        cwd.empty() ? nullptr : folder.c_str(), &startup, &process);
  ::CloseHandle(outWrite);
  ::CloseHandle(errWrite);
  ToolRun run;
  if (started) {
    std::thread errReader([&] { DrainPipe(errRead, run.err); });
    DrainPipe(outRead, run.out);
    errReader.join();
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (::GetExitCodeProcess(process.hProcess, &code)) run.exitCode = static_cast<int>(code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  } else {
    run.exitCode = 127;
  }
  ::CloseHandle(outRead);
  ::CloseHandle(errRead);
  return run;
}

// The tool with these arguments, run in cwd when one is given. Under load Wine now and then fails
// to start a process at all: it ends with a failure status before the tool's first line, so
// nothing at all comes out. The tool itself never fails in silence (every failure says why on
// standard error), so such a run is started again, a few times at most.
inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& cwd = {}) {
  ToolRun run = RunToolOnce(args, cwd);
  for (int attempt = 1; attempt < 4 && run.exitCode != 0 && run.out.empty() && run.err.empty(); ++attempt) {
    ::Sleep(200 * attempt);
    run = RunToolOnce(args, cwd);
  }
  return run;
}
#else
// The tool with these arguments, run in cwd when one is given.
inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& cwd = {}) {
  int outPipe[2], errPipe[2];
  if (::pipe(outPipe) != 0) return {};
  if (::pipe(errPipe) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return {};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(outPipe[1], 1);
    ::dup2(errPipe[1], 2);
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(ZELKOR_TOOL)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(ZELKOR_TOOL, argv.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  ToolRun run;
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open = 2;
  while (open > 0 && ::poll(fds, 2, 30000) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[8192];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) ::close(fd.fd);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
#endif

// Sets (or, with nothing, removes) a variable of this process's environment, which the tool inherits.
inline bool SetEnvironment(const char* name, const std::string* value) {
#ifdef _WIN32
  return ::_putenv_s(name, value ? value->c_str() : "") == 0;
#else
  return value ? ::setenv(name, value->c_str(), 1) == 0 : ::unsetenv(name) == 0;
#endif
}

}  // namespace zelkor::testing
