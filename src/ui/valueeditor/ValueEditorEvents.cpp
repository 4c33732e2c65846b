// The value editor's keys, limit labels, code lists, placement and closing.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

#include "semantics/CodeKind.h"
#include "ui/common/DialogPlacement.h"
#include "ui/mainwindow/CodeListPane.h"
#include "ui/valueeditor/ValueEditor.h"

namespace zelkor::ui {

namespace {

// The popup's entries and F3 to F9 in order.
constexpr semantics::CodeKind kPopupKinds[7] = {
    semantics::CodeKind::R,  semantics::CodeKind::A, semantics::CodeKind::T,
    semantics::CodeKind::N,  semantics::CodeKind::I, semantics::CodeKind::Qi,
    semantics::CodeKind::Qo,
};

// B and W act on the key, not on the letter the layout gives it: И and Ц share those keys
// on a Russian keyboard.
constexpr int kCyrillicI = 0x0418;
constexpr int kCyrillicTse = 0x0426;

const QColor kLimitHotColor(0, 0, 192);
const char* const kLimitToolTip = QT_TRANSLATE_NOOP("zelkor::ui::ValueEditor", "Л. Клик-вставить; П. Клик-копировать в буфер");

}  // namespace

// The dialog filters itself and its descendants, so a key arrives here before the focused widget
// acts on it. findChildren returns only widgets that already exist, so the call has to follow the
// building of the widgets. Menus are left out and keep their own key handling.
void ValueEditor::InstallKeyPreview() {
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) {
    if (qobject_cast<QMenu*>(child)) continue;
    child->installEventFilter(this);
  }
  for (QLabel* label : {byteLimit_, wordLimit_}) label->setAttribute(Qt::WA_Hover, true);
}

bool ValueEditor::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Returning true ends the key here: the focused widget does not get it and it does not
      // travel up to the parents.
      if (HandlePreviewKey(watched, static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::Enter:
      if (watched == byteLimit_ || watched == wordLimit_)
        SetLimitLabelHot(static_cast<QLabel*>(watched), true);
      break;
    case QEvent::Leave:
      if (watched == byteLimit_ || watched == wordLimit_)
        SetLimitLabelHot(static_cast<QLabel*>(watched), false);
      break;
    case QEvent::MouseButtonPress:
      if (watched == byteLimit_ || watched == wordLimit_) {
        LimitLabelClicked(static_cast<QLabel*>(watched),
                          static_cast<QMouseEvent*>(event)->button());
        return true;
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

// Returns true when the key is used up. The function keys and the two letters are tested before
// the text box is looked at, so they work from whichever widget has the focus.
bool ValueEditor::HandlePreviewKey(QObject* watched, QKeyEvent* key) {
  if (closing_) return false;
  const int k = key->key();
  // Shift and the keypad flag are dropped, so Shift+B counts as B. Ctrl and Alt stay in, which
  // keeps Ctrl+W out of the block below.
  const Qt::KeyboardModifiers mods =
      key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (mods == Qt::NoModifier) {
    if (k >= Qt::Key_F3 && k <= Qt::Key_F9) {
      // F3 gives entry 0 and F9 gives entry 6, the last index of kPopupKinds.
      ShowCodeList(k - Qt::Key_F3);
      return true;
    }
    if (k == Qt::Key_B || k == kCyrillicI) {
      // The letter is used up even when the option is disabled, so it does not end up in the text
      // box.
      if (optByte_->isEnabled()) Encode(false);
      return true;
    }
    if (k == Qt::Key_W || k == kCyrillicTse) {
      if (optWord_->isEnabled()) Encode(true);
      return true;
    }
  }
  if (watched == txt_) {
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // Enter prefers the word form whenever that option is enabled. Using the key up also keeps
      // QDialog from pressing its default button.
      Encode(optWord_->isEnabled());
      return true;
    }
    // Only digits are typed; control keys (Backspace, the clipboard shortcuts, the arrows)
    // keep their ordinary meaning.
    const QString text = key->text();
    // Ctrl+V carries a control character as its text and an arrow key none, so both pass; a letter
    // or a space is printable and is swallowed.
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')))
      return true;
  }
  return false;
}

// The hot look needs the matching option enabled and the dialog open; in every other case the
// label goes back to its plain look, whatever hot says.
void ValueEditor::SetLimitLabelHot(QLabel* label, bool hot) {
  const QRadioButton* option = label == byteLimit_ ? optByte_ : optWord_;
  const bool active = hot && option->isEnabled() && !closing_;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText,
                   active ? kLimitHotColor : QGuiApplication::palette().color(QPalette::ButtonText));
  label->setPalette(palette);
  label->setToolTip(active ? tr(kLimitToolTip) : QString());
  label->setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ValueEditor::LimitLabelClicked(QLabel* label, Qt::MouseButton button) {
  const bool isByte = label == byteLimit_;
  if (closing_ || !(isByte ? optByte_ : optWord_)->isEnabled()) return;
  const QString limit = isByte ? QStringLiteral("255") : QStringLiteral("65535");
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Emptied for either button, so after a left click the clipboard holds nothing.
  clipboard->clear();
  if (button == Qt::LeftButton) {
    txt_->setText(limit);
    // The byte label encodes 255 as a byte, the word label 65535 as a word.
    Encode(!isByte);
  } else {
    clipboard->setText(limit);
  }
}

void ValueEditor::ShowCodeList(int popupEntry) {
  if (!context_.codeList || popupEntry < 0 || popupEntry >= 7) return;
  CodeListPane* pane = context_.codeList;
  pane->ShowList(kPopupKinds[popupEntry]);
  const int count = pane->count();
  // Changing the range or value would emit valueChanged. Row 0 is selected directly instead, which
  // also works when the bar already stood at 0 and would have emitted nothing.
  const QSignalBlocker block(vs_);
  if (count > 0) {
    vs_->setEnabled(true);
    // A bar value is a row number: 12 rows give the range 0 to 11.
    vs_->setRange(0, count - 1);
    vs_->setValue(0);
    pane->SelectRow(0);
  } else {
    vs_->setRange(0, 0);
    vs_->setEnabled(false);
  }
}

void ValueEditor::ScrollCodeList(int value) {
  if (context_.codeList) context_.codeList->SelectRow(value);
}

QRect ValueEditor::Placement(const QRect& mainWindow, const QSize& dialogSize, const QRect& screen,
                             double dpi) {
  return CentredDialogPlacement(mainWindow, dialogSize, screen, dpi);
}

void ValueEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown more than once; placing it and announcing the field belong to the first
  // time only.
  if (placed_) return;
  placed_ = true;
  PlaceOverMainWindow(*this);
  // The main window learns which field is shown only now that it can listen.
  const int f = SelectedFirstByte();
  // The four spare bytes share one help key: first byte 30 is announced with key 28, first byte 12
  // with key 12.
  if (f >= 0) emit fieldShown(f, f >= 28 ? 28 : f, context_.openedFromHover);
  txt_->setFocus();
}

// Runs once, from done, before any shrinking starts. It empties the working copy, so WorkingHex no
// longer yields a record afterwards, and clears the clipboard, whatever it holds.
void ValueEditor::CleanUpOnClose() {
  for (QString& cell : workingRecord_) cell.clear();
  QGuiApplication::clipboard()->clear();
  byteLimit_->setToolTip(QString());
  wordLimit_->setToolTip(QString());
  popup_->close();
}

void ValueEditor::done(int result) {
  // Accepting, rejecting and closing a QDialog all end here, and a second request may come while
  // the window is still shrinking. Without this test it would start another animation.
  if (closing_) return;
  closing_ = true;
  CleanUpOnClose();
  if (context_.noCloseAnimation || !isVisible()) {
    fieldList_->clear();
    QDialog::done(result);
    return;
  }
  // Shrink towards the centre over 200 ms. The body stays where it was on the screen and is
  // clipped by the shrinking window; it takes no clicks meanwhile.
  body_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Taken before the animation and captured by value, since geometry() changes with each step.
  const QSize from = geometry().size();
  ShrinkToCentre(
      *this, 200,
      [this, from](const QRect& now) {
        // From 400 wide down to 100 the offset is (100 - 400) / 2 = -150: the window's left edge
        // has moved 150 to the right, so the body stands still on the screen.
        body_->move((now.width() - from.width()) / 2, (now.height() - from.height()) / 2);
      },
      [this, result] {
        // The base done hides the dialog and lets exec() return, so it has to wait for the last
        // step.
        fieldList_->clear();
        QDialog::done(result);
      });
}

}  // namespace zelkor::ui
