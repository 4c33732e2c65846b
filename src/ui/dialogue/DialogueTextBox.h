#pragma once
// The phrase text box `Txt` of the dialogue pane: one phrase, no line breaks, and only
// characters a dialogue file can hold, so that a save writes exactly what the user sees.
#include <QPlainTextEdit>
#include <functional>

#include "dialogue/TextEdition.h"

class QKeyEvent;
class QMimeData;

namespace zelkor::ui {

class DialogueTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit DialogueTextBox(QWidget* parent = nullptr);

  // Keys that serve as the window's shortcuts (keypad 1 3 4 6 7 9 * + - . / and Enter) and
  // therefore type nothing here.
  static bool IsSilentKey(const QKeyEvent* event);
  // Ctrl+Z and Ctrl+Y (and the system's own undo and redo keys) as the box reads them: 0 none,
  // -1 undo, +1 redo.
  static int UndoKey(const QKeyEvent* event);

  // The box's form of a phrase: its CR and LF codes as the symbols ␍ and ␊, so that a phrase
  // holding them is shown as one line and comes back from the box unchanged.
  static QString Shown(const QString& phrase);
  // The phrase of the box's text: the symbols back to their codes.
  static QString PhraseOf(const QString& shown);

  // The box's text without the characters a dialogue file cannot hold and without the box's
  // own line breaks (a phrase is one line; its CR and LF codes are the symbols of Shown).
  static QString Storable(const QString& text, dialogue::TextEdition edition, bool* refused = nullptr);
  // Typed or pasted text as it goes into the box: its CR LF pairs taken out, any other CR and
  // LF as their symbols, the characters a dialogue file cannot hold dropped.
  static QString Insertable(const QString& text, dialogue::TextEdition edition, bool* refused = nullptr);

  // The edition of the open file: what typed and pasted characters are checked against.
  void SetEdition(dialogue::TextEdition edition) { edition_ = edition; }
  dialogue::TextEdition edition() const { return edition_; }

  // Offered every key first while the box has the focus; true when the pane acted on it.
  std::function<bool(QKeyEvent*)> shortcutKeys;

 signals:
  // A typed or pasted character was refused.
  void refused();

 protected:
  // Undo and redo keys stay in the box only while it has something of its own to undo or
  // redo; otherwise they reach the window's shortcuts, which undo the window's changes.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;

 private:
  dialogue::TextEdition edition_ = dialogue::TextEdition::Russian;
};

}  // namespace zelkor::ui
