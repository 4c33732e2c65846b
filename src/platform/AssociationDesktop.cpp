/*
 * Keeps the association entries as files under a data folder and has the desktop's own tools pick
 * up changes. Read, Write and Remove all turn a key into a path through FullPath, which refuses
 * keys that would leave that folder. Publish starts the tools through the runner given to the
 * constructor; DefaultRunner supplies RunTool, which on Windows starts nothing and returns false.
 * With a config folder set, Publish also makes the program the default for the type, or takes that
 * default back through RemoveOurDefault.
 */
#include "platform/AssociationDesktop.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/FileWriter.h"
#include "platform/PathText.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace zelkor::platform {
namespace fs = std::filesystem;
namespace {

// Our own files are a few hundred bytes; anything much larger is not one of them.
constexpr std::uintmax_t kMaxEntrySize = 64 * 1024;

// A variable that is unset, empty or relative is passed over in favour of the folder under HOME.
// With neither usable the result is empty, which the store treats as having no folder.
std::string FolderFromEnvironment(const char* variable, const char* underHome) {
  if (const char* v = std::getenv(variable); v && *v && fs::path(v).is_absolute()) return v;
  if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / underHome).string();
  return {};
}

}  // namespace

std::string UserDataFolder() {
#ifdef _WIN32
  // The roaming application data folder; the wide environment keeps a Cyrillic user name.
  const wchar_t* appData = ::_wgetenv(L"APPDATA");
  return appData && *appData ? FromFsPath(fs::path(appData)) : std::string();
#else
  return FolderFromEnvironment("XDG_DATA_HOME", ".local/share");
#endif
}
std::string UserConfigFolder() { return FolderFromEnvironment("XDG_CONFIG_HOME", ".config"); }

#ifdef _WIN32
bool RunTool(const std::vector<std::string>&, const ToolEnvironment&, int) { return false; }
#else
// Runs a program without a shell and blocks until it ends or the timeout passes. True only for a
// normal exit with status 0.
bool RunTool(const std::vector<std::string>& argv, const ToolEnvironment& environment, int timeoutMs) {
  if (argv.empty() || argv[0].empty()) return false;

  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    for (const auto& kv : environment) {
      const std::string& name = kv.first;
      // The '=' must follow directly, so that replacing XDG_DATA_HOME does not also drop a longer
      // name starting the same way. Dropping the inherited entry leaves one value for the name in
      // the child.
      if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=')
        replaced = true;
    }
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : environment) env.push_back(name + "=" + value);

  // These arrays point into the strings of argv and env, so env must be complete before they are
  // filled: a later push_back could move its strings. Both end with a null pointer, as
  // posix_spawnp requires.
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  // With all three streams on /dev/null the tool cannot wait for input or write into the editor's
  // terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // Looks the program up in PATH and returns an error number instead of setting errno. A failed
  // start may also show up as a child exiting with 127, which the last test turns into false.
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;  // not installed, most likely

  // The steady clock keeps the timeout right when the system time is changed meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  for (;;) {
    // WNOHANG returns 0 while the child is still running, so the loop can check the deadline
    // between naps of 5 ms.
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0) return false;
    // SIGKILL cannot be caught, so the blocking waitpid after it ends soon. That call also
    // collects the child, which would otherwise stay behind as a zombie.
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A child ended by a signal has no exit status, so WIFEXITED has to be asked first.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

DesktopAssociationStore::DesktopAssociationStore(std::string dataFolder, std::string configFolder, Runner runner)
    : dataFolder_(std::move(dataFolder)), configFolder_(std::move(configFolder)), runner_(std::move(runner)) {}

DesktopAssociationStore::Runner DesktopAssociationStore::DefaultRunner() {
  return [](const std::vector<std::string>& argv, const ToolEnvironment& environment) {
    return RunTool(argv, environment);
  };
}

// An empty result means the key is refused, and callers must test for it. Otherwise
// "mime/packages/x.xml" under "/data" becomes "/data/mime/packages/x.xml".
std::string DesktopAssociationStore::FullPath(const std::string& key) const {
  if (dataFolder_.empty() || key.empty()) return {};
  const fs::path rel(key);
  // On Windows "/x" is not absolute but still leaves the folder (for the current drive's root).
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return {};
  // Compares whole path parts, so a name like "a..b" is accepted while a ".." step is not.
  for (const auto& part : rel)
    if (part == "..") return {};
  return (fs::path(dataFolder_) / rel).string();
}

std::optional<std::string> DesktopAssociationStore::Read(const std::string& key) {
  const std::string path = FullPath(key);
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  // Checked before the buffer is allocated, so a huge file under this name costs no memory.
  if (ec || size > kMaxEntrySize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // A file that shrank after its size was taken gives nothing rather than a text padded with
  // zeros.
  if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
  return text;
}

bool DesktopAssociationStore::Write(const std::string& key, const std::string& value) {
  const std::string path = FullPath(key);
  if (path.empty()) return false;
  std::error_code ec;
  // The subfolders may not exist yet for this user; folders already there are no error.
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) {
    lastError_ = FromFsPath(fs::path(path).parent_path()) + ": " + ec.message();
    return false;
  }
  const WriteResult written = ReplaceFile(path, value);
  if (!written.ok()) lastError_ = path + ": " + written.errorText;
  return written.ok();
}

bool DesktopAssociationStore::Remove(const std::string& key) {
  const std::string path = FullPath(key);
  if (path.empty()) return false;
  std::error_code ec;
  fs::remove(path, ec);
  // fs::remove leaves ec clear when the file was not there, so a missing file counts as removed.
  return !ec;
}

void DesktopAssociationStore::Publish(bool registered) {
  if (!runner_ || dataFolder_.empty()) return;
  // Points the tools at the store's own folders, which may differ from those in the program's
  // environment. The results of the tools are ignored.
  ToolEnvironment env{{"XDG_DATA_HOME", dataFolder_}};
  if (!configFolder_.empty()) env.emplace_back("XDG_CONFIG_HOME", configFolder_);
  const std::string mimeFolder = (fs::path(dataFolder_) / "mime").string();
  const std::string appsFolder = (fs::path(dataFolder_) / "applications").string();
  std::error_code ec;
  // Each tool is optional: without it the desktop picks the files up on its own, later.
  if (fs::is_directory(mimeFolder, ec)) runner_({"update-mime-database", mimeFolder}, env);
  if (fs::is_directory(appsFolder, ec)) runner_({"update-desktop-database", appsFolder}, env);
  // xdg-mime writes the user's mimeapps.list; only with a config folder of our own choosing.
  if (registered && !configFolder_.empty()) runner_({"xdg-mime", "default", kNpcDesktopFile, kNpcMimeType}, env);
  // Taking the default back needs no tool: the line is cut from mimeapps.list directly.
  if (!registered && !configFolder_.empty()) RemoveOurDefault((fs::path(configFolder_) / "mimeapps.list").string());
}

void RemoveOurDefault(const std::string& mimeappsPath) {
  std::error_code ec;
  if (!fs::is_regular_file(ToFsPath(mimeappsPath), ec)) return;
  const auto size = fs::file_size(ToFsPath(mimeappsPath), ec);
  // A list above 64 KiB is left as it is.
  if (ec || size > kMaxEntrySize) return;
  std::string text;
  {
    // Closed before the file is replaced: Windows renames nothing over an open file.
    std::ifstream in(ToFsPath(mimeappsPath), std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Only the line that makes our entry the default of our type, and only in its section.
  const std::string ours = std::string(kNpcMimeType) + "=" + kNpcDesktopFile;
  std::string kept, section;
  bool changed = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The line break stays part of the line, so kept lines are copied byte for byte; a last line
    // without one ends at the end of the text.
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    std::string bare = line;
    while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.pop_back();
    // A header stays in force until the next line starting with '['. The same assignment under
    // another header is therefore kept.
    if (!bare.empty() && bare.front() == '[') section = bare;
    // The whole line must match, with or without the closing semicolon, so a default naming a
    // different program stays.
    if (section == "[Default Applications]" && (bare == ours || bare == ours + ";")) {
      changed = true;
    } else {
      kept += line;
    }
    start = end;
  }
  // Without a match the file is not rewritten at all. A failed replacement is dropped silently, as
  // this function has no result to report it through.
  if (changed) (void)ReplaceFile(mimeappsPath, kept);
}

}  // namespace zelkor::platform
