// The editor's modules (the About chime, the chain picture's SVG file and its Graphviz layout):
// where they are looked for, that the built ones export what the editor asks of them, that an
// absent or broken module is left out without harm, and that the editor then works without
// what it gives: a silent About box, a picture laid out in columns and saved as PNG only.
#include <QtTest>

#include <QDir>
#include <QGraphicsScene>
#include <QPushButton>
#include <optional>

#include "UiTestSupport.h"
#include "ui/common/Modules.h"
#include "ui/xref/ChainView.h"
#include "ui/xref/XrefCommand.h"
#include "ui/xref/XrefWindow.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;
using zelkor::ui::xref::Branch;
using zelkor::ui::xref::XrefNode;
using zelkor::ui::xref::XrefWindow;

namespace {

struct Module {
  const char* name;
  const char* function;
};
const Module kModules[] = {{kChimeModule, kChimeFunction}, {kSvgModule, kSvgFunction}, {kDotModule, kDotFunction}};

QString LibraryFile(const QString& name) {
#ifdef _WIN32
  return name + QStringLiteral(".dll");
#else
  return QStringLiteral("lib") + name + QStringLiteral(".so");
#endif
}

// The modules this build made, as CMake lists them.
QStringList BuiltModules() { return QStringLiteral(ZELKOR_BUILT_MODULES).split(',', Qt::SkipEmptyParts); }

// The cross-reference window on the chains fixture, showing 057.npc's chain picture.
struct PictureFixture : WindowFixture {
  PictureFixture() { ConnectCrossReferences(*window, dialogs); }
  XrefWindow* xref() const { return window->findChild<XrefWindow*>(QStringLiteral("XrefWindow")); }
  xref::ChainView* ShowPicture() {
    Open(QStringLiteral(ZELKOR_FIXTURES "/modindex/chains/058.NPC"));
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    if (!xref() || !xref()->ShowNode(XrefNode{Branch::Chains, 0, {}})) return nullptr;
    return xref()->findChild<xref::ChainView*>(QStringLiteral("XrefGraph"));
  }
};

}  // namespace

class ModulesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void theFoldersComeFromTheEnvironmentElseTheProgramsOwn();
  void everyBuiltModuleExportsItsFunction();
  void anAbsentOrBrokenModuleIsLeftOut_data();
  void anAbsentOrBrokenModuleIsLeftOut();
  void theEditorWorksWithoutItsModules();
  void theEditorUsesItsModulesWhereTheyAre();
  void cleanup();

 private:
  QStringList buildFolders_;  // where the test run finds the build's modules
};

void ModulesTest::initTestCase() {
  buildFolders_ = ModuleFolders();
  QVERIFY2(!buildFolders_.isEmpty(), "ZELKOR_MODULE_PATH names the build's module folder");
}

// Back to the folders of the environment, and what was looked up forgotten.
void ModulesTest::cleanup() { SetModuleFolders(std::nullopt); }

void ModulesTest::theFoldersComeFromTheEnvironmentElseTheProgramsOwn() {
  const QByteArray saved = qgetenv("ZELKOR_MODULE_PATH");
  const QString sep = QString(QDir::listSeparator());
  const QString program = QCoreApplication::applicationDirPath();
  // Set: exactly its folders, in order, empty entries skipped.
  qputenv("ZELKOR_MODULE_PATH", (QStringLiteral("/one") + sep + sep + QStringLiteral("/two/three")).toLocal8Bit());
  QCOMPARE(ModuleFolders(), QStringList({"/one", "/two/three"}));
#ifndef Q_OS_WIN  // there, setting a variable to nothing removes it
  // Set but empty: no folder at all, so nothing is loaded.
  qputenv("ZELKOR_MODULE_PATH", QByteArray(""));
  QCOMPARE(ModuleFolders(), QStringList());
  QVERIFY(!ModuleSymbol(kSvgModule, kSvgFunction));
#endif
  // Unset: the program's folder, then the installed package's folder for modules.
  qunsetenv("ZELKOR_MODULE_PATH");
  const QStringList defaults = ModuleFolders();
  QCOMPARE(defaults.size(), 2);
  QCOMPARE(defaults[0], program);
  QVERIFY2(defaults[1].endsWith(QStringLiteral("/zelkor/modules")) && defaults[1] != program, qPrintable(defaults[1]));
  // Folders given by the program win over the environment until it lets go.
  qputenv("ZELKOR_MODULE_PATH", saved);
  SetModuleFolders(QStringList{"/elsewhere"});
  QCOMPARE(ModuleFolders(), QStringList{"/elsewhere"});
  SetModuleFolders(std::nullopt);
  QCOMPARE(ModuleFolders(), buildFolders_);
}

void ModulesTest::everyBuiltModuleExportsItsFunction() {
  const QStringList built = BuiltModules();
#ifndef _WIN32
  // Debian has every library a module needs (scripts/deps.sh): the build makes all three.
  QCOMPARE(built.size(), int(std::size(kModules)));
#endif
  for (const Module& m : kModules) {
    const bool isBuilt = built.contains(QString::fromLatin1(m.name));
    QCOMPARE(ModuleSymbol(m.name, m.function) != nullptr, isBuilt);
    // The name of another module's function is not found in it.
    QVERIFY(!ModuleSymbol(m.name, "zelkor_no_such_function"));
  }
}

void ModulesTest::anAbsentOrBrokenModuleIsLeftOut_data() {
  // Per module name, what lies in the folder under its file name: nothing, bytes that are no
  // library, or a copy of another module (which does not export the function asked for).
  QTest::addColumn<QString>("content");
  QTest::newRow("empty folder") << QString();
  QTest::newRow("not a library") << QStringLiteral("text");
  QTest::newRow("empty file") << QStringLiteral("empty");
  QTest::newRow("another module under the name") << QStringLiteral("other");
  QTest::newRow("a folder under the name") << QStringLiteral("folder");
}

void ModulesTest::anAbsentOrBrokenModuleIsLeftOut() {
  QFETCH(QString, content);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QStringList built = BuiltModules();
  for (std::size_t i = 0; i < std::size(kModules); ++i) {
    const QString target = dir.filePath(LibraryFile(QString::fromLatin1(kModules[i].name)));
    if (content == QStringLiteral("text")) {
      QVERIFY(!WriteFile(dir, LibraryFile(kModules[i].name), "\x7f" "ELF not really a library").isEmpty());
    } else if (content == QStringLiteral("empty")) {
      QVERIFY(!WriteFile(dir, LibraryFile(kModules[i].name), "").isEmpty());
    } else if (content == QStringLiteral("folder")) {
      QVERIFY(QDir().mkpath(target));
    } else if (content == QStringLiteral("other")) {
      const QString other = QString::fromLatin1(kModules[(i + 1) % std::size(kModules)].name);
      if (!built.contains(other)) QSKIP("this build lacks a module to copy");
      QVERIFY(QFile::copy(QDir(buildFolders_.first()).filePath(LibraryFile(other)), target));
    }
  }
  // The broken folder first, the build's own after it: the first that has a sound module wins.
  SetModuleFolders(QStringList{dir.path()});
  for (const Module& m : kModules) QVERIFY2(!ModuleSymbol(m.name, m.function), m.name);
  SetModuleFolders(QStringList{dir.path()} + buildFolders_);
  for (const Module& m : kModules) {
    QCOMPARE(ModuleSymbol(m.name, m.function) != nullptr, built.contains(QString::fromLatin1(m.name)));
  }
}

void ModulesTest::theEditorWorksWithoutItsModules() {
  QTemporaryDir empty;
  SetModuleFolders(QStringList{empty.path()});
  PictureFixture f;
  // The About box without its chime.
  f.action("nAbout")->trigger();
  QVERIFY(f.dialogs.last());
  QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("Zelkor (v.2.02)")));
  QVERIFY(!f.window->findChild<QObject*>(QStringLiteral("AboutSound")));
  // The chain picture laid out without Graphviz: every node has its box, every script its frame.
  xref::ChainView* view = f.ShowPicture();
  QVERIFY(view);
  QCOMPARE(view->graph().nodes.size(), std::size_t{12});
  QCOMPARE(view->layout().boxes.size(), std::size_t{12});
  for (const QRectF& box : view->layout().boxes) QVERIFY(!box.isEmpty());
  QVERIFY(!view->layout().clusters.empty());
  QVERIFY(view->scene()->items().size() > 20);
  // Saved as PNG only: no SVG offered or proposed.
  QVERIFY(!xref::ChainView::CanSaveSvg());
  auto* save = f.xref()->findChild<QPushButton*>(QStringLiteral("XrefSaveGraph"));
  QVERIFY(save);
  f.dialogs.QueueSavePath(f.dir.filePath("plain"), 0);
  QTest::mouseClick(save, Qt::LeftButton);
  const FileDialogRequest& asked = f.dialogs.asked().back().request;
  QVERIFY(!asked.filters.join(';').contains(QStringLiteral("*.svg")));
  QVERIFY(asked.fileName.endsWith(QStringLiteral(".png")));
  QVERIFY(ReadFile(f.dir.filePath("plain.png")).startsWith("\x89PNG"));
}

void ModulesTest::theEditorUsesItsModulesWhereTheyAre() {
  const QStringList built = BuiltModules();
  PictureFixture f;
  f.action("nAbout")->trigger();
  QCOMPARE(f.window->findChild<QObject*>(QStringLiteral("AboutSound")) != nullptr, built.contains(kChimeModule));
  xref::ChainView* view = f.ShowPicture();
  QVERIFY(view);
  QVERIFY(view->layout().ok);
  QCOMPARE(xref::ChainView::CanSaveSvg(), built.contains(kSvgModule));
  if (built.contains(kSvgModule)) {
    auto* save = f.xref()->findChild<QPushButton*>(QStringLiteral("XrefSaveGraph"));
    f.dialogs.QueueSavePath(f.dir.filePath("drawing"), 0);
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(ReadFile(f.dir.filePath("drawing.svg")).contains("<svg"));
  }
  if (built.contains(kDotModule)) {
    // Graphviz's layout, not the columns: dot draws the hand-overs as curves.
    bool curved = false;
    for (const auto& edge : view->layout().edges) {
      for (int k = 0; k < edge.path.elementCount(); ++k) {
        curved |= edge.path.elementAt(k).type == QPainterPath::CurveToElement;
      }
    }
    QVERIFY(curved);
  }
}

QTEST_MAIN(ModulesTest)
#include "ModulesTest.moc"
