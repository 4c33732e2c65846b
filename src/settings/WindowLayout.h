#pragma once
// The geometry of the main window's panes: the layout routine that runs after every resize and
// every splitter drop, the size snap of the resize handler and the limits of the two drags.
// Pure functions over twips; the UI applies a result to its widgets by objectName.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::settings {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

inline constexpr int kCellCount = 32;

// The current geometry of every control the layout touches; the defaults are the design
// geometry. The layout keeps whatever it does not set (heights of the bars, tops of the upper
// controls, the widths of SBar's panels 1 and 3, ...).
struct LayoutControls {
  Rect slider{-100, 0, 9015, 500};        // Slider
  Rect frame{0, 430, 8880, 480};          // Frame, holds the cells
  std::array<Rect, kCellCount> cells{};   // Lbl0..Lbl31, inside Frame
  Rect lblInfo{50, 1080, 8660, 255};      // LblInfo
  Rect lblHelp{0, 1400, 8880, 735};       // LblHelp
  Rect pic3{0, 3000, 8880, 30};           // horizontal splitter bar
  Rect pic4{3600, 3600, 855, 45};         // its ghost
  Rect list{0, 2280, 2895, 2580};         // List, code list pane
  Rect pic1{4500, 2400, 30, 735};         // vertical splitter bar
  Rect pic2{4080, 2400, 45, 735};         // its ghost
  Rect txt{4680, 2280, 4215, 2055};       // Txt, dialogue text box
  Rect sbarD{4680, 4320, 4200, 270};      // SBarD, dialogue status bar
  Rect tbar{4680, 4680, 4200, 420};       // TBar, dialogue toolbar
  Rect frame1{0, 4440, 1815, 480};        // Frame1
  Rect sbarInf{0, 5640, 1750, 315};       // SBarInf
  Rect sbar{0, 6000, 8880, 315};          // SBar
  std::array<int, 3> sbarPanelWidths{1500, 5380, 2000};  // SBar panels 1 to 3

  LayoutControls();  // the cells as created at start-up: all at cell 0's top, 270 apart
};

// The layout result: the new geometry of every control (those it did not change keep the
// input's), plus the cell pitch. A width or height the layout would make negative is not
// applied (the control keeps its previous size), as the controls themselves refuse it.
struct WindowLayout {
  LayoutControls controls;
  int cellPitch = 0;

  struct Named {
    std::string name;  // the control's objectName: "Lbl0".."Lbl31", "Slider", "Pic1", ...
    Rect rect;
  };
  // Every placed control with its objectName, in layout order (the ghosts Pic2/Pic4 are not
  // placed by the layout and are not listed).
  std::vector<Named> Placed() const;
  int sbarPanel2Width() const { return controls.sbarPanelWidths[1]; }
};

// The layout routine for a client area of clientWidth x clientHeight twips. First pushes Pic1
// left to at most W - 3850 and Pic3 up to at most H - 1450, then places everything from them.
WindowLayout LayOutWindow(const LayoutControls& current, int clientWidth, int clientHeight);

// The resize handler's snap: an outer size below 9000 x 7000 grows to it.
struct OuterSize {
  int width = 0;
  int height = 0;
  bool operator==(const OuterSize&) const = default;
};
inline constexpr int kMinLayoutWindowWidth = 9000;
inline constexpr int kMinLayoutWindowHeight = 7000;
OuterSize SnapWindowSize(OuterSize outer);

// The window's clamp: below lower gives lower, else above upper gives upper, else the value.
int ClampToLimits(int value, int lower, int upper);

// The limits of a drag. Pic1's ghost: 500 to client width - 3850; Pic3's: 1420 to client
// height - 1450.
inline constexpr int kVerticalBarMinLeft = 500;
inline constexpr int kVerticalBarRightReserve = 3850;
inline constexpr int kHorizontalBarMinTopDrag = 1420;
inline constexpr int kHorizontalBarMinTopStart = 1430;
inline constexpr int kHorizontalBarBottomReserve = 1450;

// Ghost Pic2 when Pic1 is pressed: at Pic1's left, 20 lower and 20 shorter, its own width.
Rect VerticalGhostAtPress(const Rect& pic1, const Rect& pic2);
// Ghost Pic4 when Pic3 is pressed: 30 right of Pic3's left, 40 narrower, its own height.
Rect HorizontalGhostAtPress(const Rect& pic3, const Rect& pic4);
// Ghost positions while the mouse moves (mouse position relative to the pressed bar).
int DragVerticalBar(int pic1Left, int mouseX, double clientWidth);
int DragHorizontalBar(int pic3Top, int mouseY, double clientHeight);

// Whether a resize should re-fit the dialogue path shown in SBarD's panel 3: only when the
// panel shows a path (neither nothing nor "Новый").
bool NeedsDialoguePathRefit(std::string_view sbarDPanel3Text);

}  // namespace zelkor::settings
