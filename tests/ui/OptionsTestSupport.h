#pragma once
// Shared pieces of the options dialog tests: a dialog over a stand-in main window, with its
// list folder in a temporary folder and scripted answers, and clicks on its controls by name.
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/options/Options.h"
#include "ui/ScriptedUserDialogs.h"

namespace zelkor::ui::testing {

struct OptionsFixture {
  QTemporaryDir dir;
  ScriptedUserDialogs dialogs;
  QWidget main;
  std::unique_ptr<Options> options;

  explicit OptionsFixture(const settings::Settings& s = {}, OptionsAssociation association = {},
                          const QString& listFolder = {}) {
    main.setWindowTitle(QStringLiteral("ZELKOR"));
    main.resize(600, 470);
    // The folder in the system's own form, as the program gives it.
    options = std::make_unique<Options>(s, QDir::toNativeSeparators(listFolder.isEmpty() ? dir.path() : listFolder),
                                        std::move(association), dialogs, &main);
  }

  void Show() {
    main.show();
    options->show();
    (void)QTest::qWaitForWindowExposed(options.get());
  }
  template <typename T = QWidget>
  T* find(const char* name) const { return options->findChild<T*>(QString::fromLatin1(name)); }
  QCheckBox* box(const char* name) const { return find<QCheckBox>(name); }
  QTabBar* tabs() const { return find<QTabBar>("TabStrip"); }
  void Page(int index) { tabs()->setCurrentIndex(index); }

  // A click on the box's indicator, as the user makes it (the box is shown on its page first).
  void Click(const char* name) {
    QCheckBox* b = box(name);
    Page(QString::fromLatin1(name) == QLatin1String("Check") ? 0 : 1);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(7, b->height() / 2));
  }
  void Press(const char* button) {
    auto* b = find<QPushButton>(button);
    if (!b->isVisible()) Page(0);  // the list buttons; ComOK is on both pages
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

}  // namespace zelkor::ui::testing
