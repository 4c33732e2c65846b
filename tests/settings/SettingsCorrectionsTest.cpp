/*
 * Checks how values from the settings file are brought into range and merged with the startup
 * settings. The text is parsed into raw values, ApplySettingsValues lays them over the startup
 * settings, and SettingsFromFile then corrects the window and after it the splitters, whose limits
 * depend on the corrected window. The single corrections are tested first, then the merge, then
 * the whole path and a write and read round trip. Sizes are in twips, and the decimal separator is
 * passed in, so the results do not hang on the locale of the machine.
 */
#include "settings/SettingsCorrections.h"

#include <gtest/gtest.h>

using namespace zelkor::settings;

namespace settings_corrections_test {

constexpr ScreenSize kScreen{1024 * 15, 768 * 15};  // 15360 x 11520 twips

SettingsFileValues FromText(const std::string& text) { return ParseSettingsText(text); }

TEST(SettingsCorrections, WindowHeightAndWidthLimits) {
  struct Case { float value; float expected; };
  // A height outside the limits is not clamped to the nearer one but goes back to 7000. The upper
  // limit is the screen height plus 200: 11520 + 200 = 11720 is kept, 11721 becomes 7000.
  const Case heights[] = {{3000, 7000}, {6999, 7000}, {7000, 7000}, {7001, 7001}, {11720, 11720}, {11721, 7000}, {-5, 7000}};
  for (const auto& c : heights) EXPECT_EQ(CorrectWindowHeight(c.value, kScreen.height), c.expected) << c.value;
  // The same rule with 9000 as lower limit and fallback, and 15360 + 200 = 15560 as the upper
  // limit. Fractions inside the range are kept.
  const Case widths[] = {{100000, 9000}, {8999, 9000}, {9000, 9000}, {15560, 15560}, {15561, 9000}, {12000.5f, 12000.5f}};
  for (const auto& c : widths) EXPECT_EQ(CorrectWindowWidth(c.value, kScreen.width), c.expected) << c.value;
}

TEST(SettingsCorrections, WindowTopAndLeftLimits) {
  struct Case { float value; float size; float expected; };
  const Case tops[] = {  // screen height 11520: the top may be from -200 to 11220
      {-200, 7000, -200}, {-201, 7000, 2260}, {11220, 7000, 11220}, {11221, 7000, 2260}, {0, 7005, 0},
      {-201, 7005, 2257},  // (11520 - 7005) \ 2 = 4515 \ 2
  };
  // A top outside the range centres the window by its own height: (11520 - 7000) / 2 = 2260. That
  // is why the size is an argument.
  for (const auto& c : tops) EXPECT_EQ(CorrectWindowTop(c.value, c.size, kScreen.height), c.expected) << c.value;
  const Case lefts[] = {  // screen width 15360: the left may be from -9200 to 15060
      {-5000, 9000, -5000}, {-9200, 9000, -9200}, {-9201, 9000, 3180}, {-9500, 9000, 3180},
      {15060, 9000, 15060}, {15061, 9000, 3180},
      {15061, 10001, 2679},  // 5359 \ 2 drops the half
  };
  // The centre is (15360 - 9000) / 2 = 3180. A negative left such as -5000 is valid, so a window
  // lying partly beyond the left edge is not moved.
  for (const auto& c : lefts)
    EXPECT_EQ(CorrectWindowLeft(c.value, c.size, kScreen.width), c.expected) << c.value << " " << c.size;
}

TEST(SettingsCorrections, SplitterLimits) {
  struct Case { float value; float expected; };
  // Window 9000 x 7005, client 8880 x 6315: Pic1 from 500 to 5030, Pic3 from 1430 to 4865.
  const Case lefts[] = {{499, 3000}, {500, 500}, {5030, 5030}, {5031, 3000}, {-10, 3000}, {4500, 4500}};
  for (const auto& c : lefts) EXPECT_EQ(CorrectSplitterLeft(c.value, 9000, 8880), c.expected) << c.value;
  // Outside its range the top splitter goes to half the window height, not the client height: 7005
  // / 2 gives 3502 with the half dropped.
  const Case tops[] = {{1429, 3502}, {1420, 3502}, {1430, 1430}, {4865, 4865}, {4866, 3502}, {3000, 3000}};
  for (const auto& c : tops) EXPECT_EQ(CorrectSplitterTop(c.value, 7005, 6315), c.expected) << c.value;
  // (window height) \ 2 rounds an odd half to even first: 7001 \ 2 = 3500.
  EXPECT_EQ(CorrectSplitterTop(0, 7001, 6315), 3500);
}

TEST(SettingsCorrections, FontSizeAndAlignmentTexts) {
  struct Case { std::optional<std::string> text; float help; int align; float dialogue; };
  // Numbers are clamped here, unlike the window sizes: help font 8 to 14, alignment 0 to 2,
  // dialogue font 4 to 18. Text that is no number takes the defaults 8, 0 and 10, so a dialogue
  // size of "-1" gives 4 but "abc" gives 10. The alignment rounds halves to even: "1,5" becomes 2
  // and "0,5" becomes 0.
  const Case cases[] = {
      {"20", 14, 2, 18},        {"abc", 8, 0, 10},       {std::nullopt, 8, 0, 10}, {"", 8, 0, 10},
      {"5", 8, 2, 5},           {"-1", 8, 0, 4},         {"2", 8, 2, 4},           {"1", 8, 1, 4},
      {"10,5", 10.5f, 2, 10.5f}, {"1,5", 8, 2, 4},       {"0,5", 8, 0, 4},         {"1e300", 14, 2, 18},
      {"10.5", 8, 0, 10},  // not a number where the separator is a comma
  };
  for (const auto& c : cases) {
    const std::string label = c.text ? *c.text : "(absent)";
    EXPECT_EQ(HelpFontSizeFromText(c.text, ','), c.help) << label;
    EXPECT_EQ(HelpAlignmentFromText(c.text, ','), c.align) << label;
    EXPECT_EQ(DialogueFontSizeFromText(c.text, ','), c.dialogue) << label;
  }
}

TEST(SettingsCorrections, SwitchesFollowTheirOneRules) {
  Settings startup;
  startup.showHints = true;  // hints already on stay on whatever the file says
  EXPECT_TRUE(ApplySettingsValues(FromText("ToolTip=0\r\n"), startup, '.').showHints);
  // From here on the hints must start switched off, otherwise the expected values in the table
  // would be hidden by the rule checked above.
  startup.showHints = false;
  struct Case { const char* text; bool hints; bool noAnim; bool ask; bool show; bool bold; bool italic; bool load; };
  // 10, 11 and 1x switch on, while 2, yes and an empty value switch off, so the text is neither
  // read as a number nor compared as a whole with "1". An absent key counts as off.
  const Case cases[] = {
      {"ToolTip=1\r\nAnimation=1\r\nFlagOverwrite=1\r\nShowMessages=1\r\nedtTxtBold=1\r\nedtTxtItalic=1\r\nAutoLoad=1",
       true, true, true, true, true, true, true},
      {"ToolTip=0\r\nAnimation=0\r\nFlagOverwrite=0\r\nShowMessages=0\r\nedtTxtBold=0\r\nedtTxtItalic=0\r\nAutoLoad=0",
       false, false, false, false, false, false, false},
      {"ToolTip=\r\nAnimation=yes\r\nFlagOverwrite=2\r\nShowMessages=\r\n", false, false, false, false, false, false, false},
      {"ToolTip=10\r\nAnimation=11\r\nFlagOverwrite=1x\r\n", true, true, true, false, false, false, false},
      {"", false, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    const Settings s = ApplySettingsValues(FromText(c.text), startup, '.');
    EXPECT_EQ(s.showHints, c.hints) << c.text;
    EXPECT_EQ(s.noCloseAnimation, c.noAnim) << c.text;
    EXPECT_EQ(s.askBeforeReplace, c.ask) << c.text;
    EXPECT_EQ(s.autoShowPhrase, c.show) << c.text;
    EXPECT_EQ(s.dialogueBold, c.bold) << c.text;
    EXPECT_EQ(s.dialogueItalic, c.italic) << c.text;
    EXPECT_EQ(s.autoLoadDialogue, c.load) << c.text;
  }
}

TEST(SettingsCorrections, TheRemebPathPairIsTakenLiterally) {
  struct Case { const char* text; bool remember; bool derive; bool autoLoad; };
  // One key sets two opposite switches: 1 remembers the path, while 0, an empty value or no key
  // derives the dialogue name from the script instead. AutoLoad is independent of it.
  const Case cases[] = {
      {"RemebPath=1\r\nAutoLoad=1", true, false, true},
      {"RemebPath=0\r\nAutoLoad=1", false, true, true},
      {"RemebPath=\r\n", false, true, false},
      {"", false, true, false},
  };
  for (const auto& c : cases) {
    const Settings s = ApplySettingsValues(FromText(c.text), Settings{}, '.');
    EXPECT_EQ(s.rememberDialoguePath, c.remember) << c.text;
    EXPECT_EQ(s.dialogueNameFromScript, c.derive) << c.text;
    EXPECT_EQ(s.autoLoadDialogue, c.autoLoad) << c.text;
  }
}

TEST(SettingsCorrections, AHeaderOnlyFileResetsTheSwitchesButKeepsTheRest) {
  Settings startup;
  startup.showHints = true;
  startup.dialogueBackColor = 255;
  startup.windowLeft = 10;
  startup.windowWidth = 12000;
  startup.splitterTop = 3100;
  const auto file = FromText("; ZELKOR: CONFIGURATION FILE\r\n\r\n[POSITION]\r\n\r\n[INTERFACE]\r\n\r\n[HISTORY]\r\n");
  const Settings s = ApplySettingsValues(file, startup, ',');
  // Starting from a copy and comparing the whole struct also catches a field that changes without
  // being listed below.
  Settings expected = startup;
  expected.askBeforeReplace = false;
  expected.autoShowPhrase = false;
  expected.noCloseAnimation = false;
  expected.rememberDialoguePath = false;
  expected.autoLoadDialogue = false;
  // The one switch that goes on when its key is absent, being the opposite of
  // rememberDialoguePath.
  expected.dialogueNameFromScript = true;
  // Missing font and alignment keys do not keep the startup values either; they take the same
  // defaults as unreadable text.
  expected.helpFontSize = 8;
  expected.helpAlignment = kAlignLeft;
  expected.dialogueFontSize = 10;
  expected.dialogueBold = false;
  expected.dialogueItalic = false;
  EXPECT_EQ(s, expected);
}

TEST(SettingsCorrections, BadNumbersLeaveTheirValuesAsTheyWere) {
  Settings startup;
  startup.dialogueBackColor = 123;
  // Each value fails in its own way: letters, nothing, too large for a float, a space inside, nan,
  // a hex prefix, and a colour beyond the signed 32-bit range. An empty font name likewise leaves
  // the present one.
  const auto file = FromText(
      "Top=abc\r\nLeft=\r\nWidth=1e50\r\nHeight=12 000\r\nwTop=nan\r\nwLeft=0x100\r\n"
      "edtTxtFon=4294967295\r\nedtTxtFontName=\r\n");
  const Settings s = ApplySettingsValues(file, startup, '.');
  EXPECT_EQ(s.windowTop, startup.windowTop);
  EXPECT_EQ(s.windowLeft, startup.windowLeft);
  EXPECT_EQ(s.windowWidth, startup.windowWidth);
  EXPECT_EQ(s.windowHeight, startup.windowHeight);
  EXPECT_EQ(s.splitterTop, startup.splitterTop);
  EXPECT_EQ(s.splitterLeft, startup.splitterLeft);
  EXPECT_EQ(s.dialogueBackColor, 123);
  EXPECT_EQ(s.dialogueFontName, "MS Sans Serif");
  // A negative colour inside the signed 32-bit range is accepted. The next line is one past the
  // largest value, 2147483647, and leaves 123 in place.
  EXPECT_EQ(ApplySettingsValues(FromText("edtTxtFon=-2147483643"), startup, '.').dialogueBackColor, -2147483643);
  EXPECT_EQ(ApplySettingsValues(FromText("edtTxtFon=2147483648"), startup, '.').dialogueBackColor, 123);
}

TEST(SettingsCorrections, WithoutAFileTheWindowIsCentredAtItsSize) {
  Settings startup;
  startup.showHints = true;
  // No file is not the same as an empty one: with nullopt the switches and fonts keep their
  // startup values, and just the position is computed.
  const Settings s = SettingsFromFile(std::nullopt, startup, kScreen, FrameSize{}, ',');
  Settings expected = startup;
  expected.windowLeft = (15360 - 9000) / 2;
  expected.windowTop = (11520 - 7005) / 2;  // 2257
  EXPECT_EQ(s, expected);
}

TEST(SettingsCorrections, ReadingAppliesValuesThenWindowThenSplitters) {
  // Nearly every number here is out of range, so the result depends on the order of the
  // corrections.
  const auto file = FromText(
      "Top=-9999\r\nLeft=-5000\r\nWidth=100000\r\nHeight=3000\r\nwTop=1425\r\nwLeft=7000\r\n"
      "lSize=20\r\nlAlig=-1\r\nedtTxtFontSize=2\r\nPath=C:\\a.npc\r\nsPath=C:\\a.EDT\r\n");
  const Settings s = SettingsFromFile(file, Settings{}, kScreen, FrameSize{}, ',');
  EXPECT_EQ(s.windowHeight, 7000);
  EXPECT_EQ(s.windowWidth, 9000);
  // The height is corrected before the top: centring with the raw 3000 would give 4260 instead of
  // 2260.
  EXPECT_EQ(s.windowTop, (11520 - 7000) / 2);
  // Left stays as read, since -5000 is within the range that the window width allows.
  EXPECT_EQ(s.windowLeft, -5000);
  // Client 8880 x 6310: Pic1 7000 > 5030 and Pic3 1425 < 1430 both go back to their defaults.
  EXPECT_EQ(s.splitterLeft, 3000);
  // Half of the corrected height, 7000 / 2, which shows that the splitters are handled after the
  // window.
  EXPECT_EQ(s.splitterTop, 3500);
  EXPECT_EQ(s.helpFontSize, 14);
  EXPECT_EQ(s.helpAlignment, 0);
  EXPECT_EQ(s.dialogueFontSize, 4);
  EXPECT_EQ(s.npcPath, "C:\\a.npc");
  EXPECT_EQ(s.dialoguePath, "C:\\a.EDT");
}

TEST(SettingsCorrections, WriteThenReadRestoresEverythingInsideTheLimits) {
  Settings s;
  s.windowTop = 300;
  // This and the 8.25 below are exact in binary, so the values can be compared for equality after
  // passing through text, and they exercise the decimal separator.
  s.windowLeft = 450.5f;
  s.windowWidth = 12000;
  s.windowHeight = 9000;
  s.splitterTop = 4000;
  s.splitterLeft = 5000;
  s.helpFontSize = 12;
  s.helpAlignment = 2;
  s.showHints = true;
  s.noCloseAnimation = true;
  s.askBeforeReplace = false;
  s.autoShowPhrase = false;
  s.dialogueFontName = "Arial Cyr";
  s.dialogueFontSize = 8.25f;
  s.dialogueBold = true;
  s.dialogueBackColor = -2147483643;
  s.rememberDialoguePath = true;
  // Must be the opposite of rememberDialoguePath: both are read from one key, so an equal pair
  // could not come back.
  s.dialogueNameFromScript = false;
  s.npcPath = "/home/u/Дерек.npc";
  s.dialoguePath = "/home/u/Дерек.EDT";
  // Writing and reading must use the same separator. Starting the read from default settings
  // proves that the values come from the text.
  for (char sep : {',', '.'}) {
    const auto file = ParseSettingsText(FormatSettingsText(s, "zelkor", sep));
    EXPECT_EQ(SettingsFromFile(file, Settings{}, kScreen, FrameSize{}, sep), s) << sep;
  }
}

}  // namespace settings_corrections_test
