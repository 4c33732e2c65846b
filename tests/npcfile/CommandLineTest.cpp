/*
 * Checks how one command line string becomes an action: open a file, report a wrong size, show the
 * usage text or do nothing. The table test passes in a fake probe, so paths of either platform can
 * be tried without touching the disk. The fixture tests then leave the probe out and work on real
 * files in a temporary folder, where they also cover ProbeFile and AbsoluteCommandFile.
 */
#include "npcfile/CommandLine.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <cerrno>
#include <filesystem>

#include "TestFiles.h"

namespace zelkor::npcfile {
namespace command_line_test {

// A filesystem of a few names: a size, or nothing for a file that cannot be measured.
FileProbeFunction FakeFiles(std::map<std::string, std::optional<std::uintmax_t>> files) {
  // The map is captured by value, since the returned function outlives the parameter.
  return [files](const std::string& path) {
    FileProbe p;
    // A name not in the map leaves the probe as constructed. A name mapped to nothing exists but
    // has no size, which is a different case from a missing file.
    if (auto it = files.find(path); it != files.end()) {
      p.exists = true;
      p.size = it->second;
    }
    return p;
  };
}

TEST(CommandLineTest, ExaminesTheOneString) {
  // The sizes 1599, 1600 and 1601 sit on both sides of the one accepted length.
  const auto files = FakeFiles({{"C:\\JA2\\057.npc", 1600},
                                {"/home/u/my files/a b.npc", 1600},
                                {"small.npc", 1599},
                                {"big.npc", 1601},
                                {"empty.npc", 0},
                                {"help", 1600},
                                {"locked.npc", std::nullopt}});
  const std::string usage =
      "Usage:\r\n<zelkor> <FileName> for open current file\r\n<zelkor> without parameters for run programm";
  struct Case {
    std::string line;
    CommandLineAction action;
    std::string title, message, pending;
  };
  // An existing file is judged by size: 1599 gives the "меньше" message, 1601 the "больше" one,
  // and an unknown size gives no action at all. Otherwise the string is compared whole with the
  // help switches, ignoring case but not spaces, so "/HeLp" shows the usage while "/? " and "
  // help" do nothing.
  const Case cases[] = {
      {"", CommandLineAction::None, "", "", ""},
      {"C:\\JA2\\057.npc", CommandLineAction::OpenFile, "", "", "C:\\JA2\\057.npc"},
      {"/home/u/my files/a b.npc", CommandLineAction::OpenFile, "", "", "/home/u/my files/a b.npc"},
      {"small.npc", CommandLineAction::SizeMessage, "ZELKOR - ОШИБКА ЗАГРУЗКИ",
       "Размер файла small.npc\nменьше чем 1600 байт", ""},
      {"empty.npc", CommandLineAction::SizeMessage, "ZELKOR - ОШИБКА ЗАГРУЗКИ",
       "Размер файла empty.npc\nменьше чем 1600 байт", ""},
      {"big.npc", CommandLineAction::SizeMessage, "ZELKOR - ОШИБКА ЗАГРУЗКИ",
       "Размер файла big.npc\nбольше чем 1600 байт", ""},
      {"locked.npc", CommandLineAction::None, "", "", ""},
      {"help", CommandLineAction::OpenFile, "", "", "help"},  // an existing file wins over the switch
      {"HELP", CommandLineAction::ShowUsage, "Zelkor <DOS>", usage, ""},
      {"/HeLp", CommandLineAction::ShowUsage, "Zelkor <DOS>", usage, ""},
      {"/help", CommandLineAction::ShowUsage, "Zelkor <DOS>", usage, ""},
      {"/?", CommandLineAction::ShowUsage, "Zelkor <DOS>", usage, ""},
      {"?", CommandLineAction::ShowUsage, "Zelkor <DOS>", usage, ""},
      {"-?", CommandLineAction::None, "", "", ""},
      {"/? ", CommandLineAction::None, "", "", ""},
      {" help", CommandLineAction::None, "", "", ""},
      {"\"C:\\JA2\\057.npc\"", CommandLineAction::None, "", "", ""},  // quotes are not removed
      {"nosuch.npc", CommandLineAction::None, "", "", ""},
  };
  for (const auto& c : cases) {
    const CommandLineResult r = ExamineCommandLine(c.line, "zelkor", files);
    EXPECT_EQ(r.action, c.action) << '"' << c.line << '"';
    EXPECT_EQ(r.title, c.title) << c.line;
    EXPECT_EQ(r.message, c.message) << c.line;
    // The pending file is checked on the rows that open nothing too: there it must stay empty.
    EXPECT_EQ(r.pendingCommandFile, c.pending) << c.line;
  }
}

TEST(CommandLineTest, UsageNamesTheExecutable) {
  EXPECT_EQ(UsageText("Zelkor"),
            "Usage:\r\n<Zelkor> <FileName> for open current file\r\n<Zelkor> without parameters for run programm");
}

class CommandLineFileTest : public test::TempDirTest {};

TEST_F(CommandLineFileTest, RealProbeMeasuresFilesAndSkipsFolders) {
  test::WriteBytes(PathOf("ok.npc"), std::string(1600, '\0'));
  test::WriteBytes(PathOf("short.npc"), std::string(10, '\0'));
  // The folder carries an .npc name, so it can be turned down for what it is and not for its
  // extension.
  std::filesystem::create_directory(PathOf("folder.npc"));
  EXPECT_EQ(ExamineCommandLine(PathOf("ok.npc"), "z").action, CommandLineAction::OpenFile);
  EXPECT_EQ(ExamineCommandLine(PathOf("short.npc"), "z").action, CommandLineAction::SizeMessage);
  EXPECT_EQ(ExamineCommandLine(PathOf("folder.npc"), "z").action, CommandLineAction::None);
  const FileProbe p = ProbeFile(PathOf("short.npc"));
  EXPECT_TRUE(p.exists);
  EXPECT_EQ(p.size, 10u);
#ifndef _WIN32
  // A named pipe is there but has no size; the probe says why.
  ASSERT_EQ(::mkfifo(PathOf("pipe.npc").c_str(), 0600), 0);
  // Opening a pipe for reading normally blocks until a writer appears, and there is none here, so
  // a probe that did that would hang the test.
  const FileProbe pipe = ProbeFile(PathOf("pipe.npc"));
  EXPECT_TRUE(pipe.exists);
  EXPECT_FALSE(pipe.size);
  EXPECT_NE(pipe.errorCode, 0);
  // ENOENT would claim that the pipe is missing, against the exists flag above.
  EXPECT_NE(pipe.errorCode, ENOENT);
  EXPECT_NE(pipe.errorText.find("не обычный файл"), std::string::npos) << pipe.errorText;
#endif
}

TEST_F(CommandLineFileTest, TheCommandFileIsMadeAbsolute) {
  const auto before = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is put back before the first
  // expectation. Nothing here creates "sub": the path is completed without the file being there.
  std::filesystem::current_path(dir_);
  const std::string relative = AbsoluteCommandFile("sub/057.npc");
  std::filesystem::current_path(before);
  EXPECT_EQ(std::filesystem::path(relative), dir_ / "sub/057.npc");
#ifdef _WIN32
  // There "/a" hangs off the current drive; a path with its drive is whole already.
  EXPECT_EQ(AbsoluteCommandFile("C:\\a\\b c\\057.npc"), "C:\\a\\b c\\057.npc");
#else
  EXPECT_EQ(AbsoluteCommandFile("/a/b c/057.npc"), "/a/b c/057.npc");
#endif
  // An empty name stays empty; completing it would yield a folder instead of no file.
  EXPECT_EQ(AbsoluteCommandFile(""), "");
}

}  // namespace command_line_test
}  // namespace zelkor::npcfile
