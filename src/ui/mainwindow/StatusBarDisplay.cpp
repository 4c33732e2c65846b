// The NPC file status bar: the shortened path and the NPC's name instead of the file name.
#include <QFontMetrics>
#include <QLabel>

#include "archive/EntryPath.h"
#include "semantics/BuiltIn.h"
#include "semantics/CodeListFile.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/common/PathFit.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {
namespace {
// Margins of the panels in twips, converted with the screen's logical DPI.
constexpr int kPathMarginTwips = 700;
constexpr int kNameTipTwips = 1500;
int TwipsToPixels(const QWidget* w, int twips) { return twips * w->logicalDpiX() / 1440; }
}  // namespace

void MainWindow::SbarPathCorrect() {
  if (store_.fileType == npcfile::kFileTypeNone || store_.isNew || !fileOpen_) return;
  const QFontMetrics metrics(pathPanel_->font());
  const auto width = [&](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); };
  // An archive's entry keeps the archive's name beside its own when the path is shortened.
  const auto entry = archive::SplitEntryPath(store_.path);
  const std::string kept = entry ? archive::OwnFileName(entry->archive) + ":" + entry->entry : store_.fileName;
  // The panel is the stretching part of the bar: its width is what the bar leaves for it.
  pathPanel_->setText(QString::fromStdString(
      FitPath(store_.path, kept, pathPanel_->width(), TwipsToPixels(this, kPathMarginTwips), width)));
}

void MainWindow::SbarNameCorrect() {
  const QString shown = namePanel_->text();
  const QString number = shown.left(3);
  bool digits = number.size() == 3;
  for (QChar c : number) digits = digits && c.isDigit() && c.unicode() < 128;
  if (digits) {
    const int n = number.toInt();
    const std::string numberText = std::to_string(n);
    if (lists().Present(semantics::CodeKind::N)) {
      const auto found = semantics::FindStatusBarName(lists().Path(semantics::CodeKind::N), numberText);
      if (!found.error.empty())
        dialogs_.Message(this, QStringLiteral("Zelkor"), QString::fromStdString(found.error), MessageIcon::Critical);
      else if (found.name)
        namePanel_->setText(QString::fromStdString(*found.name));
    } else {
      namePanel_->setText(QString::fromStdString(semantics::BuiltInName(semantics::CodeKind::N, numberText)));
    }
  }
  const QFontMetrics metrics(namePanel_->font());
  const bool wide = metrics.horizontalAdvance(namePanel_->text()) > TwipsToPixels(this, kNameTipTwips);
  namePanel_->setToolTip(wide ? namePanel_->text() : QString());
}

}  // namespace zelkor::ui
