// zelkor-tool edt, run as the built program on files made in a temporary folder and on the
// real game files.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "dialogue/DialogueFile.h"
#include "dialogue/DialogueSave.h"
#include "dialogue/PhraseCodec.h"
#include "dialogue/PhraseListing.h"
#include "npcfile/Cp1251.h"
#include "RealData.h"
#include "ToolRunner.h"

namespace edt_commands_test {

namespace fs = std::filesystem;
using namespace zelkor::dialogue;

using zelkor::testing::ToolRun;

// zelkor-tool edt with these arguments, in cwd if given.
ToolRun RunEdt(std::vector<std::string> args, const std::string& cwd = {}) {
  // The subcommand has to come before its own arguments, so it is put in front.
  args.insert(args.begin(), "edt");
  return zelkor::testing::RunTool(args, cwd);
}

// A phrase as it lies in a file, zero padded; `text` is code page 1251.
std::string Entry(const std::string& cp1251, int entrySize) {
  // Each byte becomes a 16-bit unit of its code plus one, low byte first, and a space stays 32: x
  // (78 hex) is stored as 79 00. The high byte matters for code FF, which becomes 00 01. The final
  // resize pads with zeros, but would also cut a phrase longer than half the entry size.
  std::string e;
  for (unsigned char c : cp1251) {
    const unsigned unit = c == 32 ? 32u : c + 1u;
    e += static_cast<char>(unit & 0xFF);
    e += static_cast<char>(unit >> 8);
  }
  e.resize(static_cast<std::size_t>(entrySize), '\0');
  return e;
}

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 7F would be where char is signed.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Gives each test a temporary folder of its own, with two random numbers in the name to keep
// simultaneous runs apart. Removal takes an error code, so a folder that cannot be deleted does
// not throw from TearDown.
class EdtCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zelkor-edt-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  std::string Make(const std::string& name, const std::string& bytes) {
    const std::string path = PathOf(name);
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // tool is started on it. An existing file of that name is overwritten.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // A file that cannot be opened reads as an empty string, so two missing files would compare
  // equal. Tests check the tool's exit status as well.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  int ExportImportEveryFileUnder(const std::string& folder);
  // A civilian file: phrase 0 "Привет, мир", phrase 2 with a tab and a backslash.
  std::string CivFixture() {
    return Make("CIV01.EDT", Entry(zelkor::npcfile::Utf8ToCp1251("Привет, мир"), 320) + Entry("", 320) +
                                 Entry("a\tb\\c", 320));
  }
  fs::path dir_;
};

TEST_F(EdtCommandsTest, DumpPrintsEveryNumberedPhrase) {
  const std::string path = CivFixture();
  const ToolRun text = RunEdt({"dump", path, "--kind", "civ"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // The file holds three phrases, but the dump lists all 15 a civilian file can have. In text form
  // the tab and the backslash are escaped, since a raw tab separates number and phrase; the JSON
  // form below gives the phrase unescaped.
  std::string expected = "000\tПривет, мир\n001\t\n002\ta\\tb\\\\c\n";
  for (int i = 3; i <= 14; ++i) expected += (i < 10 ? "00" : "0") + std::to_string(i) + "\t\n";
  EXPECT_EQ(text.out, expected);
  EXPECT_EQ(text.err, "");

  const ToolRun json = RunEdt({"dump", path, "--kind", "civ", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto j = nlohmann::json::parse(json.out);
  ASSERT_TRUE(j.is_array());
  ASSERT_EQ(j.size(), 15u);
  EXPECT_EQ(j[0]["index"], 0);
  EXPECT_EQ(j[0]["text"], "Привет, мир");
  EXPECT_EQ(j[2]["text"], "a\tb\\c");
  EXPECT_EQ(j[14]["index"], 14);
  EXPECT_EQ(j[14]["text"], "");
  EXPECT_EQ(j[0].size(), 2u);
}

TEST_F(EdtCommandsTest, WrongSizesAndBadArgumentsAreRefused) {
  const std::string civ = CivFixture();  // 960 bytes
  const std::string small = Make("small.EDT", std::string(100, 'x'));
  struct Case {
    std::vector<std::string> args;
    std::string err;  // expected start of stderr
  };
  // Size limits follow from the kind: 100 bytes is less than one NPC phrase of 480, and 4801 is
  // one byte over 15 phrases of 320.
  const Case cases[] = {
      {{"dump", small, "--kind", "npc"},
       "Файл " + small + "\n(Тип: Диалоги НПЦ) меньше чем 480 байт\nОдна фраза имеет размер 480 байт\n"},
      {{"info", Make("big.EDT", std::string(4801, 'x')), "--kind", "civ"},
       "Файл " + PathOf("big.EDT") +
           "\n(Тип: Диалоги гражданских) больше чем 4800 байт\n(всего может быть 15 [0-14] фраз по 320 байт)\n"},
      {{"dump", PathOf("missing.EDT"), "--kind", "npc"}, "Ошибка во время чтения файла\n"},
      {{"listing", civ, "--kind", "civ", "-o", PathOf("q.txt")}, "Текстовый листинг составляется только"},
      {{"dump", civ, "--kind", "nope"}, "--kind"},
      {{"dump", civ}, "--kind"},
  };
  for (const auto& c : cases) {
    const ToolRun r = RunEdt(c.args);
    EXPECT_NE(r.exitCode, 0) << c.args[0];
    EXPECT_GT(r.exitCode, 0) << "no crash";
    EXPECT_EQ(r.out, "") << c.args[0];
    // Searching backwards from position 0 can match at the start alone, so this tests for a
    // prefix. Messages may go on after the expected text.
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
  }
  EXPECT_FALSE(fs::exists(PathOf("q.txt")));
}

TEST_F(EdtCommandsTest, InfoPrintsTheFigures) {
  // Five entries make 2400 bytes on disk, but the last non-empty phrase is number 3. A save drops
  // the empty tail and keeps four entries: 4 * 480 = 1920.
  const std::string path = Make("057.EDT", Entry("", 480) + Entry("", 480) + Entry("", 480) + Entry("x", 480) +
                                               Entry("", 480));
  const ToolRun r = RunEdt({"info", path, "--kind", "npc"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "Файл: 057.EDT\n"
            "Файл открыт как: Диалоги НПЦ\n"
            "Число существующих строк: 1 (143)\n"
            "Номер первой существующей строки: 3\n"
            "Номер последней существующей строки: 3\n"
            "Текущий размер файла на диске: 2400 байт\n"
            "Предпологаемый размер при сохранении: 1920 байт\n"
            "Издание текста: RU 1251 (по файлу не определить, взято по умолчанию)\n");
  const ToolRun json = RunEdt({"info", path, "--kind", "NPC", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["kind"], "Диалоги НПЦ");
  EXPECT_EQ(j["sizeAfterSave"], "1920 байт");
}

TEST_F(EdtCommandsTest, ListingGoesToQuotesTxtOrTheGivenFile) {
  // Phrase 1 fits one line of the box (narrow letters), though it is longer than 70 characters.
  const std::string narrow = "ill " + std::string(96, 'i');
  const std::string path = Make("075.EDT", Entry("Hello there.", 480) + Entry(narrow, 480) + Entry("", 480) +
                                               Entry(zelkor::npcfile::Utf8ToCp1251("Ну и ну"), 480));
  DialogueFile file;
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue).ok());
  // The editor's line breaking, so that both write the same bytes.
  const std::string expected = EncodeListing(BuildPhraseListing(file.phrases, ListingFontWrap()));
  EXPECT_NE(expected.find("1." + narrow + "\r\n2.\r\n"), std::string::npos);

  // No output name is given, so the listing goes to Quotes.txt in the working directory; that is
  // set to the test's folder to keep it out of the source tree.
  const ToolRun byDefault = RunEdt({"listing", path}, dir_.string());
  ASSERT_EQ(byDefault.exitCode, 0) << byDefault.err;
  const std::string quotes = Read(PathOf("Quotes.txt"));
  EXPECT_EQ(quotes, expected);
  EXPECT_NE(quotes.find("1.\xCD\xF3 \xE8 \xED\xF3\r\n"), std::string::npos) << "phrase 3 in Windows-1251";
  EXPECT_NE(quotes.find("\xD4\xF0\xE0\xE7\xE0 011.\r\n\r\n"), std::string::npos);
  // The listing runs on past the four entries in the file, up to heading 011, and has no heading
  // 012.
  EXPECT_EQ(quotes.find("\xD4\xF0\xE0\xE7\xE0 012."), std::string::npos);

  const ToolRun named = RunEdt({"listing", path, "--kind", "npc", "-o", PathOf("out.txt")});
  ASSERT_EQ(named.exitCode, 0) << named.err;
  EXPECT_EQ(Read(PathOf("out.txt")), expected);
}

// Export and import of every dialogue file under `folder` give what the editor itself would
// save; returns how many were compared.
int EdtCommandsTest::ExportImportEveryFileUnder(const std::string& folder) {
  int checked = 0;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file() || Upper(e.path().extension().string()) != ".EDT") continue;
    const std::string name = Upper(e.path().filename().string());
    // The kind is taken from the name: a D_ prefix means comments, a leading digit NPC dialogue,
    // anything else a civilian. So 057.EDT is read with NPC entries and CIV01.EDT with civilian
    // ones.
    const DialogueKind kind = name.rfind("D_", 0) == 0              ? DialogueKind::NpcComments
                              : std::isdigit(static_cast<unsigned char>(name[0])) ? DialogueKind::NpcDialogue
                                                                                : DialogueKind::CivilianDialogue;
    const std::string kindName(KindInfo(kind).optionName);
    SCOPED_TRACE(e.path().string());

    const ToolRun exp = RunEdt({"export", e.path().string(), "--kind", kindName, "-o", PathOf("p.txt")});
    EXPECT_EQ(exp.exitCode, 0) << exp.err;
    // The text file p.txt is reused from round to round, so going on after a failed export could
    // import the previous file's phrases.
    if (exp.exitCode != 0) continue;
    const ToolRun imp = RunEdt({"import", PathOf("p.txt"), "--kind", kindName, "-o", PathOf("p.EDT")});

    DialogueFile file;
    EXPECT_TRUE(OpenDialogueFile(file, e.path().string(), kind).ok());
    const bool fits = std::all_of(file.phrases.begin(), file.phrases.end(), [&](const std::string& p) {
      return PhraseLength(p) <= static_cast<std::size_t>(KindInfo(kind).phraseLimit);
    });
    if (!fits) {
      // Only the corrupt 56.EDT: its phrases are longer than a phrase may be.
      EXPECT_EQ(imp.exitCode, 2);
      // The message starts with the path, a colon and a space, so the line number must begin two
      // characters after the path's end.
      EXPECT_EQ(imp.err.find("строка 1: фраза длиннее 240"), PathOf("p.txt").size() + 2) << imp.err;
      EXPECT_FALSE(fs::exists(PathOf("p.EDT")));
      continue;
    }
    EXPECT_EQ(imp.exitCode, 0) << imp.err;
    EXPECT_TRUE(SaveDialogueAs(file, PathOf("editor.EDT")).ok());
    EXPECT_EQ(Read(PathOf("p.EDT")), Read(PathOf("editor.EDT")));
    // Removed so that the check for a refused import, which expects no p.EDT, does not find one
    // from an earlier round.
    fs::remove(PathOf("p.EDT"));
    ++checked;
  }
  return checked;
}

TEST_F(EdtCommandsTest, ExportThenImportMatchesTheEditorsSave) {
  // The exact count keeps the test from passing when the folder is empty or its files are no
  // longer found.
  EXPECT_EQ(ExportImportEveryFileUnder(ZELKOR_FIXTURES "/game"), 4);
}

TEST_F(EdtCommandsTest, ExportThenImportOfEveryRealFileMatchesTheEditorsSave) {
  ZELKOR_SKIP_WITHOUT_REAL_DATA();
  EXPECT_GE(ExportImportEveryFileUnder(ZELKOR_REALDATA), 20);
}

TEST_F(EdtCommandsTest, ImportRefusesBadTextAndWritesNothing) {
  const std::string target = Make("keep.EDT", Entry("old", 320));
  struct Case {
    const char* name;
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"not Windows-1251", "000\tok\n001\t漢字\n", 2},
      {"too long", "000\t" + std::string(161, 'x') + "\n", 1},
      {"no tab", "\xEF\xBB\xBF" "000 text\r\n", 1},
      {"duplicate", "1\ta\r\n\r\n1\tb\r\n", 3},
      {"bad number", "0\ta\nx1\tb\n", 2},
      {"number too big", "15\tb\n", 1},
  };
  for (const auto& c : cases) {
    const std::string text = Make("in.txt", c.text);
    const ToolRun r = RunEdt({"import", text, "--kind", "civ", "-o", target});
    EXPECT_EQ(r.exitCode, 2) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(r.err.rfind(text + ": строка " + std::to_string(c.line) + ": ", 0), 0u) << c.name << ": " << r.err;
    EXPECT_EQ(Read(target), Entry("old", 320)) << c.name;
  }
  // The byte order mark is a separate literal because a hex escape would swallow the digits after
  // it. The phrases come in reverse order and with a gap: the file must still have number 0 first,
  // then 13 empty entries, then number 14.
  const ToolRun ok = RunEdt({"import", Make("in.txt", "\xEF\xBB\xBF" "014\tпоследняя\r\n000\tfirst\r\n"), "--kind",
                             "civ", "-o", target});
  ASSERT_EQ(ok.exitCode, 0) << ok.err;
  EXPECT_EQ(Read(target), Entry("first", 320) + std::string(13 * 320, '\0') +
                              Entry(zelkor::npcfile::Utf8ToCp1251("последняя"), 320));
}

TEST_F(EdtCommandsTest, ImportSurvivesRandomText) {
  // The fixed seed makes a failing round repeatable. The generator's sequence is set by the C++
  // standard, and plain remainders are used in place of library distributions, whose results may
  // differ between platforms.
  std::mt19937 rng(2024);
  // Digits, tabs and line ends are frequent enough to form some valid lines, while the bytes above
  // 7F give partial byte order marks and broken UTF-8. Lengths run from 0 to 399, so empty text
  // can come up too.
  const std::string alphabet = "0123456789\t\t\n\r\\x ;aZ\xEF\xBB\xBF\xD0\x9F\xFF";
  for (int round = 0; round < 40; ++round) {
    std::string text;
    const int n = static_cast<int>(rng() % 400);
    for (int i = 0; i < n; ++i) text += alphabet[rng() % alphabet.size()];
    const std::string in = Make("fuzz.txt", text);
    const ToolRun r = RunEdt({"import", in, "--kind", "comments", "-o", PathOf("fuzz.EDT")});
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 2) << "exit " << r.exitCode << " on round " << round;
    if (r.exitCode == 0) {
      DialogueFile file;
      EXPECT_TRUE(OpenDialogueFile(file, PathOf("fuzz.EDT"), DialogueKind::NpcComments).ok());
      // Removed after a successful round, so that a later refused one can be checked for having
      // written nothing.
      fs::remove(PathOf("fuzz.EDT"));
    } else {
      EXPECT_FALSE(fs::exists(PathOf("fuzz.EDT")));
    }
  }
}

}  // namespace edt_commands_test
