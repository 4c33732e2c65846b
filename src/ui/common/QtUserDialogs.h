/*
 * Puts the editor's questions to the user through real dialogs and turns the outcome into plain
 * values. The class has no fields, so calls don't depend on one another. A cancelled file dialog
 * comes back with accepted false, a cancelled choice or colour as nullopt.
 */
#pragma once
// The real UserDialogs: Qt's message boxes and standard dialogs.
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {

class QtUserDialogs : public UserDialogs {
 public:
  Answer Ask(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
             Buttons buttons, Answer defaultButton) override;
  FileDialogResult OpenFile(QWidget* parent, const FileDialogRequest& request) override;
  FileDialogResult SaveFile(QWidget* parent, const FileDialogRequest& request) override;
  // The index is looked up from the picked text, so of two equal items the first one's index comes
  // back.
  std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                const QStringList& items, int current) override;
  std::optional<QColor> PickColor(QWidget* parent, const QColor& initial) override;
  std::optional<QFont> PickFont(QWidget* parent, const QFont& initial) override;
  std::optional<QFont> PickFont(QWidget* parent, const QFont& initial, const QString& sample) override;
  void About(QWidget* parent, const QString& title, const QString& text, const QPixmap& icon) override;
};

}  // namespace zelkor::ui
