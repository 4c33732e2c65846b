#pragma once
// The phrase text box `Txt` of the dialogue pane: one phrase, no line breaks, and only
// characters a dialogue file can hold, so that a save writes exactly what the user sees.
#include <QPlainTextEdit>
#include <functional>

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

  // The text without the characters a dialogue file cannot hold and without line breaks.
  static QString Storable(const QString& text, bool* refused = nullptr);

  // Offered every key first while the box has the focus; true when the pane acted on it.
  std::function<bool(QKeyEvent*)> shortcutKeys;

 signals:
  // A typed or pasted character was refused.
  void refused();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
};

}  // namespace zelkor::ui
