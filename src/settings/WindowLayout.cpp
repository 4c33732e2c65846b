/*
 * Turns a client area size into the geometry of the main window's panes. LayOutWindow copies the
 * current geometry, first pushes the two splitter bars back inside their limits, and then hangs
 * the panes off the bars' right and bottom edges, so the bar positions are the input that survives
 * from one layout to the next. The drag functions compute where a bar's ghost may go under the
 * same right and bottom reserves. Nothing is kept between calls.
 */
#include "settings/WindowLayout.h"

#include <cmath>

#include "l10n/Tr.h"

namespace zelkor::settings {
namespace {

// A control refuses a negative size and keeps the one it has.
void SetWidth(Rect& r, int width) {
  if (width >= 0) r.width = width;
}
void SetHeight(Rect& r, int height) {
  if (height >= 0) r.height = height;
}

// NaN gives 0 and values beyond int are pinned to its ends before the cast, because converting an
// out-of-range double to int is undefined. 2.5 gives 2 and 3.5 gives 4.
int WholeNumber(double v) {
  if (!(v == v)) return 0;
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(std::nearbyint(v));  // halves to the even neighbour
}

}  // namespace

LayoutControls::LayoutControls() {
  const Rect cell0{120, 240, 270, 200};
  for (int i = 0; i < kCellCount; ++i) cells[i] = Rect{cell0.left + 270 * i, cell0.top, cell0.width, cell0.height};
}

WindowLayout LayOutWindow(const LayoutControls& current, int clientWidth, int clientHeight) {
  // Far beyond any screen, and small enough that no sum below can overflow.
  constexpr int kMaxExtent = 1 << 20;
  const int W = ClampToLimits(clientWidth, -kMaxExtent, kMaxExtent);
  const int H = ClampToLimits(clientHeight, -kMaxExtent, kMaxExtent);
  WindowLayout out;
  out.controls = current;
  LayoutControls& c = out.controls;

  // The bars never sit so far right or down that the panes beyond them vanish.
  if (c.pic1.left > W - kVerticalBarRightReserve) c.pic1.left = W - kVerticalBarRightReserve;
  if (c.pic3.top > H - kHorizontalBarBottomReserve) c.pic3.top = H - kHorizontalBarBottomReserve;
  // Taken after the push above, since the lower panes start at these edges. At the design size, R
  // = 4500 + 30 = 4530 and B = 3000 + 30 = 3030.
  const int R = c.pic1.width + c.pic1.left;
  const int B = c.pic3.height + c.pic3.top;

  // Cells are 10 twips wider than their pitch so that neighbours overlap and no gap shows.
  const int C = (W - 240) / 32;
  // At W = 8880 the pitch is 8640 / 32 = 270 and each cell is 280 wide.
  out.cellPitch = C;
  SetWidth(c.cells[0], C + 10);
  for (int i = 1; i < kCellCount; ++i) {
    SetWidth(c.cells[i], C + 10);
    c.cells[i].left = c.cells[i - 1].left + C;
  }

  SetWidth(c.frame, W);
  SetWidth(c.slider, W + 210);  // from its left at -100 past both edges

  SetWidth(c.lblHelp, W - 10);
  SetHeight(c.lblHelp, c.pic3.top - c.lblHelp.top);

  SetWidth(c.list, c.pic1.left);
  c.list.top = B;
  // Fills the space between the bar and SBar: 6315 - (315 + 3030) = 2970 at the design size.
  SetHeight(c.list, H - (c.sbar.height + B));

  c.txt.left = R;
  SetWidth(c.txt, W - R - 10);
  c.txt.top = B;
  SetHeight(c.txt, H - (B + c.tbar.height + c.sbarD.height + c.sbar.height));

  c.sbarD.left = R;
  SetWidth(c.sbarD, W - R);
  // Uses the height Txt really has, so the bar still follows it when SetHeight refused a negative
  // one.
  c.sbarD.top = B + c.txt.height;

  c.tbar.left = R - 30;
  SetWidth(c.tbar, W - R);
  c.tbar.top = c.sbarD.top + c.sbarD.height - 10;

  // Must follow the list's sizing, whose height it borrows.
  c.pic1.top = B;
  SetHeight(c.pic1, c.list.height - 30);
  SetWidth(c.pic3, W);

  const int panel2 = W - (c.sbarPanelWidths[0] + c.sbarPanelWidths[2]);
  if (panel2 >= 0) c.sbarPanelWidths[1] = panel2;

  SetWidth(c.frame1, W - 20);
  c.frame1.top = H - 800;
  SetWidth(c.lblInfo, W - 100);
  c.sbarInf.top = H - 315;
  return out;
}

std::vector<WindowLayout::Named> WindowLayout::Placed() const {
  const LayoutControls& c = controls;
  std::vector<Named> v;
  v.reserve(kCellCount + 14);
  for (int i = 0; i < kCellCount; ++i) v.push_back({"Lbl" + std::to_string(i), c.cells[i]});
  v.push_back({"Frame", c.frame});
  v.push_back({"Slider", c.slider});
  v.push_back({"LblHelp", c.lblHelp});
  v.push_back({"List", c.list});
  v.push_back({"Txt", c.txt});
  v.push_back({"SBarD", c.sbarD});
  v.push_back({"TBar", c.tbar});
  v.push_back({"Pic1", c.pic1});
  v.push_back({"Pic3", c.pic3});
  v.push_back({"SBar", c.sbar});
  v.push_back({"Frame1", c.frame1});
  v.push_back({"LblInfo", c.lblInfo});
  v.push_back({"SBarInf", c.sbarInf});
  return v;
}

OuterSize SnapWindowSize(OuterSize outer) {
  if (outer.width < kMinLayoutWindowWidth) outer.width = kMinLayoutWindowWidth;
  if (outer.height < kMinLayoutWindowHeight) outer.height = kMinLayoutWindowHeight;
  return outer;
}

// The lower limit is tested first, so crossed limits still give a defined result: with 500 and
// 150, 100 gives 500 and 600 gives 150.
int ClampToLimits(int value, int lower, int upper) {
  if (value < lower) return lower;
  if (value > upper) return upper;
  return value;
}

Rect VerticalGhostAtPress(const Rect& pic1, const Rect& pic2) {
  return Rect{pic1.left, pic1.top + 20, pic2.width, pic1.height - 20};
}

Rect HorizontalGhostAtPress(const Rect& pic3, const Rect& pic4) {
  return Rect{pic3.left + 30, pic3.top, pic3.width - 40, pic4.height};
}

// In a client width of 8880 the upper limit is 5030, so a bar at 4500 dragged by 1000 stops there.
int DragVerticalBar(int pic1Left, int mouseX, double clientWidth) {
  return ClampToLimits(pic1Left + mouseX, kVerticalBarMinLeft, WholeNumber(clientWidth - kVerticalBarRightReserve));
}

int DragHorizontalBar(int pic3Top, int mouseY, double clientHeight) {
  return ClampToLimits(pic3Top + mouseY, kHorizontalBarMinTopDrag,
                       WholeNumber(clientHeight - kHorizontalBarBottomReserve));
}

// The panel's "new file" word is the dialogue pane's, in the current language.
bool NeedsDialoguePathRefit(std::string_view text) {
  return !text.empty() && text != std::string_view(ZTR("PaneText", "Новый"));
}

}  // namespace zelkor::settings
