#pragma once
// The value editor `Edit`: a modal dialog that changes one byte or one little-endian word of
// the shown record by its decimal value, with the code lists at hand. It works on a copy of
// the record and hands the result back only through recordApplied; it never touches the
// record store itself.
//
// Use from the main window:
//   ValueEditorContext ctx{recordIndex, cellsHex, byteIndex, cellWasHovered,
//                          settings.showHints, settings.noCloseAnimation, &codeListPane, &dialogs};
//   ValueEditor editor(ctx, this);
//   connect(&editor, &ValueEditor::recordApplied, ...);   // push an undoable record change
//   connect(&editor, &ValueEditor::fieldShown, ...);      // help pane + RefreshHover/Selection
//   editor.exec();
#include <QColor>
#include <QDialog>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace zelkor::ui {

class CodeListPane;
class UserDialogs;

// What the main window hands the editor when it opens it.
struct ValueEditorContext {
  int recordIndex = -1;          // 0-based record the cells show; below 0 when the position
                                 // does not name a record (Apply then reports the failure)
  QString recordHex;             // the 32 cells joined: 64 hexadecimal digits
  int byteIndex = 0;             // the selected byte, 0..31
  bool openedFromHover = false;  // the selected cell showed the hover colour
  bool showHints = false;        // tool tip on the code list picture
  bool noCloseAnimation = false; // close at once instead of shrinking for 200 ms
  CodeListPane* codeList = nullptr;  // the main window's code list pane; may be null
  UserDialogs* dialogs = nullptr;    // for the failure message of Apply; may be null
  QString typedValue;                // already in the new-value box, checked as typed (a code
                                     // taken from the code list pane); empty for none
};

class ValueEditor : public QDialog {
  Q_OBJECT

 public:
  explicit ValueEditor(const ValueEditorContext& context, QWidget* parent = nullptr);
  ~ValueEditor() override;

  // The working copy joined: 64 upper-case hexadecimal digits.
  QString WorkingHex() const;
  // The selected entry of the field list, 0..23 (-1 once the dialog has closed).
  int SelectedFieldPosition() const;
  // The first byte (0..31) and the width (1 or 2) of the selected field.
  int SelectedFirstByte() const;
  bool SelectedIsWord() const;

  // Where the dialog goes: centred over mainWindow (frame geometry, in pixels) and kept on
  // the screen's available area with the margins the editor uses. dpi converts its twips.
  static QRect Placement(const QRect& mainWindow, const QSize& dialogSize, const QRect& screen,
                         double dpi);

 signals:
  // Apply: the record at recordIndex is to become newHex (64 upper-case hexadecimal digits).
  // Emitted once per Apply, before fieldShown; the receiver writes it and refreshes its cells.
  void recordApplied(int recordIndex, const QString& newHex);
  // A field is shown (on opening, on every field change, after Replace and Apply): the
  // receiver shows HelpInfo(helpKey) in its help pane and marks firstByte, with RefreshHover
  // when hovered is set, else with RefreshSelection.
  void fieldShown(int firstByte, int helpKey, bool hovered);
  // A refusal that beeps (out-of-range or empty value encoded, non-numeric text removed).
  // While this signal is connected the receiver sounds the beep; unconnected, the editor does.
  void beeped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void BuildWidgets();
  void BuildFieldList();
  void InstallKeyPreview();
  void SelectFieldForByte(int byteIndex);
  void ShowSelectedField();
  void CheckTypedValue();
  void Encode(bool asWord);
  void Replace();
  void Apply();
  void ShowCodeList(int popupEntry);
  void ScrollCodeList(int value);
  void UpdateReplaceEnabled();
  void UpdateApplyEnabled();
  void SetLimitLabelHot(QLabel* label, bool hot);
  void LimitLabelClicked(QLabel* label, Qt::MouseButton button);
  bool HandlePreviewKey(QObject* watched, class QKeyEvent* key);
  void Beep();
  void CleanUpOnClose();

  ValueEditorContext context_;
  std::array<QString, 32> workingRecord_;
  QString shownHex_;  // what the main window's cells hold, upper case
  QColor defaultTextColor_;
  bool handlingListClick_ = false;
  bool txtRed_ = false;
  bool placed_ = false;
  bool closing_ = false;

  QWidget* body_ = nullptr;
  QListWidget* fieldList_ = nullptr;
  QLabel* hexLabel_ = nullptr;
  QLabel* decLabel_ = nullptr;
  QLineEdit* txt_ = nullptr;
  QRadioButton* optByte_ = nullptr;
  QRadioButton* optWord_ = nullptr;
  QLabel* encoded_ = nullptr;
  QLabel* byteLimit_ = nullptr;
  QLabel* wordLimit_ = nullptr;
  QPushButton* replace_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* close_ = nullptr;
  QToolButton* img_ = nullptr;
  QMenu* popup_ = nullptr;
  QScrollBar* vs_ = nullptr;
};

}  // namespace zelkor::ui
