/*
 * Starts the editor and runs its event loop. The application object comes first, then paths,
 * translations and the command line, which may end the program before a window exists. Otherwise
 * the main window is built, the settings hooks and dialogs are connected to it, the pending file
 * is loaded and the window is shown. The two settings hooks mirror each other: both work in twips
 * and keep the window's position relative to the screen's available area.
 */
#include "ui/application/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "npcfile/FileDialogs.h"
#include "platform/CommandLineText.h"
#include "platform/Paths.h"
#include "settings/SettingsCorrections.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsNumbers.h"
#include "ui/application/AppPaths.h"
#include "ui/mainwindow/LayoutApplier.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/diff/CompareWindow.h"
#include "ui/simulate/DryRunCommand.h"
#include "ui/xref/XrefCommand.h"
#include "ui/options/OptionsCommand.h"
#include "ui/common/QtUserDialogs.h"
#include "ui/application/StartupCommandLine.h"
#include "ui/application/Translations.h"
#include "settings/OwnPreferences.h"

namespace zelkor::ui {

namespace {

// Ends the program once the window's first frame is drawn. The window is painted first in the
// pass that draws the whole frame, and the frame goes to the screen when that pass is over.
class QuitAfterFirstFrame : public QObject {
 public:
  // The window is the parent and so deletes the filter with itself; no one else has to keep the
  // pointer.
  explicit QuitAfterFirstFrame(QWidget& window) : QObject(&window) { window.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Later paints must not queue another quit.
      watched->removeEventFilter(this);
      // A zero timer fires once control is back in the event loop, so the quit follows the paint
      // event being handled here.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    // False lets the paint event go on to the window, which would otherwise stay undrawn.
    return false;
  }
};

}  // namespace

QString JoinCommandLine(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }

bool InstallRussianToolkitTexts(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  // The locale overload of load tries the fuller name first and then shortens it, so a plain
  // qtbase_ru file is found too.
  if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The application would own the translator until exit, so one that loaded nothing is deleted
    // at once.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void ConnectSettingsFile(MainWindow& window) {
  // The hook is stored in the window it refers to, so the reference lives as long as the hook
  // does.
  window.readSettings = [&window](const std::string& path, settings::Settings& s) {
    WindowLayoutApplier& layout = *window.windowLayout();
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1280 by 800 pixel area stands in, so the sizes passed on are never
    // zero for want of a screen.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const settings::ScreenSize screenTw{layout.ToTwips(area.width()), layout.ToTwips(area.height())};
    const QSize frame = layout.FrameTwips();
    // The settings passed in are the starting values, and the result replaces them.
    s = settings::SettingsFromFile(settings::ReadSettingsFile(path), s, screenTw,
                                   settings::FrameSize{frame.width(), frame.height()},
                                   settings::DecimalSeparatorFromEnvironment());
    // Top and left are taken on the screen's own coordinates, as they are written.
    layout.SetOuterGeometry(QRect(static_cast<int>(std::lround(s.windowLeft)) + layout.ToTwips(area.left()),
                                  static_cast<int>(std::lround(s.windowTop)) + layout.ToTwips(area.top()),
                                  static_cast<int>(std::lround(s.windowWidth)),
                                  static_cast<int>(std::lround(s.windowHeight))));
    return true;
  };
  window.writeSettings = [&window](const std::string& path, const settings::Settings& current) {
    // The caller's settings are const, so the window's present geometry is put into a copy.
    settings::Settings s = current;
    const WindowLayoutApplier& layout = *window.windowLayout();
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QRect g = layout.OuterGeometryTwips();
    // Takes off the area's origin that reading adds. With the area starting at 1000 twips, a
    // window at 3000 is stored as 2000 and comes back to 3000.
    s.windowLeft = static_cast<float>(g.left() - layout.ToTwips(area.left()));
    s.windowTop = static_cast<float>(g.top() - layout.ToTwips(area.top()));
    s.windowWidth = static_cast<float>(g.width());
    s.windowHeight = static_cast<float>(g.height());
    return settings::WriteSettingsFile(path, s, platform::ExecutableBaseName(),
                                       settings::DecimalSeparatorFromEnvironment())
        .ok();
  };
}

int RunEditor(int argc, char** argv) {
  // Must exist before the translators, dialogs and widgets below are made.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zelkor"));
  const AppPaths paths = ResolveAppPaths(CurrentAppPathsInputs());
  const QString preferencesFile = QString::fromStdString(settings::OwnPreferencesPath(paths.settingsFile.toStdString()));
  (void)InstallTranslations(app, EditorLanguage(preferencesFile));
  // Declared before the window, so it is destroyed after it and the window can use it for its
  // whole life.
  QtUserDialogs dialogs;

  // Comes after the translations, so that the language is already set when a message is shown.
  const StartupDecision startup =
      ExamineStartup(platform::CommandLineText(argc, argv), QString::fromStdString(platform::ExecutableBaseName()), dialogs);
  if (startup.endNow) return 0;
  const std::string pending = startup.pendingCommandFile;

  MainWindow window(dialogs);
  window.SetProgramFolder(QString::fromStdString(platform::ExecutableDir()));
  ConnectSettingsFile(window);
  UseAppPaths(window, paths);
  ConnectOptionsDialog(window, dialogs, SystemAssociation(), preferencesFile);
  ConnectCrossReferences(window, dialogs);
  ConnectCompare(window, dialogs);
  ConnectDryRun(window, dialogs);  // last: the dry run ends the tools menu
  // Runs once the hooks and dialogs are connected; the path is empty when the command line gave no
  // file to open.
  window.LoadStep(pending);
  // For the start-up benchmark: end as soon as the first frame is on the screen.
  if (qEnvironmentVariableIsSet("ZELKOR_QUIT_WHEN_SHOWN")) new QuitAfterFirstFrame(window);
  window.show();
  return app.exec();
}

}  // namespace zelkor::ui
