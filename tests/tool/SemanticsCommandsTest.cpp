// zelkor-tool describe, lint, codes and extract, run as the built program on files made in a
// temporary folder and on the real game files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RealData.h"
#include "ToolRunner.h"

namespace semantics_commands_test {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using ToolResult = zelkor::testing::ToolRun;

ToolResult Tool(const std::vector<std::string>& args) { return zelkor::testing::RunTool(args); }

// A final newline adds no empty entry, so the size is the number of lines printed; empty text
// gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A script record as most files hold them, with byte 15 (the phrase count) set to 0: the
// count warning and the suffix on the phrase number.
constexpr const char* kFaultyRecord = "0000" "0000" "FFFF" "FFFF" "FF" "00" "FF" "00" "00" "0A" "00" "FF" "FF" "FF"
                                      "FF" "00" "FFFF" "0000" "FFFF" "0000" "00000000";
// Differs from kFaultyRecord in byte 15 alone, which is 01 here. The pieces join into 64 digits,
// two for each of the 32 bytes, so byte n starts at digit 2 * (n - 1); the tests use that to patch
// single bytes.
constexpr const char* kCleanRecord = "0000" "0000" "FFFF" "FFFF" "FF" "00" "FF" "00" "00" "0A" "01" "FF" "FF" "FF"
                                     "FF" "00" "FFFF" "0000" "FFFF" "0000" "00000000";

// Reads two digits at a time, so "0A" becomes one byte of value 10. A last digit without a partner
// is ignored, and a pair that does not start as a hex number makes stoi throw.
std::string Bytes(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// A 1600-byte file whose record `number` (1-based) holds hex; Buka files start with the marker.
std::string NpcFile(bool buka, int number, const std::string& hex) {
  std::string file(1600, '\0');
  const std::size_t base = buka ? 4 : 0;
  if (buka) file.replace(0, 4, std::string("\x39\x00\x35\x00", 4));
  // Record 5 starts at 128 in a plain file, record 7 at 4 + 192 = 196 in a Buka file. The hex must
  // give exactly 32 bytes: replace would otherwise change the file size, and the tool refuses
  // files that are not 1600 bytes long.
  file.replace(base + 32 * static_cast<std::size_t>(number - 1), 32, Bytes(hex));
  return file;
}

// Each test has a folder of its own with an empty list folder inside. Passing that one as --lists
// keeps a run off the list folder of the editor on this machine, and as long as it holds no list
// files the names come from the built-in tables.
class SemanticsCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zelkor-semtool-" + std::to_string(rd()) + std::to_string(rd()));
    lists_ = dir_ / "lists";
    // Makes dir_ as well, being its parent.
    fs::create_directories(lists_);
  }
  void TearDown() override {
    std::error_code ec;
    // With the error code a failed removal is ignored and does not throw out of TearDown.
    fs::remove_all(dir_, ec);
  }
  std::string Make(const std::string& name, const std::string& bytes) {
    // In the system's own separators, as the tool names the files it finds in a folder.
    const fs::path path = dir_ / fs::path(name).make_preferred();
    // Names may contain folders, as in "scripts/deeper/c.Npc"; an output stream does not create
    // them.
    fs::create_directories(path.parent_path());
    // The temporary stream is closed when the statement ends, so the tool finds the complete file.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string Lists() const { return lists_.string(); }
  std::size_t DescribeAndLintEveryScriptUnder(const std::string& folder);
  fs::path dir_;
  fs::path lists_;
};

TEST_F(SemanticsCommandsTest, DescribeJsonGivesEveryFieldWithExactlyTheSevenKeys) {
  const std::string file = Make("075.npc", NpcFile(false, 5, kFaultyRecord));
  const ToolResult run = Tool({"describe", file, "--record", "5", "--json", "--lists", Lists()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  // The 32 bytes make 21 fields, because some fields take two bytes and the last one covers bytes
  // 29 to 32.
  ASSERT_EQ(json.size(), 21u);
  for (const auto& entry : json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.items()) keys.push_back(key);
    // Sorted, so the test fixes which keys there are and not the order they come in. Comparing the
    // whole list also catches an eighth key.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"byte", "caption", "record", "suffix", "text", "value", "warning"}));
    EXPECT_EQ(entry["record"], 5);
  }
  EXPECT_EQ(json[0]["byte"], 1);
  EXPECT_EQ(json[20]["byte"], 29);
  EXPECT_EQ(json[20]["caption"], " (29-32 as Bytes)");
  // Nine fields cover bytes 1 to 13, which puts byte 14 at index 9. The faulty value is in byte
  // 15, and it shows twice: as a suffix on the phrase number here, with no warning flag, and as a
  // warning on byte 15 itself.
  const auto& phrase = json[9];
  EXPECT_EQ(phrase["byte"], 14);
  EXPECT_EQ(phrase["caption"], " (14 as Byte)");
  EXPECT_EQ(phrase["value"], 10);
  EXPECT_EQ(phrase["text"], "НПЦ скажет фразу №_10");
  EXPECT_EQ(phrase["suffix"], ", но значение байта 15 не верно!");
  EXPECT_EQ(phrase["warning"], false);
  EXPECT_EQ(json[10]["text"], "По умолчанию этот байт должен быть равен \"01\"!");
  EXPECT_EQ(json[10]["warning"], true);
  // Both bytes are FF, read together as one Word.
  EXPECT_EQ(json[2]["value"], 65535);

  const ToolResult all = Tool({"describe", file, "--json", "--lists", Lists()});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  const auto every = nlohmann::json::parse(all.out);
  // Empty records are described as well, so all 50 count. Field i of record r is at (r - 1) * 21 +
  // i, which puts byte 14 of record 5 at 4 * 21 + 9 = 93.
  ASSERT_EQ(every.size(), 50u * 21u);
  EXPECT_EQ(every[0]["text"], "Запись пустая");
  EXPECT_EQ(every[0]["warning"], true);
  EXPECT_EQ(every[4 * 21 + 9], phrase);
}

TEST_F(SemanticsCommandsTest, DescribeTextShowsPositionCaptionValueTextAndSuffix) {
  const std::string file = Make("a.npc", NpcFile(false, 5, kFaultyRecord));
  const ToolResult run = Tool({"describe", file, "--record", "5", "--lists", Lists()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 21u);
  // Record and byte are padded to two digits, and a field of several bytes is named by its first
  // one.
  EXPECT_EQ(lines[0], "05:01 (01-02 as Word) = 0: Эта запись будет срабатывать всегда, без передачи на стандартные записи");
  // The suffix stands in brackets after the text, while a warning is marked by a word at the end
  // of the line, as on the next one.
  EXPECT_EQ(lines[9], "05:14 (14 as Byte) = 10: НПЦ скажет фразу №_10 [, но значение байта 15 не верно!]");
  EXPECT_EQ(lines[10], "05:15 (15 as Byte) = 0: По умолчанию этот байт должен быть равен \"01\"! (warning)");
}

TEST_F(SemanticsCommandsTest, RecordFiftyOfABukaFileDoesNotExist) {
  const std::string file = Make("buka.NPC", NpcFile(true, 3, kCleanRecord));
  // Record 50 is a valid number for the option although a Buka file ends at 49, so the run
  // succeeds and gives one warning entry in place of 21 fields.
  const ToolResult fifty = Tool({"describe", file, "--record", "50", "--json", "--lists", Lists()});
  ASSERT_EQ(fifty.exitCode, 0) << fifty.err;
  const auto json = nlohmann::json::parse(fifty.out);
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(json[0]["record"], 50);
  EXPECT_EQ(json[0]["text"], "Запись не существует");
  EXPECT_EQ(json[0]["warning"], true);

  const ToolResult all = Tool({"describe", file, "--json", "--lists", Lists()});
  const auto every = nlohmann::json::parse(all.out);
  // 49 full records and the one entry for record 50 make 1030.
  ASSERT_EQ(every.size(), 49u * 21u + 1u);
  EXPECT_EQ(every[2 * 21 + 9]["text"], "НПЦ скажет фразу №_10");  // record 3 starts after the marker
  EXPECT_EQ(every.back()["text"], "Запись не существует");
}

TEST_F(SemanticsCommandsTest, DescribeHexTakesExactlySixtyFourDigitsInEitherCase) {
  std::string record = kCleanRecord;
  // Byte 19 starts at digit 2 * 18 = 36. Hex 31 is 49 counted from zero, so it means record 50,
  // the last in a plain file and one too many in a Buka file, where the index ends at 48.
  record.replace(36, 2, "31");  // byte 19: hand control to record index 49
  std::string lower = record;
  // The parameter is unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const ToolResult upper = Tool({"describe", "--hex", record, "--json", "--lists", Lists()});
  const ToolResult small = Tool({"describe", "--hex", lower, "--json", "--lists", Lists()});
  ASSERT_EQ(upper.exitCode, 0) << upper.err;
  EXPECT_EQ(small.out, upper.out);
  const auto json = nlohmann::json::parse(upper.out);
  ASSERT_EQ(json.size(), 21u);
  // A record given as hex has no place in a file and is reported as record 1.
  EXPECT_EQ(json[0]["record"], 1);
  EXPECT_EQ(json[14]["text"], "Управление передается на запись №_50");
  const auto buka = nlohmann::json::parse(Tool({"describe", "--hex", record, "--layout", "ja", "--json", "--lists", Lists()}).out);
  EXPECT_EQ(buka[14]["text"], "№_49 ");
  EXPECT_EQ(buka[14]["suffix"], "Файл формата \"Агонии власти\" может иметь максимум 49 (0-48) записей!");

  // The first three cases have 0, 63 and 65 digits. " 1" and "0x" at the end bring the length to
  // 64 and would get past a lenient number parser that skips spaces or accepts a prefix. The
  // others mix --hex with a file or --record, name an unknown layout, give no input at all, or ask
  // for records 0 and 51, just outside 1 to 50.
  const std::vector<std::vector<std::string>> refused = {
      {"describe", "--hex", ""},
      {"describe", "--hex", record.substr(1)},
      {"describe", "--hex", record + "0"},
      {"describe", "--hex", std::string(64, 'G')},
      {"describe", "--hex", std::string(62, '0') + " 1"},
      {"describe", "--hex", std::string(62, '0') + "0x"},
      {"describe", "--hex", record, "--record", "1"},
      {"describe", "--hex", record, "--layout", "xx"},
      {"describe"},
      {"describe", Make("x.npc", NpcFile(false, 1, kCleanRecord)), "--record", "0"},
      {"describe", Make("y.npc", NpcFile(false, 1, kCleanRecord)), "--record", "51"},
      {"describe", Make("z.npc", NpcFile(false, 1, kCleanRecord)), "--hex", record},
  };
  for (const auto& args : refused) {
    const ToolResult run = Tool(args);
    EXPECT_NE(run.exitCode, 0) << args.back();
    // Being non-zero is not enough: a negative code is taken as a crash, while a refusal must end
    // with a positive one.
    EXPECT_GT(run.exitCode, 0) << "crashed on " << args.back();
    EXPECT_TRUE(run.out.empty()) << args.back();
    EXPECT_FALSE(run.err.empty()) << args.back();
  }
}

TEST_F(SemanticsCommandsTest, DescribeRefusesFilesThatAreNotScripts) {
  const ToolResult shortFile = Tool({"describe", Make("short.npc", std::string(100, 'x')), "--lists", Lists()});
  // Status 2 keeps a file that could not be used apart from the 1 that lint returns for warnings
  // found.
  EXPECT_EQ(shortFile.exitCode, 2);
  EXPECT_THAT(shortFile.err, HasSubstr("меньше чем 1600 байт"));
  const ToolResult missing = Tool({"describe", (dir_ / "none.npc").string(), "--lists", Lists()});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_THAT(missing.err, HasSubstr("Ошибка во время чтения файла"));
}

TEST_F(SemanticsCommandsTest, LintReportsEveryWarningOfNonEmptyRecordsInFilesAndFolders) {
  std::string twoRecords = NpcFile(false, 5, kFaultyRecord);
  // Offset 32 * 9 is record 10. It is clean, so the file has two used records but reports on
  // record 5 alone.
  twoRecords.replace(32 * 9, 32, Bytes(kCleanRecord));
  const std::string faulty = Make("scripts/a.npc", twoRecords);
  const std::string clean = Make("scripts/B.NPC", NpcFile(false, 2, kCleanRecord));
  // A Buka file one folder down with a mixed-case extension: lint has to go into subfolders,
  // ignore case and count records from behind the marker.
  const std::string nested = Make("scripts/deeper/c.Npc", NpcFile(true, 7, kFaultyRecord));
  Make("scripts/notes.txt", "not a script");

  const ToolResult folder = Tool({"lint", (dir_ / "scripts").string(), "--lists", Lists()});
  EXPECT_EQ(folder.exitCode, 1) << folder.err;
  // Byte 14 is listed although describe gives it no warning flag: its suffix is enough, and it is
  // joined to the text without brackets. The clean B.NPC and notes.txt leave no line, and neither
  // do the empty records, whose first field describe does flag.
  EXPECT_EQ(Lines(folder.out), (std::vector<std::string>{
                                   faulty + ":5:14: НПЦ скажет фразу №_10, но значение байта 15 не верно!",
                                   faulty + ":5:15: По умолчанию этот байт должен быть равен \"01\"!",
                                   nested + ":7:14: НПЦ скажет фразу №_10, но значение байта 15 не верно!",
                                   nested + ":7:15: По умолчанию этот байт должен быть равен \"01\"!",
                               }));

  const ToolResult cleanRun = Tool({"lint", clean, "--lists", Lists()});
  EXPECT_EQ(cleanRun.exitCode, 0) << cleanRun.err;
  EXPECT_TRUE(cleanRun.out.empty());

  // One clean file does not save the run: the unusable one decides the status.
  const ToolResult bad = Tool({"lint", clean, Make("big.npc", std::string(1601, '\0')), "--lists", Lists()});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_THAT(bad.err, HasSubstr("больше чем 1600 байт"));
  EXPECT_EQ(Tool({"lint", (dir_ / "missing.npc").string(), "--lists", Lists()}).exitCode, 2);
  EXPECT_NE(Tool({"lint"}).exitCode, 0);
}

TEST_F(SemanticsCommandsTest, LintNamesCodesFromTheListFolder) {
  std::string record = kCleanRecord;
  // Byte 18 starts at digit 34. Hex AA is 170, the first value past the last index 169.
  record.replace(34, 2, "AA");  // byte 18: NPC 170 does not exist
  const std::string file = Make("n.npc", NpcFile(false, 1, record));
  const ToolResult run = Tool({"lint", file, "--lists", Lists()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, file + ":1:18: №_170 В игре всего 170 (0-169) персонажей!\n");
}

TEST_F(SemanticsCommandsTest, CodesListsThePaneItemsFromTheTableOrTheListFile) {
  const ToolResult triggers = Tool({"codes", "T", "--lists", Lists()});
  ASSERT_EQ(triggers.exitCode, 0) << triggers.err;
  const auto lines = Lines(triggers.out);
  ASSERT_EQ(lines.size(), 500u);
  EXPECT_EQ(lines[0], "№_0 (00 00) Омерта освобождена");
  // The code is shown in hex with the low byte first: 31 is 1F 00, and 300 further down is 2C 01.
  EXPECT_EQ(lines[31], "№_31 (1F 00) Данный сектор безопасен");
  EXPECT_EQ(Lines(Tool({"codes", "A", "--lists", Lists()}).out).size(), 15u);
  // The kind is accepted in lower case.
  EXPECT_EQ(Lines(Tool({"codes", "qo", "--lists", Lists()}).out).size(), 30u);

  // A list file replaces the built-in table and is not merged with it, so two items are all that
  // is left. The comment line and the line whose key is no number are left out, and the carriage
  // returns do not end up in the names.
  std::ofstream(lists_ / "Items.txt", std::ios::binary) << "; mine\r\n5=X\r\nbad=Z\r\n300=Y\r\n";
  const ToolResult items = Tool({"codes", "I", "--lists", Lists()});
  EXPECT_EQ(items.out, "№_5 (05 00) X\n№_300 (2C 01) Y\n");

  // An unknown letter, an empty kind, an unknown second letter and a doubled letter: the kind has
  // to match as a whole.
  for (const std::string kind : {"Z", "", "Qx", "TT"}) {
    const ToolResult run = Tool({"codes", kind, "--lists", Lists()});
    EXPECT_NE(run.exitCode, 0) << kind;
    EXPECT_GT(run.exitCode, 0) << kind;
    EXPECT_FALSE(run.err.empty()) << kind;
  }
}

TEST_F(SemanticsCommandsTest, ExtractWritesListsAndLeavesExistingOnesUnlessForced) {
  const ToolResult all = Tool({"extract", "all", "--lists", Lists()});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  std::vector<std::string> written;
  // A line of output is a word, a space and the path. Cutting at the first space keeps a path
  // whole even if it contains spaces itself.
  for (const auto& line : Lines(all.out)) written.push_back(fs::path(line.substr(line.find(' ') + 1)).filename().string());
  EXPECT_EQ(written, (std::vector<std::string>{"React.txt", "Action.txt", "Trigg.txt", "Items.txt", "Npc.txt",
                                               "Q_Input.txt", "Q_Output.txt"}));

  // What the pane lists from the extracted files is what it lists from the built-in tables.
  const fs::path empty = dir_ / "empty";
  fs::create_directories(empty);
  for (const std::string kind : {"N", "T", "I", "Qi", "Qo", "A", "R"}) {
    EXPECT_EQ(Tool({"codes", kind, "--lists", Lists()}).out, Tool({"codes", kind, "--lists", empty.string()}).out)
        << kind;
  }

  // Stands for a list edited by hand; its single entry differs from the built-in names, so an
  // overwrite would be noticed.
  std::ofstream(lists_ / "Npc.txt", std::ios::binary | std::ios::trunc) << "7=Mine\r\n";
  // Both lists are there from the first run. Leaving them alone is not an error, so the status
  // stays 0 and the kept file is named on stderr.
  const ToolResult keep = Tool({"extract", "N", "T", "--lists", Lists()});
  EXPECT_EQ(keep.exitCode, 0);
  EXPECT_THAT(keep.err, HasSubstr("Npc.txt"));
  EXPECT_EQ(Read(lists_ / "Npc.txt"), "7=Mine\r\n");
  EXPECT_EQ(Tool({"codes", "N", "--lists", Lists()}).out, "№_7 (07) Mine\n");

  const ToolResult force = Tool({"extract", "n", "--force", "--lists", Lists()});
  EXPECT_EQ(force.exitCode, 0) << force.err;
  // An extracted list opens with a comment line, which the hand-written one did not have, so this
  // shows that the file was replaced.
  EXPECT_THAT(Read(lists_ / "Npc.txt"), StartsWith("; "));

  const ToolResult unknown = Tool({"extract", "T", "bogus", "--lists", (dir_ / "fresh").string()});
  EXPECT_GT(unknown.exitCode, 0);
  EXPECT_FALSE(fs::exists(dir_ / "fresh" / "Trigg.txt"));
  // A folder named by --lists has to exist; extract does not make it, unlike the editor's own
  // folder used without the option.
  const ToolResult noFolder = Tool({"extract", "T", "--lists", (dir_ / "no" / "such").string()});
  EXPECT_EQ(noFolder.exitCode, 2);
  EXPECT_THAT(noFolder.err, HasSubstr("does not exist"));
}

TEST_F(SemanticsCommandsTest, AListsOptionThatNamesNoFolderIsRefused) {
  const std::string file = Make("a.npc", NpcFile(false, 1, kCleanRecord));
  // A well-formed list file with the right name, given where its folder belongs: it must be
  // refused and not read.
  const std::string notAFolder = Make("Trigg.txt", "5=X\r\n");
  const std::string missing = (dir_ / "no such folder").string();
  struct Case {
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {{"describe", file}}, {{"lint", file}}, {{"codes", "T"}}, {{"extract", "T"}},
  };
  for (const Case& c : cases) {
    // Four commands with two bad folders each make eight runs, and the message must give the
    // reason that fits.
    for (const auto& [lists, why] : {std::pair{missing, "does not exist"}, std::pair{notAFolder, "is not a folder"}}) {
      std::vector<std::string> args = c.args;
      args.insert(args.end(), {"--lists", lists});
      const ToolResult run = Tool(args);
      EXPECT_EQ(run.exitCode, 2) << c.args[0] << " " << lists;
      EXPECT_THAT(run.err, HasSubstr("--lists " + lists + ": " + why)) << c.args[0];
      EXPECT_TRUE(run.out.empty()) << c.args[0] << run.out;  // no built-in names passed off as the lists
    }
  }
}

#ifndef _WIN32
// Pipes, dangling links and folders without permissions are things of POSIX file systems.
TEST_F(SemanticsCommandsTest, LintNamesWhatItSkips) {
  const std::string good = Make("mod/a.npc", NpcFile(false, 1, kCleanRecord));
  const fs::path mod = dir_ / "mod";
  // Opening a pipe for reading waits for a writer, and here there is none, so a tool that tried to
  // read it would hang instead of failing.
  ASSERT_EQ(::mkfifo((mod / "pipe.npc").c_str(), 0600), 0);
  // The target does not exist, so the link has a script's name but leads nowhere.
  fs::create_symlink(mod / "gone.npc", mod / "dangling.npc");
  fs::create_directories(mod / "locked");
  Make("mod/locked/b.npc", NpcFile(false, 1, kCleanRecord));
  // Taken away after b.npc was made inside, since nothing could be created there afterwards.
  fs::permissions(mod / "locked", fs::perms::none);
  // Root reads a folder without permissions all the same; the case then has nothing to skip.
  std::error_code probe;
  fs::directory_iterator(mod / "locked", probe);
  const bool locked = static_cast<bool>(probe);
  const ToolResult run = Tool({"lint", mod.string(), "--lists", Lists()});
  // Given back before the checks, so that TearDown can empty the folder whatever their outcome.
  fs::permissions(mod / "locked", fs::perms::owner_all);
  EXPECT_EQ(run.exitCode, 0) << run.err;  // a.npc was checked and is clean
  EXPECT_THAT(run.err, HasSubstr("skipped " + (mod / "pipe.npc").string() + ": not a plain file"));
  EXPECT_THAT(run.err, HasSubstr("skipped " + (mod / "dangling.npc").string() + ": link to nothing"));
  if (locked) {
    EXPECT_THAT(run.err, HasSubstr("skipped " + (mod / "locked").string() + ": folder not read"));
  }
  // The file that was checked must not turn up among the skipped ones.
  EXPECT_THAT(run.err, ::testing::Not(HasSubstr(good)));
}
#endif

TEST_F(SemanticsCommandsTest, LintSaysWhenAFolderHoldsNoScript) {
  fs::create_directories(dir_ / "empty");
  Make("empty/readme.txt", "no scripts here");
  const ToolResult none = Tool({"lint", (dir_ / "empty").string(), "--lists", Lists()});
  // Finding nothing to check is not a success: a mistyped folder would otherwise look like a clean
  // one.
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_THAT(none.err, HasSubstr((dir_ / "empty").string() + ": no .npc file found"));
  EXPECT_TRUE(none.out.empty());
}

// Every script under `folder` describes in full and lints without a crash; returns how many.
std::size_t SemanticsCommandsTest::DescribeAndLintEveryScriptUnder(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // increment with an error code ends the walk on an error, where ++ would throw.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string ext = it->path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (it->is_regular_file() && ext == ".npc") files.push_back(it->path());
  }
  for (const fs::path& file : files) {
    const std::string bytes = Read(file);
    // compare copes with a file shorter than four bytes, which simply does not match.
    const bool buka = bytes.compare(0, 4, std::string("\x39\x00\x35\x00", 4)) == 0;
    const ToolResult run = Tool({"describe", file.string(), "--json", "--lists", Lists()});
    EXPECT_EQ(run.exitCode, 0) << file << run.err;
    // Without exceptions bad JSON gives a discarded value, so the failure is reported with the
    // file's name instead of ending the loop with a throw.
    const auto json = nlohmann::json::parse(run.out, nullptr, /*allow_exceptions=*/false);
    EXPECT_FALSE(json.is_discarded()) << file;
    EXPECT_EQ(json.size(), buka ? 49u * 21u + 1u : 50u * 21u) << file;
    for (const auto& entry : json) {
      EXPECT_FALSE(entry["text"].get<std::string>().empty()) << file << " " << entry.dump();
      const int record = entry["record"], byte = entry["byte"];
      // 29 is the highest position because the last field starts there and runs to byte 32.
      EXPECT_TRUE(record >= 1 && record <= 50 && byte >= 1 && byte <= 29) << file;
    }
    const ToolResult lint = Tool({"lint", file.string(), "--lists", Lists()});
    EXPECT_TRUE(lint.exitCode == 0 || lint.exitCode == 1) << file << " " << lint.exitCode << lint.err;
    // Checked in both directions: status 1 without a line of output is as wrong as output with
    // status 0.
    EXPECT_EQ(lint.exitCode == 1, !lint.out.empty()) << file;
    for (const auto& line : Lines(lint.out)) EXPECT_THAT(line, StartsWith(file.string() + ":")) << file;
  }
  // The count lets the callers see that there was something to test; with no files the loop above
  // passes without a check.
  return files.size();
}

TEST_F(SemanticsCommandsTest, EveryScriptDescribesAndLintsWithoutCrashing) {
  // An exact number, so a script that the search no longer finds fails the test.
  EXPECT_EQ(DescribeAndLintEveryScriptUnder(ZELKOR_FIXTURES "/game"), 3u);
}

TEST_F(SemanticsCommandsTest, EveryRealScriptDescribesAndLintsWithoutCrashing) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  // How many scripts there are depends on the data folder, so the test asks just for at least one.
  EXPECT_GT(DescribeAndLintEveryScriptUnder(ZELKOR_REALDATA), 0u);
}

}  // namespace semantics_commands_test

namespace semantics_commands_test {

// Without --lists the tool reads and writes the editor's list folder; ZELKOR_HOME names it.
TEST_F(SemanticsCommandsTest, WithoutListsTheEditorsListFolderIsUsedAndMadeOnExtract) {
  // Neither folder of this path exists yet, so extract has to make both.
  const fs::path home = dir_ / "home" / "Zelkor";
  const std::string homeText = home.string();
  ASSERT_TRUE(zelkor::testing::SetEnvironment("ZELKOR_HOME", &homeText));
  const ToolResult extract = Tool({"extract", "N"});
  const ToolResult before = Tool({"codes", "N"});
  // Works only after extract, as the stream does not create folders. The second codes run then
  // shows that the list is read from this folder.
  std::ofstream(home / "Npc.txt", std::ios::binary | std::ios::trunc) << "7=Mine\r\n";
  const ToolResult after = Tool({"codes", "N"});
  // Reset before the results are checked, with no ASSERT in between that could leave the variable
  // set for later tests.
  zelkor::testing::SetEnvironment("ZELKOR_HOME", nullptr);
  EXPECT_EQ(extract.exitCode, 0) << extract.err;
  EXPECT_TRUE(fs::exists(home / "Npc.txt"));
  EXPECT_THAT(before.out, StartsWith("№_0 (00) "));
  EXPECT_EQ(after.out, "№_7 (07) Mine\n");
}

}  // namespace semantics_commands_test

#ifndef _WIN32
namespace semantics_commands_test {

// A list that is there but cannot be read leaves its names as "?"; describe says why on stderr
// and does not end as a success. (Reading /proc/self/mem from its start fails with EIO.)
TEST_F(SemanticsCommandsTest, DescribeReportsAListFileThatCannotBeRead) {
  if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc here";
  fs::create_symlink("/proc/self/mem", lists_ / "Npc.txt");
  std::string record = kCleanRecord;
  // Digit 34 again, byte 18. The number 5 needs a name from the NPC list, which makes the tool
  // open the unreadable file.
  record.replace(34, 2, "05");  // byte 18: control passes to NPC 5
  const ToolResult run = Tool({"describe", "--hex", record, "--lists", Lists()});
  // The description is still printed in full on stdout; the status and stderr are what tell a
  // script that a name is lacking.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.out, HasSubstr("01:18 (18 as Byte) = 5: Управление переходит к №_5 <?>\n"));
  EXPECT_THAT(run.err, StartsWith((lists_ / "Npc.txt").string() + ": Error "));

  // Removes the link and not what it points to. With no list file there, the name comes from the
  // built-in table and the same record ends with status 0.
  fs::remove(lists_ / "Npc.txt");
  const ToolResult fine = Tool({"describe", "--hex", record, "--lists", Lists()});
  EXPECT_EQ(fine.exitCode, 0) << fine.err;
  EXPECT_THAT(fine.out, HasSubstr("= 5: Управление переходит к №_5 <Тревер>\n"));
}

}  // namespace semantics_commands_test
#endif
