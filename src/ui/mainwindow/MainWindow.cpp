#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <cmath>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSlider>
#include <QScrollArea>
#include <QStatusBar>
#include <QUndoStack>

#include "npcfile/FileDialogs.h"
#include "ui/recordview/ByteCell.h"
#include "ui/mainwindow/CodeListPane.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/mainwindow/LayoutApplier.h"
#include "ui/common/UserDialogs.h"
#include "ui/recordview/ViewColours.h"

// Resources live in the static zelkor_ui library; they must be registered by name.
static void InitZelkorResources() { Q_INIT_RESOURCE(zelkor); }

namespace zelkor::ui {

MainWindow::MainWindow(UserDialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
  InitZelkorResources();
  setObjectName(QStringLiteral("Main"));
  setWindowTitle(QStringLiteral("ZELKOR"));
  undoStack_ = new QUndoStack(this);
  BuildWidgets();
  SetProgramFolder(QCoreApplication::applicationDirPath());
  BuildMenus();
  connect(this, &MainWindow::recordsChanged, this, &MainWindow::ShowModifiedState);
  dialoguePane_ = DialoguePane::Attach(*this, dialogs_);
  layout_ = new WindowLayoutApplier(*this, *centralWidget());
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  if (qApp) qApp->removeEventFilter(this);
  // The undo stack dies with the window's children and clears itself as it goes; windows that
  // follow its index must not be called back into a window that is half destroyed.
  undoStack_->blockSignals(true);
}

void MainWindow::BuildWidgets() {
  // Every control of the client area is placed by WindowLayoutApplier from the window's twip
  // layout, so none of them sits in a Qt layout.
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Central"));

  slider_ = new QSlider(Qt::Horizontal, central);
  slider_->setObjectName(QStringLiteral("Slider"));
  slider_->setRange(1, kLastRecordNumber);
  slider_->setValue(1);
  slider_->setPageStep(5);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(1);
  slider_->setEnabled(false);
  connect(slider_, &QSlider::valueChanged, this, &MainWindow::RecordChanged);

  frame_ = new QFrame(central);
  frame_->setObjectName(QStringLiteral("Frame"));
  frame_->setFrameShape(QFrame::StyledPanel);
  // The selector reaches a little into the frame; the frame lies over it so the tick marks end
  // at its edge instead of crossing it.
  frame_->setAutoFillBackground(true);
  QFont cellFont(QStringLiteral("DejaVu Sans Mono"));
  cellFont.setStyleHint(QFont::Monospace);
  cellFont.setPointSize(9);
  for (int i = 0; i < kCellCount; ++i) {
    auto* cell = new ClickLabel(i, frame_);
    cell->setObjectName(QStringLiteral("Lbl%1").arg(i));
    cell->setAlignment(Qt::AlignCenter);
    cell->SetCellOutline(i == kCellCount - 1);
    cell->setFont(cellFont);
    cell->setAutoFillBackground(true);
    connect(cell, &ClickLabel::hovered, this, &MainWindow::Hover);
    connect(cell, &ClickLabel::pressed, this, &MainWindow::Click);
    connect(cell, &ClickLabel::doubleClicked, this, [this](int index) { EditByte(index); });
    cells_[i] = cell;
  }
  PaintAllNormal();

  lblInfo_ = new QLabel(central);
  lblInfo_->setObjectName(QStringLiteral("LblInfo"));
  lblInfo_->setTextFormat(Qt::PlainText);
  lblSize_ = new QLabel(central);
  lblSize_->setObjectName(QStringLiteral("LblSize"));
  lblSize_->setTextFormat(Qt::PlainText);
  QFont bold = lblSize_->font();
  bold.setBold(true);
  lblSize_->setFont(bold);

  // The help pane scrolls when a text is taller than the pane (long texts, large sizes): the
  // frameless area is placed where the pane goes, the label inside keeps its frame.
  helpScroll_ = new QScrollArea(central);
  helpScroll_->setObjectName(QStringLiteral("LblHelpScroll"));
  helpScroll_->setFrameShape(QFrame::NoFrame);
  helpScroll_->setWidgetResizable(true);
  helpScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  helpScroll_->setFocusPolicy(Qt::ClickFocus);  // a click into the pane lets its keys scroll it
  lblHelp_ = new ClickLabel(-1, helpScroll_);
  lblHelp_->setObjectName(QStringLiteral("LblHelp"));
  lblHelp_->setTextFormat(Qt::PlainText);
  lblHelp_->setWordWrap(true);
  lblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblHelp_->setFrameShape(QFrame::StyledPanel);
  lblHelp_->setMargin(4);
  helpScroll_->setWidget(lblHelp_);
  connect(lblHelp_, &ClickLabel::pressed, this, [this](int, Qt::MouseButton b) { HelpPaneClicked(b); });

  codeList_ = new CodeListPane(&dialogs_, central);
  codeList_->setObjectName(QStringLiteral("List"));
  // A double click takes the code into the value editor of the field in the position panel.
  connect(codeList_, &CodeListPane::codeChosen, this,
          [this](int code) { EditByte(positionCell_.value_or(0), QString::number(code)); });
  dialogueHost_ = new QWidget(central);
  dialogueHost_->setObjectName(QStringLiteral("DialogueHost"));

  sbar_ = new QStatusBar(central);
  sbar_->setObjectName(QStringLiteral("SBar"));
  sbar_->setSizeGripEnabled(false);
  sbarPanel1_ = new QLabel(QStringLiteral("NPC"), sbar_);
  sbarPanel1_->setObjectName(QStringLiteral("SBarPanel1"));
  sbarPanel1_->setAlignment(Qt::AlignCenter);
  auto* pathBox = new QWidget(sbar_);
  auto* pathRow = new QHBoxLayout(pathBox);
  pathRow->setContentsMargins(2, 0, 2, 0);
  pathRow->setSpacing(4);
  fileIcon_ = new QLabel(pathBox);
  fileIcon_->setObjectName(QStringLiteral("SBarIcon"));
  fileIcon_->setFixedSize(16, 16);
  pathPanel_ = new QLabel(pathBox);
  pathPanel_->setObjectName(QStringLiteral("SBarPath"));
  pathPanel_->setTextFormat(Qt::PlainText);
  pathPanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  pathRow->addWidget(fileIcon_);
  pathRow->addWidget(pathPanel_, 1);
  namePanel_ = new QLabel(sbar_);
  namePanel_->setObjectName(QStringLiteral("SBarName"));
  namePanel_->setTextFormat(Qt::PlainText);
  sbar_->addWidget(sbarPanel1_);
  sbar_->addWidget(pathBox, 1);
  sbar_->addPermanentWidget(namePanel_);

  // The record information bar lies over the first panel of SBar.
  sbarInf_ = new QStatusBar(central);
  sbarInf_->setObjectName(QStringLiteral("SBarInf"));
  sbarInf_->setSizeGripEnabled(false);
  positionPanel_ = new QLabel(sbarInf_);
  positionPanel_->setObjectName(QStringLiteral("SBarInfPanel1"));
  positionPanel_->setFrameShape(QFrame::StyledPanel);
  positionPanel_->setFrameShadow(QFrame::Sunken);
  sbarInf_->addWidget(positionPanel_, 1);
  setCentralWidget(central);

  QIcon icon(QStringLiteral(":/icons/window.png"));
  icon.addFile(QStringLiteral(":/icons/window32.png"));  // drawn for the small sizes of task bars
  setWindowIcon(icon);
  ApplyHelpPaneLook();
}

void MainWindow::LoadStep(const std::string& pendingCommandFile) {
  settings_.autoShowPhrase = true;
  settings_.askBeforeReplace = true;
  settings_.dialogueNameFromScript = true;
  if (readSettings && readSettings(settingsPath(), settings_)) {
    // A remembered file is kept only while it is still there on a fixed disk.
    const auto known = npcfile::PathExist(settings_.npcPath, store_.fileName);
    store_.path = known.path;
    store_.fileName = known.fileName;
  }
  layout_->SetSplitters(static_cast<int>(std::lround(settings_.splitterLeft)),
                        static_cast<int>(std::lround(settings_.splitterTop)));
  ApplyHelpPaneLook();
  UpdateToolTips();
  if (dialoguePane_) dialoguePane_->ApplySettings();
  if (!pendingCommandFile.empty()) {
    pendingCommandFile_ = pendingCommandFile;
    OpenCommand(OpenMode::Command);
    pendingCommandFile_.clear();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (shutDown_) {
    event->accept();
    return;
  }
  if (askSaveDialogue && !askSaveDialogue()) {
    event->ignore();
    return;
  }
  if (!AskSaveNpc()) {
    event->ignore();
    return;
  }
  Shutdown();
  event->accept();
}

void MainWindow::Shutdown() {
  shutDown_ = true;
  if (beforeShutdown) beforeShutdown();
  settings_.npcPath = store_.path;
  settings_.splitterLeft = static_cast<float>(layout_->splitterLeft());
  settings_.splitterTop = static_cast<float>(layout_->splitterTop());
  if (writeSettings) (void)writeSettings(settingsPath(), settings_);
  // Every other window of the program goes with the main window.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  undoStack_->clear();
  store_ = npcfile::RecordStore{};
  copiedRecord_.reset();
  if (QClipboard* clip = QApplication::clipboard()) clip->clear();
}

void MainWindow::ExitCommand() { close(); }

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The client area has been laid out already (the layout follows its resize); a window made
  // smaller than the layout allows grows back, which lays it out once more.
  if (layout_) (void)layout_->SnapWindowSize();
  SbarPathCorrect();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  SbarPathCorrect();
}

void MainWindow::Beep() {
  ++beepCount_;
  QApplication::beep();
}

}  // namespace zelkor::ui
