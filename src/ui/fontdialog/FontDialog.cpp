/*
 * Lets the user pick a family, a whole point size, bold and italic, starting from a given font.
 * The constructor builds both lists and the boxes, selects the rows that match that font, and only
 * then connects their signals to UpdateSample. The widgets themselves hold the choice: chosenFont
 * lays it over initial_ whenever it is asked, both for the preview and for the result of GetFont.
 */
#include "ui/fontdialog/FontDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

namespace zelkor::ui {
namespace {

// The size is kept as a number beside the item's text, because the text is written in the user's
// locale and would have to be parsed back.
constexpr int kSizeRole = Qt::UserRole;

// Sizes are floating-point, so they are compared with a tolerance: 9.75 and 10 differ by 0.25 and
// stay apart.
bool SameSize(qreal a, qreal b) { return std::abs(a - b) < 0.01; }

// Four significant digits keep 9.75 whole and write 12 without a fraction.
QString SizeText(qreal points) { return QLocale().toString(points, 'g', 4); }

QListWidget* MakeList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

}  // namespace

FontDialog::FontDialog(const QFont& initial, QWidget* parent, const QString& sample)
    : QDialog(parent), initial_(initial) {
  setObjectName(QStringLiteral("FontDialog"));
  setWindowTitle(tr("Шрифт"));

  families_ = MakeList("FontList", this);
  // Fonts that write Russian text, and the box's own font even where this system lacks it,
  // so that it is what the dialog opens on.
  QStringList names = QFontDatabase::families(QFontDatabase::Cyrillic);
  // After this the initial family is surely among the names, so the indexOf below cannot give -1.
  if (!names.contains(initial.family())) names.prepend(initial.family());
  families_->addItems(names);
  families_->setCurrentRow(static_cast<int>(names.indexOf(initial.family())));

  sizes_ = MakeList("SizeList", this);
  const qreal initialSize = initial.pointSizeF();
  // Only whole sizes are offered; a size in between (the design's 9.75 points) stays the font's
  // while no other is picked, and the label above the list names it.
  for (int p = kMinPoints; p <= kMaxPoints; ++p) {
    auto* item = new QListWidgetItem(SizeText(p), sizes_);
    item->setData(kSizeRole, qreal(p));
  }
  // An initial size of 9.75, or one outside 4 to 18, matches no row, so the loop sets no current
  // row.
  for (int row = 0; row < sizes_->count(); ++row)
    if (SameSize(sizes_->item(row)->data(kSizeRole).toReal(), initialSize)) sizes_->setCurrentRow(row);
  sizes_->setFixedWidth(sizes_->fontMetrics().horizontalAdvance(QStringLiteral("00,00")) + 40);

  bold_ = new QCheckBox(tr("&Полужирный"), this);
  bold_->setObjectName(QStringLiteral("Bold"));
  bold_->setChecked(initial.bold());
  italic_ = new QCheckBox(tr("&Курсив"), this);
  italic_->setObjectName(QStringLiteral("Italic"));
  italic_->setChecked(initial.italic());

  // The phrase in the preview shows whether the font has the letters of the file's script.
  QString shown = sample.simplified();
  // The limit is 48 characters with the ellipsis: 48 are shown whole, 49 become the first 47 and
  // the ellipsis.
  if (shown.size() > 48) shown = shown.left(47) + QChar(0x2026);
  sample_ = new QLabel(shown.isEmpty() ? tr("АаБбВв AaBbCc 0123") : shown + QLatin1Char('\n') + tr("АаБбВв AaBbCc 0123"),
                       this);
  sample_->setObjectName(QStringLiteral("Sample"));
  sample_->setFrameShape(QFrame::StyledPanel);
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumHeight(56);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("ОК"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(tr("Шрифт:"), this), 0, 0);
  sizeLabel_ = new QLabel(this);
  sizeLabel_->setObjectName(QStringLiteral("SizeLabel"));
  grid->addWidget(sizeLabel_, 0, 1);
  grid->addWidget(families_, 1, 0, 3, 1);
  grid->addWidget(sizes_, 1, 1);
  grid->addWidget(bold_, 2, 1);
  grid->addWidget(italic_, 3, 1);
  grid->addWidget(sample_, 4, 0, 1, 2);
  grid->addWidget(buttons, 5, 0, 1, 2);

  // Connected only now, as UpdateSample needs sample_ and sizeLabel_, and the rows and boxes were
  // set before either existed.
  for (QListWidget* list : {families_, sizes_}) connect(list, &QListWidget::currentRowChanged, this, &FontDialog::UpdateSample);
  for (QCheckBox* box : {bold_, italic_}) connect(box, &QCheckBox::toggled, this, &FontDialog::UpdateSample);
  UpdateSample();
  if (QListWidgetItem* current = families_->currentItem()) families_->scrollToItem(current, QAbstractItemView::PositionAtCenter);
  resize(420, 360);
}

// Each setter runs only where the choice differs from initial_. QFont records which attributes
// were set explicitly, so even setting an equal value could change the font that is handed back.
QFont FontDialog::chosenFont() const {
  QFont f = initial_;
  if (const QListWidgetItem* family = families_->currentItem(); family && family->text() != initial_.family())
    f.setFamily(family->text());
  // Without a current row the size of initial_ stays, fractions included.
  if (const QListWidgetItem* size = sizes_->currentItem()) {
    const qreal points = size->data(kSizeRole).toReal();
    if (!SameSize(points, initial_.pointSizeF())) f.setPointSizeF(points);
  }
  if (bold_->isChecked() != initial_.bold()) f.setBold(bold_->isChecked());
  if (italic_->isChecked() != initial_.italic()) f.setItalic(italic_->isChecked());
  return f;
}

// The preview and the label both read chosenFont, so they show the font that OK would return.
void FontDialog::UpdateSample() {
  const QFont chosen = chosenFont();
  sample_->setFont(chosen);
  sizeLabel_->setText(tr("Размер: %1").arg(SizeText(chosen.pointSizeF())));
}

std::optional<QFont> FontDialog::GetFont(QWidget* parent, const QFont& initial, const QString& sample) {
  FontDialog dialog(initial, parent, sample);
  // exec returns once the dialog is closed, but its widgets live until the end of this function,
  // so chosenFont can still read them.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.chosenFont();
}

}  // namespace zelkor::ui
