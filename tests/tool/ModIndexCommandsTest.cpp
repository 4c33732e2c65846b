// zelkor-tool xref, check and graph, run as the built program on the mod index's fixture folders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ToolRunner.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace mod_index_commands_test {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Json = nlohmann::json;

std::string Fixture(const std::string& name) { return std::string(ZELKOR_FIXTURES) + "/modindex/" + name; }
const std::string kNoLists = Fixture("no-lists");

// Appends the same --lists folder to each command, so the results do not depend on which lists the
// tool would pick without the option. The arguments are a copy, and the option comes last, after
// whatever the test asks for.
zelkor::testing::ToolRun Tool(std::vector<std::string> args) {
  args.push_back("--lists");
  args.push_back(kNoLists);
  return zelkor::testing::RunTool(args);
}

// Reads in binary so that line ends stay as written. A missing file gives an empty string, which
// then fails the search for the expected text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CheckCommand, ExitCodesByWhatWasFound) {
  struct Case { std::string dir; int exit; };
  // Warnings alone give the same 1 as errors, while information does not count. 2 is kept for a
  // check that could not be made at all.
  const Case cases[] = {
      {Fixture("chains"), 1},     // errors
      {Fixture("lint"), 1},       // warnings only
      {Fixture("facts"), 0},      // information only
      {Fixture("no-such-folder"), 2},
  };
  for (const Case& c : cases) {
    const auto run = Tool({"check", c.dir});
    EXPECT_EQ(run.exitCode, c.exit) << c.dir << "\n" << run.out << run.err;
  }
}

TEST(CheckCommand, TextAndJsonNameFileRecordFieldAndSeverity) {
  const auto text = Tool({"check", Fixture("unreadable")});
  // The whole output is compared, so a further finding would fail this. A finding about a whole
  // file has just the file name in front; one about a record has file:record:field. The second
  // line follows from the first: 058 hands over to a file that could not be read.
  EXPECT_EQ(text.out,
            "057.npc: ошибка: Файл не прочитан: Размер файла 057.npc меньше чем 1600 байт\n"
            "058.npc:1:targetNpc: ошибка: Управление передаётся НПЦ №_57, а его файл 057.npc не прочитан\n");
  const auto run = Tool({"check", Fixture("phrases"), "--json"});
  ASSERT_EQ(run.exitCode, 1) << run.err;
  const Json j = Json::parse(run.out);
  ASSERT_TRUE(j["findings"].is_array());
  // Stops the test on another count, because the entries are then read by position, and a position
  // past the end must not be read.
  ASSERT_EQ(j["findings"].size(), 6u);
  const Json& first = j["findings"][0];
  EXPECT_EQ(first["file"], "057.npc");
  EXPECT_EQ(first["record"], 2);
  EXPECT_EQ(first["field"], "phraseNumber");
  EXPECT_EQ(first["severity"], "warning");
  EXPECT_EQ(first["message"], "Пустые фразы в файле 057.EDT: №_3");
  EXPECT_EQ(first["check"], "phrase-empty");
  // This one folder gives findings of both severities, so the field is shown not to be a constant.
  EXPECT_EQ(j["findings"][2]["severity"], "error");
  // Copied rather than bound to a reference, because the parsed document it comes from is a
  // temporary. Record 0 and an empty field are how the JSON says that the finding concerns the
  // file as a whole.
  const Json whole = Json::parse(Tool({"check", Fixture("unreadable"), "--json"}).out)["findings"][0];
  EXPECT_EQ(whole["record"], 0);
  EXPECT_EQ(whole["field"], "");
  EXPECT_EQ(whole["check"], "file-unreadable");
}

TEST(XrefCommand, OneFactQuestOrItemAsJson) {
  // An expected entry is file, record, field and role, in the order in which the tool lists them;
  // the comparison below depends on that order.
  struct Case { std::vector<std::string> question; std::vector<std::tuple<std::string, int, std::string, std::string>> expected; };
  // Fact 203 occurs nowhere in the folder. That is a valid answer with an empty list and exit code
  // 0, not an error.
  const Case cases[] = {
      {{"--fact", "200"}, {{"057.npc", 6, "triggerTrue", "requires-true"}, {"058.npc", 1, "triggerSet", "sets"}}},
      {{"--quest", "3"},
       {{"057.npc", 1, "questGiven", "gives"}, {"057.npc", 2, "questReceived", "requires"},
        {"058.npc", 1, "questCompleted", "closes"}}},
      {{"--item", "201"},
       {{"057.npc", 10, "npcItemOrCondition", "holds"}, {"058.npc", 1, "playerItemOrCondition", "hands-over"}}},
      {{"--fact", "203"}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"xref", Fixture("questsfacts")};
    args.insert(args.end(), c.question.begin(), c.question.end());
    args.push_back("--json");
    const auto run = Tool(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json j = Json::parse(run.out);
    std::vector<std::tuple<std::string, int, std::string, std::string>> got;
    for (const Json& o : j["occurrences"]) {
      got.emplace_back(o["file"], o["record"], o["field"], o["role"]);
      // The description is text for the reader, so it must be there but its wording is not fixed
      // here.
      EXPECT_FALSE(o["description"].get<std::string>().empty());
    }
    EXPECT_EQ(got, c.expected) << c.question[0] << " " << c.question[1];
  }
}

TEST(XrefCommand, NpcRecordShowsChainsInAndOut) {
  // The record takes part in chains in both directions: the list holds first where it passes
  // control to, then who passes control to it.
  const auto run = Tool({"xref", Fixture("chains"), "--npc", "57", "--record", "1", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json list = Json::parse(run.out)["occurrences"];
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]["role"], "passes-to");
  EXPECT_EQ(list[0]["status"], "linked");
  // Targets are a list, even for a single record. The name is written as on disk, here with the
  // extension in capitals.
  EXPECT_EQ(list[0]["targets"], Json::parse(R"([{"file": "058.NPC", "record": 1}])"));
  EXPECT_EQ(list[1]["role"], "passed-from");
  // An incoming entry is told from the other side, so its "to" is the record that was asked about.
  EXPECT_EQ(list[1]["to"], Json::parse(R"({"file": "057.npc", "record": 1})"));
  // By file name too, and a text table with the targets.
  const auto text = Tool({"xref", Fixture("chains"), "--npc", "058.npc", "--record", "2"});
  // Asked for as "058.npc" and answered as "058.NPC": the lookup ignores case, the output keeps
  // the file's own spelling.
  EXPECT_THAT(text.out, HasSubstr("058.NPC:2  targetNpc  passes-to  Управление переходит к №_57 "));
  EXPECT_THAT(text.out, HasSubstr("[linked] -> 057.npc:1"));
  // A hand-over to the closest mercenary names his quote, not a record.
  const auto mercenary = Tool({"xref", Fixture("chains"), "--npc", "057.npc"});
  EXPECT_THAT(mercenary.out, HasSubstr("[mercenary-quote] -> наёмник: фраза №_7"));
  // No script in the folder has number 99. Unlike a fact that nobody uses, an unknown NPC is an
  // error.
  EXPECT_EQ(Tool({"xref", Fixture("chains"), "--npc", "99"}).exitCode, 2);
}

TEST(XrefCommand, PhrasesSaidComeWithTheirText) {
  const auto run = Tool({"xref", Fixture("phrases"), "--npc", "152", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json list = Json::parse(run.out)["occurrences"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["role"], "says");
  // The whole entry is compared, so an additional key in it would fail the test too.
  EXPECT_EQ(list[0]["phrases"], Json::parse(R"([{"number": 1, "inFile": true, "text": "What will it be?"}])"));
  // A phrase number that the dialogue file lacks is still listed, marked as not in the file, so
  // the broken reference stays visible.
  EXPECT_EQ(list[1]["phrases"][0]["inFile"], false);
}

TEST(XrefCommand, SummaryCountsEveryKind) {
  const auto run = Tool({"xref", Fixture("questsfacts"), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json j = Json::parse(run.out);
  EXPECT_EQ(j["npcFiles"], 2);
  // Quest 3 is expected as the first entry. Its counts agree with the three occurrences, one of
  // each role, that the question --quest 3 gives for the same folder.
  const Json quest3 = j["quests"][0];
  EXPECT_EQ(quest3["code"], 3);
  EXPECT_EQ(quest3["gives"], 1);
  EXPECT_EQ(quest3["requires"], 1);
  EXPECT_EQ(quest3["closes"], 1);
  EXPECT_EQ(j["chains"]["total"], 0);
  const Json chains = Json::parse(Tool({"xref", Fixture("chains"), "--json"}).out)["chains"];
  // The states have to add up to the total: 3 linked and 1 each of the four others make 7.
  EXPECT_EQ(chains, Json::parse(R"({"total": 7, "linked": 3, "mercenary-quote": 1, "no-file": 1,
                                   "beyond-last-record": 1, "empty-record": 1})"));
}

TEST(XrefCommand, PhrasesInTheEditionTheFileShowsOrTheOneGiven) {
  // The process number keeps test programs that run side by side from sharing the folder.
  const fs::path dir = fs::temp_directory_path() / ("zelkor-xref-edition-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(Fixture("phrases") + "/057.npc", dir / "057.npc");
  // Two Chinese phrases: units above 256 show the Unicode edition.
  std::string edt(2 * 480, '\0');
  const char16_t* phrases[] = {u"你好", u"再见"};
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < 2; ++i) {
      // A unit is stored as its code plus one, low byte first. 你 is 0x4F60, so 0x4F61 is written
      // as the bytes 61 4F.
      const unsigned unit = phrases[p][i] + 1u;
      // Phrase p starts at p * 480 and unit i lies 2 * i bytes further on.
      edt[p * 480 + 2 * i] = static_cast<char>(unit & 0xFF);
      edt[p * 480 + 2 * i + 1] = static_cast<char>(unit >> 8);
    }
  }
  std::ofstream(dir / "057.EDT", std::ios::binary) << edt;
  const auto text = [&](const std::string& edition) {
    const auto run = Tool({"xref", dir.string(), "--npc", "57", "--record", "1", "--json", "--edition", edition});
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // lambda that returns a string.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Json::parse(run.out)["occurrences"][0]["phrases"][0]["text"].get<std::string>();
  };
  // The same bytes are read three times: auto must come to the result of naming the right edition,
  // and naming another one must give other text.
  EXPECT_EQ(text("auto"), "你好");
  EXPECT_EQ(text("unicode"), "你好");
  EXPECT_NE(text("russian"), "你好");
  EXPECT_EQ(Tool({"check", dir.string(), "--edition", "klingon"}).exitCode, 2);  // refused by the parser
  fs::remove_all(dir);
}

// Gives each test a new folder for its pictures. The last test lists this folder completely, so
// nothing else may be put there.
class GraphCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelkor-graph-test-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(GraphCommand, DotHasAClusterPerScriptAndBrokenEdgesInRed) {
  const fs::path out = dir_ / "chains.dot";
  // Only 57 is asked for, but the script it is linked with has to be drawn as a cluster too.
  const auto run = Tool({"graph", Fixture("chains"), "--npc", "57", "-o", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string dot = ReadText(out);
  EXPECT_THAT(dot, HasSubstr("digraph chains {"));
  EXPECT_THAT(dot, HasSubstr("label=\"057.npc\""));
  EXPECT_THAT(dot, HasSubstr("label=\"058.NPC\""));
  // A hand-over without a record behind it still needs an end for its edge, so it gets a labelled
  // node of its own.
  EXPECT_THAT(dot, HasSubstr("[label=\"нет файла НПЦ №_99\""));
  EXPECT_THAT(dot, HasSubstr("[label=\"наёмник: фраза №_7\""));
  EXPECT_THAT(dot, HasSubstr("[color=red, style=dashed]"));
}

TEST_F(GraphCommand, SvgIsDrawnByGraphvizOrTheToolSaysItIsMissing) {
  const fs::path out = dir_ / "chains.svg";
  const char* path = std::getenv("PATH");
  // Copied at once, because the pointer from getenv may no longer be valid after the environment
  // is changed.
  const std::string savedPath = path != nullptr ? path : "";
  // The first half needs a real Graphviz and is skipped where the shell finds none; the second
  // half runs in either case.
  const bool haveDot = std::system("command -v dot >/dev/null 2>&1") == 0;
  if (haveDot) {
    const auto run = Tool({"graph", Fixture("chains"), "-o", out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(ReadText(out), HasSubstr("<svg"));
  }
  // Without dot on the path the tool says so and fails.
  const std::string onlyHere = dir_.string();
  // The test's own folder holds no dot, so as the only entry on the path it makes the program
  // impossible to find, even where it is installed.
  zelkor::testing::SetEnvironment("PATH", &onlyHere);
  const auto run = Tool({"graph", Fixture("chains"), "-o", (dir_ / "none.svg").string()});
  // Put back before the checks, so a failing one cannot leave the later tests with the changed
  // path.
  zelkor::testing::SetEnvironment("PATH", &savedPath);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, HasSubstr("Graphviz не установлен"));
  // The failed run may not leave an empty or partial picture under the requested name.
  EXPECT_FALSE(fs::exists(dir_ / "none.svg"));
}

#ifndef _WIN32
// dot draws into a file of ours; only a complete picture replaces the target. A stand-in dot
// on the path fails half-way, draws, or is given a pipe named *.svg as the target.
TEST_F(GraphCommand, SvgReplacesThePictureOnlyWhenDotDrewItWhole) {
  const fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  const char* path = std::getenv("PATH");
  const std::string savedPath = path != nullptr ? path : "";
  // The scripted dot comes first and so wins over an installed one; the system folders stay on the
  // path for other programs.
  const std::string onlyBin = bin.string() + ":/usr/bin:/bin";
  const struct {
    const char* name;
    const char* dot;  // the stand-in's script; $3 is the file it is told to write
    bool fifo;        // the target is a named pipe
    int exit;
    const char* after;  // the target's content afterwards
  } cases[] = {
      {"fails half-way", "printf '<svg cut' > \"$3\"; exit 1", false, 2, "old picture"},
      {"disk full", "printf '<svg cut' > \"$3\"; echo 'No space left on device' >&2; exit 1", false, 2, "old picture"},
      {"draws", "printf '<svg>whole</svg>' > \"$3\"", false, 0, "<svg>whole</svg>"},
      {"pipe as target", "printf '<svg>whole</svg>' > \"$3\"", true, 2, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = dir_ / "chains.svg";
    // Each row starts afresh; mkfifo fails if the name is already taken.
    fs::remove(target);
    if (c.fifo) ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
    else std::ofstream(target, std::ios::binary) << "old picture";
    std::ofstream(bin / "dot") << "#!/bin/sh\n" << c.dot << "\n";
    // A file written through a stream is not executable, and the shell script could not be started
    // as dot without this.
    fs::permissions(bin / "dot", fs::perms::owner_all);
    zelkor::testing::SetEnvironment("PATH", &onlyBin);
    const auto run = Tool({"graph", Fixture("chains"), "-o", target.string()});
    zelkor::testing::SetEnvironment("PATH", &savedPath);
    EXPECT_EQ(run.exitCode, c.exit) << run.err;
    // The pipe is checked by its type and never read, since opening a pipe that nobody writes to
    // would block the test.
    if (c.after != nullptr) EXPECT_EQ(ReadText(target), c.after);
    else EXPECT_TRUE(fs::is_fifo(fs::symlink_status(target)));
    // No temporary file is left beside the target.
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    // The exact list holds after failures as well as after success, so the unfinished drawing has
    // to be removed in both.
    EXPECT_EQ(left, (std::vector<std::string>{"bin", "chains.svg"}));
  }
}
#endif

}  // namespace mod_index_commands_test
