/*
 * Turns a plain text editor into a one-line phrase box that checks text on its way in. Typed
 * characters, input method commits and pastes go through Insertable with edition_, which turns
 * lone CR and LF codes into symbols and drops what the edition cannot store; a drop is reported by
 * the refused signal. Undo keys take two steps: event claims them from the window's shortcuts,
 * then keyPressEvent carries them out.
 */
#include "ui/dialogue/DialogueTextBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "dialogue/TextEdition.h"

namespace zelkor::ui {

DialogueTextBox::DialogueTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("Txt"));
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTabChangesFocus(true);
  setReadOnly(true);  // until a file is loaded or created
}

// Return and Enter are silent wherever they sit; the others only with KeypadModifier, so 1 in the
// main row types a digit while keypad 1 does not. Keypad 0, 2, 5 and 8 are not listed and still
// type.
bool DialogueTextBox::IsSilentKey(const QKeyEvent* e) {
  const int key = e->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  if (!(e->modifiers() & Qt::KeypadModifier)) return false;
  switch (key) {
    case Qt::Key_1: case Qt::Key_3: case Qt::Key_4: case Qt::Key_6: case Qt::Key_7: case Qt::Key_9:
    case Qt::Key_Asterisk: case Qt::Key_Plus: case Qt::Key_Minus: case Qt::Key_Period: case Qt::Key_Comma:
    case Qt::Key_Slash:
      return true;
    default:
      return false;
  }
}

namespace {
constexpr QChar kCrSymbol(0x240D);
constexpr QChar kLfSymbol(0x240A);
}  // namespace

QString DialogueTextBox::Shown(const QString& phrase) {
  QString out = phrase;
  out.replace(QLatin1Char('\r'), kCrSymbol);
  out.replace(QLatin1Char('\n'), kLfSymbol);
  return out;
}

QString DialogueTextBox::PhraseOf(const QString& shown) {
  QString out = shown;
  out.replace(kCrSymbol, QLatin1Char('\r'));
  out.replace(kLfSymbol, QLatin1Char('\n'));
  return out;
}

QString DialogueTextBox::Storable(const QString& text, dialogue::TextEdition edition, bool* refused) {
  QString out;
  out.reserve(text.size());
  bool dropped = false;
  // Going by code points keeps a surrogate pair together, so IsStorable judges it as one
  // character.
  for (const char32_t c : text.toUcs4()) {
    // The box's own line breaks end a phrase in no file: they are simply taken out.
    if (c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029) continue;
    // The two symbols stand for CR and LF codes, so they pass without asking the edition.
    if (c != kCrSymbol.unicode() && c != kLfSymbol.unicode() && !dialogue::IsStorable(c, edition)) {
      dropped = true;
      continue;
    }
    out += QString::fromUcs4(&c, 1);
  }
  if (refused) *refused = dropped;
  return out;
}

QString DialogueTextBox::Insertable(const QString& text, dialogue::TextEdition edition, bool* refused) {
  QString flat = text;
  // Pairs must go before Shown runs, or each half would become a symbol: "a\r\nb\nc" becomes
  // "ab\nc" and then "ab␊c".
  flat.remove(QStringLiteral("\r\n"));
  return Storable(Shown(flat), edition, refused);
}

int DialogueTextBox::UndoKey(const QKeyEvent* e) {
  const QKeyCombination key = e->keyCombination();
  if (e->matches(QKeySequence::Undo) || key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) return -1;
  if (e->matches(QKeySequence::Redo) || key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) return 1;
  return 0;
}

bool DialogueTextBox::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    const int undo = UndoKey(static_cast<QKeyEvent*>(e));
    if (undo != 0) {
      // An accepted override comes back to the box as a key press; an ignored one goes on to the
      // window's shortcuts.
      const bool own = !isReadOnly() && (undo < 0 ? document()->isUndoAvailable() : document()->isRedoAvailable());
      e->setAccepted(own);
      return true;
    }
  }
  return QPlainTextEdit::event(e);
}

void DialogueTextBox::keyPressEvent(QKeyEvent* e) {
  if (const int undo = UndoKey(e); undo != 0 && !isReadOnly()) {
    // Ctrl+Y is redo here on every system, as in the window's menu.
    e->accept();
    if (undo < 0) this->undo();
    else redo();
    return;
  }
  if (shortcutKeys && shortcutKeys(e)) {
    e->accept();
    return;
  }
  // Swallowed once shortcutKeys has had its chance, so Enter cannot reach the base class and break
  // the line.
  if (IsSilentKey(e)) {
    e->accept();
    return;
  }
  const QString typed = e->text();
  // Only characters are checked: control keys (Backspace, Delete, arrows) go on.
  if (!typed.isEmpty() && typed.at(0).category() != QChar::Other_Control && !isReadOnly()) {
    bool refusedAny = false;
    const QString kept = Insertable(typed, edition_, &refusedAny);
    // Unchanged text falls through to the base class; only altered text is inserted here.
    if (refusedAny || kept != typed) {
      e->accept();
      if (refusedAny) emit refused();
      if (!kept.isEmpty()) insertPlainText(kept);
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(e);
}

void DialogueTextBox::inputMethodEvent(QInputMethodEvent* e) {
  if (e->commitString().isEmpty() || isReadOnly()) {
    QPlainTextEdit::inputMethodEvent(e);
    return;
  }
  bool refusedAny = false;
  const QString kept = Insertable(e->commitString(), edition_, &refusedAny);
  if (refusedAny) emit refused();
  // The new event is sent even when nothing is kept, so the preedit text and replacement range
  // still take effect.
  QInputMethodEvent filtered(e->preeditString(), e->attributes());
  filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
  QPlainTextEdit::inputMethodEvent(&filtered);
}

bool DialogueTextBox::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void DialogueTextBox::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText() || isReadOnly()) return;
  bool refusedAny = false;
  const QString kept = Insertable(source->text(), edition_, &refusedAny);
  if (refusedAny) emit refused();
  if (!kept.isEmpty()) insertPlainText(kept);
}

}  // namespace zelkor::ui
