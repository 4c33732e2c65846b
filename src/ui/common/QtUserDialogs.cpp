#include "ui/common/QtUserDialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/fontdialog/FontDialog.h"

namespace zelkor::ui {
namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQt(Answer a) {
  switch (a) {
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Ok: break;
  }
  return QMessageBox::Ok;
}

// Sets up a QFileDialog from a request; the dialog is non-native so that the filter labels
// ("Buka: АВ") are shown exactly as given and the chosen entry can be read back.
void Configure(QFileDialog& dlg, const FileDialogRequest& r) {
  // Options first: changing them later fills the filter list anew and loses the preselection.
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setOption(QFileDialog::HideNameFilterDetails, true);  // show "Buka: АВ", not its pattern
  dlg.setWindowTitle(r.title);
  dlg.setNameFilters(r.filters);
  if (r.filterIndex >= 0 && r.filterIndex < r.filters.size()) dlg.selectNameFilter(r.filters[r.filterIndex]);
  // The request may name a file (the open file's full path): the dialog starts in its folder.
  if (!r.initialDir.isEmpty()) {
    const QFileInfo info(r.initialDir);
    dlg.setDirectory(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
  }
  if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
}

// The label a filter entry shows with its details hidden: "Buka: АВ" of "Buka: АВ (*.npc)".
QString FilterLabel(const QString& filter) {
  const qsizetype open = filter.lastIndexOf(QStringLiteral(" ("));
  return open > 0 && filter.endsWith(QLatin1Char(')')) ? filter.left(open) : filter;
}

FileDialogResult Run(QFileDialog& dlg, const FileDialogRequest& r) {
  FileDialogResult result;
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return result;
  result.accepted = true;
  result.path = QDir::toNativeSeparators(dlg.selectedFiles().front());
  // The dialog answers with the entry as set or as shown; either names the same entry.
  const QString chosen = dlg.selectedNameFilter();
  result.filterIndex = r.filterIndex;
  for (qsizetype i = 0; i < r.filters.size(); ++i) {
    if (r.filters[i] == chosen || FilterLabel(r.filters[i]) == chosen) {
      result.filterIndex = static_cast<int>(i);
      break;
    }
  }
  return result;
}

}  // namespace

Answer QtUserDialogs::Ask(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                          Buttons buttons, Answer defaultButton) {
  QMessageBox box(ToQt(icon), title, text, QMessageBox::NoButton, parent);
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  box.setDefaultButton(ToQt(defaultButton));
  // The box speaks the program's language whatever the system's translations are.
  const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
      {QMessageBox::Yes, QT_TRANSLATE_NOOP("QtUserDialogs", "&Да")},
      {QMessageBox::No, QT_TRANSLATE_NOOP("QtUserDialogs", "&Нет")},
      {QMessageBox::Cancel, QT_TRANSLATE_NOOP("QtUserDialogs", "Отмена")}};
  for (const auto& [which, caption] : captions) {
    if (QAbstractButton* b = box.button(which)) b->setText(QCoreApplication::translate("QtUserDialogs", caption));
  }
  const int pressed = box.exec();
  switch (pressed) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
  }
  // Closing a question box with Escape or the close box means Cancel (or No without Cancel).
  if (buttons == Buttons::YesNoCancel) return Answer::Cancel;
  if (buttons == Buttons::YesNo) return Answer::No;
  return Answer::Ok;
}

FileDialogResult QtUserDialogs::OpenFile(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dlg(parent);
  Configure(dlg, request);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(request.folder ? QFileDialog::Directory
                                 : request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (request.folder) dlg.setOption(QFileDialog::ShowDirsOnly, true);
  return Run(dlg, request);
}

FileDialogResult QtUserDialogs::SaveFile(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dlg(parent);
  Configure(dlg, request);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  return Run(dlg, request);
}

std::optional<QColor> QtUserDialogs::PickColor(QWidget* parent, const QColor& initial) {
  const QColor c = QColorDialog::getColor(initial, parent);
  if (!c.isValid()) return std::nullopt;
  return c;
}

std::optional<QFont> QtUserDialogs::PickFont(QWidget* parent, const QFont& initial) {
  return FontDialog::GetFont(parent, initial);
}

std::optional<QFont> QtUserDialogs::PickFont(QWidget* parent, const QFont& initial, const QString& sample) {
  return FontDialog::GetFont(parent, initial, sample);
}

void QtUserDialogs::About(QWidget* parent, const QString& title, const QString& text, const QPixmap& icon) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.setIconPixmap(icon);
  box.exec();
}

std::optional<int> QtUserDialogs::ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                             const QStringList& items, int current) {
  bool ok = false;
  const QString picked = QInputDialog::getItem(parent, title, label, items, current, false, &ok);
  if (!ok) return std::nullopt;
  const auto index = items.indexOf(picked);
  if (index < 0) return std::nullopt;
  return static_cast<int>(index);
}

}  // namespace zelkor::ui
