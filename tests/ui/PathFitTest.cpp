// Shortening a path for its status-bar panel, and the command line as one string.
#include <QtTest>

#include "ui/application/Application.h"
#include "ui/common/PathFit.h"

using namespace zelkor::ui;

// Checks the shortening of a path to a panel's width and the joining of command-line arguments.
// ShortenedPathForms lists the candidates from longest to shortest, and FitPath picks among them
// using a width function supplied by the caller.
class PathFitTest : public QObject {
  Q_OBJECT

 private slots:
  void shortenedFormsStopAtFolderBoundaries();
  void fitPicksTheLongestFormThatFits_data();
  void fitPicksTheLongestFormThatFits();
  void commandLineIsJoinedWithSpaces();
};

void PathFitTest::shortenedFormsStopAtFolderBoundaries() {
  const auto forms = ShortenedPathForms(R"(C:\Games\Ja2\Data\NPCData\057.npc)", "057.npc");
  const std::vector<std::string> expected = {R"(C:\Games\Ja2\Data\...\057.npc)", R"(C:\Games\Ja2\...\057.npc)",
                                             R"(C:\Games\...\057.npc)", R"(C:\...\057.npc)"};
  QCOMPARE(forms, expected);
  QCOMPARE(ShortenedPathForms("/home/u/npc/a.npc", "a.npc"),
           (std::vector<std::string>{"/home/u/.../a.npc", "/home/.../a.npc", "/.../a.npc"}));
  // With no folder between root and name there is nothing to drop.
  QVERIFY(ShortenedPathForms("/a.npc", "a.npc").empty());
}

void PathFitTest::fitPicksTheLongestFormThatFits_data() {
  QTest::addColumn<int>("panel");
  QTest::addColumn<QString>("shown");
  // One unit per character, margin 5.
  const QString path = R"(C:\Games\Ja2\Data\NPCData\057.npc)";  // 33 characters
  QTest::newRow("fits whole") << 38 << path;
  // 37 - 5 leaves 32 units: the whole path needs 33, the first shortened form 29.
  QTest::newRow("one folder dropped") << 37 << R"(C:\Games\Ja2\Data\...\057.npc)";
  QTest::newRow("down to the first folder") << 25 << R"(C:\Games\...\057.npc)";
  // Even this form needs 14 units, yet it is returned rather than an empty text.
  QTest::newRow("root form when nothing fits") << 3 << R"(C:\...\057.npc)";
}

void PathFitTest::fitPicksTheLongestFormThatFits() {
  QFETCH(int, panel);
  QFETCH(QString, shown);
  // Counting characters keeps the expected results independent of fonts.
  const auto width = [](const std::string& s) { return static_cast<int>(s.size()); };
  QCOMPARE(QString::fromStdString(FitPath(R"(C:\Games\Ja2\Data\NPCData\057.npc)", "057.npc", panel, 5, width)), shown);
}

void PathFitTest::commandLineIsJoinedWithSpaces() {
  QCOMPARE(JoinCommandLine({}), QString());
  // Arguments are joined without quotes, so a path split at its spaces becomes whole again.
  QCOMPARE(JoinCommandLine({"/tmp/my", "npc", "files/057.npc"}), QStringLiteral("/tmp/my npc files/057.npc"));
  QCOMPARE(JoinCommandLine({"/tmp/with space/057.npc"}), QStringLiteral("/tmp/with space/057.npc"));
}

QTEST_MAIN(PathFitTest)
#include "PathFitTest.moc"
