// The record view of the main window: the 32 cells, the selector, the position panel, the
// highlight, the help pane and the description line.
#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QStatusBar>

#include "npcfile/CurrentFile.h"
#include "semantics/HelpInfo.h"
#include "semantics/RecordField.h"
#include "ui/recordview/ByteCell.h"
#include "ui/mainwindow/MainWindow.h"
#include "semantics/Description.h"
#include "ui/common/UserDialogs.h"
#include "ui/recordview/ViewColours.h"

namespace zelkor::ui {
namespace {

// Looked up when shown, so that they follow the translation installed at start.
const char* const kCellHint = QT_TRANSLATE_NOOP("zelkor::ui::MainWindow", "П. клик-выделить Дв. клик-редактировать");
// Both hints are marked for translation here but pass through tr only where a tooltip is set, so
// the arrays themselves keep the source text.
const char* const kHelpHint = QT_TRANSLATE_NOOP("zelkor::ui::MainWindow", "Л. клик-размер шрифта П. клик-положение");
const char* const kSliderHint = QT_TRANSLATE_NOOP("zelkor::ui::MainWindow", "Выбор записи");

// The early return also asks for WA_SetPalette: a widget that merely inherits the same colour from
// its parent still gets a palette of its own.
void SetBackground(QWidget* w, const QColor& colour) {
  // A hover repaints all 32 cells but changes two fields at most: a palette set anew costs a
  // copy, a resolve and a repaint of the cell, so a cell already in its colour is left alone.
  if (w->palette().color(QPalette::Window) == colour && w->testAttribute(Qt::WA_SetPalette)) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
}

}  // namespace

// The slider can stand past the end of the store: with 49 records and the slider at 50, index is
// 49 and the answer is false. Code that indexes store_.records by the current number relies on
// this check first.
bool MainWindow::IsRecordShown() const {
  if (!fileOpen_) return false;
  const int index = CurrentRecordNumber() - 1;
  return index >= 0 && index < static_cast<int>(store_.records.size());
}

// The slider is the only holder of the current record. Its value counts from 1, so callers
// subtract 1 to index the store.
int MainWindow::CurrentRecordNumber() const { return slider_->value(); }

QString MainWindow::CellText(int cell) const {
  if (cell < 0 || cell >= kCellCount) return {};
  return cells_[cell]->text();
}

// Joins what the cells display, not what the store holds: 32 cells of two characters give 64. With
// no record shown the cells are blank and the result is empty, so check IsRecordShown first.
std::string MainWindow::RecordFromCells() const {
  std::string out;
  out.reserve(64);
  for (const ClickLabel* c : cells_) out += c->text().toStdString();
  return out;
}

// Out-of-range numbers are pulled to the nearest end. QSlider emits no valueChanged when the value
// stays the same, so callers that need a repaint must ask for it themselves.
void MainWindow::SetRecordNumber(int number) { slider_->setValue(std::clamp(number, 1, kLastRecordNumber)); }

void MainWindow::SelectRecordField(int number, int cell) {
  SetRecordNumber(number);
  if (!IsRecordShown()) return;
  // A right click would release a selection that is already fixed, so a left click moves it
  // instead. Otherwise Hover fills the position, help and description first, because the right
  // click that follows only fixes and recolours the field.
  if (selectionFixed_) {
    Click(cell, Qt::LeftButton);
    return;
  }
  Hover(cell);
  Click(cell, Qt::RightButton);
}

void MainWindow::PaintAllNormal() {
  const QColor face = palette().color(QPalette::Button);
  for (ClickLabel* c : cells_) SetBackground(c, face);
}

void MainWindow::PaintField(int cell, const QColor& colour) {
  // Any byte of a field leads to the field's start, from which the whole width is painted. A start
  // without a known field counts as one byte wide, and the loop stops at the last cell even if the
  // width runs further.
  const auto info = semantics::FieldCaption(cell);
  const auto* field = semantics::FieldAtStart(info.start);
  const int width = field ? field->width : 1;
  for (int i = info.start; i < info.start + width && i < kCellCount; ++i) SetBackground(cells_[i], colour);
}

void MainWindow::ShowCellPosition(int cell) {
  // Remembered so that RecordChanged and RefreshAtPosition can return to the same byte later.
  positionCell_ = cell;
  positionPanel_->setText(QString::fromStdString(semantics::PositionText(CurrentRecordNumber(), cell)));
}

void MainWindow::ShowHelpText(int fieldStart) {
  lblHelp_->setText(QString::fromStdString(semantics::HelpInfo(fieldStart)));
  UpdateToolTips();
}

void MainWindow::ClearDescription() {
  lblInfo_->clear();
  lblSize_->clear();
  lblInfo_->setToolTip({});
  lblSize_->setToolTip({});
}

void MainWindow::HelpShow(int field) {
  const int index = CurrentRecordNumber() - 1;
  // With no record shown the index may lie outside the store, so the empty record is described
  // instead.
  std::string record = IsRecordShown() ? store_.records[index] : npcfile::kEmptyRecord;
  const semantics::HelpShowResult r = semantics::HelpShow(record, store_.fileType, index, field, lists());
  const semantics::FieldDescription& d = r.description;
  QPalette p = lblInfo_->palette();
  // The colour is set on every call, so the red of an earlier warning does not stay on an ordinary
  // description.
  p.setColor(QPalette::WindowText, d.warning ? kWarningColour : palette().color(QPalette::WindowText));
  lblInfo_->setPalette(p);
  lblInfo_->setText(QString::fromStdString(d.text));
  lblSize_->setText(QString::fromStdString(d.suffix));
  // The line is one line high: a description longer than the window is wide is still
  // readable whole under the mouse.
  const QString whole = lblInfo_->text() + lblSize_->text();
  // The room runs from the left edge of lblInfo_ to the right edge of the central widget and must
  // hold both labels. With 600 pixels of room, a text of 450 and a suffix of 200 make 650, so both
  // labels get the whole line as tooltip.
  const int room = centralWidget()->width() - lblInfo_->x();
  const bool cut = lblInfo_->fontMetrics().horizontalAdvance(lblInfo_->text()) +
                       lblSize_->fontMetrics().horizontalAdvance(lblSize_->text()) > room;
  lblInfo_->setToolTip(cut ? whole : QString());
  lblSize_->setToolTip(cut ? whole : QString());
  if (!r.listError.empty())
    dialogs_.Message(this, QStringLiteral("Zelkor"), QString::fromStdString(r.listError), MessageIcon::Critical);
  // The phrase number field also moves the dialogue pane to that phrase.
  if (r.phraseRequest && phraseSync) phraseSync(*r.phraseRequest);
}

void MainWindow::Hover(int cell) {
  if (cell < 0 || cell >= kCellCount) return;
  // Set before the checks below, so the hint follows the settings even while a selection is fixed
  // and the hover changes nothing else.
  cells_[cell]->setToolTip(settings_.showHints && IsRecordShown() ? tr(kCellHint) : QString());
  if (!fileOpen_ || selectionFixed_) return;
  if (!IsRecordShown()) {
    PaintAllNormal();
    HelpShow(100);
    return;
  }
  PaintAllNormal();
  ShowCellPosition(cell);
  const int f = semantics::FieldCaption(cell).start;
  PaintField(cell, kHoverColour);
  ShowHelpText(f);
  HelpShow(f);
}

// A right click toggles between following the mouse and a fixed field. Any other button counts
// only while a field is fixed, and moves the fixed selection to the clicked cell.
void MainWindow::Click(int cell, Qt::MouseButton button) {
  if (cell < 0 || cell >= kCellCount || !fileOpen_) return;
  if (!IsRecordShown()) {
    PaintAllNormal();
    HelpShow(100);
    return;
  }
  const int f = semantics::FieldCaption(cell).start;
  if (button != Qt::RightButton) {
    if (!selectionFixed_) return;
    PaintAllNormal();
    ShowCellPosition(cell);
    PaintField(cell, kFixedColour);
    ShowHelpText(f);
    HelpShow(f);
    return;
  }
  if (selectionFixed_) {
    // The flag must be cleared before Hover, which returns early while a selection is fixed.
    selectionFixed_ = false;
    Hover(cell);
    return;
  }
  // Only the colour changes here: the panel, help and description are left as the preceding hover
  // set them.
  selectionFixed_ = true;
  PaintField(cell, kFixedColour);
}

void MainWindow::RefreshHover(int cell) {
  // The value editor asks for the hover look after a change; a fixed field keeps its colour.
  if (selectionFixed_) {
    Click(cell, Qt::LeftButton);
    return;
  }
  Hover(cell);
}

// Has no effect while a shown record has no fixed field, because Click ignores the left button
// then.
void MainWindow::RefreshSelection(int cell) { Click(cell, Qt::LeftButton); }

void MainWindow::SelectField(int record, int cell) {
  if (!fileOpen_ || cell < 0 || cell >= kCellCount) return;
  // The flag and the position are set before the slider moves, since RecordChanged reads both. The
  // Click at the end covers a slider that already stood at this record and so reported no change.
  selectionFixed_ = true;
  positionCell_ = cell;
  SetRecordNumber(record);
  Click(cell, Qt::LeftButton);
}

void MainWindow::RefreshAtPosition() {
  // Before any cell has been visited the first one is used.
  const int cell = positionCell_.value_or(0);
  if (selectionFixed_) Click(cell, Qt::LeftButton);
  else Hover(cell);
}

void MainWindow::FillCells() {
  const bool shown = IsRecordShown();
  const std::string* record = shown ? &store_.records[CurrentRecordNumber() - 1] : nullptr;
  // Cell i takes characters 2i and 2i+1 of the record, so cell 5 shows characters 10 and 11. The
  // stored text must therefore hold two characters for every cell.
  for (int i = 0; i < kCellCount; ++i)
    cells_[i]->setText(record ? QString::fromLatin1(record->data() + 2 * i, 2) : QString());
}

void MainWindow::UpdateRecordCommands() {
  const bool shown = IsRecordShown();
  for (QAction* a : {nEdit_, nCopy_, nDelFull_, nDelStand_}) a->setEnabled(shown);
  nPaste_->setEnabled(shown && copiedRecord_.has_value());
}

void MainWindow::RecordChanged(int value) {
  if (!fileOpen_) return;
  nPrev_->setEnabled(value != 1);
  nNext_->setEnabled(value != kLastRecordNumber);
  FillCells();
  // The byte position survives the change of record.
  const int cell = std::clamp(positionCell_.value_or(0), 0, kCellCount - 1);
  if (!selectionFixed_) Hover(cell);
  else Click(cell, Qt::LeftButton);
  // Hover and Click return before touching the position panel when no record is shown, so it is
  // set here.
  if (!IsRecordShown()) {
    // Record 50 of a Buka file: the panel still names the place the user is at.
    ShowCellPosition(cell);
  }
  UpdateRecordCommands();
  UpdateToolTips();
}

void MainWindow::FirstRecord() {
  for (std::size_t i = 0; i < store_.records.size(); ++i) {
    if (store_.records[i] != npcfile::kEmptyRecord) {
      SetRecordNumber(static_cast<int>(i) + 1);
      return;
    }
  }
  Beep();
}

void MainWindow::LastRecord() {
  // The test comes before the decrement, so the unsigned index never wraps inside the body: three
  // records are visited as 2, 1, 0, and an empty store goes straight to the beep.
  for (std::size_t i = store_.records.size(); i-- > 0;) {
    if (store_.records[i] != npcfile::kEmptyRecord) {
      SetRecordNumber(static_cast<int>(i) + 1);
      return;
    }
  }
  Beep();
}

void MainWindow::NextRecord() {
  if (slider_->value() < kLastRecordNumber) slider_->setValue(slider_->value() + 1);
}

void MainWindow::PreviousRecord() {
  if (slider_->value() > 1) slider_->setValue(slider_->value() - 1);
}

void MainWindow::HelpPaneClicked(Qt::MouseButton button) {
  if (lblHelp_->text().isEmpty()) return;
  if (button == Qt::RightButton) {
    settings_.helpAlignment = (settings_.helpAlignment + 1) % 3;  // left, right, centred
  } else {
    // Sizes step 8, 10, 12, 14 and back to 8, since 16 is over the limit. A fractional size is
    // rounded after the step: 9.75 becomes 12.
    float size = std::round(settings_.helpFontSize + 2);
    if (size > 14) size = 8;
    settings_.helpFontSize = size;
  }
  ApplyHelpPaneLook();
}

void MainWindow::ApplyHelpPaneLook() {
  QFont f = lblHelp_->font();
  // The clamp affects only the display: a stored size of 20 is shown as 14 and stays 20 in the
  // settings.
  f.setPointSizeF(std::clamp(settings_.helpFontSize, 8.0f, 14.0f));
  lblHelp_->setFont(f);
  Qt::Alignment h = Qt::AlignLeft;
  if (settings_.helpAlignment == settings::kAlignRight) h = Qt::AlignRight;
  if (settings_.helpAlignment == settings::kAlignCentre) h = Qt::AlignHCenter;
  lblHelp_->setAlignment(h | Qt::AlignTop);
}

void MainWindow::UpdateToolTips() {
  lblHelp_->setToolTip(settings_.showHints && !lblHelp_->text().isEmpty() ? tr(kHelpHint) : QString());
  slider_->setToolTip(settings_.showHints && slider_->isEnabled() ? tr(kSliderHint) : QString());
  const QString cellHint = settings_.showHints && IsRecordShown() ? tr(kCellHint) : QString();
  for (ClickLabel* c : cells_) c->setToolTip(cellHint);
}

void MainWindow::CurrentFileReport() {
  dialogs_.Message(this, tr("Текущий файл..."), QString::fromStdString(npcfile::CurrentFileReport(store_)),
                   MessageIcon::Information);
}

}  // namespace zelkor::ui
