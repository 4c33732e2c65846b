#pragma once
// Lays out the main window's controls by the twip rules of settings/WindowLayout.h: after
// every resize of the client area and every drop of a splitter bar, each control named in the
// layout gets its geometry, converted to pixels with the screen's logical DPI (15 twips per
// pixel at 96 DPI). It owns the two splitter bars with their ghosts and the size snap of the
// window, and holds the bar positions that the settings file keeps.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QMargins>
#include <QSize>
#include <optional>
#include <utility>
#include <QString>
#include <vector>

#include "settings/Settings.h"
#include "settings/WindowLayout.h"

class QLabel;
class QMainWindow;
class QToolBar;
class QWidget;

namespace zelkor::ui {

class SplitterBar;

class WindowLayoutApplier : public QObject {
  Q_OBJECT

 public:
  // central is the window's client area; the controls are found below it by objectName.
  // Creates Pic1..Pic4 and Frame1 in it and lays everything out once.
  WindowLayoutApplier(QMainWindow& window, QWidget& central);

  // Twips and pixels at this window's logical DPI; edges are converted, not sizes, so
  // controls that meet in twips meet in pixels.
  int dpi() const;
  int ToPixels(int twips) const;
  int ToTwips(int pixels) const;
  QRect ToPixels(const settings::Rect& twips) const;

  // The client area in twips.
  int clientWidth() const;
  int clientHeight() const;

  // The layout routine over the current client size; the result is also kept.
  void LayOut();
  const settings::WindowLayout& lastLayout() const { return last_; }
  // Puts the bold suffix LblSize right after the text of LblInfo (the line shrinks to its text
  // while there is a suffix); runs after every layout and whenever a label changed.
  void PlaceDescription();

  // The resize handler's first step: an outer size below 9000 x 7000 twips grows to it.
  // True when the window was resized.
  bool SnapWindowSize();

  // The bar positions in twips: Pic1's left and Pic3's top.
  int splitterLeft() const { return controls_.pic1.left; }
  int splitterTop() const { return controls_.pic3.top; }
  // Puts the bars where the settings file had them and lays out again (once the window is shown).
  void SetSplitters(int left, int top);

  // The outer geometry of the window in twips and back: frame included, position on the
  // screen's own coordinates. SetOuterGeometry keeps the size whole also under a window manager
  // that adds its frame only after the window is shown.
  QRect OuterGeometryTwips() const;
  void SetOuterGeometry(const QRect& twips);
  // The frame around the client area in twips (border, caption, menu bar).
  QSize FrameTwips() const;

  bool isDraggingSplitter() const { return dragging_; }
  SplitterBar* verticalBar() const { return pic1_; }
  SplitterBar* horizontalBar() const { return pic3_; }
  SplitterBar* verticalGhost() const { return pic2_; }
  SplitterBar* horizontalGhost() const { return pic4_; }
  // The twip geometry of a ghost at this moment (valid while it is shown).
  settings::Rect verticalGhostTwips() const { return controls_.pic2; }
  settings::Rect horizontalGhostTwips() const { return controls_.pic4; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(const settings::WindowLayout& layout);
  void WidenPositionPanel(QWidget& sbarInf);
  void FitToolBar();
  void SetGeometry(QWidget* w, const QRect& r);
  void PressVertical();
  void DragVertical(QPoint position);
  void ReleaseVertical();
  void PressHorizontal();
  void DragHorizontal(QPoint position);
  void ReleaseHorizontal();
  void FitPendingOuterSize();
  // The outer size is below 9000 x 7000 twips (and the window is neither minimised nor maximised).
  bool BelowSmallestSize() const;

  QMainWindow& window_;
  QWidget& central_;
  settings::LayoutControls controls_;
  settings::WindowLayout last_;
  bool dragging_ = false;
  bool inSnap_ = false;
  QSize pendingOuterPx_;  // the outer size asked for before the frame was known

  struct Target {
    QString name;
    QPointer<QWidget> widget;
  };
  std::vector<Target> targets_;  // in the order of WindowLayout::Placed()
  QPointer<QWidget> frame_;
  QPointer<QWidget> dialogueHost_;
  QPointer<QWidget> dialoguePane_;
  QPointer<QWidget> sbarPanel1_;
  QPointer<QWidget> sbarPanel3_;
  QPointer<QLabel> lblInfo_;
  QPointer<QLabel> lblSize_;
  QPointer<QToolBar> tbar_;
  QPointer<QWidget> slider_;
  std::optional<std::pair<QMargins, int>> tbarMargins_;  // the toolbar's own spacing
  SplitterBar* pic1_ = nullptr;
  SplitterBar* pic2_ = nullptr;
  SplitterBar* pic3_ = nullptr;
  SplitterBar* pic4_ = nullptr;
};

}  // namespace zelkor::ui
