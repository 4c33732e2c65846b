/*
 * Shows the figures of a dialogue file beside a list of keys, in two columns placed by hand in
 * twips. The constructor computes the figures once, measures the captions and sets the window's
 * fixed size; paintEvent then draws the left column as text, while the right column consists of
 * labels. A typed key, a click on the window and a click on a label all end in accept, which leads
 * to done. There the first call wins, and the window shrinks away before QDialog::done really
 * closes it.
 */
#include "ui/info/FileProp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "dialogue/DialogueInfo.h"
#include "ui/valueeditor/ValueEditor.h"
#include "ui/common/DialogPlacement.h"

namespace zelkor::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Besides being drawn, this text marks the separator rows: the constructor compares against it to
// leave them out of the caption width.
const QString kStars = QString(95, QLatin1Char('*'));

// The left column: (y in twips, text).
struct LeftRow {
  int y;
  // Null stands for a row of asterisks. Other texts are only marked for translation here and go
  // through tr in the constructor.
  const char* text;
};
// The rows from 260 to 1260 stand beside the six value labels, whose tops are computed from
// kValueTop and kValueStep: the last is 260 + 5 * 200 = 1260. Moving a row here means changing
// those constants too.
constexpr LeftRow kLeft[] = {
    {80, nullptr},  // a row of asterisks
    {260, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Файл открыт как")},
    {460, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Число существующих строк")},
    {660, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Номер первой существующей строки")},
    {860, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Номер последней существующей строки")},
    {1060, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Текущий размер файла на диске")},
    {1260, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Предпологаемый размер при сохранении")},
    {1520, nullptr},
    {1720, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Hot Keys:")},
    {1920, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Перейти к началу")},
    {2120, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Перейти в конец")},
    {2320, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Следующая строка")},
    {2520, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Предыдущая строка")},
    {2720, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Перейти к первой существующей строке")},
    {2920, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Перейти к последней существующей строке")},
    {3160, nullptr},
    {3320, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Шрифт и фон")},
    {3520, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Сохранить файл как...")},
    {3720, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Вызов этого окна")},
};

// The key labels Lbl(6) .. Lbl(15) with the y of their rows.
struct KeyRow {
  // Must equal the y of the caption in kLeft that the key belongs to, as nothing else ties the two
  // tables together. The ten entries fill labels 6 to 15, so their number must stay kLabelCount -
  // 6.
  int y;
  const char* text;
};
// Key names are the keyboard's own; only the arrows are put in words.
constexpr KeyRow kKeys[] = {
    {1720, "NumPad ..."},
    {1920, "Home"},
    {2120, "End"},
    {2320, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Стрелка вправо")},
    {2520, QT_TRANSLATE_NOOP("zelkor::ui::FileProp", "Стрелка влево")},
    {2720, "Page Down"},
    {2920, "Page Up"},
    {3320, "Ctrl+F3"},
    {3520, "Ctrl+F2"},
    {3720, "Ctrl+F1"},
};

constexpr int kLeftTwips = 60;
constexpr int kValueTop = 260;    // the designed top of Lbl(0)
constexpr int kValueStep = 200;
// The least left edge of the right column; longer captions push it further right.
constexpr int kValueLeftTwips = 4300;
constexpr int kBottomTwips = 4020;
constexpr int kColumnGapTwips = 240;
constexpr int kFontPoints = 8;

}  // namespace

FileProp::FileProp(const dialogue::DialogueFile& file, bool noCloseAnimation, QWidget* parent)
    : QDialog(parent), noCloseAnimation_(noCloseAnimation) {
  setObjectName(QStringLiteral("FileProp"));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  const dialogue::DialogueInfo info = dialogue::ComputeDialogueInfo(file);
  setWindowTitle(Q(info.caption));

  for (const auto& r : kLeft) left_.push_back({r.y, r.text ? tr(r.text) : kStars});

  // The window's own small font, as the rows are only 200 twips apart.
  QFont small = font();
  small.setPointSize(kFontPoints);
  // Set before the labels are created and measured, so that they inherit it. paintEvent takes its
  // metrics from the same font.
  setFont(small);
  const QFontMetrics m(small);
  // The right column starts after the widest caption of the left one.
  int widest = 0;
  // The asterisk rows would push the values far to the right, so they count only towards the
  // window's width below.
  for (const auto& r : left_)
    if (r.text != kStars) widest = std::max(widest, m.horizontalAdvance(r.text));
  // At 96 dpi the designed edge is 4300 * 96 / 1440 = 286 pixels. The margin, the widest caption
  // and the gap win when they need more, for example with a longer translation.
  const int valueLeft = std::max(Px(kValueLeftTwips), Px(kLeftTwips) + widest + Px(kColumnGapTwips));

  const QString values[] = {Q(info.kindName),   Q(info.filled),     Q(info.firstFilled),
                            Q(info.lastFilled), Q(info.sizeOnDisk), Q(info.sizeAfterSave)};
  for (int i = 0; i < kLabelCount; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Lbl%1").arg(i));
    l->setTextFormat(Qt::PlainText);
    // A press on a label has to close the window as a press beside it does.
    l->installEventFilter(this);
    int y = 0;
    if (i < 6) {
      l->setText(values[i]);
      y = kValueTop + i * kValueStep;
    } else {
      l->setText(tr(kKeys[i - 6].text));
      y = kKeys[i - 6].y;
    }
    // Drawn text and labels share a top, so the two columns line up row by row.
    l->move(valueLeft, Px(y));
    // The label is in no layout, so it must be sized here; the window's width is computed from
    // these widths below.
    l->adjustSize();
    labels_[static_cast<std::size_t>(i)] = l;
  }
  int right = 0;
  for (const QLabel* l : labels_) right = std::max(right, l->x() + l->width());
  // The window has to hold both the asterisk row and the label that reaches furthest right, with
  // margins.
  const int width = std::max(Px(kLeftTwips) * 2 + m.horizontalAdvance(kStars), right + Px(kLeftTwips) * 2);
  setFixedSize(width, Px(kBottomTwips));
  // The window itself takes the keyboard focus, as it has no control that would.
  setFocusPolicy(Qt::StrongFocus);
}

// A twip is 1/1440 inch. The division drops the fraction: at 96 dpi 200 twips give 13 pixels, not
// 13.33. The vertical resolution serves for both directions.
int FileProp::Px(int twips) const { return twips * logicalDpiY() / 1440; }

QStringList FileProp::leftColumn() const {
  QStringList out;
  for (const auto& r : left_) out << r.text;
  return out;
}

void FileProp::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics m(font());
  // drawText expects the baseline, so the ascent is added to make y the top of the row, as it is
  // for the labels.
  for (const auto& r : left_) p.drawText(Px(kLeftTwips), Px(r.yTwips) + m.ascent(), r.text);
}

void FileProp::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed at the first show only; a later show event leaves the window where it is.
  if (placed_) return;
  placed_ = true;
  PlaceOverMainWindow(*this);
  setFocus();
}

void FileProp::keyPressEvent(QKeyEvent* event) {
  // Any key that types a character closes the window; Enter, Escape and Backspace type one too.
  const int key = event->key();
  // Keys without text, such as the arrows and Page Up, do not close the window. The named keys are
  // tested as well, so they close it even if their event carries no text.
  if (!event->text().isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
      key == Qt::Key_Backspace) {
    event->accept();
    accept();
    return;
  }
  event->ignore();
}

void FileProp::mousePressEvent(QMouseEvent* event) {
  event->accept();
  accept();
}

// Receives the events of the labels. The press is consumed here, so it does not go on to
// mousePressEvent as a second close.
bool FileProp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FileProp::done(int result) {
  // The window stays on screen during the animation, and another key or click then would call done
  // again and start a second one.
  if (closing_) return;
  closing_ = true;
  // The created labels go with the window's contents.
  for (int i = 1; i < kLabelCount; ++i) labels_[static_cast<std::size_t>(i)]->hide();
  // A hidden window has nothing to animate and closes at once.
  if (noCloseAnimation_ || !isVisible()) {
    QDialog::done(result);
    return;
  }
  // The window counts as open until the animation ends, so a caller waiting in exec gets the
  // result only then. The callback calls the base class directly, because done would return at
  // closing_.
  ShrinkToCentre(*this, kCloseAnimationMs, {}, [this, result] { QDialog::done(result); });
}

}  // namespace zelkor::ui
