/*
 * Checks the arithmetic that places the window's controls for a given client size, and the rules
 * for resizing and for dragging the two splitter bars. LayOutWindow takes the bars' current
 * positions from its LayoutControls and returns a set with new rectangles, which can be fed into
 * the next call. The drag functions work on plain numbers; their result goes into pic1.left or
 * pic3.top before the panes are laid out again. The language is state shared by these tests, so
 * the one that switches it to English sets Russian again at its end.
 */
#include "settings/WindowLayout.h"

#include <gtest/gtest.h>

#include <set>

#include "l10n/Tr.h"

using namespace zelkor::settings;

TEST(WindowLayout, DesignSizePlacesEveryControl) {
  const WindowLayout l = LayOutWindow(LayoutControls{}, 8880, 6315);
  const LayoutControls& c = l.controls;
  // The pitch is the width less 240, shared among 32 cells: (8880 - 240) / 32 = 270. A cell is 10
  // wider than the pitch, so neighbours overlap.
  EXPECT_EQ(l.cellPitch, 270);
  for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(c.cells[i], (Rect{120 + 270 * i, 240, 280, 200})) << "cell " << i;
  struct Case { const char* name; Rect actual; Rect expected; };
  const Case cases[] = {
      {"Slider", c.slider, {-100, 0, 9090, 500}},
      {"Frame", c.frame, {0, 430, 8880, 480}},
      {"LblHelp", c.lblHelp, {0, 1400, 8870, 1600}},
      {"Pic3", c.pic3, {0, 3000, 8880, 30}},
      {"List", c.list, {0, 3030, 4500, 2970}},
      {"Pic1", c.pic1, {4500, 3030, 30, 2940}},
      {"Txt", c.txt, {4530, 3030, 4340, 2280}},
      {"SBarD", c.sbarD, {4530, 5310, 4350, 270}},
      {"TBar", c.tbar, {4500, 5570, 4350, 420}},
      {"Frame1", c.frame1, {0, 5515, 8860, 480}},
      {"LblInfo", c.lblInfo, {50, 1080, 8780, 255}},
      {"SBarInf", c.sbarInf, {0, 6000, 1750, 315}},
      {"SBar", c.sbar, {0, 6000, 8880, 315}},
      {"Pic2", c.pic2, LayoutControls{}.pic2},  // the ghosts are left alone
      {"Pic4", c.pic4, LayoutControls{}.pic4},
  };
  for (const auto& k : cases) EXPECT_EQ(k.actual, k.expected) << k.name;
  // The middle panel takes what the two fixed ones leave: 8880 - 3500 = 5380.
  EXPECT_EQ(l.sbarPanel2Width(), 8880 - (1500 + 2000));
  EXPECT_EQ(c.sbarPanelWidths[0], 1500);
  EXPECT_EQ(c.sbarPanelWidths[2], 2000);
}

TEST(WindowLayout, PanesMeetTheBarsAtAnySizeAndPosition) {
  struct Case { int w, h, barLeft, barTop; };
  const Case cases[] = {
      {8880, 6315, 500, 1420}, {8880, 6315, 5030, 4865}, {20000, 15000, 3000, 2000},
      {12345, 9876, 7000, 5000}, {8880, 6315, 2000, 2500},
  };
  for (const auto& k : cases) {
    LayoutControls in;
    // Just the two bar positions differ from the defaults. The edges compared below must therefore
    // follow from the bars and the client size, not from the rectangles passed in.
    in.pic1.left = k.barLeft;
    in.pic3.top = k.barTop;
    const auto c = LayOutWindow(in, k.w, k.h).controls;
    const std::string label = std::to_string(k.w) + "x" + std::to_string(k.h) + " bar " + std::to_string(k.barLeft);
    EXPECT_EQ(c.pic1.left, k.barLeft) << label;
    EXPECT_EQ(c.list.left + c.list.width, c.pic1.left) << label;
    EXPECT_EQ(c.txt.left, c.pic1.left + c.pic1.width) << label;
    EXPECT_EQ(c.sbarD.left, c.txt.left) << label;
    EXPECT_EQ(c.list.top, c.pic3.top + c.pic3.height) << label;
    EXPECT_EQ(c.txt.top, c.list.top) << label;
    EXPECT_EQ(c.pic1.top, c.list.top) << label;
    EXPECT_EQ(c.lblHelp.top + c.lblHelp.height, c.pic3.top) << label;
    EXPECT_EQ(c.list.top + c.list.height, k.h - c.sbar.height) << label;  // down to SBar
    EXPECT_EQ(c.sbarD.top, c.txt.top + c.txt.height) << label;
    // TBar ends 10 above SBar; at the design size that is 5570 + 420 + 10 = 6000.
    EXPECT_EQ(c.tbar.top + c.tbar.height + 10, k.h - c.sbar.height) << label;
    EXPECT_EQ(c.pic3.width, k.w) << label;
    EXPECT_EQ(c.cells[31].left + c.cells[31].width, 120 + 31 * ((k.w - 240) / 32) + (k.w - 240) / 32 + 10) << label;
  }
}

// A bar is moved back when it passes the width less 3850 or the height less 1450, so 8879 x 6314
// gives 5029 and 4864. The lower drag limits of 500 and 1420 are not applied here: 4000 x 2000
// gives 150 and 550. Growing the window leaves the bars where they were.
TEST(WindowLayout, TheBarsArePushedBackIntoANarrowerWindow) {
  LayoutControls in;
  in.pic1.left = 5030;
  in.pic3.top = 4865;
  struct Case { int w, h, left, top; };
  const Case cases[] = {
      {8880, 6315, 5030, 4865}, {8879, 6314, 5029, 4864}, {9500, 7000, 5030, 4865}, {4000, 2000, 150, 550},
  };
  for (const auto& k : cases) {
    const auto c = LayOutWindow(in, k.w, k.h).controls;
    EXPECT_EQ(c.pic1.left, k.left) << k.w;
    EXPECT_EQ(c.pic3.top, k.top) << k.h;
  }
}

TEST(WindowLayout, SizesTheControlsRefuseKeepTheirPreviousValues) {
  const LayoutControls in;
  const auto c = LayOutWindow(in, 200, 300).controls;
  EXPECT_EQ(c.pic1.left, 200 - 3850);
  EXPECT_EQ(c.list.width, in.list.width);  // the bar's left is negative: no such width
  // With the bar at 200 - 3850 = -3650 the text pane starts at -3620, so its width is still
  // positive: 200 + 3620 - 10 = 3810.
  EXPECT_EQ(c.txt.width, 200 - (c.pic1.left + 30) - 10);
  EXPECT_EQ(c.lblInfo.width, 100);
  EXPECT_EQ(c.frame1.width, 180);
  EXPECT_EQ(c.sbarPanelWidths[1], in.sbarPanelWidths[1]);  // 200 - 3500 < 0
  EXPECT_EQ(c.cells[0].width, 9);  // pitch (200 - 240) / 32 = -1
  EXPECT_EQ(c.cells[1].left, c.cells[0].left - 1);
  for (const Rect& r : {c.slider, c.frame, c.lblHelp, c.list, c.txt, c.sbarD, c.tbar, c.pic1, c.pic3, c.frame1})
    EXPECT_GE(r.width, 0);
  // Extremes neither overflow nor crash.
  const auto huge = LayOutWindow(in, 2147483647, -2147483647 - 1);
  // Widths are capped at 1 << 20, so even the largest int as client width gives a bounded
  // rectangle.
  EXPECT_EQ(huge.controls.frame.width, 1 << 20);
}

// Division truncates towards zero: 8639 / 32 gives 269, and a width of 200 gives -40 / 32 = -1,
// where rounding down would give -2.
TEST(WindowLayout, CellPitchFollowsTheWidth) {
  struct Case { int w; int pitch; };
  const Case cases[] = {{8880, 270}, {8879, 269}, {8912, 271}, {240, 0}, {200, -1}, {9000, 273}};
  for (const auto& k : cases) EXPECT_EQ(LayOutWindow(LayoutControls{}, k.w, 6315).cellPitch, k.pitch) << k.w;
}

TEST(WindowLayout, PlacedControlsCarryTheirObjectNames) {
  const auto placed = LayOutWindow(LayoutControls{}, 8880, 6315).Placed();
  std::set<std::string> names;
  // insert() reports false for a name already in the set, so a duplicate fails here by name
  // instead of just lowering the count below.
  for (const auto& p : placed) EXPECT_TRUE(names.insert(p.name).second) << p.name;
  for (const char* n : {"Lbl0", "Lbl31", "Slider", "Frame", "LblHelp", "LblInfo", "Pic1", "Pic3", "List", "Txt",
                        "SBarD", "TBar", "SBar", "SBarInf", "Frame1"})
    EXPECT_TRUE(names.count(n)) << n;
  // The 13 are the named controls other than the cells. The ghosts Pic2 and Pic4 are not among
  // them.
  EXPECT_EQ(names.size(), 32u + 13u);
  for (const auto& p : placed) {
    if (p.name == "Txt") {
      EXPECT_EQ(p.rect, (Rect{4530, 3030, 4340, 2280}));
    }
  }
}

// Width and height are raised to their minimum independently of each other, so 12000 x 5000 keeps
// its width and becomes 12000 x 7000. Larger sizes pass unchanged.
TEST(WindowResize, TheOuterSizeSnapsTo9000By7000) {
  struct Case { OuterSize in; OuterSize out; };
  const Case cases[] = {
      {{8999, 6999}, {9000, 7000}}, {{9000, 7000}, {9000, 7000}}, {{12000, 5000}, {12000, 7000}},
      {{100, 9000}, {9000, 9000}}, {{-5, -5}, {9000, 7000}}, {{9001, 7001}, {9001, 7001}},
  };
  for (const auto& c : cases) EXPECT_EQ(SnapWindowSize(c.in), c.out) << c.in.width << "x" << c.in.height;
}

TEST(SplitterDrag, GhostsStopAtTheirLimits) {
  struct Case { int bar; int mouse; double client; int expected; };
  // Client 8880 x 6315: Pic1 500 to 5030, Pic3 1420 to 4865.
  const Case vertical[] = {
      {4500, -10000, 8880, 500}, {4500, -4000, 8880, 500}, {4500, -3999, 8880, 501}, {4500, 530, 8880, 5030},
      {4500, 531, 8880, 5030}, {4500, 100000, 8880, 5030}, {4500, 0, 8880, 4500}, {4500, 10, 8880.5, 4510},
      {4500, 1000, 8880.5, 5030},  // 5030.5 rounds to the even 5030
      {4500, 1000, 8881.5, 5032},
      {400, 0, 3000, 500}, {600, 0, 3000, -850},  // limits crossed in a tiny window: lower one tested first
  };
  // The upper limit is the client width less 3850. It is rounded half to even, so 8881.5 gives
  // 5031.5 and then 5032. At client 3000 the limit is -850, below the lower one: 400 is caught by
  // the lower limit and gives 500, while 600 passes it and is cut to -850.
  for (const auto& c : vertical)
    EXPECT_EQ(DragVerticalBar(c.bar, c.mouse, c.client), c.expected) << c.bar << "+" << c.mouse << " in " << c.client;
  const Case horizontal[] = {
      {3000, -5000, 6315, 1420}, {3000, -1580, 6315, 1420}, {3000, -1579, 6315, 1421},
      {3000, 1865, 6315, 4865}, {3000, 9999, 6315, 4865}, {3000, 15, 6315, 3015},
  };
  for (const auto& c : horizontal)
    EXPECT_EQ(DragHorizontalBar(c.bar, c.mouse, c.client), c.expected) << c.bar << "+" << c.mouse << " in " << c.client;
  EXPECT_EQ(ClampToLimits(5, 10, 0), 10);  // lower limit first
  EXPECT_EQ(ClampToLimits(20, 10, 0), 0);
}

TEST(SplitterDrag, GhostsAppearBesideTheirBars) {
  const LayoutControls c;
  EXPECT_EQ(VerticalGhostAtPress(Rect{4500, 3030, 30, 2940}, c.pic2), (Rect{4500, 3050, 45, 2920}));
  EXPECT_EQ(HorizontalGhostAtPress(Rect{0, 3000, 8880, 30}, c.pic4), (Rect{30, 3000, 8840, 45}));
}

// Both drags run into their lower limits, 500 and 1420. The panes then start 30 further on, at 530
// and 1450, and the help label, whose top is 1400, keeps a height of 20.
TEST(SplitterDrag, DroppingABarLaysThePanesOutAroundIt) {
  LayoutControls c = LayOutWindow(LayoutControls{}, 8880, 6315).controls;
  c.pic1.left = DragVerticalBar(c.pic1.left, -99999, 8880);
  c.pic3.top = DragHorizontalBar(c.pic3.top, -99999, 6315);
  const auto after = LayOutWindow(c, 8880, 6315).controls;
  EXPECT_EQ(after.list.width, 500);
  EXPECT_EQ(after.txt.left, 530);
  EXPECT_EQ(after.list.top, 1450);
  EXPECT_EQ(after.lblHelp.height, 20);
}

// The check does not look for a path's form: text other than the empty string and the new-file
// word counts as a path, even an error message.
TEST(WindowResize, DialoguePathIsRefittedOnlyWhenAPathIsShown) {
  EXPECT_FALSE(NeedsDialoguePathRefit(""));
  EXPECT_FALSE(NeedsDialoguePathRefit("Новый"));
  EXPECT_TRUE(NeedsDialoguePathRefit("C:\\...\\Дерек.EDT"));
  EXPECT_TRUE(NeedsDialoguePathRefit("Файл не открыт!"));
}

// In English the panel shows "New" for a new file, and that is no path either.
TEST(WindowResize, DialoguePathRefitKnowsTheNewFileWordOfTheLanguage) {
  zelkor::l10n::SetLanguage(zelkor::l10n::Language::English);
  EXPECT_FALSE(NeedsDialoguePathRefit("New"));
  EXPECT_TRUE(NeedsDialoguePathRefit("Новый"));
  EXPECT_TRUE(NeedsDialoguePathRefit("/mods/057.EDT"));
  // Going back to Russian also shows that the word is looked up at the time of the call, and
  // leaves the language as the test above needs it.
  zelkor::l10n::SetLanguage(zelkor::l10n::Language::Russian);
  EXPECT_FALSE(NeedsDialoguePathRefit("Новый"));
  EXPECT_TRUE(NeedsDialoguePathRefit("New"));
}
