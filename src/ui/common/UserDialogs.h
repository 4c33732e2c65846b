#pragma once
// Every question the editor asks the user goes through this interface: the real one shows
// Qt's message boxes and file dialogs, tests plug in a scripted one that answers in turn.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace zelkor::ui {

enum class Answer { Ok, Yes, No, Cancel };
enum class MessageIcon { None, Critical, Exclamation, Question, Information };
enum class Buttons { Ok, YesNo, YesNoCancel };

struct FileDialogRequest {
  QString title;
  QStringList filters;     // "Описание (*.npc)" entries, in order
  int filterIndex = 0;     // preselected entry, 0-based
  QString initialDir;
  QString fileName;        // proposed name
  bool mustExist = false;  // open dialogs: the file must exist
  bool confirmOverwrite = false;
  bool folder = false;     // open dialogs: a folder is picked, not a file (filters unused)
};

struct FileDialogResult {
  bool accepted = false;
  QString path;
  int filterIndex = 0;  // the entry the user left selected, 0-based
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // A message box; returns the button pressed (Ok for a plain message).
  virtual Answer Ask(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                     Buttons buttons, Answer defaultButton) = 0;
  void Message(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    Ask(parent, title, text, icon, Buttons::Ok, Answer::Ok);
  }
  virtual FileDialogResult OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual FileDialogResult SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
  // A list to pick one item from, `current` preselected; the index picked, or nothing when the
  // user cancelled. Without an override nothing is picked, as if the user cancelled.
  virtual std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                        const QStringList& items, int current) {
    (void)parent, (void)title, (void)label, (void)items, (void)current;
    return std::nullopt;
  }
  virtual std::optional<QColor> PickColor(QWidget* parent, const QColor& initial) = 0;
  virtual std::optional<QFont> PickFont(QWidget* parent, const QFont& initial) = 0;
  // The same with a sample of the text the font is for (the phrase shown) in its preview.
  virtual std::optional<QFont> PickFont(QWidget* parent, const QFont& initial, const QString& sample) {
    (void)sample;
    return PickFont(parent, initial);
  }
  // The About box: the program's name, a line of text and its icon. Without an override it is
  // an information message.
  virtual void About(QWidget* parent, const QString& title, const QString& text, const QPixmap& icon) {
    (void)icon;
    Message(parent, title, text, MessageIcon::Information);
  }
};

}  // namespace zelkor::ui
