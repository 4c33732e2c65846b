// The dialogue pane's widgets, the shown phrase and the moves between phrases.
#include "ui/dialogue/DialoguePane.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogue/DialogueInfo.h"
#include "dialogue/PaneText.h"
#include "dialogue/PhraseCodec.h"
#include "platform/Paths.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/common/ModifiedMark.h"
#include "ui/common/PathFit.h"

// The pane's icons live in the static zelkor_ui library; they must be registered by name.
static void InitDialogueResources() { Q_INIT_RESOURCE(dialogue); }

namespace zelkor::ui {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

struct ButtonTip {
  const char* key;
  const char* tip;
};
// Tool tips of the buttons at positions 2, 3, 4, 5, 7, 8, 9, 10 and 12.
constexpr ButtonTip kTips[] = {
    {"Open", QT_TRANSLATE_NOOP("zelkor::ui::DialoguePane", "Открыть EDT файл...")},
    {"New", QT_TRANSLATE_NOOP("zelkor::ui::DialoguePane", "Создать EDT файл (Диалоги НПЦ)")},
    {"SaveAs", QT_TRANSLATE_NOOP("zelkor::ui::DialoguePane", "Сохранить EDT файл")},
    {"Print", QT_TRANSLATE_NOOP("zelkor::ui::DialoguePane", "Раскомпилировать (!!!только для (НПЦ).*EDT)")},
    {"Home", QT_TRANSLATE_NOOP("zelkor::ui::DialoguePane", "Перейти к началу")},
    {"Back", QT_TRANSLATE_NOOP("zelkor::ui::DialoguePane", "Предыдущая фраза")},
    {"Next", QT_TRANSLATE_NOOP("zelkor::ui::DialoguePane", "Следующая фраза")},
    {"End", QT_TRANSLATE_NOOP("zelkor::ui::DialoguePane", "Перейти в конец")},
    {"Info", QT_TRANSLATE_NOOP("zelkor::ui::DialoguePane", "Информация о файле")},
};

// The dialogue path panel's measuring margin.
constexpr int kPathMarginTwips = 100;

}  // namespace

DialoguePane::DialoguePane(UserDialogs& dialogs, settings::Settings& settings, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), settings_(settings) {
  InitDialogueResources();
  setObjectName(QStringLiteral("DialoguePane"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  BuildToolBar();
  layout->addWidget(tbar_);

  txt_ = new DialogueTextBox(this);
  txt_->shortcutKeys = [this](QKeyEvent* e) { return HandleKey(e); };
  connect(txt_, &QPlainTextEdit::textChanged, this, &DialoguePane::OnPhraseTextChanged);
  connect(txt_, &DialogueTextBox::refused, this, &DialoguePane::Beep);
  layout->addWidget(txt_, 1);

  BuildStatusBar();
  layout->addWidget(sbarD_);

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("nPopUp"));
  QAction* fon = popup_->addAction(tr("&Фон Текста"), this, &DialoguePane::PickBackColor);
  fon->setObjectName(QStringLiteral("nFon"));
  QAction* font = popup_->addAction(tr("&Шрифт Текста"), this, &DialoguePane::PickFont);
  font->setObjectName(QStringLiteral("nFont"));
  BuildEditionMenu();

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer"));
  timer_->setInterval(kBlinkIntervalMs);
  connect(timer_, &QTimer::timeout, this, &DialoguePane::BlinkTick);

  // Txt starts in its design look: "MS Sans Serif" 9.75 point on white, like a fresh settings file.
  ApplySettings();
  OnPhraseTextChanged();
}

QToolButton* DialoguePane::AddButton(const char* key, const char* icon, std::function<void()> action) {
  auto* b = new QToolButton(tbar_);
  b->setObjectName(QString::fromLatin1(key));
  b->setIcon(QIcon(QStringLiteral(":/dialogue/%1.png").arg(QLatin1String(icon))));
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->installEventFilter(this);
  connect(b, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
  tbar_->addWidget(b);
  return b;
}

void DialoguePane::BuildToolBar() {
  tbar_ = new QToolBar(this);
  tbar_->setObjectName(QStringLiteral("TBar"));
  tbar_->setIconSize(QSize(20, 20));
  tbar_->setMovable(false);
  tbar_->setFloatable(false);
  tbar_->installEventFilter(this);
  // Position 1 holds no button: a little room before Open.
  auto* gap = new QWidget(tbar_);
  gap->setFixedWidth(4);
  tbar_->addWidget(gap);
  open_ = AddButton("Open", "open", [this] { OpenCommand(); });
  new_ = AddButton("New", "new", [this] { NewCommand(dialogue::DialogueKind::NpcDialogue); });
  newMenu_ = new QMenu(new_);
  newMenu_->setObjectName(QStringLiteral("NewMenu"));
  QAction* rem = newMenu_->addAction(tr("Комменнтарии НПЦ"), this,
                                     [this] { NewCommand(dialogue::DialogueKind::NpcComments); });
  rem->setObjectName(QStringLiteral("Rem"));
  QAction* civ = newMenu_->addAction(tr("Диалоги Гражданских"), this,
                                     [this] { NewCommand(dialogue::DialogueKind::CivilianDialogue); });
  civ->setObjectName(QStringLiteral("Civ"));
  new_->setMenu(newMenu_);
  new_->setPopupMode(QToolButton::MenuButtonPopup);
  save_ = AddButton("SaveAs", "save", [this] { SaveCommand(); });
  print_ = AddButton("Print", "print", [this] { ListingCommand(); });
  tbar_->addSeparator();
  home_ = AddButton("Home", "home", [this] { Home(); });
  back_ = AddButton("Back", "back", [this] { Back(); });
  next_ = AddButton("Next", "next", [this] { Next(); });
  end_ = AddButton("End", "end", [this] { End(); });
  tbar_->addSeparator();
  info_ = AddButton("Info", "info", [this] { InfoCommand(); });
  // Nothing to save or list before the first file is loaded or created.
  save_->setEnabled(false);
  print_->setEnabled(false);
  UpdateToolTips();
}

void DialoguePane::BuildStatusBar() {
  sbarD_ = new QStatusBar(this);
  sbarD_->setObjectName(QStringLiteral("SBarD"));
  sbarD_->setSizeGripEnabled(false);
  auto panel = [this](const char* name) {
    auto* l = new QLabel(sbarD_);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
  };
  const QFontMetrics m(font());
  lengthPanel_ = panel("SBarDPanel1");
  lengthPanel_->setMinimumWidth(m.horizontalAdvance(QStringLiteral("0000:240")) + 12);
  positionPanel_ = panel("SBarDPanel2");
  positionPanel_->setMinimumWidth(m.horizontalAdvance(QStringLiteral("(000:142)")) + 12);
  filePanel_ = panel("SBarDPanel3");
  filePanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  filePanel_->installEventFilter(this);
  editionPanel_ = panel("SBarDEdition");
  editionPanel_->setMinimumWidth(m.horizontalAdvance(QStringLiteral("Unicode")) + 12);
  editionPanel_->setAlignment(Qt::AlignCenter);
  sbarD_->addWidget(lengthPanel_);
  sbarD_->addWidget(positionPanel_);
  // Beside the file panel: the modified mark while the phrases have unsaved changes.
  modifiedIcon_ = new QLabel(sbarD_);
  modifiedIcon_->setObjectName(QStringLiteral("SBarDIcon"));
  modifiedIcon_->setFixedSize(16, 16);
  modifiedIcon_->hide();
  sbarD_->addWidget(editionPanel_);
  sbarD_->addWidget(modifiedIcon_);
  sbarD_->addWidget(filePanel_, 1);
}

QToolButton* DialoguePane::button(const QString& key) const {
  for (QToolButton* b : {open_, new_, save_, print_, home_, back_, next_, end_, info_})
    if (b->objectName() == key) return b;
  return nullptr;
}

QString DialoguePane::lengthPanelText() const { return lengthPanel_->text(); }
QString DialoguePane::positionPanelText() const { return positionPanel_->text(); }
QString DialoguePane::filePanelText() const { return filePanel_->text(); }

void DialoguePane::UpdateToolTips() {
  for (const auto& t : kTips) {
    if (QToolButton* b = button(QString::fromLatin1(t.key)))
      b->setToolTip(settings_.showHints ? tr(t.tip) : QString());
  }
}

bool DialoguePane::eventFilter(QObject* watched, QEvent* event) {
  // The path is fitted again whenever its panel changes size (the status bar lays its panels
  // out after the pane's own resize).
  if (watched == filePanel_) {
    if (event->type() == QEvent::Resize && panelState_ == FilePanelState::Path) SbarDPathCorrect();
    return false;
  }
  // The hints follow the switch the moment the mouse is over the toolbar.
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::ToolTip:
      UpdateToolTips();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void DialoguePane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (panelState_ == FilePanelState::Path) SbarDPathCorrect();
}

void DialoguePane::Beep() {
  ++beepCount_;
  if (beepHook) beepHook();
  else QApplication::beep();
}

void DialoguePane::SetFilePanel(FilePanelState state) {
  panelState_ = state;
  switch (state) {
    case FilePanelState::Empty: filePanel_->clear(); break;
    case FilePanelState::NoFile: filePanel_->setText(Q(dialogue::kFilePanelNoFile)); break;
    case FilePanelState::New: filePanel_->setText(Q(dialogue::kFilePanelNew)); break;
    case FilePanelState::Path: SbarDPathCorrect(); break;
  }
  filePanel_->setToolTip(state == FilePanelState::Path ? QString::fromStdString(file_.path) : QString());
}

void DialoguePane::SbarDPathCorrect() {
  const QFontMetrics metrics(filePanel_->font());
  const auto width = [&](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); };
  const int margin = kPathMarginTwips * logicalDpiX() / 1440;
  const int available = filePanel_->width() > 1 ? filePanel_->width() : sbarD_->width() / 2;
  std::string shown = FitPath(file_.path, file_.fileName, available, margin, width);
  // Down at the root the name is given in its short form where the system has one.
  const auto forms = ShortenedPathForms(file_.path, file_.fileName);
  if (!forms.empty() && shown == forms.back()) {
    const std::string shortName = platform::ShortPathName(file_.path);
    const auto cut = shortName.find_last_of("\\/");
    const std::string name = cut == std::string::npos ? shortName : shortName.substr(cut + 1);
    if (!name.empty()) shown = shown.substr(0, shown.size() - file_.fileName.size()) + name;
    // A panel too narrow even for that (the modified mark beside it takes its room too) shows
    // the name alone rather than a name cut short; the whole path is in the tool tip.
    if (width(shown) + margin > available) shown = name.empty() ? file_.fileName : name;
  }
  filePanel_->setText(QString::fromStdString(shown));
}

void DialoguePane::ShowPhrase(int n) {
  if (!file_.HasFile() || n < 0 || n > file_.lastIndex) return;
  file_.currentIndex = static_cast<std::uint16_t>(n);
  txt_->setPlainText(DialogueTextBox::Shown(QString::fromStdString(file_.phrases[n])));
  positionPanel_->setText(QString::fromStdString(dialogue::PositionText(n, file_.lastIndex)));
}

void DialoguePane::ShowDialogueFile() {
  if (!file_.HasFile()) return;
  ShowEdition();
  SetFilePanel(file_.isNew ? FilePanelState::New : FilePanelState::Path);
  txt_->SetEdition(file_.edition);
  txt_->setReadOnly(false);
  ShowPhrase(file_.currentIndex);
  print_->setEnabled(file_.kind == dialogue::DialogueKind::NpcDialogue);
}

void DialoguePane::SetTextColour(bool overLimit) {
  if (overLimit == overLimit_) return;
  overLimit_ = overLimit;
  QPalette p = txt_->palette();
  p.setColor(QPalette::Text, overLimit ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Text));
  txt_->setPalette(p);
}

void DialoguePane::ShowModifiedState() {
  // A new file of empty phrases has nothing to lose (nothing is asked when it is dropped).
  const bool blank = file_.isNew && dialogue::FirstFilledPhrase(file_.phrases) == std::nullopt;
  const bool modified = file_.HasFile() && dialogue::IsDialogueModified(file_) && !blank;
  ShowModifiedMark(*modifiedIcon_, modified, QPixmap());
  // Only while marked does the icon take room from the narrow file panel.
  modifiedIcon_->setVisible(modified);
}

void DialoguePane::OnPhraseTextChanged() {
  if (inTextChange_) return;
  // The raw text: the plain text would give a no-break space back as a plain one.
  QString shown = txt_->document()->toRawText();
  // The box refuses what it cannot store as it is typed or pasted; whatever came in another
  // way (the box's own context menu, text set from outside) is taken out here, so a phrase
  // never holds a line break of the box or a character the file cannot hold. A phrase shown
  // by ShowPhrase comes back exactly as it is stored.
  bool refused = false;
  const QString flat = DialogueTextBox::Storable(shown, file_.edition, &refused);
  if (flat.size() != shown.size()) {
    if (refused) Beep();
    inTextChange_ = true;
    const int at = txt_->textCursor().position();
    txt_->setPlainText(flat);
    QTextCursor c = txt_->textCursor();
    c.setPosition(std::min<int>(at, static_cast<int>(flat.size())));
    txt_->setTextCursor(c);
    inTextChange_ = false;
    shown = flat;
  }
  const QString text = DialogueTextBox::PhraseOf(shown);
  const int limit = dialogue::PanePhraseLimit(file_.kind);
  const auto length = static_cast<std::size_t>(text.toUcs4().size());
  lengthPanel_->setText(QString::fromStdString(dialogue::LengthText(length, limit)));
  SetTextColour(length > static_cast<std::size_t>(limit));
  if (!file_.HasFile()) return;
  if (file_.currentIndex < file_.phrases.size()) file_.phrases[file_.currentIndex] = text.toStdString();
  save_->setEnabled(dialogue::IsDialogueModified(file_));
  ShowModifiedState();
}

bool DialoguePane::NeedsFile() {
  if (file_.lastIndex != 0) return false;
  SetFilePanel(FilePanelState::NoFile);
  Beep();
  return true;
}

void DialoguePane::AfterAction() {
  if (file_.lastIndex != 0 && panelState_ != FilePanelState::New && panelState_ != FilePanelState::Empty)
    SetFilePanel(FilePanelState::Path);
}

void DialoguePane::Next() {
  if (NeedsFile()) return;
  if (file_.currentIndex + 1 <= file_.lastIndex) ShowPhrase(file_.currentIndex + 1);
  else Beep();
  AfterAction();
}

void DialoguePane::Back() {
  if (NeedsFile()) return;
  if (file_.currentIndex >= 1) ShowPhrase(file_.currentIndex - 1);
  else Beep();
  AfterAction();
}

void DialoguePane::Home() {
  if (NeedsFile()) return;
  if (file_.currentIndex != 0) ShowPhrase(0);
  else Beep();
  AfterAction();
}

void DialoguePane::End() {
  if (NeedsFile()) return;
  if (file_.currentIndex != file_.lastIndex) ShowPhrase(file_.lastIndex);
  else Beep();
  AfterAction();
}

void DialoguePane::FirstFilled() { ShowThroughNext(dialogue::FirstFilledPhrase(file_.phrases)); }
void DialoguePane::LastFilled() { ShowThroughNext(dialogue::LastFilledPhrase(file_.phrases)); }

void DialoguePane::ShowThroughNext(std::optional<int> phrase) {
  if (NeedsFile()) return;
  if (!phrase) {
    Beep();  // every phrase is empty
    return;
  }
  if (*phrase == 0) {
    ShowPhrase(0);
    AfterAction();
    return;
  }
  // Shown through Next, as the toolbar would show it, so the panels follow the same way.
  file_.currentIndex = static_cast<std::uint16_t>(*phrase - 1);
  Next();
}

void DialoguePane::JumpToRecordPhrase(int phrase) {
  if (!settings_.autoShowPhrase || file_.lastIndex == 0) return;
  if (phrase < 0 || phrase > file_.lastIndex) return;
  ShowPhrase(phrase);
}

}  // namespace zelkor::ui
