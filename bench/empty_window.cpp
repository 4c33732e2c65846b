// The yardstick for the editor's start-up: an empty Qt main window, shown and closed the
// same way the editor is under ZELKOR_QUIT_WHEN_SHOWN.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(600, 467);
  window.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
