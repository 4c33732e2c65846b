#pragma once
// The dialogue file information window `FileProp`: the kind of the open dialogue file, how
// many phrases are filled and where, its size on disk and after saving, and the keys of the
// dialogue pane. It has no buttons: a typed key or a mouse click closes it.
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "dialogue/DialogueFile.h"

class QLabel;

namespace zelkor::ui {

class FileProp : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kLabelCount = 16;
  static constexpr int kCloseAnimationMs = 400;

  // The figures are taken now, from the phrases in memory (unsaved edits included).
  FileProp(const dialogue::DialogueFile& file, bool noCloseAnimation, QWidget* parent = nullptr);

  // Lbl(0) .. Lbl(15): the kind, the five figures, then the key names.
  QLabel* label(int index) const { return labels_.at(static_cast<std::size_t>(index)); }
  // The left column as drawn, top to bottom.
  QStringList leftColumn() const;
  bool closing() const { return closing_; }

  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Row {
    int yTwips;
    QString text;
  };
  int Px(int twips) const;

  std::vector<Row> left_;
  std::array<QLabel*, kLabelCount> labels_{};
  bool noCloseAnimation_ = false;
  bool closing_ = false;
  bool placed_ = false;
};

}  // namespace zelkor::ui
