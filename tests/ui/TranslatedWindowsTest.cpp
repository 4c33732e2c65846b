// Every window of the editor in English and in the pseudo language (each text bracketed and
// 40 % longer): no text its widget shows cut, no text left in Cyrillic letters, and the keys
// the interface fixes the same in every language. The windows are opened on a real English
// script and its dialogue file, so that all they show is the program's own text or English.
#include <QtTest>

#include <QDir>
#include <QMenuBar>
#include <QTabBar>
#include <map>

#include "TextFit.h"
#include "UiTestSupport.h"
#include "l10n/Tr.h"
#include "semantics/CodeKind.h"
#include "moddiff/ModFiles.h"
#include "ui/application/Translations.h"
#include "ui/diff/CompareWindow.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/fontdialog/FontDialog.h"
#include "ui/info/FileProp.h"
#include "ui/mainwindow/CodeListPane.h"
#include "ui/options/Options.h"
#include "ui/simulate/DryRunCommand.h"
#include "ui/simulate/DryRunWindow.h"
#include "ui/valueeditor/ValueEditor.h"
#include "ui/xref/XrefCommand.h"
#include "ui/xref/XrefWindow.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

namespace {

const QString kScript = QStringLiteral(ZELKOR_REALDATA "/ja2-en-vanilla-slf/057.NPC");
// Another edition's files of the same character, to compare with.
const std::string kOtherScript = ZELKOR_REALDATA "/aimnas-zh-patch/057.npc";
const std::string kOtherDialogue = ZELKOR_REALDATA "/stracciatella-zh/057.EDT";

void RemoveTranslators() {
  for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) delete t;
  zelkor::l10n::UseLanguage("ru");
}

// The main window on a copy of the real script's folder (the windows may write into it), its
// dialogue file loaded beside it, the pointer over the phrase number of record 5.
struct ShownWindow : WindowFixture {
  ShownWindow() {
    const QDir real = QFileInfo(kScript).absoluteDir();
    const QString copy = dir.filePath(real.dirName());
    QDir().mkpath(copy);
    for (const QString& name : real.entryList(QDir::Files)) QFile::copy(real.filePath(name), copy + '/' + name);
    window->resize(1280, 800);
    window->settings().autoLoadDialogue = true;
    window->settings().dialogueNameFromScript = true;
    window->settings().showHints = true;
    window->LoadStep(copy + '/' + QFileInfo(kScript).fileName());
    window->SetRecordNumber(5);
    Hover(13);
  }
};

// The access letter of a caption ("Save &As" gives 'A'), upper case; 0 for none.
QChar AccessLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return {};
}

// Every action of the window by its object name: its shortcuts.
std::map<QString, QList<QKeySequence>> Shortcuts(const QWidget& window) {
  std::map<QString, QList<QKeySequence>> keys;
  for (const QAction* a : window.findChildren<QAction*>())
    if (!a->objectName().isEmpty()) keys[a->objectName()] = a->shortcuts();
  return keys;
}

}  // namespace

class TranslatedWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (!QFileInfo::exists(kScript)) QSKIP("real game files not found at " ZELKOR_REALDATA);
  }
  void cleanup() { RemoveTranslators(); }

  void windowsShowTheirTextsWholeAndTranslated_data();
  void windowsShowTheirTextsWholeAndTranslated();
  void keysStayTheSameInEveryLanguage_data();
  void keysStayTheSameInEveryLanguage();
  void promptsAskInTheLanguage();
};

void TranslatedWindowsTest::windowsShowTheirTextsWholeAndTranslated_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("window");
  for (const char* language : {"en", "pseudo"}) {
    for (const char* window : {"main", "code list", "value editor", "options: lists", "options: interface",
                               "file information", "font", "dialogue pop-up", "cross-references",
                               "dry run", "comparison of records", "comparison of phrases"})
      QTest::addRow("%s, %s", language, window) << QString::fromLatin1(language) << QString::fromLatin1(window);
  }
}

void TranslatedWindowsTest::windowsShowTheirTextsWholeAndTranslated() {
  QFETCH(QString, language);
  QFETCH(QString, window);
  QVERIFY(InstallTranslations(*QCoreApplication::instance(), language.toStdString()));
  ShownWindow f;
  QVERIFY(f.window->IsFileOpen());
  DialoguePane* pane = f.window->dialoguePane();
  QVERIFY(pane && pane->file().HasFile());
  TextFit fit;

  if (window == QLatin1String("main")) {
    fit.Walk(f.window.get(), window);
  } else if (window == QLatin1String("code list")) {
    for (auto kind : {zelkor::semantics::CodeKind::R, zelkor::semantics::CodeKind::T, zelkor::semantics::CodeKind::Qo}) {
      f.window->ShowCodeList(kind);
      fit.Walk(f.window->codeListPane(), window);
    }
  } else if (window == QLatin1String("value editor")) {
    ValueEditorContext ctx;
    ctx.recordIndex = 4;
    ctx.recordHex = QString::fromStdString(f.window->store().records[4]);
    ctx.byteIndex = 13;
    ctx.showHints = true;
    ctx.noCloseAnimation = true;
    ctx.codeList = f.window->codeListPane();
    ValueEditor editor(ctx, f.window.get());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    fit.Walk(&editor, window);
    // The word fields too: their captions and limits differ from a byte's.
    editor.findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(0);
    fit.Walk(&editor, window + QStringLiteral(" (word)"));
  } else if (window.startsWith(QLatin1String("options"))) {
    Options options(f.window->settings(), f.dir.path(), {}, f.dialogs, f.window.get());
    options.findChild<QTabBar*>(QStringLiteral("TabStrip"))->setCurrentIndex(window.endsWith(QLatin1String("lists")) ? 0 : 1);
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    fit.Walk(&options, window);
  } else if (window == QLatin1String("file information")) {
    FileProp prop(pane->file(), true, f.window.get());
    prop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prop));
    fit.Walk(&prop, window);
    // The left column is drawn, not a label: it must leave room before the values.
    const QStringList left = prop.leftColumn();
    const auto* first = prop.findChild<QLabel*>(QStringLiteral("Lbl0"));
    for (const QString& text : left) {
      if (HasCyrillic(text)) fit.problems << QStringLiteral("%1: \"%2\" is still Cyrillic").arg(window, text);
      if (!text.startsWith(QLatin1Char('*')) && prop.fontMetrics().horizontalAdvance(text) >= first->x())
        fit.problems << QStringLiteral("%1: \"%2\" runs into the values").arg(window, text);
    }
  } else if (window == QLatin1String("font")) {
    FontDialog font(f.window->font(), f.window.get());
    font.show();
    QVERIFY(QTest::qWaitForWindowExposed(&font));
    fit.Walk(&font, window);
  } else if (window == QLatin1String("dialogue pop-up")) {
    auto* popup = pane->findChild<QMenu*>(QStringLiteral("nPopUp"));
    QVERIFY(popup);
    fit.WalkMenu(popup, window);
    auto* newMenu = pane->findChild<QMenu*>(QStringLiteral("NewMenu"));
    QVERIFY(newMenu);
    fit.WalkMenu(newMenu, window);
  } else if (window == QLatin1String("cross-references")) {
    ConnectCrossReferences(*f.window, f.dialogs);
    f.window->findChild<QAction*>(QStringLiteral("nXref"))->trigger();
    auto* xrefWindow = f.window->findChild<xref::XrefWindow*>(QStringLiteral("XrefWindow"));
    QVERIFY(xrefWindow && QTest::qWaitForWindowExposed(xrefWindow));
    const auto file = xrefWindow->index()->NpcFileByName(f.window->store().fileName);
    QVERIFY(file);
    // Each branch of the tree as the user opens it: problems, a fact, a quest, an item, the file's chains.
    using xref::Branch;
    for (const xref::XrefNode& node :
         {xref::XrefNode{Branch::Problems, {}, {}}, xref::XrefNode{Branch::Facts, 40, {}},
          xref::XrefNode{Branch::Quests, 0, {}}, xref::XrefNode{Branch::Items, 1, {}},
          xref::XrefNode{Branch::Chains, static_cast<int>(*file), {}}}) {
      xrefWindow->ShowNode(node);
      fit.Walk(xrefWindow, window);
    }
  } else if (window == QLatin1String("dry run")) {
    ConnectDryRun(*f.window, f.dialogs);
    f.window->findChild<QAction*>(QStringLiteral("nDryRun"))->trigger();
    auto* dryRun = f.window->findChild<simulate::DryRunWindow*>(QStringLiteral("DryRunWindow"));
    QVERIFY(dryRun && QTest::qWaitForWindowExposed(dryRun));
    dryRun->WhyNotShownRecord();
    fit.Walk(dryRun, window);
  } else if (window.startsWith(QLatin1String("comparison"))) {
    const bool records = window.endsWith(QLatin1String("records"));
    const std::string other = records ? kOtherScript : kOtherDialogue;
    const zelkor::moddiff::ModFile read = zelkor::moddiff::ReadModFile(other, records ? std::string() : "057.EDT");
    CompareWindow compare(*f.window, f.dialogs, records ? CompareWindow::Mode::Records : CompareWindow::Mode::Phrases,
                          other, read.npc.value_or(zelkor::modindex::NpcFileEntry{}),
                          read.dialogue.value_or(zelkor::modindex::DialogueFileEntry{}));
    compare.resize(1000, 520);
    compare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&compare));
    QVERIFY(compare.table()->rowCount() > 0);
    fit.Walk(&compare, window);
  }
  if (!fit.problems.isEmpty()) QFAIL(qPrintable(fit.problems.join(QLatin1Char('\n'))));
}

void TranslatedWindowsTest::keysStayTheSameInEveryLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::newRow("en") << QStringLiteral("en");
  QTest::newRow("pseudo") << QStringLiteral("pseudo");
}

void TranslatedWindowsTest::keysStayTheSameInEveryLanguage() {
  QFETCH(QString, language);
  std::map<QString, QList<QKeySequence>> russian;
  {
    ShownWindow f;
    russian = Shortcuts(*f.window);
  }
  QVERIFY(InstallTranslations(*QCoreApplication::instance(), language.toStdString()));
  ShownWindow f;
  QCOMPARE(Shortcuts(*f.window), russian);

  // The menu bar's access letters are Alt keys: none may be one the window takes itself, and
  // no two menus share one.
  QSet<QChar> taken;
  for (QAction* menu : f.window->menuBar()->actions()) {
    const QChar letter = AccessLetter(menu->text());
    QVERIFY2(!letter.isNull(), qPrintable(menu->text()));
    QVERIFY2(!QStringLiteral("SCVX").contains(letter), qPrintable(menu->text()));
    QVERIFY2(!taken.contains(letter), qPrintable(menu->text()));
    taken.insert(letter);
    // Within a menu the letters differ too, so each one reaches one item.
    QSet<QChar> items;
    for (QAction* item : menu->menu()->actions()) {
      const QChar l = AccessLetter(item->text());
      if (l.isNull()) continue;
      QVERIFY2(!items.contains(l), qPrintable(menu->text() + QStringLiteral(": ") + item->text()));
      items.insert(l);
    }
  }
}

void TranslatedWindowsTest::promptsAskInTheLanguage() {
  QVERIFY(InstallTranslations(*QCoreApplication::instance(), "en"));
  ShownWindow f;
  // The engine JSON commands' dialogs, the current-file report and the archive's open dialog.
  f.dialogs.QueueSaveCancel();
  f.window->ExportEngineJson();
  f.dialogs.QueueOpenCancel();
  f.window->ImportEngineJson();
  f.window->CurrentFileReport();
  f.dialogs.QueueOpenCancel();
  f.window->OpenFromArchiveCommand();
  f.window->NewCommand();
  f.dialogs.QueueChoice(std::nullopt);
  f.window->ExportEngineJson();
  QVERIFY(f.dialogs.asked().size() >= 5);
  for (const AskedQuestion& q : f.dialogs.asked()) {
    QStringList texts{q.title, q.text, q.request.title};
    texts += q.request.filters;
    texts += q.items;
    for (const QString& text : texts) QVERIFY2(!HasCyrillic(text), qPrintable(text));
  }
}

QTEST_MAIN(TranslatedWindowsTest)
#include "TranslatedWindowsTest.moc"
