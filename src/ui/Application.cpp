/*
 * Runs the editor from start to exit and ties the window's place and size to the settings file.
 * RunEditor examines the command line first, and a usage request ends the program before a window
 * is built. Otherwise the window gets its program folder and its settings callbacks, then goes
 * through LoadStep with the pending file, if there is one, and is shown. The callbacks convert
 * between the pixels Qt works in and the twips kept in the settings.
 */
#include "ui/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "npcfile/CommandLine.h"
#include "npcfile/FileDialogs.h"
#include "platform/Paths.h"
#include "settings/SettingsCorrections.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsNumbers.h"
#include "ui/MainWindow.h"
#include "ui/QtUserDialogs.h"

namespace zelkor::ui {
namespace {

// A twip is 1/1440 inch. Adding 0.5 before the cast rounds positive values to the nearest pixel:
// 1500 twips at 96 dpi give 100 px, and PxToTwips turns 100 px back into 1500.
int TwipsToPx(float twips, int dpi) { return static_cast<int>(twips * dpi / 1440.0f + 0.5f); }
float PxToTwips(int px, int dpi) { return static_cast<float>(px) * 1440.0f / static_cast<float>(dpi); }

}  // namespace

QString JoinCommandLine(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }

// Both callbacks capture the window by reference and are stored in that same window, so they must
// not be moved anywhere that outlives it.
void ConnectSettingsFile(MainWindow& window) {
  window.readSettings = [&window](const std::string& path, settings::Settings& s) {
    const int dpi = window.logicalDpiX();
    // Without a primary screen a 1280 by 800 area stands in, which at 96 dpi is 19200 by 12000
    // twips.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1280, 800);
    const settings::ScreenSize screenTw{static_cast<int>(PxToTwips(screen.width(), dpi)),
                                        static_cast<int>(PxToTwips(screen.height(), dpi))};
    // The current settings go in as an argument and are then replaced by the result.
    s = settings::SettingsFromFile(settings::ReadSettingsFile(path), s, screenTw, settings::FrameSize{},
                                   settings::DecimalSeparatorFromEnvironment());
    window.resize(TwipsToPx(s.windowWidth, dpi), TwipsToPx(s.windowHeight, dpi));
    window.move(screen.left() + TwipsToPx(s.windowLeft, dpi), screen.top() + TwipsToPx(s.windowTop, dpi));
    return true;
  };
  window.writeSettings = [&window](const std::string& path, const settings::Settings& current) {
    // Works on a copy because the caller's settings are const; only the four window fields are
    // replaced by the live geometry.
    settings::Settings s = current;
    const int dpi = window.logicalDpiX();
    const QRect g = window.frameGeometry();
    s.windowLeft = PxToTwips(g.left(), dpi);
    s.windowTop = PxToTwips(g.top(), dpi);
    s.windowWidth = PxToTwips(g.width(), dpi);
    s.windowHeight = PxToTwips(g.height(), dpi);
    return settings::WriteSettingsFile(path, s, platform::ExecutableBaseName(),
                                       settings::DecimalSeparatorFromEnvironment())
        .ok();
  };
}

int RunEditor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zelkor"));
  // Declared ahead of the window, which is given a reference to it, so it is destroyed after the
  // window.
  QtUserDialogs dialogs;

  const QString commandLine = JoinCommandLine(app.arguments().mid(1));
  const npcfile::CommandLineResult examined =
      npcfile::ExamineCommandLine(commandLine.toStdString(), platform::ExecutableBaseName());
  QString pending;
  switch (examined.action) {
    case npcfile::CommandLineAction::ShowUsage:
      dialogs.Message(nullptr, QString::fromStdString(examined.title),
                      QString::fromStdString(examined.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                      MessageIcon::Information);
      return 0;
    case npcfile::CommandLineAction::SizeMessage:
      dialogs.Message(nullptr, QString::fromStdString(examined.title), QString::fromStdString(examined.message),
                      MessageIcon::Exclamation);
      // Only the message is shown here: pending stays empty and the editor opens without a file.
      break;
    case npcfile::CommandLineAction::OpenFile:
      pending = QString::fromStdString(examined.pendingCommandFile);
      break;
    case npcfile::CommandLineAction::None:
      break;
  }

  MainWindow window(dialogs);
  window.SetProgramFolder(QString::fromStdString(platform::ExecutableDir()));
  ConnectSettingsFile(window);
  window.LoadStep(pending);
  window.show();
  // For the start-up benchmark: end as soon as the first frame is on the screen.
  if (qEnvironmentVariableIsSet("ZELKOR_QUIT_WHEN_SHOWN")) QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}

}  // namespace zelkor::ui
