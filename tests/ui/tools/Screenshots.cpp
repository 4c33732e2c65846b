// Draws the main window in a few states into PNG files, to look at the editor without a
// display of one's own: ui_screenshots OUTDIR FILE.npc [WIDTH HEIGHT [OTHER.npc]]. Run it under
// Xvfb. With OTHER.npc the comparison window with that file is drawn too.
#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>

#include "ui/dialogue/DialoguePane.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/mainwindow/MainWindow.h"
#include "l10n/Tr.h"
#include "ui/application/Translations.h"
#include "ui/options/Options.h"
#include "ui/common/QtUserDialogs.h"
#include "ui/fontdialog/FontDialog.h"
#include "ui/info/FileProp.h"
#include "ui/valueeditor/ValueEditor.h"
#include "ui/mainwindow/CodeListPane.h"
#include "semantics/CodeKind.h"
#include "ui/simulate/DryRunCommand.h"
#include "ui/simulate/DryRunWindow.h"
#include "ui/xref/XrefCommand.h"
#include "ui/xref/XrefWindow.h"
#include "ui/diff/CompareWindow.h"
#include "moddiff/ModFiles.h"

using namespace zelkor::ui;

namespace {

// Message boxes are drawn to a file instead of waiting for a click.
class GrabbingDialogs : public QtUserDialogs {
 public:
  explicit GrabbingDialogs(QString out) : out_(std::move(out)) {}
  QString nextName = QStringLiteral("message");
  Answer Ask(QWidget* parent, const QString& title, const QString& text, MessageIcon icon, Buttons,
             Answer) override {
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning, title, text,
                    QMessageBox::Ok, parent);
    box.show();
    QTest::qWait(200);
    box.grab().save(out_ + "/" + nextName + ".png");
    return Answer::Ok;
  }
  FileDialogResult OpenFile(QWidget* parent, const FileDialogRequest& request) override {
    Grab(parent, request, QFileDialog::AcceptOpen);
    return {};
  }
  FileDialogResult SaveFile(QWidget* parent, const FileDialogRequest& request) override {
    Grab(parent, request, QFileDialog::AcceptSave);
    return {};
  }
  std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                                int current) override {
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(label);
    box.setComboBoxItems(items);
    box.setTextValue(items.value(current));
    box.show();
    QTest::qWait(200);
    box.grab().save(out_ + "/" + nextName + ".png");
    return std::nullopt;
  }
  void About(QWidget* parent, const QString& title, const QString& text, const QPixmap& icon) override {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setIconPixmap(icon);
    box.show();
    QTest::qWait(200);
    box.grab().save(out_ + "/" + nextName + ".png");
  }

 private:
  void Grab(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dlg(parent, request.title);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setOption(QFileDialog::HideNameFilterDetails, true);
    dlg.setNameFilters(request.filters);
    dlg.setAcceptMode(mode);
    const QFileInfo start(request.initialDir);
    if (!request.initialDir.isEmpty()) dlg.setDirectory(start.isDir() ? start.absoluteFilePath() : start.absolutePath());
    if (!request.fileName.isEmpty()) dlg.selectFile(request.fileName);
    dlg.show();
    QTest::qWait(300);
    dlg.grab().save(out_ + "/" + nextName + ".png");
  }
  QString out_;
};

void Hover(MainWindow& w, int cell) {
  auto* c = w.findChild<QWidget*>(QStringLiteral("Lbl%1").arg(cell));
  const QPointF p = QRectF(c->rect()).center();
  QMouseEvent move(QEvent::MouseMove, p, c->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(c, &move);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  // In the language ZELKOR_LANG names (ru when unset, as under a C locale).
  (void)InstallTranslations(app, EditorLanguage({}));
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  GrabbingDialogs dialogs(out);
  MainWindow w(dialogs);
  w.SetProgramFolder(QDir::tempPath());
  const int width = argc > 4 ? atoi(argv[3]) : 1280;
  const int height = argc > 4 ? atoi(argv[4]) : 800;
  w.resize(width, height);
  // The dialogue file beside the script is loaded with it, as the option sets it.
  w.settings().autoLoadDialogue = true;
  w.LoadStep(QString::fromLocal8Bit(argv[2]));
  w.show();
  QTest::qWait(300);
  w.SetRecordNumber(5);
  Hover(w, 13);
  QTest::qWait(100);
  w.grab().save(out + "/hover.png");
  // The information window of the loaded dialogue file.
  if (auto* pane = w.findChild<DialoguePane*>()) {
    FileProp prop(pane->file(), true, &w);
    prop.show();
    QTest::qWait(200);
    prop.grab().save(out + "/fileinfo.png");
  }
  auto* cell = w.findChild<QWidget*>(QStringLiteral("Lbl21"));
  Hover(w, 21);
  QTest::mouseClick(cell, Qt::RightButton);
  QTest::qWait(100);
  w.grab().save(out + "/fixed.png");
  // The bold continuation after the description: a phrase count of 0 under the phrase number.
  QTest::mouseClick(cell, Qt::RightButton);
  std::string record = w.store().records[4];
  record.replace(28, 2, "00");
  w.StoreRecord(4, record, QStringLiteral("shot"), true);
  Hover(w, 13);
  QTest::qWait(100);
  w.grab().save(out + "/suffix.png");
  // A warning in dark red: an empty record.
  w.StoreRecord(4, std::string(64, '0'), QStringLiteral("shot"), true);
  Hover(w, 0);
  QTest::qWait(100);
  w.grab().save(out + "/warning.png");
  // A change to the loaded dialogue file: its path beside the modified mark.
  if (auto* pane = w.findChild<DialoguePane*>(); pane && pane->file().HasFile()) {
    pane->textBox()->moveCursor(QTextCursor::End);
    pane->textBox()->insertPlainText(QStringLiteral("!"));
    QTest::qWait(100);
    w.grab().save(out + "/modified-path.png");
  }
  // Unsaved changes in both files: the modified marks in the two status bars.
  if (auto* pane = w.findChild<DialoguePane*>()) {
    pane->NewCommand();
    // The user's own phrase, in the language the windows speak.
    pane->textBox()->setPlainText(zelkor::l10n::IsRussian() ? QStringLiteral("Новая фраза") : QStringLiteral("A new phrase"));
  }
  QTest::qWait(100);
  w.grab().save(out + "/modified.png");
  if (auto* icon = w.findChild<QLabel*>(QStringLiteral("SBarIcon")))
    icon->grab().scaled(128, 128).save(out + "/modified-icon.png");
  // A long help text at 12 points, scrolled to its end.
  auto* help = w.findChild<QLabel*>(QStringLiteral("LblHelp"));
  QTest::mouseClick(help, Qt::LeftButton);
  QTest::mouseClick(help, Qt::LeftButton);
  if (auto* area = w.findChild<QScrollArea*>(QStringLiteral("LblHelpScroll"))) {
    QTest::qWait(100);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  }
  QTest::qWait(100);
  w.grab().save(out + "/helpscroll.png");
  QTest::mouseClick(help, Qt::LeftButton);
  QTest::mouseClick(help, Qt::LeftButton);
  // The font dialog of the dialogue text, on the design font.
  QFont design(QStringLiteral("MS Sans Serif"));
  design.setPointSizeF(9.75);
  const DialoguePane* shownPane = w.findChild<DialoguePane*>();
  FontDialog font(design, &w, shownPane ? shownPane->textBox()->toPlainText() : QString());
  font.show();
  QTest::qWait(200);
  font.grab().save(out + "/fontdialog.png");
  font.close();
  // Each menu of the menu bar, opened under its title.
  for (QAction* title : w.menuBar()->actions()) {
    QMenu* menu = title->menu();
    if (!menu) continue;
    menu->popup(w.mapToGlobal(w.menuBar()->actionGeometry(title).bottomLeft()));
    QTest::qWait(150);
    menu->grab().save(out + "/menu-" + menu->objectName() + ".png");
    menu->hide();
  }
  // The value editor over the phrase number of record 5.
  {
    ValueEditorContext ctx;
    ctx.recordIndex = 4;
    ctx.recordHex = QString::fromStdString(w.store().records[4]);
    ctx.byteIndex = 13;
    ctx.showHints = true;
    ctx.noCloseAnimation = true;
    ctx.codeList = w.codeListPane();
    ctx.typedValue = QStringLiteral("300");
    ValueEditor editor(ctx, &w);
    editor.show();
    QTest::qWait(200);
    editor.grab().save(out + "/valueeditor.png");
  }
  // The options dialog, both pages (the interface language below the switches).
  {
    Options options(w.settings(), QDir::tempPath(), {}, dialogs, &w);
    options.show();
    QTest::qWait(200);
    options.grab().save(out + "/options-lists.png");
    if (auto* tabs = options.findChild<QTabBar*>(QStringLiteral("TabStrip"))) tabs->setCurrentIndex(1);
    QTest::qWait(100);
    options.grab().save(out + "/options-interface.png");
  }
  // The code list pane with the triggers, the main window around it.
  w.ShowCodeList(zelkor::semantics::CodeKind::T);
  QTest::qWait(200);
  w.grab().save(out + "/codelist.png");
  // The engine JSON commands: the export's save dialog and the import's open dialog.
  dialogs.nextName = QStringLiteral("json-export");
  w.ExportEngineJson();
  dialogs.nextName = QStringLiteral("json-import");
  w.ImportEngineJson();
  dialogs.nextName = QStringLiteral("report");
  w.CurrentFileReport();
  dialogs.nextName = QStringLiteral("about");
  w.ShowAbout();
  // The cross-reference window over the file's folder: its problems, then the file's chains.
  ConnectCrossReferences(w, dialogs);
  w.findChild<QAction*>(QStringLiteral("nXref"))->trigger();
  auto* xrefWindow = w.findChild<xref::XrefWindow*>(QStringLiteral("XrefWindow"));
  QTest::qWait(300);
  xrefWindow->ShowNode(xref::XrefNode{xref::Branch::Problems, {}, {}});
  QTest::qWait(100);
  xrefWindow->grab().save(out + "/xref-problems.png");
  if (const auto file = xrefWindow->index()->NpcFileByName(w.store().fileName)) {
    xrefWindow->ShowNode(xref::XrefNode{xref::Branch::Chains, static_cast<int>(*file), {}});
    QTest::qWait(200);
    xrefWindow->grab().save(out + "/xref-chains.png");
  }
  if (argc > 5) {
    const std::string other = argv[5];
    auto* compare = new CompareWindow(w, dialogs, CompareWindow::Mode::Records, other,
                                      zelkor::moddiff::ReadModFile(other).npc.value_or(zelkor::modindex::NpcFileEntry{}),
                                      {});
    compare->show();
    QTest::qWait(300);
    compare->grab().save(out + "/compare.png");
    compare->filter()->setText(QStringLiteral("байты 25-26"));
    QTest::qWait(100);
    compare->grab().save(out + "/compare-filtered.png");
  }
  // The dry run of the file's character, with the record shown in the main window explained.
  ConnectDryRun(w, dialogs);
  w.findChild<QAction*>(QStringLiteral("nDryRun"))->trigger();
  auto* dryRun = w.findChild<simulate::DryRunWindow*>(QStringLiteral("DryRunWindow"));
  QTest::qWait(300);
  dryRun->WhyNotShownRecord();
  QTest::qWait(100);
  dryRun->grab().save(out + "/dryrun.png");
  // With fact 43 true Skyrider's (097) talk hands over to another of his records: a chain.
  if (auto* facts = dryRun->findChild<QListWidget*>(QStringLiteral("DryRunFacts"))) facts->item(43)->setCheckState(Qt::Checked);
  QTest::qWait(100);
  dryRun->grab().save(out + "/dryrun-chain.png");
  // The facts the game computes, their marks beside long names.
  if (auto* filter = dryRun->findChild<QLineEdit*>(QStringLiteral("DryRunFactFilter"))) filter->setText(QStringLiteral("вычисляет"));
  QTest::qWait(100);
  dryRun->grab().save(out + "/dryrun-facts.png");
  // Narrow: the trace's lines wrap rather than run out of sight.
  dryRun->resize(760, 760);
  QTest::qWait(100);
  dryRun->grab().save(out + "/dryrun-narrow.png");
  return 0;
}
