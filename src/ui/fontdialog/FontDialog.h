#pragma once
// The font dialog of the dialogue pane's text: a font list, the sizes 4 to 18 points and
// bold and italic boxes, and a preview of the phrase shown. It opens on the text box's exact
// font (a size between the whole ones, such as 9.75, is shown above the list, not offered in
// it), and OK without a change gives that font back unchanged (the stock dialog guesses a
// style from the matched face and can turn a plain font italic).
#include <QDialog>
#include <QFont>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;

namespace zelkor::ui {

class FontDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMinPoints = 4;
  static constexpr int kMaxPoints = 18;

  // sample: the text the preview shows before its own letters; empty for those alone.
  explicit FontDialog(const QFont& initial, QWidget* parent = nullptr, const QString& sample = {});

  // The font as chosen so far: the initial font itself while nothing was changed.
  QFont chosenFont() const;

  // Shows the dialog modally; nothing when the user cancelled.
  static std::optional<QFont> GetFont(QWidget* parent, const QFont& initial, const QString& sample = {});

 private:
  void UpdateSample();

  QFont initial_;
  QListWidget* families_ = nullptr;
  QListWidget* sizes_ = nullptr;
  QCheckBox* bold_ = nullptr;
  QCheckBox* italic_ = nullptr;
  QLabel* sample_ = nullptr;
  QLabel* sizeLabel_ = nullptr;
};

}  // namespace zelkor::ui
