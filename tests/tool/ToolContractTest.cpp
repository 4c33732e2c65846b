// What every zelkor-tool command keeps to: exit status 2 and a message on standard error for a
// usage error or a file that cannot be read or written (1 only for "found something"), no wait
// on a pipe and no endless read of a device given as a file, nothing written from an input that
// was not read whole, and output that did not reach standard output is a failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ToolRunner.h"
#include "ToolTestDir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tool_contract_test {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kNoLists = std::string(ZELKOR_FIXTURES) + "/modindex/no-lists";
const std::string kChains = std::string(ZELKOR_FIXTURES) + "/modindex/chains";

// A standard-layout script of one record that says phrase 1.
std::string Script() {
  std::string bytes(1600, '\0');
  const std::string record("\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\x00\xFF\x00\x00\x01\x01\xFF\xFF\xFF\xFF\x00\xFF\xFF"
                           "\x00\x00\xFF\xFF\x00\x00\x00\x00\x00\x00", 32);
  bytes.replace(0, 32, record);
  return bytes;
}

// A civilian dialogue file of 15 entries, the first saying "Hi".
std::string Dialogue() {
  std::string bytes(15 * 320, '\0');
  bytes[0] = 'H' + 1;
  bytes[2] = 'i' + 1;
  return bytes;
}

class ToolContract : public zelkor::testing::ToolTestDir {
 protected:
  void SetUp() override {
    ToolTestDir::SetUp();
    Make("good.npc", Script());
    Make("CIV01.EDT", Dialogue());
    Make("old.EDT", "old");
    Make("old.npc", "old");
    fs::create_directories(dir_ / "out");
    fs::create_directories(dir_ / "empty");
  }
  // The bad input of one sort, named with the extension the command wants.
  std::string Bad(const std::string& sort, const std::string& ext) {
    const fs::path p = dir_ / (sort + ext);
    if (fs::exists(fs::symlink_status(p))) return p.string();
    if (sort == "pipe") EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
    if (sort == "device") fs::create_symlink("/dev/zero", p);
    if (sort == "folder") fs::create_directories(p);
    // Opening is refused even to root; the second opens but cannot be read.
    if (sort == "unopenable") fs::create_symlink("/proc/sys/vm/compact_memory", p);
    if (sort == "unreadable") fs::create_symlink("/proc/self/clear_refs", p);
    return p.string();
  }
  static zelkor::testing::ToolRun Tool(const std::vector<std::string>& args) { return zelkor::testing::RunTool(args); }
};

// Each reader of a command, given each sort of input it cannot read: exit 2 with the cause on
// standard error, nothing on standard output and every output file as it was.
TEST_F(ToolContract, InputsThatCannotBeReadEndWithStatusTwoAndWriteNothing) {
  struct Command {
    const char* name;
    std::vector<std::string> args;  // "IN" stands for the bad input
    const char* ext;
    const char* output;  // a file that must keep "old", or nullptr
  };
  const std::vector<Command> commands = {
      {"edt dump", {"edt", "dump", "IN", "--kind", "civ"}, ".EDT", nullptr},
      {"edt import", {"edt", "import", "IN", "--kind", "civ", "-o", PathOf("old.EDT")}, ".txt", "old.EDT"},
      {"json import", {"json", "import", "IN", "-o", PathOf("out")}, ".json", nullptr},
      {"json check", {"json", "check", "IN"}, ".json", nullptr},
      {"json export", {"json", "export", "IN", "--profile", "IRA"}, ".npc", nullptr},
      {"info", {"info", "IN"}, ".npc", nullptr},
      {"convert", {"convert", "IN", PathOf("old.npc")}, ".npc", "old.npc"},
      {"diff npc", {"diff", "IN", PathOf("good.npc"), "--lists", kNoLists}, ".npc", nullptr},
      {"diff dialogue", {"diff", PathOf("CIV01.EDT"), "IN", "--lists", kNoLists}, ".EDT", nullptr},
      {"merge",
       {"merge", PathOf("good.npc"), "IN", PathOf("good.npc"), "-o", PathOf("old.npc"), "--lists", kNoLists},
       ".npc",
       "old.npc"},
      {"merge dialogue",
       {"merge", PathOf("CIV01.EDT"), PathOf("CIV01.EDT"), "IN", "-o", PathOf("old.EDT"), "--lists", kNoLists},
       ".EDT",
       "old.EDT"},
      {"simulate --state", {"simulate", kChains, "--npc", "57", "--state", "IN", "--lists", kNoLists}, ".json", nullptr},
  };
  const struct {
    const char* sort;
    const char* cause;  // part of the message, or nullptr for the system's own
  } sorts[] = {
      {"pipe", "не обычный файл"},     {"device", "не обычный файл"}, {"folder", nullptr},
      {"unopenable", nullptr},          {"unreadable", nullptr},
  };
  for (const Command& c : commands) {
    for (const auto& s : sorts) {
      if ((std::string(s.sort) == "unopenable" || std::string(s.sort) == "unreadable") &&
          !fs::exists(std::string(s.sort) == "unopenable" ? "/proc/sys/vm/compact_memory" : "/proc/self/clear_refs"))
        continue;
      SCOPED_TRACE(std::string(c.name) + " of a " + s.sort);
      std::vector<std::string> args = c.args;
      for (std::string& a : args)
        if (a == "IN") a = Bad(s.sort, c.ext);
      const auto run = Tool(args);
      EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
      EXPECT_FALSE(run.err.empty());
      EXPECT_EQ(run.out, "");
      if (s.cause != nullptr) EXPECT_THAT(run.err, HasSubstr(s.cause));
      EXPECT_THAT(run.err, Not(HasSubstr("Файл или папка не найдены")));
      EXPECT_THAT(run.err, Not(HasSubstr("Operation not supported")));
      if (c.output != nullptr) EXPECT_EQ(Read(PathOf(c.output)), "old");
      EXPECT_TRUE(fs::is_empty(dir_ / "out"));
    }
  }
}

// Runs the tool with standard output sent to `sink` (a device such as /dev/full); what it says on
// standard error comes back in err.
zelkor::testing::ToolRun RunInto(const std::vector<std::string>& args, const char* sink) {
  int errPipe[2];
  if (::pipe(errPipe) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(sink, O_WRONLY);
    if (out < 0) ::_exit(126);
    ::dup2(out, 1);
    ::dup2(errPipe[1], 2);
    ::close(errPipe[0]);
    std::vector<char*> argv{const_cast<char*>(ZELKOR_TOOL)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(ZELKOR_TOOL, argv.data());
    ::_exit(127);
  }
  ::close(errPipe[1]);
  zelkor::testing::ToolRun run;
  char buffer[4096];
  for (ssize_t n; (n = ::read(errPipe[0], buffer, sizeof buffer)) > 0;) run.err.append(buffer, static_cast<std::size_t>(n));
  ::close(errPipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Every command that prints, with standard output on a full disk: exit 2 and a message, also
// for those whose output is short and for those that end with 1 for "found something".
TEST_F(ToolContract, OutputThatCannotBeWrittenIsAFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::vector<std::vector<std::string>> commands = {
      {"edt", "dump", PathOf("CIV01.EDT"), "--kind", "civ"},
      {"edt", "dump", PathOf("CIV01.EDT"), "--kind", "civ", "--json"},
      {"edt", "info", PathOf("CIV01.EDT"), "--kind", "civ"},
      {"json", "export", PathOf("good.npc"), "--profile", "IRA"},
      {"info", PathOf("good.npc")},
      {"describe", PathOf("good.npc"), "--lists", kNoLists},
      {"lint", std::string(ZELKOR_FIXTURES) + "/modindex/lint", "--lists", kNoLists},  // warnings: 1 when printed
      {"codes", "T", "--lists", kNoLists},
      {"xref", kChains, "--json", "--lists", kNoLists},
      {"check", kChains, "--lists", kNoLists},  // problems found: 1 when printed
      {"simulate", kChains, "--npc", "57", "--json", "--lists", kNoLists},
      {"diff", PathOf("good.npc"), kChains + "/057.npc", "--lists", kNoLists},  // different: 1 when printed
      {"--help"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    const auto full = RunInto(args, "/dev/full");
    EXPECT_EQ(full.exitCode, 2) << full.err;
    EXPECT_THAT(full.err, HasSubstr("стандартный вывод"));
    // The same run with somewhere to write to is no failure.
    const auto fine = RunInto(args, "/dev/null");
    EXPECT_THAT(fine.exitCode, ::testing::AnyOf(0, 1)) << fine.err;
    EXPECT_THAT(fine.err, Not(HasSubstr("стандартный вывод")));
  }
}

// Values outside their sets that the command reads itself: exit 2 with a Russian message naming
// the option, as the parser's own checks do.
TEST_F(ToolContract, ValuesOutsideTheirSetsEndWithStatusTwoInRussian) {
  const std::vector<std::vector<std::string>> cases = {
      {"--fact", "99999=1"}, {"--fact", "3=2"},          {"--fact", "x"},           {"--quest", "5=later"},
      {"--quest", "999=done"}, {"--approach", "bogus"},  {"--approach", "31"},      {"--said", "x"},
      {"--said", "1,51"},    {"--recruited", "-1"},      {"--recruited", "1,,2x"},  {"--carries", "0"},
  };
  for (const auto& extra : cases) {
    SCOPED_TRACE(extra[0] + " " + extra[1]);
    std::vector<std::string> args = {"simulate", kChains, "--npc", "57", "--lists", kNoLists};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto run = Tool(args);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr(extra[0]));
    EXPECT_THAT(run.err, Not(HasSubstr(" is not ")));
    EXPECT_THAT(run.err, Not(HasSubstr(" must be ")));
  }
}

// diff names a file it could not read on standard error, not among the differences.
TEST_F(ToolContract, DiffSaysOnStandardErrorWhatItCouldNotRead) {
  fs::create_directories(dir_ / "a");
  fs::create_directories(dir_ / "b");
  Make("a/057.npc", Script());
  Make("b/057.npc", Script().substr(0, 100));
  Make("a/058.npc", Script());
  std::string other = Script();
  other[13] = 2;
  Make("b/058.npc", other);
  const auto run = Tool({"diff", PathOf("a"), PathOf("b"), "--lists", kNoLists});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, HasSubstr("diff: " + PathOf("b/057.npc") + ": Размер файла"));
  EXPECT_THAT(run.out, Not(HasSubstr("057.npc")));
  EXPECT_THAT(run.out, HasSubstr("Запись 01, байт 14"));  // what could be compared is still shown
}

// diff and merge check a dialogue file's size as opening it does: an empty one or one of 100 MB
// is refused, and no output is made from it.
TEST_F(ToolContract, DiffAndMergeRefuseDialogueFilesOfNoValidSize) {
  Make("empty/CIV01.EDT", "");
  fs::create_directories(dir_ / "big");
  Make("big/CIV01.EDT", "");
  fs::resize_file(dir_ / "big" / "CIV01.EDT", 100u << 20);
  for (const char* bad : {"empty", "big"}) {
    SCOPED_TRACE(bad);
    const std::string file = PathOf(std::string(bad) + "/CIV01.EDT");
    const auto diff = Tool({"diff", PathOf("CIV01.EDT"), file, "--lists", kNoLists});
    EXPECT_EQ(diff.exitCode, 2) << diff.out << diff.err;
    EXPECT_THAT(diff.err, HasSubstr(std::string(bad) == "empty" ? "меньше чем" : "больше чем"));
    const auto merge =
        Tool({"merge", PathOf("CIV01.EDT"), PathOf("CIV01.EDT"), file, "-o", PathOf("out/M.EDT"), "--lists", kNoLists});
    EXPECT_EQ(merge.exitCode, 2) << merge.out << merge.err;
    EXPECT_FALSE(fs::exists(PathOf("out/M.EDT")));
  }
}

}  // namespace tool_contract_test
#endif
