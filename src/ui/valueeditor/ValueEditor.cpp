// The value editor dialog: building it, showing a field, checking and encoding the typed
// value, Replace and Apply. Keys, limit labels, code lists and closing are in
// ValueEditorEvents.cpp.
#include "ui/valueeditor/ValueEditor.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "ui/mainwindow/CodeListPane.h"
#include "ui/common/UserDialogs.h"
#include "ui/valueeditor/ValueEditorFields.h"

namespace zelkor::ui {

using namespace value_editor;

namespace {

// The code list entries of the picture's popup, as the main window's code menu names them.
struct PopupEntry {
  const char* caption;
  const char* key;
};
// An entry's position is the number passed to ShowCodeList, so the order matters. The key is only
// text for the menu's shortcut column and binds nothing here.
constexpr PopupEntry kPopupEntries[7] = {
    {QT_TRANSLATE_NOOP("zelkor::ui::ValueEditor", "Коды &Реакций"), "F3"},
    {QT_TRANSLATE_NOOP("zelkor::ui::ValueEditor", "Коды &Воздействий"), "F4"},
    {QT_TRANSLATE_NOOP("zelkor::ui::ValueEditor", "Коды &Триггеров"), "F5"},
    {QT_TRANSLATE_NOOP("zelkor::ui::ValueEditor", "Список &Имен"), "F6"},
    {QT_TRANSLATE_NOOP("zelkor::ui::ValueEditor", "Коды &Предметов"), "F7"},
    {QT_TRANSLATE_NOOP("zelkor::ui::ValueEditor", "Коды При&немаемых квестов"), "F8"},
    {QT_TRANSLATE_NOOP("zelkor::ui::ValueEditor", "Коды Завершенных &квестов"), "F9"},
};

// Builds a sunken read-only box whose text can be selected with the mouse. The minimum size is
// measured after the larger fixed-width font is set, and for "00 00", so a switch between a byte
// and a word does not make the box jump.
QLabel* ValueBox(const char* objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Base);
  label->setAlignment(Qt::AlignCenter);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPointSizeF(label->font().pointSizeF() + 1);
  label->setFont(mono);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00 00")) + 24);
  label->setMinimumHeight(label->fontMetrics().height() + 8);
  return label;
}

}  // namespace

ValueEditor::ValueEditor(const ValueEditorContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("Edit"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose, false);

  shownHex_ = context_.recordHex.toUpper();
  // The record is expected as 64 hex digits, two for each byte, without spaces: byte 5 is the two
  // digits from position 10. The cells are the working copy that Replace edits, while shownHex_
  // stays the text that UpdateApplyEnabled compares it with.
  for (int i = 0; i < 32; ++i) workingRecord_[i] = shownHex_.mid(2 * i, 2);

  BuildWidgets();

  // The scroll bar runs over what the code list already shows, from its selected entry.
  if (context_.codeList && context_.codeList->count() > 0) {
    vs_->setEnabled(true);
    vs_->setRange(0, context_.codeList->count() - 1);
    const int selected = context_.codeList->FirstSelectedRow();
    if (selected > 0) {
      // Blocked because this only takes over the list's present selection; otherwise the bar would
      // call ScrollCodeList and act on the list before the user has touched anything. A selection
      // at row 0, or none, needs no move.
      const QSignalBlocker block(vs_);
      vs_->setValue(selected);
    }
  } else {
    vs_->setEnabled(false);
  }

  // Has to come before the typed value is put in: setText runs CheckTypedValue, which needs a
  // selected field to know whether the limit is 255 or 65535.
  BuildFieldList();
  InstallKeyPreview();
  // A code taken from the code list goes into the box as if typed; Apply is still the user's.
  if (!context_.typedValue.isEmpty()) txt_->setText(context_.typedValue);
}

ValueEditor::~ValueEditor() = default;

// Creates the widgets and connects their signals at the end, so that setting up the controls does
// not run handlers that rely on widgets still to be made. The field list is filled afterwards, by
// BuildFieldList.
void ValueEditor::BuildWidgets() {
  auto* byteFrame = new QGroupBox(tr("Выбор байта"), this);
  fieldList_ = new QListWidget(byteFrame);
  fieldList_->setObjectName(QStringLiteral("List"));
  fieldList_->setSelectionMode(QAbstractItemView::SingleSelection);
  fieldList_->setUniformItemSizes(true);
  // Both scroll bars can be off because BuildFieldList gives the list a fixed size that fits its
  // entries.
  fieldList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fieldList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* byteLayout = new QVBoxLayout(byteFrame);
  byteLayout->addWidget(fieldList_);

  auto* currentFrame = new QGroupBox(tr("Current"), this);
  hexLabel_ = ValueBox("L_H", currentFrame);
  decLabel_ = ValueBox("L_D", currentFrame);
  auto* currentLayout = new QGridLayout(currentFrame);
  currentLayout->addWidget(new QLabel(tr("Hex"), currentFrame), 0, 0);
  currentLayout->addWidget(hexLabel_, 0, 1);
  currentLayout->addWidget(new QLabel(tr("Dec"), currentFrame), 1, 0);
  currentLayout->addWidget(decLabel_, 1, 1);
  currentLayout->setColumnStretch(1, 1);

  auto* valueCaption = new QLabel(tr("Новое значение (Dec):"), this);
  txt_ = new QLineEdit(this);
  txt_->setObjectName(QStringLiteral("Txt"));
  txt_->setAlignment(Qt::AlignRight);
  valueCaption->setBuddy(txt_);

  auto* encodeFrame = new QGroupBox(tr("Encode number as"), this);
  //: The keys B and W encode in every language: keep B and W as the access letters
  optByte_ = new QRadioButton(tr("&Byte"), encodeFrame);
  optByte_->setObjectName(QStringLiteral("OptByte"));
  //: The keys B and W encode in every language: keep B and W as the access letters
  optWord_ = new QRadioButton(tr("&Word"), encodeFrame);
  optWord_->setObjectName(QStringLiteral("OptWord"));
  // Qt refuses to uncheck the checked button of an exclusive group, so without this Encode could
  // not clear the option that was just clicked.
  for (QRadioButton* opt : {optByte_, optWord_}) opt->setAutoExclusive(false);
  byteLimit_ = new QLabel(QStringLiteral("(255)"), encodeFrame);
  byteLimit_->setObjectName(QStringLiteral("Lbl5"));
  wordLimit_ = new QLabel(tr("(Максимум 65535)"), encodeFrame);
  wordLimit_->setObjectName(QStringLiteral("Lbl4"));
  auto* encodeLayout = new QGridLayout(encodeFrame);
  encodeLayout->addWidget(optByte_, 0, 0);
  encodeLayout->addWidget(byteLimit_, 0, 1);
  encodeLayout->addWidget(optWord_, 1, 0);
  encodeLayout->addWidget(wordLimit_, 1, 1);
  encodeLayout->setColumnStretch(1, 1);

  auto* encodedCaption = new QLabel(tr("Результат (Hex):"), this);
  encoded_ = ValueBox("Lbl3", this);

  auto* middle = new QVBoxLayout;
  middle->addWidget(currentFrame);
  middle->addWidget(valueCaption);
  middle->addWidget(txt_);
  middle->addWidget(encodeFrame);
  auto* encodedRow = new QHBoxLayout;
  encodedRow->addWidget(encodedCaption);
  encodedRow->addWidget(encoded_, 1);
  middle->addLayout(encodedRow);
  middle->addStretch(1);

  replace_ = new QPushButton(tr("&Заменить"), this);
  replace_->setObjectName(QStringLiteral("Com1"));
  apply_ = new QPushButton(tr("&Применить"), this);
  apply_->setObjectName(QStringLiteral("Com2"));
  close_ = new QPushButton(tr("Закр&ыть"), this);
  close_->setObjectName(QStringLiteral("Com3"));
  // Buttons in a QDialog are auto-default ones, and Enter in the value box would click one of
  // them.
  for (QPushButton* b : {replace_, apply_, close_}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(b->sizeHint().width() + 16);
  }
  // Replace waits for an encoded value of the right length, and Apply for a working record that
  // differs from the shown one.
  replace_->setEnabled(false);
  apply_->setEnabled(false);

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("nPopUp"));
  // The bound must match the size of kPopupEntries. The text after the tab appears in the menu's
  // shortcut column.
  for (int i = 0; i < 7; ++i) {
    QAction* action = popup_->addAction(tr(kPopupEntries[i].caption) +
                                        QLatin1Char('\t') +
                                        QString::fromLatin1(kPopupEntries[i].key));
    connect(action, &QAction::triggered, this, [this, i] { ShowCodeList(i); });
  }
  img_ = new QToolButton(this);
  img_->setObjectName(QStringLiteral("Img"));
  img_->setAutoRaise(true);
  img_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  img_->setIconSize(QSize(24, 24));
  img_->setMenu(popup_);
  img_->setPopupMode(QToolButton::InstantPopup);
  img_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
  // The button and the scroll bar take no focus, so using them leaves the keyboard where it was,
  // for instance in the value box.
  img_->setFocusPolicy(Qt::NoFocus);
  if (context_.showHints) img_->setToolTip(tr("Смотреть коды"));
  // Without a code list there is nothing for the menu to show, so the button is disabled as a
  // whole.
  img_->setEnabled(context_.codeList != nullptr);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(replace_);
  buttons->addWidget(apply_);
  buttons->addWidget(close_);
  buttons->addStretch(1);
  buttons->addWidget(img_, 0, Qt::AlignHCenter);

  vs_ = new QScrollBar(Qt::Vertical, this);
  vs_->setObjectName(QStringLiteral("VS"));
  vs_->setFocusPolicy(Qt::NoFocus);

  // Everything sits on one body, so the closing animation can keep it centred while the
  // window shrinks.
  body_ = new QWidget(this);
  // The widgets above were created with the dialog as parent; adding them to this layout, directly
  // or through the nested ones, moves them over to body_.
  auto* top = new QHBoxLayout(body_);
  top->addWidget(byteFrame);
  top->addLayout(middle, 1);
  top->addLayout(buttons);
  top->addWidget(vs_);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(body_);
  outer->setSizeConstraint(QLayout::SetFixedSize);

  // Remembered before CheckTypedValue can turn the text red, so that it has the style's own colour
  // to go back to.
  defaultTextColor_ = txt_->palette().color(QPalette::Text);

  connect(fieldList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // ShowSelectedField emits fieldShown, and a listener might change the selection in response.
    // The flag ignores such a nested change instead of starting over; a negative row means that
    // nothing is selected.
    if (row < 0 || handlingListClick_) return;
    handlingListClick_ = true;
    ShowSelectedField();
    handlingListClick_ = false;
  });
  connect(txt_, &QLineEdit::textChanged, this, [this] { CheckTypedValue(); });
  // Uses clicked and not toggled, because Encode itself unchecks both options and would otherwise
  // be called again by its own change.
  connect(optByte_, &QRadioButton::clicked, this, [this] { Encode(false); });
  connect(optWord_, &QRadioButton::clicked, this, [this] { Encode(true); });
  connect(replace_, &QPushButton::clicked, this, [this] { Replace(); });
  connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
  connect(close_, &QPushButton::clicked, this, [this] { reject(); });
  connect(vs_, &QScrollBar::valueChanged, this, [this](int value) { ScrollCodeList(value); });
}

// Adds the texts in position order, since the row serves directly as the field position everywhere
// else. The size is measured from the filled list, and a field is selected last, when its row
// exists.
void ValueEditor::BuildFieldList() {
  for (int position = 0; position < kFieldCount; ++position)
    fieldList_->addItem(PositionText(position));
  // All 24 entries in view: the list never needs scrolling.
  fieldList_->setFixedSize(
      fieldList_->sizeHintForColumn(0) + 2 * fieldList_->frameWidth() + 24,
      fieldList_->sizeHintForRow(0) * kFieldCount + 2 * fieldList_->frameWidth() + 2);
  SelectFieldForByte(context_.byteIndex);
}

// An index outside the record is pulled to the nearest byte: -1 becomes 0 and 40 becomes 31. The
// signal is blocked because it would not fire if the row were already current; the direct call
// shows the field exactly once in both cases.
void ValueEditor::SelectFieldForByte(int byteIndex) {
  const int position = PositionOfByte(std::clamp(byteIndex, 0, 31));
  {
    const QSignalBlocker block(fieldList_);
    fieldList_->setCurrentRow(position);
  }
  ShowSelectedField();
}

int ValueEditor::SelectedFieldPosition() const { return fieldList_->currentRow(); }

// Gives -1 when no row is selected, and callers must test for it before they index workingRecord_.
int ValueEditor::SelectedFirstByte() const {
  const int position = SelectedFieldPosition();
  return position < 0 ? -1 : FirstByteOfPosition(position);
}

// No selection counts as a byte, which gives CheckTypedValue the stricter limit.
bool ValueEditor::SelectedIsWord() const {
  const int position = SelectedFieldPosition();
  return position >= 0 && IsWordPosition(position);
}

// Joins the cells in byte order without separators, the same form as shownHex_, so that the two
// can be compared and the result sent out by Apply.
QString ValueEditor::WorkingHex() const {
  QString joined;
  for (const QString& cell : workingRecord_) joined += cell;
  return joined;
}

// Refreshes everything that depends on the selected field: labels, title, options, buttons and the
// colour of the typed text. Replace calls it as well, to show the bytes it has just stored.
void ValueEditor::ShowSelectedField() {
  const int position = SelectedFieldPosition();
  if (position < 0) return;
  const int f = FirstByteOfPosition(position);
  const bool word = IsWordPosition(position);

  emit fieldShown(f, HelpKeyOfByte(f), context_.openedFromHover);

  bool ok = false;
  int value = workingRecord_[f].toInt(&ok, 16);
  // A word is stored low byte first: the cells "2C" and "01" give 44 + 256 * 1 = 300, while the
  // hex label keeps the stored order, "2C 01".
  if (word) value += 256 * workingRecord_[f + 1].toInt(&ok, 16);
  hexLabel_->setText(word ? workingRecord_[f] + QLatin1Char(' ') + workingRecord_[f + 1]
                          : workingRecord_[f]);
  decLabel_->setText(QString::number(value));
  // The index counts from 0 and the title from 1, with at least two digits: index 4 is shown as
  // 05. A negative index, for no record, leaves the number out.
  const QString number = context_.recordIndex >= 0
                             ? QStringLiteral("%1").arg(context_.recordIndex + 1, 2, 10, QLatin1Char('0'))
                             : QString();
  setWindowTitle(tr("Запись %1 : %2").arg(number, PositionText(position)));

  // Just the option that fits the field can be clicked, so a click cannot encode a word for a byte
  // field.
  optByte_->setEnabled(!word);
  optWord_->setEnabled(word);
  UpdateReplaceEnabled();
  UpdateApplyEnabled();
  // The limit may have changed with the field: 300 is fine for a word but must turn red for a
  // byte.
  if (!txt_->text().isEmpty()) CheckTypedValue();
}

// A character other than 0 to 9 wipes the whole text, not just that character. The clear comes
// back here through textChanged and ends at the empty test; txtRed_ then keeps its old value until
// something is typed.
void ValueEditor::CheckTypedValue() {
  const QString text = txt_->text();
  if (text.isEmpty()) return;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
      Beep();
      txt_->clear();
      return;
    }
  }
  const bool word = SelectedIsWord();
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok);
  // The length counts as well as the value: "000300" is red for a word although it means 300. A
  // number too long for 64 bits fails to convert and is red too.
  const bool red = word ? (text.size() > 5 || !ok || value > 65535)
                        : (text.size() > 3 || !ok || value > 255);
  txtRed_ = red;
  QPalette palette = txt_->palette();
  palette.setColor(QPalette::Text, red ? QColor(255, 0, 0) : defaultTextColor_);
  txt_->setPalette(palette);
}

void ValueEditor::Encode(bool asWord) {
  // The option buttons act as push buttons: a click encodes, the option never stays checked.
  optByte_->setChecked(false);
  optWord_->setChecked(false);
  // Refuses instead of cutting the number down; the last encoded result stays in its box.
  if (txt_->text().isEmpty() || txtRed_) {
    Beep();
    return;
  }
  // The conversion cannot fail here, as text that is not red holds only digits and is at most
  // 65535.
  const unsigned value = txt_->text().toUInt();
  // The result lives only in this label: Replace and UpdateReplaceEnabled read it back from there.
  encoded_->setText(EncodeValue(value, asWord));
  UpdateReplaceEnabled();
}

void ValueEditor::UpdateReplaceEnabled() {
  const QString code = encoded_->text();
  if (code.isEmpty()) return;
  // The length tells the kinds apart: "2C" has 2 characters and "2C 01" has 5. A word encoded
  // earlier therefore does not enable Replace after a switch to a byte field.
  replace_->setEnabled(code.size() == (SelectedIsWord() ? 5 : 2));
}

// Compares content and keeps no changed flag, so putting the old bytes back disables Apply again.
void ValueEditor::UpdateApplyEnabled() {
  apply_->setEnabled(WorkingHex().compare(shownHex_, Qt::CaseInsensitive) != 0);
}

void ValueEditor::Replace() {
  if (closing_) return;
  const int f = SelectedFirstByte();
  const QString code = encoded_->text();
  // Repeats the button's condition, so that a call from elsewhere cannot store a code of the wrong
  // length.
  if (f < 0 || code.size() != (SelectedIsWord() ? 5 : 2)) return;
  if (SelectedIsWord()) {
    // From "2C 01" the cell at f gets "2C" and the next one "01"; the space in the middle is
    // dropped. Only the working copy changes, and listeners hear of the new bytes when Apply runs.
    workingRecord_[f] = code.left(2);
    workingRecord_[f + 1] = code.right(2);
  } else {
    workingRecord_[f] = code;
  }
  ShowSelectedField();
}

void ValueEditor::Apply() {
  if (closing_) return;
  if (context_.recordIndex < 0) {
    // The position does not name a record: nothing is written anywhere.
    if (context_.dialogs)
      context_.dialogs->Message(this, QStringLiteral("Zelkor"), tr("Ошибка при обновлении записи"),
                                MessageIcon::Critical);
    reject();
    return;
  }
  // The whole record is sent, not just the selected field, so several replacements in different
  // fields go out together.
  const QString record = WorkingHex();
  emit recordApplied(context_.recordIndex, record);
  // The applied record becomes the new point of comparison. The dialog stays open, and Apply
  // remains disabled until a later replacement makes a difference.
  shownHex_ = record;
  const int f = SelectedFirstByte();
  if (f >= 0) emit fieldShown(f, HelpKeyOfByte(f), context_.openedFromHover);
  apply_->setEnabled(false);
}

void ValueEditor::Beep() {
  // A listener sounds the beep itself (the main window counts its beeps); alone, beep here.
  if (!isSignalConnected(QMetaMethod::fromSignal(&ValueEditor::beeped))) QApplication::beep();
  emit beeped();
}

}  // namespace zelkor::ui
