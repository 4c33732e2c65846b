#include "ui/mainwindow/LayoutApplier.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QTimer>
#include <QScrollArea>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "semantics/RecordField.h"
#include "ui/mainwindow/SplitterBar.h"

namespace zelkor::ui {
namespace {

constexpr int kTwipsPerInch = 1440;
// How long after the first show the window may still get its frame from the window manager.
constexpr int kFrameWaitMs = 3000;

bool IsCell(const QString& name) { return name.startsWith(QLatin1String("Lbl")) && name.size() <= 5 && name[3].isDigit(); }

}  // namespace

WindowLayoutApplier::WindowLayoutApplier(QMainWindow& window, QWidget& central)
    : QObject(&window), window_(window), central_(central) {
  setObjectName(QStringLiteral("WindowLayout"));
  pic1_ = new SplitterBar(Qt::Vertical, false, &central_);
  pic1_->setObjectName(QStringLiteral("Pic1"));
  pic2_ = new SplitterBar(Qt::Vertical, true, &central_);
  pic2_->setObjectName(QStringLiteral("Pic2"));
  pic3_ = new SplitterBar(Qt::Horizontal, false, &central_);
  pic3_->setObjectName(QStringLiteral("Pic3"));
  pic4_ = new SplitterBar(Qt::Horizontal, true, &central_);
  pic4_->setObjectName(QStringLiteral("Pic4"));
  // A plain frame that nothing else uses; it stays behind the panes.
  auto* frame1 = new QFrame(&central_);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setFrameShape(QFrame::NoFrame);
  frame1->lower();

  for (const auto& named : settings::LayOutWindow(controls_, settings::kDesignClientWidth,
                                                  settings::kDesignClientHeight)
                               .Placed()) {
    const QString name = QString::fromStdString(named.name);
    QWidget* w = central_.findChild<QWidget*>(name);
    // A control shown in a scroll area (the help pane) is placed by its area.
    if (w && w->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(w->parentWidget()->parentWidget()); area && area->widget() == w)
        w = area;
    targets_.push_back({name, w});
  }
  frame_ = central_.findChild<QWidget*>(QStringLiteral("Frame"));
  sbarPanel1_ = central_.findChild<QWidget*>(QStringLiteral("SBarPanel1"));
  sbarPanel3_ = central_.findChild<QWidget*>(QStringLiteral("SBarName"));
  lblInfo_ = central_.findChild<QLabel*>(QStringLiteral("LblInfo"));
  lblSize_ = central_.findChild<QLabel*>(QStringLiteral("LblSize"));
  tbar_ = central_.findChild<QToolBar*>(QStringLiteral("TBar"));
  slider_ = central_.findChild<QWidget*>(QStringLiteral("Slider"));
  // The dialogue pane keeps its widgets, but they are placed one by one like every other
  // control: its own stacking layout has to go.
  if (auto* txt = central_.findChild<QWidget*>(QStringLiteral("Txt"))) {
    QWidget* pane = txt->parentWidget();
    if (pane && pane != &central_) {
      dialoguePane_ = pane;
      delete pane->layout();
      QWidget* host = pane->parentWidget();
      if (host && host != &central_) {
        dialogueHost_ = host;
        delete host->layout();
      }
    }
  }
  // SBarInf stands for the first panel of SBar and lies over it.
  if (auto* inf = central_.findChild<QWidget*>(QStringLiteral("SBarInf"))) {
    inf->setAutoFillBackground(true);
    inf->raise();
    WidenPositionPanel(*inf);
  }
  pic1_->raise();
  pic3_->raise();

  connect(pic1_, &SplitterBar::pressed, this, &WindowLayoutApplier::PressVertical);
  connect(pic1_, &SplitterBar::dragged, this, &WindowLayoutApplier::DragVertical);
  connect(pic1_, &SplitterBar::released, this, &WindowLayoutApplier::ReleaseVertical);
  connect(pic3_, &SplitterBar::pressed, this, &WindowLayoutApplier::PressHorizontal);
  connect(pic3_, &SplitterBar::dragged, this, &WindowLayoutApplier::DragHorizontal);
  connect(pic3_, &SplitterBar::released, this, &WindowLayoutApplier::ReleaseHorizontal);
  central_.installEventFilter(this);
  window_.installEventFilter(this);
  // Before the window is shown its client area has no real size yet; laying out against it
  // would push the bars out of the way. The first show lays out.
  if (central_.isVisible()) LayOut();
}

void WindowLayoutApplier::WidenPositionPanel(QWidget& sbarInf) {
  // The position text must be readable whole: where the font needs more room than the
  // design width, SBarInf and the panel of SBar beneath it grow by the same amount.
  const QLabel* panel = sbarInf.findChild<QLabel*>();
  const QFontMetrics metrics(panel ? panel->font() : sbarInf.font());
  int widest = 0;
  for (int cell = 0; cell < settings::kCellCount; ++cell)
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(semantics::PositionText(50, cell))));
  // Frame, margins and the status bar's own padding around the panel.
  const int needed = ToTwips(widest + 16);
  const int extra = needed - controls_.sbarInf.width;
  if (extra <= 0) return;
  controls_.sbarInf.width += extra;
  controls_.sbarPanelWidths[0] += extra;
}

int WindowLayoutApplier::dpi() const {
  const int d = window_.logicalDpiX();
  return d > 0 ? d : 96;
}

int WindowLayoutApplier::ToPixels(int twips) const {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi() / kTwipsPerInch));
}

int WindowLayoutApplier::ToTwips(int pixels) const {
  return static_cast<int>(std::lround(static_cast<double>(pixels) * kTwipsPerInch / dpi()));
}

QRect WindowLayoutApplier::ToPixels(const settings::Rect& r) const {
  const int left = ToPixels(r.left);
  const int top = ToPixels(r.top);
  return QRect(left, top, ToPixels(r.left + r.width) - left, ToPixels(r.top + r.height) - top);
}

int WindowLayoutApplier::clientWidth() const { return ToTwips(central_.width()); }
int WindowLayoutApplier::clientHeight() const { return ToTwips(central_.height()); }

void WindowLayoutApplier::LayOut() {
  const int W = clientWidth();
  const int H = clientHeight();
  // SBar is docked along the bottom by the window itself before the layout runs.
  controls_.sbar = settings::Rect{0, H - controls_.sbar.height, W, controls_.sbar.height};
  last_ = settings::LayOutWindow(controls_, W, H);
  const settings::Rect pic1 = controls_.pic1;
  const settings::Rect pic3 = controls_.pic3;
  controls_ = last_.controls;
  // A window the system made smaller than the layout allows is about to grow back: the bars
  // are shown pushed for now but keep their places, so that the grown window pushes them only
  // as far as its own size needs.
  if (BelowSmallestSize()) {
    controls_.pic1.left = pic1.left;
    controls_.pic3.top = pic3.top;
  }
  Place(last_);
}

bool WindowLayoutApplier::BelowSmallestSize() const {
  if (window_.isMinimized() || window_.isMaximized() || window_.isFullScreen()) return false;
  const QSize outer = window_.frameGeometry().size();
  return ToTwips(outer.width()) < settings::kMinLayoutWindowWidth ||
         ToTwips(outer.height()) < settings::kMinLayoutWindowHeight;
}

void WindowLayoutApplier::SetGeometry(QWidget* w, const QRect& r) {
  // A size the control cannot take (a very small client area) leaves it as it was.
  if (!w || r.width() < 0 || r.height() < 0) return;
  if (w->geometry() != r) w->setGeometry(r);
}

void WindowLayoutApplier::Place(const settings::WindowLayout& layout) {
  const auto placed = layout.Placed();
  // The dialogue pane's three controls sit in the pane, which covers just them.
  QRect dialogue;
  for (const auto& n : placed)
    if (n.name == "Txt" || n.name == "SBarD" || n.name == "TBar") dialogue |= ToPixels(n.rect);
  if (dialogueHost_) SetGeometry(dialogueHost_, dialogue);
  const QRect paneRect = dialogueHost_ ? QRect(QPoint(0, 0), dialogue.size()) : dialogue;
  // The pane's own children are placed relative to where the pane will be.
  const QPoint paneOrigin = dialogueHost_ ? dialogue.topLeft() : paneRect.topLeft();

  for (std::size_t i = 0; i < placed.size() && i < targets_.size(); ++i) {
    QWidget* w = targets_[i].widget;
    if (!w) continue;
    QRect r = ToPixels(placed[i].rect);
    // Cells are placed inside Frame, everything else on the client area.
    if (dialoguePane_ && w->parentWidget() == dialoguePane_)
      r.translate(-paneOrigin);
    else if (!IsCell(targets_[i].name) && w->parentWidget() && w->parentWidget() != &central_)
      r.translate(-w->parentWidget()->mapTo(&central_, QPoint(0, 0)));
    // The selector reaches past both edges to hide a track bar's end margins; a Qt slider has
    // none and would lose half its handle there, so it ends at the client area's edges.
    if (w == slider_) r = r.intersected(QRect(QPoint(0, r.top()), QSize(central_.width(), r.height())));
    SetGeometry(w, r);
  }
  FitToolBar();
  // The pane last: its resize re-fits the dialogue path, which needs SBarD's new width.
  if (dialoguePane_) SetGeometry(dialoguePane_, paneRect);
  if (sbarPanel1_) sbarPanel1_->setFixedWidth(ToPixels(layout.controls.sbarPanelWidths[0]));
  if (sbarPanel3_) sbarPanel3_->setFixedWidth(ToPixels(layout.controls.sbarPanelWidths[2]));
  PlaceDescription();
}

void WindowLayoutApplier::FitToolBar() {
  // A narrow dialogue pane packs its buttons closer rather than hide the last ones; only a
  // pane narrower still leaves the last ones to the toolbar's extension menu.
  if (!tbar_ || !tbar_->layout()) return;
  QLayout* l = tbar_->layout();
  if (!tbarMargins_) tbarMargins_ = std::make_pair(l->contentsMargins(), l->spacing());
  l->setContentsMargins(tbarMargins_->first);
  l->setSpacing(tbarMargins_->second);
  if (tbar_->sizeHint().width() <= tbar_->width()) return;
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
}

void WindowLayoutApplier::PlaceDescription() {
  if (!lblInfo_ || !lblSize_) return;
  const QRect full = ToPixels(last_.controls.lblInfo);
  if (lblSize_->text().isEmpty()) {
    SetGeometry(lblInfo_, full);
    lblSize_->hide();
    return;
  }
  // With a bold suffix the line shrinks to its text and the suffix follows right after it.
  const int textWidth = lblInfo_->text().isEmpty()
                            ? 0
                            : QFontMetrics(lblInfo_->font()).horizontalAdvance(lblInfo_->text()) +
                                  2 * lblInfo_->margin() + 2 * lblInfo_->frameWidth() + 1;
  const int infoWidth = std::min(textWidth, full.width());
  SetGeometry(lblInfo_, QRect(full.left(), full.top(), infoWidth, full.height()));
  SetGeometry(lblSize_, QRect(full.left() + infoWidth, full.top(), std::max(0, full.width() - infoWidth), full.height()));
  lblSize_->show();
}

bool WindowLayoutApplier::SnapWindowSize() {
  if (inSnap_ || window_.isMinimized() || window_.isMaximized() || window_.isFullScreen()) return false;
  const QSize frame = window_.frameGeometry().size() - window_.size();
  const auto ceilPx = [this](int twips) {
    return static_cast<int>(std::ceil(static_cast<double>(twips) * dpi() / kTwipsPerInch - 1e-9));
  };
  const QSize minOuter(ceilPx(settings::kMinLayoutWindowWidth), ceilPx(settings::kMinLayoutWindowHeight));
  // The platform refuses smaller sizes from then on; the snap below catches what came before.
  window_.setMinimumSize(minOuter - frame);
  const QSize outer = window_.frameGeometry().size();
  const settings::OuterSize snapped =
      settings::SnapWindowSize({ToTwips(outer.width()), ToTwips(outer.height())});
  if (snapped == settings::OuterSize{ToTwips(outer.width()), ToTwips(outer.height())}) return false;
  inSnap_ = true;
  window_.resize(std::max(outer.width(), minOuter.width()) - frame.width(),
                 std::max(outer.height(), minOuter.height()) - frame.height());
  inSnap_ = false;
  return true;
}

void WindowLayoutApplier::SetSplitters(int left, int top) {
  controls_.pic1.left = left;
  controls_.pic3.top = top;
  if (central_.isVisible()) LayOut();
}

QRect WindowLayoutApplier::OuterGeometryTwips() const {
  const QRect g = window_.frameGeometry();
  return QRect(ToTwips(g.left()), ToTwips(g.top()), ToTwips(g.width()), ToTwips(g.height()));
}

QSize WindowLayoutApplier::FrameTwips() const {
  QSize client = central_.size();
  // Before the first show the window has not laid out its menu bar yet: take its wish.
  if (!window_.isVisible()) {
    const int menu = window_.menuWidget() ? window_.menuWidget()->sizeHint().height() : 0;
    client = QSize(window_.width(), window_.height() - menu);
  }
  const QSize frame = window_.frameGeometry().size() - client;
  return QSize(ToTwips(frame.width()), ToTwips(frame.height()));
}

void WindowLayoutApplier::SetOuterGeometry(const QRect& twips) {
  const QSize outer(ToPixels(twips.width()), ToPixels(twips.height()));
  const QSize frame = window_.frameGeometry().size() - window_.size();
  window_.resize(outer - frame);
  window_.move(ToPixels(twips.left()), ToPixels(twips.top()));
  // Without a frame yet the size is set as if there were none; once the window manager has
  // framed the window the outer size is made what was asked for.
  pendingOuterPx_ = frame.isNull() ? outer : QSize();
}

void WindowLayoutApplier::FitPendingOuterSize() {
  if (pendingOuterPx_.isEmpty()) return;
  const QSize frame = window_.frameGeometry().size() - window_.size();
  if (frame.isNull()) return;
  const QSize outer = pendingOuterPx_;
  pendingOuterPx_ = QSize();
  window_.resize(outer - frame);
}

bool WindowLayoutApplier::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &central_) {
    // The client area gets its size while the window is being shown, just before its children
    // are: placed then, they are shown at their places instead of being sized to their wishes
    // first (a long help text laid out once more for nothing).
    if (event->type() == QEvent::Show ||
        (event->type() == QEvent::Resize && (central_.isVisible() || window_.isVisible())))
      LayOut();
    // A label changed its text: the suffix follows the description line.
    else if (event->type() == QEvent::LayoutRequest) PlaceDescription();
  } else if (watched == &window_) {
    switch (event->type()) {
      case QEvent::Show:
        if (!pendingOuterPx_.isEmpty()) QTimer::singleShot(kFrameWaitMs, this, [this] { pendingOuterPx_ = QSize(); });
        [[fallthrough]];
      case QEvent::Move:
      case QEvent::Resize:
        FitPendingOuterSize();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

// --- dragging the bars ---

void WindowLayoutApplier::PressVertical() {
  if (dragging_) return;
  dragging_ = true;
  controls_.pic1.left = last_.controls.pic1.left;  // the drag starts where the bar is shown
  controls_.pic2 = settings::VerticalGhostAtPress(controls_.pic1, controls_.pic2);
  SetGeometry(pic2_, ToPixels(controls_.pic2));
  pic2_->show();
  pic2_->raise();
  // The bar keeps the mouse while it is away: it is only drawn as gone.
  pic1_->SetAway(true);
}

void WindowLayoutApplier::DragVertical(QPoint position) {
  if (!dragging_) return;
  controls_.pic2.left = settings::DragVerticalBar(controls_.pic1.left, ToTwips(position.x()), clientWidth());
  SetGeometry(pic2_, ToPixels(controls_.pic2));
}

void WindowLayoutApplier::ReleaseVertical() {
  if (!dragging_) return;
  dragging_ = false;
  controls_.pic1.left = controls_.pic2.left;
  pic1_->SetAway(false);
  pic2_->hide();
  LayOut();
}

void WindowLayoutApplier::PressHorizontal() {
  if (dragging_) return;
  dragging_ = true;
  controls_.pic3.top = last_.controls.pic3.top;
  controls_.pic4 = settings::HorizontalGhostAtPress(controls_.pic3, controls_.pic4);
  SetGeometry(pic4_, ToPixels(controls_.pic4));
  pic4_->show();
  pic4_->raise();
  pic3_->SetAway(true);
}

void WindowLayoutApplier::DragHorizontal(QPoint position) {
  if (!dragging_) return;
  controls_.pic4.top = settings::DragHorizontalBar(controls_.pic3.top, ToTwips(position.y()), clientHeight());
  SetGeometry(pic4_, ToPixels(controls_.pic4));
}

void WindowLayoutApplier::ReleaseHorizontal() {
  if (!dragging_) return;
  dragging_ = false;
  controls_.pic3.top = controls_.pic4.top;
  pic3_->SetAway(false);
  pic4_->hide();
  LayOut();
}

}  // namespace zelkor::ui
