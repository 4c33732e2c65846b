// The cross-reference window over the mod index's fixture folders (copied into a temporary
// folder, since the window's double clicks open and save files): the menu command, the tree and
// its table, opening a record from a row, the re-index after a save, Ctrl+R on a fixed field,
// and the chain picture.
#include <QtTest>

#include <QDir>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "UiTestSupport.h"
#include "ui/xref/ChainView.h"
#include "ui/xref/XrefCommand.h"
#include "ui/xref/XrefWindow.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;
using zelkor::ui::xref::Branch;
using zelkor::ui::xref::XrefNode;
using zelkor::ui::xref::XrefWindow;

namespace {

// The fixture folder's files copied into the window fixture's temporary folder.
QString CopyFixture(const WindowFixture& f, const QString& name) {
  const QDir from(QStringLiteral(ZELKOR_FIXTURES "/modindex/") + name);
  const QString to = f.dir.filePath(name);
  QDir().mkpath(to);
  for (const QString& file : from.entryList(QDir::Files)) QFile::copy(from.filePath(file), to + "/" + file);
  return to;
}

struct XrefFixture : WindowFixture {
  XrefFixture() { ConnectCrossReferences(*window, dialogs); }
  XrefWindow* xref() const { return window->findChild<XrefWindow*>(QStringLiteral("XrefWindow")); }
  QTableView* table() const { return xref()->findChild<QTableView*>(QStringLiteral("XrefTable")); }
  QTreeWidget* tree() const { return xref()->findChild<QTreeWidget*>(QStringLiteral("XrefTree")); }
  int rows() const { return table()->model()->rowCount(); }
  QString cellText(int row, int column) const { return table()->model()->index(row, column).data().toString(); }
  // Opens a file of the folder and presses Ctrl+R.
  void OpenAndPress(const QString& path) {
    Open(path);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
  }
  void DoubleClickRow(int row) {
    const QModelIndex index = table()->model()->index(row, 0);
    emit table()->doubleClicked(index);
  }
};

}  // namespace

class XrefWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theCommandEndsTheToolsMenuAfterASeparator();
  void ctrlROpensTheTreeOfTheOpenFilesFolder();
  void tableFiltersAndSortsNumerically();
  void doubleClickOpensTheRecordAfterTheSavePrompt();
  void savingAFileOfTheFolderIndexesItAgain();
  void ctrlROnAFixedFieldOpensOnItsFactQuestItemOrChain_data();
  void ctrlROnAFixedFieldOpensOnItsFactQuestItemOrChain();
  void chainPictureZoomsOpensRecordsAndSaves();
  void textsShowWholeAndTheFolderIsPickedAsAFolder();
};

void XrefWindowTest::theCommandEndsTheToolsMenuAfterASeparator() {
  XrefFixture f;
  auto* tools = f.window->findChild<QMenu*>(QStringLiteral("nTools"));
  QVERIFY(tools);
  const auto actions = tools->actions();
  QVERIFY(actions.size() >= 2);
  QCOMPARE(actions.last()->objectName(), QStringLiteral("nXref"));
  QCOMPARE(actions.last()->text(), QStringLiteral("Перекрёстные &ссылки..."));
  QCOMPARE(actions.last()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  QVERIFY(actions[actions.size() - 2]->isSeparator());
}

void XrefWindowTest::ctrlROpensTheTreeOfTheOpenFilesFolder() {
  XrefFixture f;
  const QString folder = CopyFixture(f, QStringLiteral("chains"));
  f.OpenAndPress(folder + "/057.npc");
  QVERIFY(f.xref());
  QVERIFY(f.xref()->isVisible());
  QCOMPARE(QFileInfo(f.xref()->folder()).absoluteFilePath(), QFileInfo(folder).absoluteFilePath());
  QStringList branches;
  for (int i = 0; i < f.tree()->topLevelItemCount(); ++i) branches << f.tree()->topLevelItem(i)->text(0);
  QCOMPARE(branches, (QStringList{"Проблемы", "Триггеры", "Квесты", "Предметы", "Цепочки"}));
  // Problems: every finding of the folder, one per row, with the file, record and field.
  QVERIFY(f.xref()->ShowNode(XrefNode{Branch::Problems, {}, {}}));
  QCOMPARE(f.rows(), static_cast<int>(f.xref()->findings().size()));
  QCOMPARE(f.rows(), 3);
  QCOMPARE(f.cellText(0, 0), QStringLiteral("057.npc"));
  QCOMPARE(f.cellText(0, 1), QStringLiteral("2"));
  QVERIFY(f.cellText(0, 2).startsWith(QStringLiteral("targetNpc")));
  QVERIFY(f.cellText(0, 4).contains(QStringLiteral("№_99")));
  // Chains: one node per script that hands over or is handed to, with its records below.
  QTreeWidgetItem* chains = f.tree()->topLevelItem(4);
  QCOMPARE(chains->childCount(), 2);
  QCOMPARE(chains->child(0)->text(0), QStringLiteral("057.npc"));
  QCOMPARE(chains->child(1)->text(0), QStringLiteral("058.NPC"));
}

void XrefWindowTest::tableFiltersAndSortsNumerically() {
  XrefFixture f;
  const QString folder = CopyFixture(f, QStringLiteral("chains"));
  f.OpenAndPress(folder + "/057.npc");
  QVERIFY(f.xref()->ShowNode(XrefNode{Branch::Chains, {}, {}}));
  QCOMPARE(f.rows(), 7);  // every hand-over of the folder
  auto* filter = f.xref()->findChild<QLineEdit*>(QStringLiteral("XrefFilter"));
  filter->setText(QStringLiteral("058.npc"));  // any column, any letter case
  QCOMPARE(f.rows(), 3);                         // 058's own hand-over and two into it
  filter->setText(QStringLiteral("№_99"));
  QCOMPARE(f.rows(), 1);
  filter->clear();
  QCOMPARE(f.rows(), 7);
  f.table()->sortByColumn(1, Qt::DescendingOrder);
  QStringList records;
  for (int r = 0; r < f.rows(); ++r) records << f.cellText(r, 1);
  // 10 sorts above 9 as a number would; as text "6" would come first.
  QCOMPARE(records.first(), QStringLiteral("6"));
  f.table()->sortByColumn(1, Qt::AscendingOrder);
  QCOMPARE(f.cellText(0, 1), QStringLiteral("1"));
}

void XrefWindowTest::doubleClickOpensTheRecordAfterTheSavePrompt() {
  XrefFixture f;
  const QString folder = CopyFixture(f, QStringLiteral("chains"));
  f.OpenAndPress(folder + "/058.NPC");
  // A change to the open file: opening another one asks first.
  f.window->StoreRecord(0, std::string(64, '1'), QStringLiteral("test"), false);
  QVERIFY(f.xref()->ShowNode(XrefNode{Branch::Problems, {}, {}}));
  f.dialogs.QueueAnswer(Answer::Cancel);
  f.DoubleClickRow(1);  // 057.npc record 3, byte 19
  QCOMPARE(f.dialogs.asked().back().text, QStringLiteral("Сохранть %1 ?").arg(folder + "/058.NPC"));
  QCOMPARE(QString::fromStdString(f.window->store().fileName), QStringLiteral("058.NPC"));  // cancelled
  f.dialogs.QueueAnswer(Answer::No);
  f.DoubleClickRow(1);
  QCOMPARE(QString::fromStdString(f.window->store().fileName), QStringLiteral("057.npc"));
  QCOMPARE(f.window->CurrentRecordNumber(), 3);
  QVERIFY(f.window->selectionFixed());
  QCOMPARE(f.window->PositionCell(), std::optional<int>(18));
  QVERIFY(f.position().startsWith(QStringLiteral("03:19")));
  // A row of the open file selects without asking again.
  const auto asked = f.dialogs.asked().size();
  f.DoubleClickRow(0);
  QCOMPARE(f.window->CurrentRecordNumber(), 2);
  QCOMPARE(f.window->PositionCell(), std::optional<int>(17));
  QCOMPARE(f.dialogs.asked().size(), asked);
}

void XrefWindowTest::savingAFileOfTheFolderIndexesItAgain() {
  XrefFixture f;
  const QString folder = CopyFixture(f, QStringLiteral("chains"));
  f.OpenAndPress(folder + "/057.npc");
  QVERIFY(f.xref()->ShowNode(XrefNode{Branch::Problems, {}, {}}));
  QCOMPARE(f.rows(), 3);
  // Record 2 hands over to the missing NPC 99: point it at 058 record 1 instead and save.
  std::string record = f.window->store().records[1];
  record.replace(34, 4, "3A00");  // bytes 18-19: NPC 58, record 0
  f.window->StoreRecord(1, record, QStringLiteral("test"), false);
  const int before = f.xref()->reindexCount();
  QVERIFY(f.window->SaveCommand());
  QTRY_VERIFY(f.xref()->reindexCount() > before);
  QTRY_COMPARE(f.rows(), 2);
  QVERIFY(f.xref()->CurrentNode() == (XrefNode{Branch::Problems, {}, {}}));  // the node stays
}

void XrefWindowTest::ctrlROnAFixedFieldOpensOnItsFactQuestItemOrChain_data() {
  QTest::addColumn<QString>("fixture");
  QTest::addColumn<int>("record");
  QTest::addColumn<int>("cell");
  QTest::addColumn<int>("branch");
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("rows");
  QTest::newRow("fact needed true") << "questsfacts" << 6 << 5 << int(Branch::Facts) << 200 << 2;
  QTest::newRow("quest given") << "questsfacts" << 1 << 15 << int(Branch::Quests) << 3 << 3;
  QTest::newRow("item held") << "questsfacts" << 10 << 2 << int(Branch::Items) << 201 << 2;
  QTest::newRow("hand-over") << "chains" << 1 << 18 << int(Branch::Chains) << 0 << 3;
}

void XrefWindowTest::ctrlROnAFixedFieldOpensOnItsFactQuestItemOrChain() {
  QFETCH(QString, fixture);
  QFETCH(int, record);
  QFETCH(int, cell);
  QFETCH(int, branch);
  QFETCH(int, code);
  QFETCH(int, rows);
  XrefFixture f;
  const QString folder = CopyFixture(f, fixture);
  f.Open(folder + "/057.npc");
  f.window->SetRecordNumber(record);
  f.Hover(cell);
  f.Press(cell, Qt::RightButton);
  QVERIFY(f.window->selectionFixed());
  QTest::keyClick(f.window.get(), Qt::Key_R, Qt::ControlModifier);
  QVERIFY(f.xref());
  const auto node = f.xref()->CurrentNode();
  QVERIFY(node);
  QCOMPARE(int(node->branch), branch);
  QCOMPARE(node->code.value_or(-1), code);  // for a chain: the script, file 0 (057.npc)
  if (node->branch == Branch::Chains) QCOMPARE(node->record.value_or(-1), record);
  QCOMPARE(f.rows(), rows);
}

void XrefWindowTest::chainPictureZoomsOpensRecordsAndSaves() {
  XrefFixture f;
  const QString folder = CopyFixture(f, QStringLiteral("chains"));
  f.OpenAndPress(folder + "/058.NPC");
  QVERIFY(f.xref()->ShowNode(XrefNode{Branch::Chains, 0, {}}));  // 057.npc
  auto* view = f.xref()->findChild<xref::ChainView*>(QStringLiteral("XrefGraph"));
  QVERIFY(view);
  QVERIFY(view->isVisible());
  // 057's six records, the three of 058 they reach or come from, a mercenary and two ends
  // that reach no record.
  QCOMPARE(view->graph().nodes.size(), std::size_t{12});
  QVERIFY(view->scene()->items().size() > 20);
  // Zoom with the wheel.
  const double before = view->zoom();
  QWheelEvent wheel(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &wheel);
  QVERIFY(view->zoom() > before);
  // A double click on a box opens that record in the main window.
  std::size_t target = 0;
  for (std::size_t i = 0; i < view->graph().nodes.size(); ++i) {
    const auto& n = view->graph().nodes[i];
    if (n.kind == zelkor::modindex::GraphNode::Kind::Record && n.ref.file == 0 && n.ref.record == 4) target = i;
  }
  view->centerOn(view->NodeCentre(target));
  const QPoint at = view->mapFromScene(view->NodeCentre(target));
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QCOMPARE(QString::fromStdString(f.window->store().fileName), QStringLiteral("057.npc"));
  QCOMPARE(f.window->CurrentRecordNumber(), 4);
  // Saved in each format the build offers: SVG (where it has Qt SVG) and PNG, by the name's
  // extension or, for a name without one, by the filter left selected.
  struct SaveCase {
    QString name;
    int filterIndex;
    QString written;
    bool svg;
  };
  const bool canSvg = xref::ChainView::CanSaveSvg();
  const int pngFilter = canSvg ? 1 : 0;
  std::vector<SaveCase> cases = {{"chains.png", pngFilter, "chains.png", false},
                                 {"plain", pngFilter, "plain.png", false}};
  if (canSvg) {
    cases.push_back({"chains.svg", 0, "chains.svg", true});
    cases.push_back({"drawing", 0, "drawing.svg", true});
  }
  auto* save = f.xref()->findChild<QPushButton*>(QStringLiteral("XrefSaveGraph"));
  QVERIFY(save);
  for (const SaveCase& c : cases) {
    f.dialogs.QueueSavePath(f.dir.filePath(c.name), c.filterIndex);
    QTest::mouseClick(save, Qt::LeftButton);
    const FileDialogRequest& asked = f.dialogs.asked().back().request;
    // SVG is offered, and proposed, exactly when it can be written.
    QCOMPARE(asked.filters.join(';').contains(QStringLiteral("*.svg")), canSvg);
    QCOMPARE(asked.fileName.endsWith(QStringLiteral(".svg")), canSvg);
    const QByteArray bytes = ReadFile(f.dir.filePath(c.written));
    QVERIFY2(!bytes.isEmpty(), qPrintable(c.written));
    if (c.svg) {
      QVERIFY2(bytes.contains("<svg"), qPrintable(c.written));
    } else {
      QVERIFY2(bytes.startsWith("\x89PNG"), qPrintable(c.written));
    }
  }
}

void XrefWindowTest::textsShowWholeAndTheFolderIsPickedAsAFolder() {
  XrefFixture f;
  const QString folder = CopyFixture(f, QStringLiteral("chains"));
  f.OpenAndPress(folder + "/057.npc");
  f.xref()->resize(1000, 600);
  for (const XrefNode& node : {XrefNode{Branch::Problems, {}, {}}, XrefNode{Branch::Chains, {}, {}}}) {
    QVERIFY(f.xref()->ShowNode(node));
    QTest::qWait(20);
    const QStringList cut = CutCells(*f.table());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  }
  // The tree's counts stay in sight however long the name before them.
  for (QTreeWidgetItemIterator it(f.tree()); *it; ++it) QCOMPARE((*it)->toolTip(0).isEmpty(), (*it)->parent() == nullptr);
  QCOMPARE(f.tree()->textElideMode(), Qt::ElideMiddle);
  f.dialogs.QueueOpenPath(folder);
  QTest::mouseClick(f.xref()->findChild<QPushButton*>(QStringLiteral("XrefFolderButton")), Qt::LeftButton);
  QVERIFY(f.dialogs.last()->request.folder);
  QCOMPARE(QFileInfo(f.xref()->folder()).absoluteFilePath(), QFileInfo(folder).absoluteFilePath());
}

QTEST_MAIN(XrefWindowTest)
#include "XrefWindowTest.moc"
