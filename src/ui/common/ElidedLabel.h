#pragma once
// A one-line label for a path: it shows as much of the text as its width allows, cut in the
// middle ("/home/.../Data/NPCData"), with the whole text in its tooltip, so that a long path
// never makes its window wider than the screen.
#include <QLabel>

namespace zelkor::ui {

class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  void SetFullText(const QString& text);
  const QString& FullText() const { return full_; }

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Refit();

  QString full_;
};

}  // namespace zelkor::ui
