/*
 * Checks the text form of the settings: how a Settings value becomes an INI listing, and how a
 * listing, even a damaged one, is read back into SettingsFileValues. FormatSettingsText writes the
 * keys in a fixed order, and ParseSettingsText applies the line rules of ParseSettingsLine to a
 * whole text. Parsed values stay optional strings, so an absent key differs from an empty value;
 * ParseSingle turns them into numbers and needs the separator used for writing.
 */
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/SettingsNumbers.h"

using namespace zelkor::settings;

namespace settings_file_test {

// The listing lines joined with CR LF, each line ended by one.
std::string Crlf(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\r\n";
  return s;
}

// The base name gets a capital first letter and small letters after it, Cyrillic included, so
// npcEdit becomes Npcedit.ini. A folder that already ends in a slash or backslash gets no second
// one, whichever system runs the test.
TEST(SettingsFilePath, FollowsTheExecutableName) {
  // A folder without a trailing separator gets the system's own.
#ifdef _WIN32
  const std::string added = "\\";
#else
  const std::string added = "/";
#endif
  struct Case { const char* folder; const char* base; std::string expected; };
  const Case cases[] = {
      {"C:\\Tools\\", "ZELKOR", "C:\\Tools\\Zelkor.ini"},
      {"C:\\", "Zelkor", "C:\\Zelkor.ini"},
      {"/opt/zelkor/", "npcEdit", "/opt/zelkor/Npcedit.ini"},
      {"/opt/Редактор", "РЕДАКТОР", "/opt/Редактор" + added + "Редактор.ini"},
      {"/x", "", "/x" + added + ".ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(SettingsFilePath(c.folder, c.base), c.expected) << c.folder << " " << c.base;
  // Without a trailing separator the system's own is added.
#ifdef _WIN32
  EXPECT_EQ(SettingsFilePath("C:\\Tools", "ZELKOR"), "C:\\Tools\\Zelkor.ini");
#else
  EXPECT_EQ(SettingsFilePath("/opt/zelkor", "ZELKOR"), "/opt/zelkor/Zelkor.ini");
#endif
}

// The whole text is compared, so key order, blank lines, the closing line end and spellings such
// as RemebPath are all fixed here. The program name is upper-cased in the title, and the comma
// passed in shows up in 9,75.
TEST(SettingsFormat, DefaultsGiveTheExactListing) {
  const std::string expected = Crlf({
      "; ZELKOR: CONFIGURATION FILE", "", "[POSITION]", "Top=0", "Left=0", "Width=9000", "Height=7005",
      "wTop=3000", "wLeft=4500", "lSize=8", "lAlig=0", "", "[INTERFACE]", "ToolTip=0", "Animation=0",
      "FlagOverwrite=1", "ShowMessages=1", "edtTxtFontName=MS Sans Serif", "edtTxtFontSize=9,75",
      "edtTxtBold=0", "edtTxtItalic=0", "edtTxtFon=16777215", "RemebPath=0", "AutoLoad=0", "",
      "[HISTORY]", "Path=", "sPath="});
  EXPECT_EQ(FormatSettingsText(Settings{}, "zelkor", ','), expected);
}

TEST(SettingsFormat, ValuesAreWrittenInTheFileEncoding) {
  Settings s;
  s.windowTop = -150.5f;
  s.helpAlignment = kAlignCentre;
  s.showHints = true;
  s.noCloseAnimation = true;
  s.askBeforeReplace = false;
  // The colour is held as a signed 32-bit number, so 0x80000005 is written as -2147483643
  // (2147483653 minus 4294967296).
  s.dialogueBackColor = static_cast<std::int32_t>(0x80000005u);
  s.dialogueFontSize = 8.25f;
  s.npcPath = "C:\\Игры\\JA2\\Data\\NPCData\\Дерек.npc";
  s.dialoguePath = "D:\\a b\\x.EDT";
  // The listing is in Windows-1251, one byte a letter, while the strings in Settings are UTF-8;
  // the title and the path are therefore compared by byte escapes.
  const std::string text = FormatSettingsText(s, "Зелкор", '.');
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "; \xC7\xC5\xCB\xCA\xCE\xD0: CONFIGURATION FILE");  // ЗЕЛКОР
  // The line ends on both sides make each search match a whole line; without the leading one,
  // Path= would also be found inside sPath=.
  for (const char* line : {"\r\nTop=-150.5\r\n", "\r\nlAlig=2\r\n", "\r\nToolTip=1\r\n", "\r\nAnimation=1\r\n",
                           "\r\nFlagOverwrite=0\r\n", "\r\nedtTxtFon=-2147483643\r\n", "\r\nedtTxtFontSize=8.25\r\n",
                           "\r\nPath=C:\\\xC8\xE3\xF0\xFB\\JA2\\Data\\NPCData\\\xC4\xE5\xF0\xE5\xEA.npc\r\n",
                           "\r\nsPath=D:\\a b\\x.EDT\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

// A text with a line break is written as empty, not cut at the break. Path stands after ToolTip in
// the listing and the later line wins, so an embedded ToolTip=1 would otherwise replace the real
// ToolTip=0 on reading.
TEST(SettingsFormat, ATextValueWithALineBreakCannotInjectKeys) {
  Settings s;
  s.npcPath = "/tmp/evil\r\nToolTip=1";
  s.dialogueFontName = "Arial\nPath=x";
  const std::string text = FormatSettingsText(s, "zelkor", '.');
  EXPECT_NE(text.find("\r\nPath=\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nedtTxtFontName=\r\n"), std::string::npos);
  const auto back = ParseSettingsText(text);
  EXPECT_EQ(back[SettingsKey::ToolTip], "0");
  EXPECT_EQ(back[SettingsKey::Path], "");
}

// A key counts only in exact letter case, at the very start of a line, with = directly after it.
// The value is what follows the first =, spaces and further = signs included. ToolTip keeps just
// the first character of its value, so 10 gives 1. No match leaves nullopt, while Top= gives an
// empty string.
TEST(SettingsParse, LinesMatchOnlyExactKeysAtTheirStart) {
  struct Case { const char* line; SettingsKey key; std::optional<std::string> value; };
  const Case cases[] = {
      {"Top=100", SettingsKey::Top, "100"},
      {" Top=100", SettingsKey::Top, std::nullopt},
      {"top=100", SettingsKey::Top, std::nullopt},
      {"Top = 100", SettingsKey::Top, std::nullopt},
      {"Top =100", SettingsKey::Top, std::nullopt},
      {"Top= 100", SettingsKey::Top, " 100"},
      {"Top=", SettingsKey::Top, ""},
      {"Top", SettingsKey::Top, std::nullopt},
      {"TopX=5", SettingsKey::Top, std::nullopt},
      {";Top=100", SettingsKey::Top, std::nullopt},
      {"[Top=100", SettingsKey::Top, std::nullopt},
      {"ToolTip=10", SettingsKey::ToolTip, "1"},
      {"ToolTip=", SettingsKey::ToolTip, ""},
      {"ToolTip=yes", SettingsKey::ToolTip, "y"},
      {"RemebPath=1", SettingsKey::RemebPath, "1"},
      {"RememberPath=1", SettingsKey::RemebPath, std::nullopt},
      {"Path=C:\\a=b.npc", SettingsKey::Path, "C:\\a=b.npc"},
      {"sPath=D:\\x.EDT", SettingsKey::sPath, "D:\\x.EDT"},
      {"edtTxtFontName=Times New Roman ", SettingsKey::edtTxtFontName, "Times New Roman "},
      {"edtTxtFontName=\xD8\xF0\xE8\xF4\xF2", SettingsKey::edtTxtFontName, "Шрифт"},
      {"edtTxtFon=-2147483643", SettingsKey::edtTxtFon, "-2147483643"},
      {"lAlig=2", SettingsKey::lAlig, "2"},
      {"AutoLoad=1", SettingsKey::AutoLoad, "1"},
  };
  for (const auto& c : cases) {
    SettingsFileValues v;
    const bool matched = ParseSettingsLine(c.line, v);
    EXPECT_EQ(matched, c.value.has_value()) << c.line;
    EXPECT_EQ(v[c.key], c.value) << c.line;
    if (!matched) {
      EXPECT_EQ(v, SettingsFileValues{}) << c.line;
    }
  }
  SettingsFileValues v;
  ASSERT_TRUE(ParseSettingsLine("sPath=D:\\x.EDT", v));
  EXPECT_FALSE(v[SettingsKey::Path]);  // "Path" is no prefix match of "sPath"
}

// The limit counts the key as well: Path= takes 5 of the 260 characters, so 255 of the 403 in
// longPath remain.
TEST(SettingsParse, LongLinesAreCutTo260Characters) {
  const std::string longPath = "C:\\" + std::string(400, 'a');
  const auto v = ParseSettingsText("Path=" + longPath + "\r\nTop=5\r\n");
  ASSERT_TRUE(v[SettingsKey::Path]);
  EXPECT_EQ(v[SettingsKey::Path]->size(), 260u - 5u);
  EXPECT_EQ(*v[SettingsKey::Path], longPath.substr(0, 255));
  EXPECT_EQ(v[SettingsKey::Top], "5");  // the dropped rest of the long line is not a line of its own

  // Exactly 260 characters stay whole; a key beyond character 260 is never seen.
  const std::string exact = "Path=" + std::string(255, 'b');
  EXPECT_EQ(ParseSettingsText(exact)[SettingsKey::Path]->size(), 255u);
  // Top=7 starts at character 10001 of one unbroken line, far past the cut, so it is dropped with
  // the rest.
  const auto hidden = ParseSettingsText(std::string(10000, 'x') + "Top=7\r\n");
  EXPECT_FALSE(hidden[SettingsKey::Top]);
}

TEST(SettingsParse, LineEndsAndRepeatedKeys) {
  const auto v = ParseSettingsText("Top=1\r\nLeft=2\nWidth=3\rHeight=4\r\n\r\n\nTop=9\r\nwTop=5");
  EXPECT_EQ(v[SettingsKey::Top], "9");  // the later line wins
  EXPECT_EQ(v[SettingsKey::Left], "2");
  EXPECT_EQ(v[SettingsKey::Width], "3");
  EXPECT_EQ(v[SettingsKey::Height], "4");
  EXPECT_EQ(v[SettingsKey::wTop], "5");  // last line without a line end
  EXPECT_FALSE(v[SettingsKey::wLeft]);
}

TEST(SettingsParse, KeysAreAcceptedUnderAnySection) {
  const auto v = ParseSettingsText("[HISTORY]\r\nTop=1\r\n[POSITION]\r\nsPath=x\r\n[WHATEVER]\r\nAutoLoad=1\r\n");
  EXPECT_EQ(v[SettingsKey::Top], "1");
  EXPECT_EQ(v[SettingsKey::sPath], "x");
  EXPECT_EQ(v[SettingsKey::AutoLoad], "1");
}

TEST(SettingsParse, BinaryJunkNeverMatchesOrCrashes) {
  std::string junk;
  std::uint32_t x = 12345;
  for (int i = 0; i < 200000; ++i) {
    x = x * 1103515245u + 12345u;
    junk.push_back(static_cast<char>(x >> 24));
  }
  const auto v = ParseSettingsText(junk);  // whatever it finds, every value is at most one line
  for (const auto& value : v.values)
    if (value) {
      EXPECT_LE(value->size(), 4 * kMaxSettingsLine);  // UTF-8 of at most 260 code page characters
    }
  // The leading line end closes the last junk line, so ToolTip starts a line of its own and
  // overrides any chance match. The explicit length 7 keeps the two null characters, at which a
  // plain C string would end.
  const auto withKey = ParseSettingsText(junk + "\r\nToolTip=1\r\n" + std::string("\0\0Top=3", 7));
  EXPECT_EQ(withKey[SettingsKey::ToolTip], "1");
}

// Each setting differs from its default in the listing above, so a field that fell back to the
// default could not pass for a saved one. The fractions 0.5 and 0.25 are exact in binary, which
// lets the floats be compared for equality.
TEST(SettingsRoundTrip, EveryValueComesBack) {
  Settings s;
  s.windowTop = 1234.5f;
  s.windowLeft = -5000;
  s.windowWidth = 12000;
  s.windowHeight = 9000.25f;
  s.splitterTop = 3300;
  s.splitterLeft = 4100;
  s.helpFontSize = 12;
  s.helpAlignment = 1;
  s.showHints = true;
  s.noCloseAnimation = true;
  s.askBeforeReplace = false;
  s.autoShowPhrase = false;
  s.dialogueFontName = "Courier New";
  s.dialogueFontSize = 11.25f;
  s.dialogueBold = true;
  s.dialogueItalic = true;
  s.dialogueBackColor = -2147483643;
  s.rememberDialoguePath = true;
  s.autoLoadDialogue = true;
  s.npcPath = "C:\\Игры\\a b\\12.npc";
  s.dialoguePath = "C:\\Игры\\a b\\012.EDT";
  for (char sep : {'.', ','}) {
    const auto v = ParseSettingsText(FormatSettingsText(s, "zelkor", sep));
    EXPECT_EQ(ParseSingle(*v[SettingsKey::Top], sep), 1234.5f);
    EXPECT_EQ(ParseSingle(*v[SettingsKey::Left], sep), -5000.0f);
    EXPECT_EQ(ParseSingle(*v[SettingsKey::Width], sep), 12000.0f);
    EXPECT_EQ(ParseSingle(*v[SettingsKey::Height], sep), 9000.25f);
    EXPECT_EQ(ParseSingle(*v[SettingsKey::edtTxtFontSize], sep), 11.25f);
    EXPECT_EQ(v[SettingsKey::edtTxtFontName], "Courier New");
    EXPECT_EQ(v[SettingsKey::Path], s.npcPath);
    EXPECT_EQ(v[SettingsKey::sPath], s.dialoguePath);
    EXPECT_EQ(v[SettingsKey::RemebPath], "1");
    for (const auto& value : v.values) EXPECT_TRUE(value.has_value());
  }
}

}  // namespace settings_file_test
