// zelkor-tool info / convert, run as the built program on files made in a temporary folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "ToolRunner.h"

namespace npc_commands_test {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using zelkor::testing::RunTool;
using zelkor::testing::ToolRun;

// Since 13 is odd, the values repeat after 256 bytes and not sooner, so data shifted by the four
// bytes of the marker cannot pass as unshifted. Seed 3 gives 03 10 1D 2A as the first bytes, which
// is not the Buka marker, so the tool takes the file as "ub".
std::string Pattern(unsigned seed) {
  std::string bytes(1600, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 13 + seed) & 0xFF);
  return bytes;
}

// The marker 39 00 35 00 needs two assignments because bytes 1 and 3 are zero from the fill.
// Records follow at offset 4, so record 3 covers bytes 68 to 99.
std::string BukaBytes() {
  std::string bytes(1600, '\0');
  bytes[0] = 0x39;
  bytes[2] = 0x35;
  for (std::size_t i = 4 + 32 * 2; i < 4 + 32 * 3; ++i) bytes[i] = 0x11;  // only record 3 is used
  return bytes;
}

// Gives each test a folder of its own, so tests may reuse names such as in.npc without seeing each
// other's files.
class NpcCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name keep test processes running at the same time out of each
    // other's folders.
    dir_ = fs::temp_directory_path() / ("zelkor-tool-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw for a file system error, so a failed clean-up
    // does not fail the test.
    fs::remove_all(dir_, ec);
  }
  std::string Make(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    // The stream is a temporary and closes at the end of this statement, so the bytes are on file
    // before the tool is started. Binary mode keeps 0x0A bytes from growing into two on Windows.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // A file that cannot be opened reads as an empty string, so a missing output shows up as a
  // failed comparison or size check.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path dir_;
};

TEST_F(NpcCommandsTest, InfoReportsLayoutCountsAndType) {
  std::string standard(1600, '\0');
  // Record 5 starts at 32 * 4 = 128 and is filled whole. Record 50 gets a single byte, its last
  // one (49 * 32 + 31 = 1599), which must be enough to count it as used.
  for (std::size_t i = 0; i < 32; ++i) standard[32 * 4 + i] = 0x01;  // records 5 and 50 are used
  standard[1599] = 0x02;
  struct Case {
    const char* name;
    std::string bytes;
    const char* layout;
    int records, nonEmpty;
    const char* type;
  };
  // 1600 / 32 gives 50 records for "ub". With the marker, 1596 bytes are left for "ja": 49 records
  // and 28 bytes over.
  const Case cases[] = {{"std.npc", standard, "ub", 50, 2, "JA2-англ. JA2UB-любая версия"},
                        {"buka.NPC", BukaBytes(), "ja", 49, 1, "Агония Власти"}};
  for (const auto& c : cases) {
    const std::string path = Make(c.name, c.bytes);
    const ToolRun text = RunTool({"info", path});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // The whole text is compared, so the order of the lines and the final newline are fixed too.
    EXPECT_EQ(text.out, "file: " + path + "\nlayout: " + c.layout + "\nrecords: " + std::to_string(c.records) +
                            "\nnon-empty records: " + std::to_string(c.nonEmpty) + "\ntype: " + c.type + "\n");
    EXPECT_EQ(text.err, "");

    const ToolRun json = RunTool({"info", path, "--json"});
    // ASSERT, because parse throws on text that is not JSON and would hide the tool's own message.
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j["file"], path);
    EXPECT_EQ(j["layout"], c.layout);
    EXPECT_EQ(j["records"], c.records);
    EXPECT_EQ(j["nonEmptyRecords"], c.nonEmpty);
    EXPECT_EQ(j["type"], c.type);
  }
}

#ifndef _WIN32
// File names are bytes and need not be UTF-8; the JSON stays valid with U+FFFD in their place.
// (Windows names are UTF-16 text: there is no such name there.)
TEST_F(NpcCommandsTest, InfoJsonOfAFileNameThatIsNotUtf8) {
  const std::string path = Make("bad\xff.npc", BukaBytes());
  const ToolRun json = RunTool({"info", path, "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto j = nlohmann::json::parse(json.out);
  // The single byte FF becomes EF BF BD, the three bytes of U+FFFD in UTF-8; the rest of the path
  // must come through unchanged.
  EXPECT_EQ(j["file"], (dir_ / "bad\xEF\xBF\xBD.npc").string());
  EXPECT_EQ(j["layout"], "ja");
}
#endif

TEST_F(NpcCommandsTest, InfoRefusesWrongSizesAndMissingFiles) {
  // One byte below and one above 1600: the size must match exactly, and each side has its own
  // message.
  const std::string small = Make("small.npc", std::string(1599, '\0'));
  const std::string big = Make("big.npc", std::string(1601, '\0'));
  struct Case {
    std::string path, err;
  };
  const Case cases[] = {{small, "Размер файла " + small + "\nменьше чем 1600 байт\n"},
                        {big, "Размер файла " + big + "\nбольше чем 1600 байт\n"}};
  for (const auto& c : cases) {
    const ToolRun r = RunTool({"info", c.path});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  const ToolRun missing = RunTool({"info", (dir_ / "none.npc").string()});
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_THAT(missing.err, HasSubstr("Ошибка во время чтения файла\nФайл или папка не найдены"));
}

TEST_F(NpcCommandsTest, ConvertWritesTheOtherLayoutByDefault) {
  const std::string standard = Pattern(3);
  const std::string in = Make("in.npc", standard);
  const std::string out = (dir_ / "out.npc").string();
  // Without --to the target layout is the one the input does not have, here "ub" to "ja".
  const ToolRun r = RunTool({"convert", in, out});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, in + " (ub) -> " + out + " (ja)\n");
  const std::string converted = Read(out);
  ASSERT_EQ(converted.size(), 1600u);
  // The length 4 is needed: without it the string would end at the first zero byte and hold just
  // 39.
  EXPECT_EQ(converted.substr(0, 4), std::string("\x39\x00\x35\x00", 4));
  // The marker pushes the data back by four bytes while the size stays 1600, so the last four
  // bytes of the input drop out.
  EXPECT_EQ(converted.substr(4), standard.substr(0, 1596));

  const std::string back = (dir_ / "back.npc").string();
  ASSERT_EQ(RunTool({"convert", out, back}).exitCode, 0);
  const std::string returned = Read(back);
  // The way back removes the marker and fills the end with zeros. A round trip therefore keeps the
  // first 1596 bytes and loses the last four.
  EXPECT_EQ(returned.substr(0, 1596), standard.substr(0, 1596));
  EXPECT_EQ(returned.substr(1596), std::string(4, '\0'));
}

TEST_F(NpcCommandsTest, ConvertToTheSameLayoutCopiesAndTheLookAlikeCountsAsBuka) {
  const std::string in = Make("in.npc", BukaBytes());
  const std::string out = (dir_ / "copy.npc").string();
  const ToolRun same = RunTool({"convert", in, out, "--to", "ja"});
  ASSERT_EQ(same.exitCode, 0) << same.err;
  EXPECT_THAT(same.out, HasSubstr("copied unchanged"));
  EXPECT_EQ(Read(out), BukaBytes());

  std::string lookAlike = Pattern(4);
  // 05 46 05 1E in hex is not the marker 39 00 35 00, yet the file must be read as "ja": the four
  // bytes are dropped like a marker and four zeros are added at the end.
  lookAlike[0] = 5, lookAlike[1] = 70, lookAlike[2] = 5, lookAlike[3] = 30;
  const std::string odd = Make("odd.npc", lookAlike);
  const std::string oddOut = (dir_ / "odd-out.npc").string();
  const ToolRun r = RunTool({"convert", odd, oddOut});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, odd + " (ja) -> " + oddOut + " (ub)\n");
  EXPECT_EQ(Read(oddOut), lookAlike.substr(4) + std::string(4, '\0'));
}

TEST_F(NpcCommandsTest, ConvertRefusesAndLeavesTheTargetAsItWas) {
  const std::string small = Make("small.npc", std::string(100, '\x07'));
  const std::string good = Make("good.npc", Pattern(5));
  // The target exists beforehand, so a refused run that had already opened it for writing would
  // show as lost content.
  const std::string target = Make("target.npc", "old content");
  const ToolRun wrongSize = RunTool({"convert", small, target});
  EXPECT_NE(wrongSize.exitCode, 0);
  EXPECT_EQ(wrongSize.err, "Размер файла " + small + "\nменьше чем 1600 байт\n");
  EXPECT_EQ(Read(target), "old content");

  // The input is valid here, which leaves the value of --to as the one reason to refuse.
  const ToolRun badLayout = RunTool({"convert", good, target, "--to", "xx"});
  EXPECT_NE(badLayout.exitCode, 0);
  EXPECT_EQ(Read(target), "old content");

  const ToolRun intoFolder = RunTool({"convert", good, dir_.string()});
  EXPECT_NE(intoFolder.exitCode, 0);
  EXPECT_THAT(intoFolder.err, HasSubstr("Ошибка во время сохранения файла\nЭто папка, а не файл"));

  // The missing parent folder must not be made on the way to the error.
  const ToolRun noFolder = RunTool({"convert", good, (dir_ / "no" / "x.npc").string()});
  EXPECT_NE(noFolder.exitCode, 0);
  EXPECT_FALSE(fs::exists(dir_ / "no"));
}

TEST_F(NpcCommandsTest, EachCommandHasHelp) {
  for (const char* command : {"info", "convert"}) {
    const ToolRun r = RunTool({command, "--help"});
    EXPECT_EQ(r.exitCode, 0) << command;
    EXPECT_THAT(r.out, HasSubstr("Usage:")) << command;
  }
  const ToolRun convert = RunTool({"convert", "--help"});
  EXPECT_THAT(convert.out, HasSubstr("--to"));
  const ToolRun info = RunTool({"info", "--help"});
  EXPECT_THAT(info.out, HasSubstr("--json"));
}

// A command line the tool cannot read ends with status 2, whatever the command, so a script
// never mistakes it for the 1 of "differences found" or "problems found"; help is no error.
TEST_F(NpcCommandsTest, UnreadableCommandLinesEndWithStatusTwo) {
  // A valid script, so that in the cases using it the fault lies in the command line and not in
  // the file.
  const std::string good = Make("057.npc", Pattern(1));
  const std::vector<std::vector<std::string>> cases = {
      {},                                               // no command
      {"frobnicate"},                                   // unknown command
      {"info"},                                         // missing argument
      {"info", good, "--no-such-option"},               // unknown option
      {"info", good, "extra-argument"},                 // one argument too many
      {"convert", good, "x.npc", "--to", "klingon"},    // value outside its set
      {"describe", good, "--record"},                   // option without its value
      {"diff", good},                                   // second file missing
      {"check", dir_.string(), "--edition", "klingon"},  // value outside its set
  };
  for (const auto& args : cases) {
    const ToolRun r = RunTool(args);
    // Label for failure messages: the command and its last argument. The empty case is handled
    // apart because it has no args[0].
    const std::string line = args.empty() ? "(none)" : args[0] + (args.size() > 1 ? " ..." + args.back() : "");
    EXPECT_EQ(r.exitCode, 2) << line << "\n" << r.err;
    EXPECT_FALSE(r.err.empty()) << line;
  }
  EXPECT_EQ(RunTool({"--help"}).exitCode, 0);
  EXPECT_EQ(RunTool({"check", "--help"}).exitCode, 0);
  EXPECT_EQ(RunTool({"info", (dir_ / "missing.npc").string()}).exitCode, 2);  // a file that cannot be read
}

}  // namespace npc_commands_test
