/*
 * Covers tying NPC files to the program on a desktop that follows the freedesktop conventions. A
 * scheme is built from the program's path, and a store writes it as a desktop entry and a MIME
 * type description below a data folder, then calls tools to refresh the databases and set the
 * default. Most tests work in a temporary home with a function that records the tool calls instead
 * of running them; one uses the real tools where they are installed. The quoting of the program
 * path is checked by a small reader that undoes it step by step. The last tests run child
 * processes and look up the user's folders from the environment.
 */
#include "platform/AssociationDesktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

using namespace zelkor::platform;
namespace fs = std::filesystem;

namespace association_desktop_test {

// Reads an Exec value back the way a desktop does: the key file's escapes first, then the
// quoting of the command line; returns the program argument, or nothing if it is malformed.
std::optional<std::string> ProgramOfExec(const std::string& value) {
  // The escapes must be undone in this order, since the file format wraps the command line. For a
  // quote in a path the file holds two backslashes and the quote; this pass leaves one backslash
  // and the quote, the next leaves the quote.
  std::string unescaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char n = value[++i];
      // Any other escaped character stands for itself, which turns a doubled backslash into one.
      unescaped.push_back(n == 's' ? ' ' : n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n);
    } else {
      unescaped.push_back(value[i]);
    }
  }
  // The program must be quoted, even if its path has no blanks.
  if (unescaped.empty() || unescaped[0] != '"') return std::nullopt;
  std::string program;
  std::size_t i = 1;
  // Ends at the first quote that is not escaped, which closes the argument.
  for (; i < unescaped.size() && unescaped[i] != '"'; ++i) {
    if (unescaped[i] == '\\' && i + 1 < unescaped.size()) {
      const char n = unescaped[++i];
      // Inside quotes a backslash may stand only before these four characters; before anything
      // else the value is malformed.
      if (n != '"' && n != '`' && n != '$' && n != '\\') return std::nullopt;
      program.push_back(n);
    } else if (unescaped[i] == '%') {
      // A percent sign starts a field code, so one that belongs to the path must be doubled. A
      // single one makes the value malformed.
      if (i + 1 >= unescaped.size() || unescaped[i + 1] != '%') return std::nullopt;
      program.push_back('%');
      ++i;
    } else {
      if (unescaped[i] == '`' || unescaped[i] == '$') return std::nullopt;  // must be escaped
      program.push_back(unescaped[i]);
    }
  }
  // Also catches a missing closing quote, where the loop ran to the end. After the quote exactly
  // one blank and %f must follow, the place of the file to open.
  if (i >= unescaped.size() || unescaped.substr(i + 1) != " %f") return std::nullopt;
  return program;
}

std::string ExecLine(const std::string& entry) {
  // The leading line break keeps keys that merely end in Exec, such as TryExec, from matching. The
  // pattern is six characters long, hence the 6 in the offsets below.
  const auto at = entry.find("\nExec=");
  if (at == std::string::npos) return {};
  const auto end = entry.find('\n', at + 1);
  // If no line break follows, the length comes out huge and substr cuts it at the end of the text.
  return entry.substr(at + 6, end - at - 6);
}

// One tool call as the store asked for it: the program with its arguments, and the variables set
// for it.
struct Call {
  std::vector<std::string> argv;
  ToolEnvironment env;
};

class DesktopAssociation : public ::testing::Test {
 protected:
  // A random name keeps runs apart. The configuration folder is only named here; the test that
  // needs a file in it creates it.
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("zelkor-assoc-" + std::to_string(std::random_device{}()));
    data_ = home_ / ".local" / "share";
    config_ = home_ / ".config";
    fs::create_directories(data_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(home_, ec);
  }
  DesktopAssociationStore RecordingStore() {
    // The store is given a function that notes each call and reports success, so no tool runs and
    // the order of calls can be checked. It captures the fixture, so a store must not be used
    // after its test.
    return DesktopAssociationStore(data_.string(), config_.string(),
                                   [this](const std::vector<std::string>& argv, const ToolEnvironment& env) {
                                     calls_.push_back({argv, env});
                                     return true;
                                   });
  }
  std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path home_, data_, config_;
  std::vector<Call> calls_;
};

TEST(DesktopExec, ProgramPathsAreQuotedAndEscaped) {
  struct Case { const char* path; const char* exec; };
  // A backslash in the path becomes four in the file: doubled once for the command line and once
  // more for the file format. A percent sign is doubled once, and other shell characters need
  // nothing inside quotes.
  const Case cases[] = {
      {"/opt/zelkor/zelkor", "\"/opt/zelkor/zelkor\" %f"},
      {"/home/u/My Tools/zelkor", "\"/home/u/My Tools/zelkor\" %f"},
      {"/home/u/a\"b/zelkor", "\"/home/u/a\\\\\"b/zelkor\" %f"},
      {"/home/u/a\\b/zelkor", "\"/home/u/a\\\\\\\\b/zelkor\" %f"},
      {"/home/u/$HOME/`x`", "\"/home/u/\\\\$HOME/\\\\`x\\\\`\" %f"},
      {"/home/u/100%/zelkor", "\"/home/u/100%%/zelkor\" %f"},
      {"/home/u/'q';&|<>*?#()~/z", "\"/home/u/'q';&|<>*?#()~/z\" %f"},
      {"/home/u/Редактор/zelkor", "\"/home/u/Редактор/zelkor\" %f"},
  };
  for (const auto& c : cases) {
    const auto exec = DesktopExecCommand(c.path);
    ASSERT_TRUE(exec) << c.path;
    EXPECT_EQ(*exec, c.exec) << c.path;
    // Reading the value back checks that the expected text itself means the right path.
    EXPECT_EQ(ProgramOfExec(*exec), c.path) << c.path;
  }
  // Empty paths, control characters and malformed UTF-8, overlong forms included, give no command
  // at all instead of an altered one.
  for (const char* bad : {"", "/a\nb", "/a\rb", "/a\tb", "/a\x7f", "/bad\xff-utf8", "/over\xc0\xaflong"})
    EXPECT_FALSE(DesktopExecCommand(bad)) << bad;
  // A line break in the path would end the Exec line and let the rest stand as a line of its own.
  EXPECT_FALSE(DesktopScheme("/a\nExec=/bin/evil"));
}

TEST_F(DesktopAssociation, RegisterCheckRemoveInATemporaryHome) {
  // A blank and a quote in the path take the quoting through the written file too. No program is
  // created there, so registering doesn't need it to exist.
  const std::string exe = (home_ / "my tools" / "zel\"kor").string();
  const auto scheme = DesktopScheme(exe);
  ASSERT_TRUE(scheme);
  auto store = RecordingStore();
  EXPECT_FALSE(IsNpcAssociated(store, *scheme));

  ASSERT_TRUE(RegisterNpcAssociation(store, *scheme));
  const fs::path entry = data_ / "applications" / "zelkor-npc.desktop";
  const fs::path mime = data_ / "mime" / "packages" / "zelkor-npc.xml";
  ASSERT_TRUE(fs::is_regular_file(entry));
  ASSERT_TRUE(fs::is_regular_file(mime));
  const std::string text = Slurp(entry);
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the group header.
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_NE(text.find("\nMimeType=application/x-ja2-npc;\n"), std::string::npos);
  EXPECT_EQ(ProgramOfExec(ExecLine(text)), exe);
  EXPECT_NE(Slurp(mime).find("<glob pattern=\"*.npc\"/>"), std::string::npos);
  EXPECT_TRUE(IsNpcAssociated(store, *scheme));

  // The tools ran without a shell, with fixed arguments, told to use this home only.
  ASSERT_EQ(calls_.size(), 3u);
  // The tools follow a fixed order: the type database, then the desktop database, then the default
  // program for the type.
  EXPECT_EQ(calls_[0].argv, (std::vector<std::string>{"update-mime-database", (data_ / "mime").string()}));
  EXPECT_EQ(calls_[1].argv, (std::vector<std::string>{"update-desktop-database", (data_ / "applications").string()}));
  EXPECT_EQ(calls_[2].argv,
            (std::vector<std::string>{"xdg-mime", "default", "zelkor-npc.desktop", "application/x-ja2-npc"}));
  for (const auto& c : calls_)
    EXPECT_EQ(c.env, (ToolEnvironment{{"XDG_DATA_HOME", data_.string()}, {"XDG_CONFIG_HOME", config_.string()}}));

  // Another executable, or an entry changed by hand, is not this program's association.
  EXPECT_FALSE(IsNpcAssociated(store, *DesktopScheme(exe + "2")));
  {
    // The unnamed stream is closed at the end of the statement, so the new content is on disk
    // before the next check reads it.
    std::ofstream(entry, std::ios::binary) << "[Desktop Entry]\nExec=/usr/bin/other %f\n";
  }
  EXPECT_FALSE(IsNpcAssociated(store, *scheme));

  // Drops the calls of the registration, so the loop below sees those of the removal alone.
  calls_.clear();
  RemoveNpcAssociation(store, *scheme);
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_FALSE(fs::exists(mime));
  EXPECT_FALSE(IsNpcAssociated(store, *scheme));
  for (const auto& c : calls_) EXPECT_NE(c.argv[0], "xdg-mime");  // only a registration sets a default
  RemoveNpcAssociation(store, *scheme);                              // again: nothing to do, no failure
}

TEST_F(DesktopAssociation, TheEntryAndTheTypeCarryTheIconAndRemovalTakesOurDefaultBack) {
  const auto scheme = DesktopScheme((home_ / "zelkor").string());
  ASSERT_TRUE(scheme);
  auto store = RecordingStore();
  ASSERT_TRUE(RegisterNpcAssociation(store, *scheme));
  EXPECT_NE(Slurp(data_ / "applications" / "zelkor-npc.desktop").find("\nIcon=org.zelkor.Zelkor\n"), std::string::npos);
  EXPECT_NE(Slurp(data_ / "mime" / "packages" / "zelkor-npc.xml").find("<icon name=\"org.zelkor.Zelkor\"/>"),
            std::string::npos);
  // What xdg-mime default wrote, beside lines of other programs (one for our type in another section).
  fs::create_directories(config_);
  // The same key and value in another section. Removal must take the line out of the defaults and
  // leave this one, so matching the line's text alone would not do.
  const std::string others = "[Added Associations]\napplication/x-ja2-npc=zelkor-npc.desktop;\n";
  {
    std::ofstream(config_ / "mimeapps.list", std::ios::binary)
        << "[Default Applications]\ntext/plain=gedit.desktop\napplication/x-ja2-npc=zelkor-npc.desktop\n"
        << "image/png=eog.desktop\n" << others;
  }
  RemoveNpcAssociation(store, *scheme);
  // The lines around the removed one keep their order and content.
  EXPECT_EQ(Slurp(config_ / "mimeapps.list"),
            "[Default Applications]\ntext/plain=gedit.desktop\nimage/png=eog.desktop\n" + others);
  // Another program's default for the type stays.
  {
    std::ofstream(config_ / "mimeapps.list", std::ios::binary)
        << "[Default Applications]\napplication/x-ja2-npc=other.desktop\n";
  }
  // The key matches but names another program's entry, so the value decides that the line stays.
  RemoveNpcAssociation(store, *scheme);
  EXPECT_EQ(Slurp(config_ / "mimeapps.list"), "[Default Applications]\napplication/x-ja2-npc=other.desktop\n");
}

TEST_F(DesktopAssociation, AFailedWriteSaysWhy) {
  // The data folder lies below a plain file: nothing can be created there.
  std::ofstream(home_ / "blocker") << "x";
  DesktopAssociationStore store((home_ / "blocker" / "data").string(), config_.string(),
                                [](const std::vector<std::string>&, const ToolEnvironment&) { return true; });
  EXPECT_FALSE(RegisterNpcAssociation(store, *DesktopScheme((home_ / "zelkor").string())));
  // The error text begins with the path that failed, which tells the user where to look.
  EXPECT_EQ(store.LastError().rfind((home_ / "blocker").string(), 0), 0u) << store.LastError();
}

TEST_F(DesktopAssociation, KeysNeverLeaveTheDataFolder) {
  auto store = RecordingStore();
  // A parent step at the start, an absolute path, a climb hidden in the middle and an empty key.
  // Reading is refused as well as writing.
  for (const char* key : {"../escape.txt", "/tmp/abs.txt", "applications/../../x", ""}) {
    EXPECT_FALSE(store.Write(key, "x")) << key;
    EXPECT_FALSE(store.Read(key)) << key;
  }
  // The data folder is .local/share, so the first key would have ended up here.
  EXPECT_FALSE(fs::exists(home_ / ".local" / "escape.txt"));
  DesktopAssociationStore nowhere("", "", {});
  // With no data folder known, writing fails instead of falling back to the current folder.
  EXPECT_FALSE(nowhere.Write("applications/x.desktop", "x"));
}

TEST_F(DesktopAssociation, WorksWithTheRealToolsWherePresent) {
  // The tools are told this temporary home, so whatever they write stays in it.
  const std::string home = home_.string();
  int ran = 0;
  DesktopAssociationStore store(data_.string(), config_.string(),
                                [&](const std::vector<std::string>& argv, ToolEnvironment env) {
                                  env.emplace_back("HOME", home);
                                  // Counts the tools that ran and succeeded, but reports success
                                  // to the store either way.
                                  ran += RunTool(argv, env) ? 1 : 0;
                                  return true;
                                });
  const auto scheme = DesktopScheme((home_ / "zelkor").string());
  ASSERT_TRUE(scheme);
  ASSERT_TRUE(RegisterNpcAssociation(store, *scheme));  // missing tools are no failure
  EXPECT_TRUE(IsNpcAssociated(store, *scheme));
  // Asking for the version tells whether the tool is installed; without it the checks on its
  // output are skipped.
  if (RunTool({"update-mime-database", "-v"})) {
    EXPECT_GE(ran, 1);
    // The tool builds this list from the packages folder, with a weight, the type and the pattern
    // on each line. The search leaves the weight out.
    std::ifstream globs(data_ / "mime" / "globs2");
    const std::string text((std::istreambuf_iterator<char>(globs)), {});
    EXPECT_NE(text.find("application/x-ja2-npc:*.npc"), std::string::npos);
  }
  RemoveNpcAssociation(store, *scheme);
  EXPECT_FALSE(IsNpcAssociated(store, *scheme));
}

#ifndef _WIN32
TEST(RunTool, RunsWithoutAShellAndToleratesMissingTools) {
  EXPECT_FALSE(RunTool({"zelkor-no-such-tool-xyz"}));
  // With no program named there is nothing to start, which counts as failure.
  EXPECT_FALSE(RunTool({}));
  // A tool that starts still fails if its exit status isn't zero, as the next line shows.
  EXPECT_TRUE(RunTool({"true"}));
  EXPECT_FALSE(RunTool({"false"}));
  // Arguments arrive as they are: blanks, quotes and shell characters included.
  const std::string arg = "a \"b\" $HOME; `c` | d";
  // After the script, "sh" fills $0, so the two texts arrive as $1 and $2. The inner shell
  // compares them unexpanded; had the argument been split or expanded on the way, they would
  // differ.
  EXPECT_TRUE(RunTool({"sh", "-c", "test \"$1\" = \"$2\"", "sh", arg, "a \"b\" $HOME; `c` | d"}));
  // The counterpart: a comparison that must fail, proving that the success above depends on the
  // argument.
  EXPECT_FALSE(RunTool({"sh", "-c", "test \"$1\" = x", "sh", arg}));
  EXPECT_TRUE(RunTool({"sh", "-c", "test \"$ZELKOR_T\" = 'x y'"}, {{"ZELKOR_T", "x y"}}));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(RunTool({"sleep", "10"}, {}, 200));  // too slow: killed
  // The bound lies far above the limit, to allow for a slow machine, and below the ten seconds of
  // the sleep, so it fails if the child is waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(DesktopFolders, FollowTheXdgVariables) {
  const char* oldData = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  // The values are copied before the first change, because pointers from getenv may no longer be
  // valid after setenv.
  const std::string savedData = oldData ? oldData : "", savedHome = oldHome ? oldHome : "",
                    savedConfig = oldConfig ? oldConfig : "";
  ::setenv("HOME", "/home/someone", 1);
  ::setenv("XDG_DATA_HOME", "/data/here", 1);
  EXPECT_EQ(UserDataFolder(), "/data/here");
  ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
  // A relative value counts as not set, so the result is the same as with the variable removed.
  EXPECT_EQ(UserDataFolder(), "/home/someone/.local/share");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(UserDataFolder(), "/home/someone/.local/share");
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(UserConfigFolder(), "/cfg");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(UserConfigFolder(), "/home/someone/.config");
  // The environment is shared by the whole process, so it is put back for later tests. The old
  // pointers are only tested for null here, to tell a variable that was unset from one that was
  // empty.
  if (oldData) ::setenv("XDG_DATA_HOME", savedData.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
  if (oldHome) ::setenv("HOME", savedHome.c_str(), 1); else ::unsetenv("HOME");
  if (oldConfig) ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1); else ::unsetenv("XDG_CONFIG_HOME");
}
#endif

}  // namespace association_desktop_test
