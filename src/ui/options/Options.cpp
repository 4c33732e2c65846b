/*
 * Runs the modal options dialog on its own copy of the settings. The widgets are created and
 * connected first and only then loaded, so loading passes through the same slots as clicks;
 * SetSwitch and suppressAssocClick_ keep those loads from being announced or written. The
 * immediate switches reach the caller through switchesChanged, while the two dialogue-file boxes
 * only constrain each other until done reads them. The list buttons go straight to Extract, and
 * the association box writes to the store and then shows what the store reports back.
 */
#include "ui/options/Options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "l10n/Tr.h"
#include "semantics/CodeListFile.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/DialogPlacement.h"

namespace zelkor::ui {
namespace {

const QString kTitle = QStringLiteral("Zelkor");

// Adding 0.5 before the cast rounds positive values to the nearest pixel: 5280 twips at 100 dpi
// are 366.67, which gives 367 where plain truncation would give 366.
int TwipsToPixels(int twips, double dpi) { return static_cast<int>(twips * dpi / 1440.0 + 0.5); }

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

// Our own control beside the close button, on both pages, where it takes no room from the
// specified ones: the interface language, for the next start. The languages are named in their
// own language, so that each can be found whatever is shown now.
QHBoxLayout* BuildLanguageRow(QWidget* dialog, QComboBox*& combo) {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(Options::tr("&Язык интерфейса:"), dialog);
  label->setObjectName(QStringLiteral("LblLanguage"));
  combo = new QComboBox(dialog);
  combo->setObjectName(QStringLiteral("CmbLanguage"));
  // "auto" has to stay the first entry, because SetLanguageChoice falls back to index 0.
  combo->addItem(Options::tr("как в системе"), QStringLiteral("auto"));
  combo->addItem(QString::fromStdString(l10n::LanguageName("ru")), QStringLiteral("ru"));
  for (const std::string& code : l10n::TranslationCodes())
    combo->addItem(QString::fromStdString(l10n::LanguageName(code)), QString::fromStdString(code));
  combo->setToolTip(Options::tr("Язык сменится при следующем запуске программы"));
  label->setBuddy(combo);
  row->addWidget(label);
  row->addWidget(combo);
  // The stretch pushes the close button, which BuildWidgets appends to this same row, to the right
  // edge.
  row->addStretch(1);
  return row;
}

}  // namespace

// A code with no entry in the combo makes findData return -1; the choice then becomes "auto"
// instead of an empty selection.
void Options::SetLanguageChoice(const QString& choice) {
  const int index = language_->findData(choice);
  language_->setCurrentIndex(index < 0 ? 0 : index);
}

QString Options::languageChoice() const { return language_->currentData().toString(); }

Options::Options(const settings::Settings& settings, const QString& listFolder, OptionsAssociation association,
                 UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), settings_(settings), listFolder_(listFolder), association_(std::move(association)),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("Options"));
  setModal(true);
  // LoadState writes into the boxes, so they must exist by then.
  BuildWidgets();
  LoadState();
}

void Options::BuildWidgets() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 8);
  outer->setSpacing(0);

  tabStrip_ = new QTabBar(this);
  tabStrip_->setObjectName(QStringLiteral("TabStrip"));
  tabStrip_->setExpanding(false);
  tabStrip_->setDrawBase(true);
  tabStrip_->addTab(tr("Загрузка"));
  tabStrip_->addTab(tr("Интерфейс"));
  outer->addWidget(tabStrip_);

  frame1_ = new QGroupBox(tr("Извлечь список"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* frameLayout = new QVBoxLayout(frame1_);
  frameLayout->setContentsMargins(8, 6, 8, 8);
  pages_ = new QStackedWidget(frame1_);
  pages_->setObjectName(QStringLiteral("Pages"));
  pages_->addWidget(BuildListPage());
  pages_->addWidget(BuildInterfacePage());
  frameLayout->addWidget(pages_);
  outer->addWidget(frame1_, 1);
  outer->addSpacing(8);

  auto* bottom = BuildLanguageRow(this, language_);
  comOK_ = new QPushButton(tr("Закр&ыть"), this);
  comOK_->setObjectName(QStringLiteral("ComOK"));
  // Enter closes the dialog. The list buttons switch autoDefault off, since a focused autoDefault
  // button would otherwise take Enter over.
  comOK_->setDefault(true);
  connect(comOK_, &QPushButton::clicked, this, &QDialog::accept);
  bottom->addWidget(comOK_);
  outer->addLayout(bottom);

  // Connected only now: adding the first tab already emits currentChanged, and SwitchPage needs
  // frame1_ and pages_.
  connect(tabStrip_, &QTabBar::currentChanged, this, [this] { SwitchPage(); });

  // Never smaller than the design size, larger where the captions need it in this font.
  const double dpi = logicalDpiY();
  const QSize design(TwipsToPixels(kClientWidthTwips, dpi), TwipsToPixels(kClientHeightTwips, dpi));
  // sizeHint counts only what is already in the layout, so this comes after the pages and the
  // bottom row. At 96 dpi the design size is 352 by 224 pixels, and each dimension grows
  // separately where the hint is larger.
  setFixedSize(sizeHint().expandedTo(design));
}

QWidget* Options::BuildListPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("PageLoading"));
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);

  struct ButtonSpec {
    const char* name;
    const char* caption;
    semantics::CodeKind kind;
    int row, column;
  };
  // QT_TRANSLATE_NOOP only marks the captions for translation under this class's context; the
  // lookup happens in tr(b.caption) below. A caption added without the mark would not be collected
  // for the translators.
  const ButtonSpec buttons[] = {
      {"ComReact", QT_TRANSLATE_NOOP("zelkor::ui::Options", "&Реакций"), semantics::CodeKind::R, 0, 0},
      {"ComAction", QT_TRANSLATE_NOOP("zelkor::ui::Options", "&Воздействий"), semantics::CodeKind::A, 1, 0},
      {"ComTrig", QT_TRANSLATE_NOOP("zelkor::ui::Options", "&Триггеров"), semantics::CodeKind::T, 2, 0},
      {"ComItem", QT_TRANSLATE_NOOP("zelkor::ui::Options", "&Предметов"), semantics::CodeKind::I, 3, 0},
      {"ComName", QT_TRANSLATE_NOOP("zelkor::ui::Options", "&Имен"), semantics::CodeKind::N, 4, 0},
      {"ComQi", QT_TRANSLATE_NOOP("zelkor::ui::Options", "&Квестов (Принимаемых)"), semantics::CodeKind::Qi, 0, 1},
      {"ComQo", QT_TRANSLATE_NOOP("zelkor::ui::Options", "Квестов (&Завершенных)"), semantics::CodeKind::Qo, 1, 1},
  };
  for (const ButtonSpec& b : buttons) {
    auto* button = new QPushButton(tr(b.caption), page);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setAutoDefault(false);
    // Copied for the lambda, which outlives both this loop and the local array that b refers to.
    const semantics::CodeKind kind = b.kind;
    connect(button, &QPushButton::clicked, this, [this, kind] { (void)Extract(kind); });
    grid->addWidget(button, b.row, b.column);
  }
  auto* all = new QPushButton(tr("Извлечь всё"), page);
  all->setObjectName(QStringLiteral("ComAll"));
  all->setAutoDefault(false);
  connect(all, &QPushButton::clicked, this, &Options::ExtractAll);
  grid->addWidget(all, 3, 1);

  // Created ticked and connected afterwards, so the starting state emits nothing. LoadState clears
  // it when the setting is off.
  check_ = NewCheck(page, "Check", tr("Запрос перед заменой"), true);
  grid->addWidget(check_, 4, 1);
  connect(check_, &QCheckBox::toggled, this,
          [this](bool on) { SetSwitch(&settings::Settings::askBeforeReplace, on); });
  // After an extraction: the folder the lists went to (it may be the user's data folder).
  listFolderLine_ = new QLabel(page);
  listFolderLine_->setObjectName(QStringLiteral("LblListFolder"));
  listFolderLine_->setTextFormat(Qt::PlainText);
  // With the horizontal hint ignored, a long folder name cannot widen the page; Extract shortens
  // the text to the room there is.
  listFolderLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  grid->addWidget(listFolderLine_, 5, 0, 1, 2);
  grid->setRowStretch(6, 1);
  return page;
}

QWidget* Options::BuildInterfacePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("PageInterface"));
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);

  checkR_ = NewCheck(page, "CheckR", tr("Ассоциировать файлы *.npc с этой прграммой"), false);
  checkH_ = NewCheck(page, "CheckH", tr("Показывать всплывающие подсказки (хинты)"), false);
  checkA_ = NewCheck(page, "CheckA", tr("Блокировать анимацию при закрытие окон"), false);
  checkM_ = NewCheck(page, "CheckM", tr("Автоматически показывать текущую фразу"), true);
  checkS_ = NewCheck(page, "CheckS", tr("Определять имя edt-файла при открытии npc-файла"), true);
  checkS1_ = NewCheck(page, "CheckS1", tr("и сразу загружать если он есть в данной папке"), false);
  checkUS_ = NewCheck(page, "CheckUS", tr("Помнить путь последнего открытого EDT файла"), false);
  // Starts disabled because checkS_ starts ticked: of these two boxes the ticked one is enabled
  // and the other is not, which leaves no way to clear both.
  checkUS_->setEnabled(false);

  for (QCheckBox* box : {checkR_, checkH_, checkA_, checkM_, checkS_}) column->addWidget(box);
  auto* indented = new QHBoxLayout;
  indented->addSpacing(20);
  indented->addWidget(checkS1_);
  column->addLayout(indented);
  column->addWidget(checkUS_);
  column->addStretch(1);

  connect(checkR_, &QCheckBox::toggled, this, &Options::OnAssociationChanged);
  connect(checkA_, &QCheckBox::toggled, this,
          [this](bool on) { SetSwitch(&settings::Settings::noCloseAnimation, on); });
  connect(checkH_, &QCheckBox::toggled, this, [this](bool on) { SetSwitch(&settings::Settings::showHints, on); });
  connect(checkM_, &QCheckBox::toggled, this,
          [this](bool on) { SetSwitch(&settings::Settings::autoShowPhrase, on); });
  // checkS1_ has no connection of its own; its tick is read when the dialog closes.
  connect(checkS_, &QCheckBox::toggled, this, &Options::OnDeriveNameChanged);
  connect(checkUS_, &QCheckBox::toggled, this, &Options::OnRememberPathChanged);
  return page;
}

// Brings the boxes from their built-in starting states to the stored settings. The slots are
// already connected, but each switch is set to the value settings_ holds, so SetSwitch finds no
// difference and emits nothing.
void Options::LoadState() {
  QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  if (main) {
    setWindowTitle(main->windowTitle() + QLatin1Char(' ') + tr("Параметры..."));
    setWindowIcon(main->windowIcon());
  } else {
    setWindowTitle(QStringLiteral("ZELKOR ") + tr("Параметры..."));
  }

  // A failing check simply reads as not associated.
  ShowAssociation(IsAssociated());

  if (!settings_.autoShowPhrase) checkM_->setChecked(false);
  if (settings_.showHints) checkH_->setChecked(true);
  if (settings_.noCloseAnimation) checkA_->setChecked(true);
  if (!settings_.askBeforeReplace) check_->setChecked(false);
  checkS1_->setChecked(settings_.autoLoadDialogue);

  // checkUS_ is ticked before checkS_ is cleared. Clearing checkS_ runs OnDeriveNameChanged, which
  // then finds the state it would set already in place.
  if (settings_.rememberDialoguePath) {
    checkUS_->setEnabled(true);
    checkS_->setEnabled(false);
    checkS1_->setEnabled(false);
    checkUS_->setChecked(true);
    checkS_->setChecked(false);
  } else {
    checkUS_->setChecked(false);
  }
  SwitchPage();
}

void Options::SwitchPage() {
  // Any index other than 1 shows the list page.
  const bool second = tabStrip_->currentIndex() == 1;
  frame1_->setTitle(second ? tr("Разное") : tr("Извлечь список"));
  pages_->setCurrentIndex(second ? 1 : 0);
}

// The pointer to member lets the four immediate switches share one path. The comparison drops
// toggles that bring no change, and the signal carries the whole settings object, not just the
// changed field.
void Options::SetSwitch(bool settings::Settings::*field, bool value) {
  if (settings_.*field == value) return;
  settings_.*field = value;
  emit switchesChanged(settings_);
}

bool Options::IsAssociated() const {
  if (!association_.store || !association_.scheme) return false;
  return platform::IsNpcAssociated(*association_.store, *association_.scheme);
}

void Options::ShowAssociation(bool associated) {
  // Without a change setChecked emits no toggled, and the flag set below would have no signal to
  // swallow.
  if (checkR_->isChecked() == associated) return;
  // setChecked calls OnAssociationChanged before it returns, so the flag covers just this one
  // change.
  suppressAssocClick_ = true;
  checkR_->setChecked(associated);
  suppressAssocClick_ = false;
}

// Runs for the user's click and for ShowAssociation's own setChecked; the flag tells them apart.
void Options::OnAssociationChanged(bool checked) {
  if (suppressAssocClick_) {
    suppressAssocClick_ = false;
    return;
  }
  if (association_.store && association_.scheme) {
    // The result is dropped because IsAssociated asks the store again below.
    if (checked) (void)platform::RegisterNpcAssociation(*association_.store, *association_.scheme);
    else platform::RemoveNpcAssociation(*association_.store, *association_.scheme);
  }
  // The box shows what the system now holds, so a refused registration does not look made;
  // and the user learns why the tick went away.
  const bool associated = IsAssociated();
  // After a refused registration this unticks the box, and the nested call of this slot ends at
  // the flag. The message follows only when a tick was asked for; without a store it carries no
  // reason line.
  ShowAssociation(associated);
  if (checked && !associated) {
    QString text = tr("Не удалось связать файлы *.npc с этой программой.");
    const std::string reason = association_.store ? association_.store->LastError() : std::string();
    if (!reason.empty()) text += QLatin1Char('\n') + QString::fromStdString(reason);
    dialogs_.Message(this, kTitle, text, MessageIcon::Exclamation);
  }
}

// Clearing checkS_ hands the choice to checkUS_. checkS1_ is disabled but keeps its tick, so it
// returns unchanged if the user switches back.
void Options::OnDeriveNameChanged(bool checked) {
  if (checked) return;
  checkUS_->setChecked(true);
  checkS_->setEnabled(false);
  checkS1_->setEnabled(false);
  checkUS_->setEnabled(true);
}

// The mirror of OnDeriveNameChanged. Ticking checkS_ here calls that slot with true, where it
// returns at once, so the two do not chase each other.
void Options::OnRememberPathChanged(bool checked) {
  if (checked) return;
  checkS_->setChecked(true);
  checkS_->setEnabled(true);
  checkS1_->setEnabled(true);
  checkUS_->setEnabled(false);
}

bool Options::Extract(semantics::CodeKind kind) {
  // The list folder may be a user folder that nothing has created yet.
  if (!listFolder_.isEmpty()) QDir().mkpath(listFolder_);
  // Stays empty when askBeforeReplace is off, so ExtractList gets no question to put to the user.
  semantics::ConfirmReplace confirm;
  if (settings_.askBeforeReplace) {
    confirm = [this](const std::string& question) {
      return dialogs_.Ask(this, kTitle, QString::fromStdString(question), MessageIcon::Question, Buttons::YesNo,
                          Answer::Yes) == Answer::Yes;
    };
  }
  // In the system's own form: the list's first line and the replace question name the file by it.
  const semantics::ExtractResult r =
      semantics::ExtractList(kind, QDir::toNativeSeparators(listFolder_).toStdString(), confirm);
  // Only these two outcomes bring up a message; any other unwritten result, such as a declined
  // replacement, ends quietly.
  if (r.status == semantics::ExtractStatus::ReadOnlyLocation || r.status == semantics::ExtractStatus::WriteFailed)
    dialogs_.Message(this, kTitle, QString::fromStdString(r.message), MessageIcon::Critical);
  if (r.status == semantics::ExtractStatus::Written) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(QString::fromStdString(r.path)).absolutePath());
    const QString line = tr("Списки в папке: %1").arg(folder);
    // A label of 20 pixels or less is too narrow to measure by, so the dialog's width less 24 is
    // used: 328 pixels for a dialog 352 wide.
    const int room = listFolderLine_->width() > 20 ? listFolderLine_->width() : width() - 24;
    // Cutting the middle keeps the start of the line and the last folder readable; the tooltip
    // holds the folder in full.
    listFolderLine_->setText(listFolderLine_->fontMetrics().elidedText(line, Qt::ElideMiddle, room));
    listFolderLine_->setToolTip(folder);
  }
  return r.ok();
}

void Options::ExtractAll() {
  // The result is dropped, so a declined or failed list does not stop the ones after it.
  for (semantics::CodeKind kind : semantics::kExtractAllOrder) (void)Extract(kind);
}

QRect Options::Placement(const QRect& mainWindow, const QSize& dialogSize, const QRect& screen, double dpi) {
  return CentredDialogPlacement(mainWindow, dialogSize, screen, dpi);
}

void Options::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first showing places the dialog; later show events leave it where the user has moved
  // it.
  if (placed_) return;
  placed_ = true;
  PlaceOverMainWindow(*this);
}

void Options::TakeOverDialogueChoice() {
  // The enabled state of checkS_ tells which of the two choices is active. In the other branch
  // autoLoadDialogue becomes false even if the disabled checkS1_ still shows a tick.
  if (checkS_->isEnabled()) {
    settings_.dialogueNameFromScript = true;
    settings_.rememberDialoguePath = false;
    settings_.autoLoadDialogue = checkS1_->isChecked();
  } else {
    settings_.dialogueNameFromScript = false;
    settings_.rememberDialoguePath = true;
    settings_.autoLoadDialogue = false;
  }
}

// The close button, Escape and the window's own close all end here, so the choices are taken over
// whatever the result is. closing_ turns away a second call during the animation and is not reset,
// so one object serves one closing.
void Options::done(int result) {
  if (closing_) return;
  closing_ = true;
  TakeOverDialogueChoice();
  // settings_ is the live copy, so ticking the animation box already affects this closing.
  if (settings_.noCloseAnimation || !isVisible()) {
    QDialog::done(result);
    return;
  }
  // Shrink towards the centre; the window takes no clicks meanwhile.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The base done waits for the end of the animation, which also holds exec() until then. It is
  // called by its qualified name because this override would return at closing_.
  ShrinkToCentre(*this, kCloseAnimationMs, {}, [this, result] { QDialog::done(result); });
}

}  // namespace zelkor::ui
