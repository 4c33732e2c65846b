#pragma once
// Walks a window's visible texts and reports every one that its widget shows cut (wider or
// taller than the room the widget gives it) or that is still written in Cyrillic letters.
// Used by the tests that open every window in a translation.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace zelkor::ui::testing {

inline bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

// What a label shows: rich text reduced to its words.
// What a caption shows: its access letter's "&" is drawn as an underline, "&&" as one "&".
inline QString WithoutAccessMarks(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

// What a label shows: rich text reduced to its words, a buddy's access mark taken out.
inline QString ShownText(const QLabel& label) {
  if (label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text()))
    return label.buddy() ? WithoutAccessMarks(label.text()) : label.text();
  QTextDocument doc;
  doc.setHtml(label.text());
  return doc.toPlainText();
}

class TextFit {
 public:
  // Widgets (by object name) whose text is not the program's to translate: the game's own
  // phrases, the names of the languages written in their own letters. Never checked for
  // Cyrillic letters.
  QStringList ownLanguage{QStringLiteral("CmbLanguage")};
  // The problems found so far, one line each: where, what, why.
  QStringList problems;

  // Every visible widget of root, root itself included.
  void Walk(QWidget* root, const QString& where) {
    // Layouts that a change of text asked for are done first, as the user's next look sees them.
    QCoreApplication::processEvents();
    CheckTitle(root, where);
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
      if (w != root && !w->isVisibleTo(root)) continue;
      if (qobject_cast<QMenu*>(w)) continue;  // menus are walked from their actions
      Check(w, where);
    }
    if (auto* bar = root->findChild<QMenuBar*>()) WalkActions(bar->actions(), where + QStringLiteral("/menu"));
  }

  // The texts of menu actions, submenus included (no widths: a menu grows to its widest item).
  void WalkActions(const QList<QAction*>& actions, const QString& where) {
    for (QAction* a : actions) {
      if (a->isSeparator()) continue;
      Cyrillic(where, a->text());
      Cyrillic(where, a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
      if (QMenu* sub = a->menu()) WalkActions(sub->actions(), where + QLatin1Char('/') + a->text());
    }
  }

  void WalkMenu(QMenu* menu, const QString& where) { WalkActions(menu->actions(), where); }

 private:
  static QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  }

  bool IsOwnLanguage(const QWidget* w) const {
    for (const QWidget* p = w; p; p = p->parentWidget())
      if (!p->objectName().isEmpty() && ownLanguage.contains(p->objectName())) return true;
    return false;
  }

  void Cyrillic(const QString& where, const QString& text) {
    if (HasCyrillic(text)) problems << QStringLiteral("%1: \"%2\" is still Cyrillic").arg(where, text);
  }

  void Cut(const QString& where, const QString& text, int needed, int room) {
    problems << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(where, text).arg(needed).arg(room);
  }

  void CheckTitle(QWidget* root, const QString& where) {
    if (root->isWindow()) Cyrillic(where + QStringLiteral(" (title)"), root->windowTitle());
  }

  void Check(QWidget* w, const QString& where) {
    const QString at = where + QLatin1Char('/') + Name(w);
    const bool game = IsOwnLanguage(w);
    if (!game) Cyrillic(at + QStringLiteral(" (tool tip)"), w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w)) return CheckLabel(*label, at, game);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return CheckButton(*button, at, game);
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (!game) Cyrillic(at, group->title());
      if (!group->title().isEmpty() && group->minimumSizeHint().width() > group->width())
        Cut(at, group->title(), group->minimumSizeHint().width(), group->width());
      return;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) return CheckTabs(*tabs, at, game);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count() && !game; ++i) Cyrillic(at, combo->itemText(i));
      // The box is as wide as its longest item asks, unless it is set to adjust otherwise.
      if (combo->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon &&
          combo->sizeHint().width() > combo->width())
        Cut(at, combo->currentText(), combo->sizeHint().width(), combo->width());
      return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (!game) Cyrillic(at + QStringLiteral(" (placeholder)"), edit->placeholderText());
      return;
    }
    if (game) return;
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) return CheckModel(view->model(), {}, at);
  }

  // Headers and every cell's text, children of tree rows included.
  void CheckModel(const QAbstractItemModel* model, const QModelIndex& parent, const QString& at) {
    if (!model) return;
    if (!parent.isValid())
      for (int c = 0; c < model->columnCount(); ++c)
        Cyrillic(at + QStringLiteral(" (header)"), model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(parent); ++r) {
      for (int c = 0; c < model->columnCount(parent); ++c) {
        const QModelIndex index = model->index(r, c, parent);
        Cyrillic(at, index.data(Qt::DisplayRole).toString());
        Cyrillic(at + QStringLiteral(" (tool tip)"), index.data(Qt::ToolTipRole).toString());
      }
      const QModelIndex first = model->index(r, 0, parent);
      if (model->hasChildren(first)) CheckModel(model, first, at);
    }
  }

  void CheckLabel(const QLabel& label, const QString& at, bool game) {
    if (!label.pixmap().isNull() || label.text().isEmpty()) return;
    const QString text = ShownText(label);
    if (!game) Cyrillic(at, text);
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap()) {
      // Wrapped: the lines must fit the height the label has.
      const int needed = label.heightForWidth(label.width());
      if (needed > label.height()) Cut(at, text, needed, label.height());
      return;
    }
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
      widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
    const int indent = std::max(0, label.indent());
    // A line the window lets run past its label shows whole in the label's tool tip.
    if (widest + indent > room.width() && label.toolTip() != text) Cut(at, text, widest + indent, room.width());
  }

  void CheckButton(const QAbstractButton& button, const QString& at, bool game) {
    if (button.text().isEmpty()) return;
    if (auto* tool = qobject_cast<const QToolButton*>(&button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
      return;
    if (!game) Cyrillic(at, button.text());
    const QSize hint = button.sizeHint();
    if (hint.width() > button.width()) Cut(at, button.text(), hint.width(), button.width());
  }

  void CheckTabs(const QTabBar& tabs, const QString& at, bool game) {
    for (int i = 0; i < tabs.count(); ++i) {
      const QString text = tabs.tabText(i);
      if (!game) Cyrillic(at, text);
      // A tab gets the width its text asks for unless the bar runs out of room; then the text
      // is elided or the tab scrolls out of sight.
      const int needed = tabs.fontMetrics().horizontalAdvance(WithoutAccessMarks(text));
      const QRect rect = tabs.tabRect(i);
      if (needed > rect.width() || rect.right() >= tabs.width()) Cut(at, text, needed, std::min(rect.width(), tabs.width() - rect.left()));
    }
  }
};

}  // namespace zelkor::ui::testing
