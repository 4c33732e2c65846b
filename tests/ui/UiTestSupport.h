#pragma once
// Shared pieces of the main window tests: NPC files made in a temporary folder, a window
// wired to scripted dialogs, and lookups of its widgets by their control names.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtMath>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "ScriptedUserDialogs.h"
#include "ui/mainwindow/MainWindow.h"

namespace zelkor::ui::testing {

// 1600 bytes of the standard layout; record r (0-based) gets its bytes from fill(r, k).
inline QByteArray StandardFile(int (*fill)(int record, int byte)) {
  QByteArray bytes(1600, '\0');
  for (int r = 0; r < 50; ++r)
    for (int k = 0; k < 32; ++k) bytes[r * 32 + k] = static_cast<char>(fill(r, k));
  return bytes;
}

// A file whose record r holds bytes (r + 1) * 3 + k, so every record differs from the next.
inline QByteArray DistinctRecords() {
  return StandardFile([](int r, int k) { return ((r + 1) * 3 + k) & 0xFF; });
}

// The Buka layout: the marker, 49 records as given, a tail of 0x77 bytes.
inline QByteArray BukaFile(const QByteArray& standard) {
  QByteArray bytes = QByteArray::fromHex("39003500") + standard.left(49 * 32);
  bytes += QByteArray(28, '\x77');
  return bytes;
}

inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path;
}

inline QByteArray ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The size a view's item text takes wrapped at width, laid out line by line as the styles draw
// it: lines follow one another without the font's leading, which some fonts (Windows' own) have.
inline QSize WrappedTextSize(const QString& text, const QFont& font, int width) {
  QString shown = text;
  shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(shown, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  qreal height = 0, widest = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
    widest = std::max(widest, line.naturalTextWidth());
  }
  layout.endLayout();
  return QSize(qCeil(widest), qCeil(height));
}

// The cells of a table or tree whose text does not fit the room the view gives it (wrapped at
// the cell's width), one line each; empty when every text shows whole.
inline QStringList CutCells(QAbstractItemView& view) {
  QStringList cut;
  QAbstractItemModel* model = view.model();
  std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
    for (int r = 0; r < model->rowCount(parent); ++r) {
      for (int c = 0; c < model->columnCount(parent); ++c) {
        const QModelIndex index = model->index(r, c, parent);
        const QString text = index.data().toString();
        const QRect rect = view.visualRect(index);
        if (text.isEmpty() || rect.isEmpty()) continue;
        QFont font = view.font();
        if (const QVariant f = index.data(Qt::FontRole); f.isValid()) font = f.value<QFont>();
        const QSize need = WrappedTextSize(text, font, rect.width() - 6);
        if (need.height() > rect.height() || need.width() > rect.width())
          cut << QStringLiteral("%1,%2: %3 [need %4x%5, has %6x%7]").arg(r).arg(c).arg(text).arg(need.width()).arg(need.height()).arg(rect.width()).arg(rect.height());
      }
      walk(model->index(r, 0, parent));
    }
  };
  walk(QModelIndex());
  return cut;
}

// The hexadecimal text of record r of a standard file image.
inline std::string RecordHex(const QByteArray& file, int r, int base = 0) {
  return file.mid(base + r * 32, 32).toHex().toUpper().toStdString();
}

struct WindowFixture {
  QTemporaryDir dir;
  ScriptedUserDialogs dialogs;
  std::unique_ptr<MainWindow> window;

  WindowFixture() {
    window = std::make_unique<MainWindow>(dialogs);
    window->SetProgramFolder(dir.path());
    window->resize(1000, 600);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
  }

  template <typename T = QWidget>
  T* find(const QString& name) const { return window->findChild<T*>(name); }
  QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
  QLabel* cell(int i) const { return find<QLabel>(QStringLiteral("Lbl%1").arg(i)); }
  QSlider* slider() const { return find<QSlider>(QStringLiteral("Slider")); }
  QString position() const { return find<QLabel>(QStringLiteral("SBarInfPanel1"))->text(); }
  QString info() const { return find<QLabel>(QStringLiteral("LblInfo"))->text(); }
  QString suffix() const { return find<QLabel>(QStringLiteral("LblSize"))->text(); }
  QString help() const { return find<QLabel>(QStringLiteral("LblHelp"))->text(); }
  QString pathPanel() const { return find<QLabel>(QStringLiteral("SBarPath"))->text(); }
  QString namePanel() const { return find<QLabel>(QStringLiteral("SBarName"))->text(); }
  QColor cellColour(int i) const { return cell(i)->palette().color(QPalette::Window); }

  // Opens path through the Open command with the scripted dialog picking it.
  void Open(const QString& path) {
    dialogs.QueueOpenPath(path);
    window->OpenCommand();
  }
  // The mouse moving over cell i (sent to the cell itself: the offscreen platform does not
  // reliably route cursor moves between windows created one after another).
  void Hover(int i) {
    QLabel* c = cell(i);
    const QPointF centre = QRectF(c->rect()).center();
    QMouseEvent move(QEvent::MouseMove, centre, c->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(c, &move);
  }
  // A click: press and release, as the user's finger does.
  void Press(int i, Qt::MouseButton button) { QTest::mouseClick(cell(i), button); }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (key > 0xFF && key < 0x1000) {
      // A letter of a non-Latin layout, which QTest cannot type: the event the system sends.
      QKeyEvent press(QEvent::KeyPress, key, mods, QString(QChar(key)));
      QApplication::sendEvent(window.get(), &press);
      return;
    }
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), mods);
  }
};

}  // namespace zelkor::ui::testing
