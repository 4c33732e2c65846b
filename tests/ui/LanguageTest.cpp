// The editor's interface language: the preference in Zelkor.prefs.ini, the choice at start,
// the row of the options dialog that changes it for the next start, and the translators
// installed for English and for the pseudo language.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QLabel>
#include <QTimer>

#include "OptionsTestSupport.h"
#include "UiTestSupport.h"
#include "l10n/Tr.h"
#include "settings/OwnPreferences.h"
#include "ui/application/AppPaths.h"
#include "ui/application/Translations.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/options/OptionsCommand.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

namespace {

// Opened without QIODevice::Text, so the bytes land exactly as given on every platform; the CR LF
// row of the preference test depends on that. The destructor of the local QFile closes the file on
// return, so the caller can read it at once. If the file cannot be opened the result is an empty
// path. The file lives only as long as the caller's QTemporaryDir.
QString WritePrefs(const QTemporaryDir& dir, const QByteArray& text) {
  const QString path = dir.filePath(QStringLiteral("Zelkor.prefs.ini"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(text);
  return path;
}

// A file that cannot be opened and an empty file both give an empty array, so a contains() check
// on the result fails in either case.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A translator that knows a fixed list of texts.
class FixedTranslator : public QTranslator {
 public:
  explicit FixedTranslator(QHash<QString, QString> texts) : texts_(std::move(texts)) {}
  // Context, disambiguation and plural count are ignored; the source text alone is the key. An
  // unknown text gives a null QString, which is how a QTranslator says that it has no translation,
  // as opposed to one that is merely empty.
  QString translate(const char*, const char* source, const char*, int) const override {
    return texts_.value(QString::fromUtf8(source));
  }
  bool isEmpty() const override { return texts_.isEmpty(); }

 private:
  QHash<QString, QString> texts_;
};

// Ends whatever InstallTranslations installed, so that each case starts in Russian.
void RemoveTranslators() {
  // Finds only translators that are direct children of the application object. findChildren
  // returns a list of its own, so deleting inside the loop does not disturb it, and the destructor
  // of QTranslator also takes the translator out of the application's lookup.
  for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
    delete t;
  // The core keeps its own current language beside Qt's translators, so deleting those alone would
  // leave Tr() in the language of the case before.
  zelkor::l10n::UseLanguage("ru");
}

// The translation context of the options dialog's texts, the same for QCoreApplication::translate
// and for the core's Tr.
const char* const kOptions = "zelkor::ui::Options";

// QFile does not create missing folders, so the parent path is made first.
void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write("x");
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this after every data row, not only after every function, so neither a translator
  // nor ZELKOR_LANG leaks from one row into the next.
  void cleanup() {
    RemoveTranslators();
    qunsetenv("ZELKOR_LANG");
  }

  // Anything but an exact lower-case code that is known reads as "auto": "de" and "EN" both fall
  // back. Blanks around key and value and a trailing CR are ignored, and of two language lines the
  // second one counts.
  void preferenceIsReadAsWritten_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing key") << QByteArray("newDialogueEdition=unicode\n") << "auto";
    QTest::newRow("ru") << QByteArray("language=ru\n") << "ru";
    QTest::newRow("en, CR LF") << QByteArray("language=en\r\n") << "en";
    QTest::newRow("auto") << QByteArray("language=auto\n") << "auto";
    QTest::newRow("blanks around") << QByteArray("  language = en \n") << "en";
    QTest::newRow("unknown value") << QByteArray("language=de\n") << "auto";
    QTest::newRow("upper case") << QByteArray("language=EN\n") << "auto";
    QTest::newRow("later wins") << QByteArray("language=ru\nlanguage=en\n") << "en";
  }
  void preferenceIsReadAsWritten() {
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QCOMPARE(LanguagePreference(WritePrefs(dir, file)), expected);
  }

  void missingPreferenceFileMeansAuto() {
    QTemporaryDir dir;
    QCOMPARE(LanguagePreference(dir.filePath(QStringLiteral("none.prefs.ini"))), QStringLiteral("auto"));
    // An empty path is a valid argument and means the same as a file that does not exist.
    QCOMPARE(LanguagePreference(QString()), QStringLiteral("auto"));
  }

  void writingKeepsTheOtherPreferences() {
    QTemporaryDir dir;
    // The file starts without a language line, so the write has to add the key, and "future"
    // stands for a key this program does not know and must still carry over.
    const QString path = WritePrefs(dir, "newDialogueEdition=polish\nfuture=1\n");
    QVERIFY(WriteLanguagePreference(path, QStringLiteral("en")));
    const auto prefs = zelkor::settings::ReadOwnPreferences(path.toStdString());
    QCOMPARE(prefs.Get("language"), std::optional<std::string>("en"));
    QCOMPARE(prefs.Get("newDialogueEdition"), std::optional<std::string>("polish"));
    QCOMPARE(prefs.Get("future"), std::optional<std::string>("1"));
    // An unknown code is refused with false, and the refusal leaves the earlier "en" in the file.
    QVERIFY(!WriteLanguagePreference(path, QStringLiteral("klingon")));
    QCOMPARE(LanguagePreference(path), QStringLiteral("en"));
  }

  void editorLanguageTakesThePreferenceBeforeTheEnvironment_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("zelkorLang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("preference en over ZELKOR_LANG ru") << QByteArray("language=en\n") << QByteArray("ru") << "en";
    QTest::newRow("preference ru over ZELKOR_LANG en") << QByteArray("language=ru\n") << QByteArray("en") << "ru";
    QTest::newRow("auto follows ZELKOR_LANG en") << QByteArray("language=auto\n") << QByteArray("en") << "en";
    // An empty file has no language key, which counts as auto, so here the environment decides
    // just as it does for a written "auto".
    QTest::newRow("auto follows ZELKOR_LANG ru") << QByteArray("") << QByteArray("ru") << "ru";
    QTest::newRow("auto, pseudo for the layout tests") << QByteArray("") << QByteArray("pseudo") << "pseudo";
  }
  void editorLanguageTakesThePreferenceBeforeTheEnvironment() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, zelkorLang);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    qputenv("ZELKOR_LANG", zelkorLang);
    QCOMPARE(QString::fromStdString(EditorLanguage(WritePrefs(dir, file))), expected);
  }

  void optionsRowShowsAndReturnsTheChoice_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("returned");
    QTest::newRow("auto") << "auto" << QString::fromUtf8("как в системе") << "auto";
    QTest::newRow("ru") << "ru" << QString::fromUtf8("Русский") << "ru";
    QTest::newRow("en") << "en" << "English" << "en";
    // An unknown code is not kept: the row falls back to the first entry, and languageChoice()
    // gives "auto" rather than the "xx" that was set.
    QTest::newRow("unknown") << "xx" << QString::fromUtf8("как в системе") << "auto";
  }
  void optionsRowShowsAndReturnsTheChoice() {
    QFETCH(QString, choice);
    QFETCH(QString, shown);
    QFETCH(QString, returned);
    OptionsFixture f;
    f.options->SetLanguageChoice(choice);
    auto* combo = f.find<QComboBox>("CmbLanguage");
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(f.options->languageChoice(), returned);
  }

  void optionsRowIsBesideTheCloseButtonOnBothPages() {
    OptionsFixture f;
    // isVisible() is true only when all parents are shown too, so the checks on each page need the
    // dialog itself on screen.
    f.Show();
    auto* combo = f.find<QComboBox>("CmbLanguage");
    QCOMPARE(f.options->languageChoice(), QStringLiteral("auto"));
    QCOMPARE(f.find<QLabel>("LblLanguage")->text(), QString::fromUtf8("&Язык интерфейса:"));
    // The buddy is what makes the label's "&" shortcut move the focus to the combo box.
    QCOMPARE(f.find<QLabel>("LblLanguage")->buddy(), combo);
    // The widgets need not share a parent, so their corners are mapped to the dialog before they
    // are compared.
    auto rectOf = [&](QWidget* w) { return QRect(w->mapTo(f.options.get(), QPoint(0, 0)), w->size()); };
    for (int page : {0, 1}) {
      f.Page(page);
      QVERIFY(combo->isVisible());
      // Below the frame of the specified controls, left of the close button, on one line with it.
      const QRect c = rectOf(combo), frame = rectOf(f.find<QWidget>("Frame1"));
      const QRect ok = rectOf(f.find<QWidget>("ComOK"));
      QVERIFY(c.top() > frame.bottom());
      QVERIFY(c.right() < ok.left());
      // Two vertical ranges overlap when each starts above the other's end; this allows different
      // heights. A combo from 300 to 320 and a button from 298 to 322 pass, a combo from 330 to
      // 350 does not.
      QVERIFY(c.top() < ok.bottom() && ok.top() < c.bottom());
    }
  }

  void optionsCommandWritesTheChosenLanguageForTheNextStart() {
    QTemporaryDir dir;
    const QString prefs = WritePrefs(dir, "newDialogueEdition=unicode\n");
    WindowFixture w;
    ConnectOptionsDialog(*w.window, w.dialogs, OptionsAssociation{}, prefs);
    QString shownAtOpen;
    // The timer has to be set before the command is triggered: trigger() returns only after the
    // modal dialog closes, and the lambda runs inside that dialog's own event loop.
    QTimer::singleShot(0, [&] {
      auto* options = qobject_cast<Options*>(QApplication::activeModalWidget());
      // Without the dialog the lambda leaves shownAtOpen empty, and the comparison after trigger()
      // then fails.
      if (!options) return;
      auto* combo = options->findChild<QComboBox*>("CmbLanguage");
      // The item data holds the language code, so the choice does not depend on the text shown for
      // it.
      shownAtOpen = combo->currentData().toString();
      combo->setCurrentIndex(combo->findData(QStringLiteral("en")));
      QTest::mouseClick(options->findChild<QPushButton*>("ComOK"), Qt::LeftButton);
    });
    w.action("nOptions")->trigger();
    QCOMPARE(shownAtOpen, QStringLiteral("auto"));
    QCOMPARE(LanguagePreference(prefs), QStringLiteral("en"));
    QVERIFY(ReadAll(prefs).contains("newDialogueEdition=unicode"));
    // Opened again, the dialog shows what was chosen; the editor's texts stay as they are.
    QTimer::singleShot(0, [&] {
      auto* options = qobject_cast<Options*>(QApplication::activeModalWidget());
      if (!options) return;
      shownAtOpen = options->findChild<QComboBox*>("CmbLanguage")->currentData().toString();
      QTest::mouseClick(options->findChild<QPushButton*>("ComOK"), Qt::LeftButton);
    });
    w.action("nOptions")->trigger();
    QCOMPARE(shownAtOpen, QStringLiteral("en"));
    // The file already says "en", but the running program still has Russian as its language: the
    // choice counts from the next start.
    QVERIFY(zelkor::l10n::IsRussian());
  }

  void optionsCommandWithoutPreferenceFileWritesNothing() {
    QTemporaryDir dir;
    WindowFixture w;
    // The fourth argument, the preference path, is left out, so pressing OK has no file to write
    // the language to.
    ConnectOptionsDialog(*w.window, w.dialogs, OptionsAssociation{});
    QTimer::singleShot(0, [&] {
      auto* options = qobject_cast<Options*>(QApplication::activeModalWidget());
      if (!options) return;
      QTest::mouseClick(options->findChild<QPushButton*>("ComOK"), Qt::LeftButton);
    });
    w.action("nOptions")->trigger();
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(w.dir.path()).entryList({QStringLiteral("*.prefs.ini")}, QDir::Files).isEmpty());
  }

  void englishInstallsTheCompiledInTranslationForQtAndTheCore() {
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), "en"));
    QCOMPARE(QString::fromStdString(zelkor::l10n::CurrentLanguageCode()), QStringLiteral("en"));
    // The translation carries its own shortcut: "&" stands before the first letter in Russian and
    // before the "g" of "language" in English.
    QCOMPARE(QCoreApplication::translate(kOptions, "&Язык интерфейса:"), QStringLiteral("Interface lan&guage:"));
    QCOMPARE(QString::fromUtf8(zelkor::l10n::Tr(kOptions, "&Язык интерфейса:")), QStringLiteral("Interface lan&guage:"));
    // A text without a translation stays as written.
    QCOMPARE(QCoreApplication::translate(kOptions, "Нет такого текста"), QString::fromUtf8("Нет такого текста"));
    // Built after the translators are installed, so the dialog gets its texts in English from the
    // start.
    OptionsFixture f;
    QCOMPARE(f.find<QLabel>("LblLanguage")->text(), QStringLiteral("Interface lan&guage:"));
    QCOMPARE(f.find<QComboBox>("CmbLanguage")->itemText(0), QStringLiteral("same as the system"));
    // The language names are shown in their own language, so this entry stays Russian in the
    // English interface while the entry for auto is translated.
    QCOMPARE(f.find<QComboBox>("CmbLanguage")->itemText(1), QString::fromUtf8("Русский"));
  }

  void russianInstallsNoTranslationOfTheEditorsTexts() {
    // Russian is the language of the source texts, so success here does not mean that a lookup
    // changes anything: the key itself comes back.
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), "ru"));
    QVERIFY(zelkor::l10n::IsRussian());
    QCOMPARE(QCoreApplication::translate(kOptions, "&Язык интерфейса:"), QString::fromUtf8("&Язык интерфейса:"));
  }

  void pseudoBracketsEveryTextOfTheEditorAndOfQt() {
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), "pseudo"));
    QCOMPARE(zelkor::l10n::CurrentLanguage(), zelkor::l10n::Language::Pseudo);
    // The expected tildes come to two fifths of the text's length, rounded up: 20 characters give
    // 8, the 10 of "Нет такого" give 4, and the 4 of "Open" give 2.
    QCOMPARE(QCoreApplication::translate(kOptions, "&Язык интерфейса:"), QStringLiteral("[Interface lan&guage:~~~~~~~~]"));
    QCOMPARE(QString::fromUtf8(zelkor::l10n::Tr(kOptions, "&Язык интерфейса:")),
             QStringLiteral("[Interface lan&guage:~~~~~~~~]"));
    // Untranslated texts show through, bracketed: the layout test sees them as Cyrillic.
    QCOMPARE(QCoreApplication::translate(kOptions, "Нет такого"), QString::fromUtf8("[Нет такого~~~~]"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("[Open~~]"));
  }

  void helpOpensTheManualOfTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("manuals");
    QTest::addColumn<QString>("opened");
    const QStringList both{"Zelkor.html", "Zelkor.en.html"};
    QTest::newRow("ru") << "ru" << both << "Zelkor.html";
    QTest::newRow("en") << "en" << both << "Zelkor.en.html";
    QTest::newRow("pseudo reads the English one") << "pseudo" << both << "Zelkor.en.html";
    QTest::newRow("en without its own") << "en" << QStringList{"Zelkor.html"} << "Zelkor.html";
    // The fallback goes one way only: English without its manual opens the Russian one, but
    // Russian with only the English manual opens nothing.
    QTest::newRow("ru without its own") << "ru" << QStringList{"Zelkor.en.html"} << "";
  }
  void helpOpensTheManualOfTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, manuals);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    AppPathsInputs in;
    // Every input is given by hand, so the result does not depend on where the test program lies
    // or on the user's real home folder.
    in.executableDir = dir.filePath("bin");
    in.executableBaseName = "zelkor";
    in.home = dir.filePath("home");
    for (const QString& m : manuals) Touch(dir.filePath("bin/" + m));
    zelkor::l10n::UseLanguage(language.toStdString());
    ScriptedUserDialogs dialogs;
    MainWindow window(dialogs);
    UseAppPaths(window, ResolveAppPaths(in));
    QList<QUrl> urls;
    // Records the address instead of starting a browser, and returns true to report that it was
    // opened.
    window.openUrl = [&](const QUrl& url) {
      urls << url;
      return true;
    };
    window.ShowHelpFile();
    // An empty "opened" means that no address may be asked for at all, so the expected list is
    // empty rather than a list with one empty QUrl.
    const QList<QUrl> expected =
        opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl::fromLocalFile(dir.filePath("bin/" + opened))};
    QCOMPARE(urls, expected);
  }

  void pseudoTranslatorAsksItsTranslatorsInTurn_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first knows it") << "one" << "[First~~]";
    QTest::newRow("only the second knows it") << "two" << "[Second~~~]";
    QTest::newRow("none knows it") << "three" << "[three~~]";
    // An empty source stays empty and gets no brackets.
    QTest::newRow("empty") << "" << "";
  }
  void pseudoTranslatorAsksItsTranslatorsInTurn() {
    QFETCH(QString, source);
    QFETCH(QString, expected);
    std::vector<std::unique_ptr<QTranslator>> english;
    english.push_back(std::make_unique<FixedTranslator>(QHash<QString, QString>{{"one", "First"}}));
    // "one" is known to both translators; "Wrong" would show up if the later one were asked first
    // or overrode the earlier.
    english.push_back(std::make_unique<FixedTranslator>(QHash<QString, QString>{{"one", "Wrong"}, {"two", "Second"}}));
    PseudoTranslator pseudo(std::move(english));
    // The named array keeps the bytes alive behind the const char* given to translate().
    const QByteArray utf8 = source.toUtf8();
    QCOMPARE(pseudo.translate("C", utf8.constData()), expected);
    // QCoreApplication::installTranslator returns false for a translator that says it is empty, so
    // this one must not.
    QVERIFY(!pseudo.isEmpty());
  }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
