// The pane's window keys, the pop-up menu of the text box with its colour and font, the
// settings of the text box, and the pane's place in the main window.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>

#include "npcfile/FileDialogs.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {
namespace {

// Turns keys, menu picks and stored settings into changes of the text box and moves between
// phrases. `Attach` builds the pane and hangs it on the window's hooks, through which key events,
// phrase jumps and shutdown reach it. The font lives in the text box itself, while the background
// is also kept as a number in `backColorValue_`. `ApplySettings` fills both from the settings, and
// `CollectSettings` writes them back at shutdown.
constexpr int kMinFontPoints = 4;
constexpr int kMaxFontPoints = 18;

// 0x00BBGGRR, or a system colour (top bit set) by its index.
QColor ColourOfValue(std::int32_t value) {
  // The top bit is the sign bit, so a system colour is negative. 0x8000000F, for example, gives
  // index 15 and the button colour of the current palette.
  if (value < 0) {
    const QPalette p = QApplication::palette();
    switch (value & 0xFF) {
      case 13: return p.color(QPalette::Highlight);
      case 15: return p.color(QPalette::Button);   // button face
      case 24: return p.color(QPalette::ToolTipBase);
      default: return p.color(QPalette::Base);     // 5, the window background, and the rest
    }
  }
  const auto v = static_cast<std::uint32_t>(value);
  // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

// Drops alpha and leaves the top byte zero, so the result is never negative and a picked colour
// can't be read back as a system colour.
std::int32_t ValueOfColour(const QColor& c) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                                   (static_cast<std::uint32_t>(c.blue()) << 16));
}

// Keypad 7 and the 7 of the main row share one key code; only the modifier tells them apart.
bool IsKeypad(const QKeyEvent* e, int key) { return (e->modifiers() & Qt::KeypadModifier) && e->key() == key; }

}  // namespace

bool DialoguePane::HandleKey(QKeyEvent* e) {
  // The keypad flag is masked out, and the comparison below wants Ctrl alone: Ctrl+Shift+F1
  // doesn't match.
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const bool ctrl = mods == Qt::ControlModifier;
  if (ctrl && e->key() == Qt::Key_F1) {
    InfoCommand();
    return true;
  }
  if (ctrl && e->key() == Qt::Key_F2) {
    SaveAsShortcut();
    return true;
  }
  if (ctrl && e->key() == Qt::Key_F3) {
    ShowPopup(QCursor::pos());
    return true;
  }
  struct KeypadMove {
    int key;
    void (DialoguePane::*move)();
  };
  // A matched key counts as taken even when the move can only beep, as at the last phrase.
  static constexpr KeypadMove kMoves[] = {
      {Qt::Key_7, &DialoguePane::Home}, {Qt::Key_1, &DialoguePane::End},
      {Qt::Key_4, &DialoguePane::Back}, {Qt::Key_6, &DialoguePane::Next},
      {Qt::Key_3, &DialoguePane::FirstFilled}, {Qt::Key_9, &DialoguePane::LastFilled},
  };
  for (const auto& m : kMoves) {
    if (IsKeypad(e, m.key)) {
      (this->*m.move)();
      return true;
    }
  }
  return false;
}

// `popup` returns at once; the picked action runs later through its own connection.
void DialoguePane::ShowPopup(const QPoint& globalPos) { popup_->popup(globalPos); }

void DialoguePane::PickBackColor() {
  const auto chosen = dialogs_.PickColor(this, txt_->palette().color(QPalette::Base));
  if (!chosen || !chosen->isValid()) return;
  // Changing a copy of the palette keeps the other roles, among them the red text of a phrase over
  // its limit.
  QPalette p = txt_->palette();
  p.setColor(QPalette::Base, *chosen);
  txt_->setPalette(p);
  backColorValue_ = ValueOfColour(*chosen);
}

void DialoguePane::PickFont() {
  const auto chosen = dialogs_.PickFont(this, txt_->font(), txt_->toPlainText());
  if (!chosen) return;
  QFont f = txt_->font();
  f.setFamily(chosen->family());
  // The dialog offers 4 to 18 points; a size typed outside that is brought back into it.
  const qreal size = chosen->pointSizeF() > 0 ? chosen->pointSizeF() : txt_->font().pointSizeF();
  // A font sized in pixels reports -1 points; the box's present size then stands in.
  f.setPointSizeF(std::clamp<qreal>(size, kMinFontPoints, kMaxFontPoints));
  f.setBold(chosen->bold());
  f.setItalic(chosen->italic());
  txt_->setFont(f);
}

void DialoguePane::ApplySettings() {
  QFont f = txt_->font();
  f.setFamily(QString::fromStdString(settings_.dialogueFontName));
  f.setPointSizeF(std::clamp<qreal>(settings_.dialogueFontSize, kMinFontPoints, kMaxFontPoints));
  f.setBold(settings_.dialogueBold);
  f.setItalic(settings_.dialogueItalic);
  txt_->setFont(f);
  // The number is kept as stored, because the resolved colour no longer tells which system colour
  // it came from.
  backColorValue_ = settings_.dialogueBackColor;
  QPalette p = txt_->palette();
  p.setColor(QPalette::Base, ColourOfValue(backColorValue_));
  txt_->setPalette(p);
  // The last dialogue file is offered by the next open dialog while it is still there.
  if (!settings_.dialoguePath.empty()) {
    // Only the path and name are set here; no phrases are read.
    const auto known = npcfile::PathExist(settings_.dialoguePath, file_.fileName);
    file_.path = known.path;
    file_.fileName = known.fileName;
  }
  UpdateToolTips();
}

void DialoguePane::CollectSettings() {
  const QFont f = txt_->font();
  settings_.dialogueFontName = f.family().toStdString();
  settings_.dialogueFontSize = static_cast<float>(f.pointSizeF());
  settings_.dialogueBold = f.bold();
  settings_.dialogueItalic = f.italic();
  // Taken from the number and not from the palette, so a system colour survives a load and save
  // unchanged.
  settings_.dialogueBackColor = backColorValue_;
  settings_.dialoguePath = file_.path;
}

// The host widget owns the pane as its Qt parent. The hooks hold bare pointers, so pane and window
// must both live as long as a hook can be called.
DialoguePane* DialoguePane::Attach(MainWindow& window, UserDialogs& dialogs) {
  QWidget* host = window.dialogueHost();
  auto* pane = new DialoguePane(dialogs, window.settings(), host);
  if (host->layout()) host->layout()->addWidget(pane);
  MainWindow* w = &window;
  pane->programFolder = [w] { return w->programFolder(); };
  pane->beepHook = [w] { w->Beep(); };
  window.askSaveDialogue = [pane] { return pane->AskSaveDialogue(); };
  // The path is read when the hook runs, so it is the one of the script open at that time.
  window.autoLoadDialogue = [pane, w] { pane->LoadMatchingDialogue(w->store().path); };
  window.phraseSync = [pane](int phrase) { pane->JumpToRecordPhrase(phrase); };
  window.dialogueKeys = [pane](QKeyEvent* e) { return pane->HandleKey(e); };
  // The earlier hook is moved out before the slot is overwritten, then runs first; calling it
  // while empty would throw.
  auto previous = std::move(window.beforeShutdown);
  window.beforeShutdown = [pane, previous = std::move(previous)] {
    if (previous) previous();
    pane->CollectSettings();
  };
  return pane;
}

}  // namespace zelkor::ui
