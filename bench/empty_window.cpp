// The yardstick for the editor's start-up: an empty Qt main window, shown and closed the
// same way the editor is under ZELKOR_QUIT_WHEN_SHOWN: it ends once its first frame is drawn.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

class QuitAfterFirstFrame : public QObject {
 public:
  explicit QuitAfterFirstFrame(QWidget& window) : QObject(&window) { window.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(600, 467);
  new QuitAfterFirstFrame(window);
  window.show();
  return app.exec();
}
