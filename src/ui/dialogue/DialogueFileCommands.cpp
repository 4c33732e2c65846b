// The dialogue pane's file commands: Open, New, Save, the save prompt, the text listing and
// the information window.
#include <QFileInfo>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "archive/EntryPath.h"
#include "dialogue/DialogueSave.h"
#include "dialogue/DialogueInfo.h"
#include "dialogue/PaneText.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/info/FileProp.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {
namespace {

const QString kTitle = QStringLiteral("Zelkor");
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// "label|pattern|label|pattern" as the entries of a file dialog.
QStringList Filters(std::string_view classic) {
  // "A|*.edt|B|*.*" becomes "A (*.edt)" and "B (*)", the form QFileDialog parses. "*.*" is
  // replaced because Qt would take its dot literally and hide names without an extension. A last
  // label with no pattern is dropped.
  const QStringList parts = Q(classic).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString pattern = parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1];
    out << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
  }
  return out;
}

}  // namespace

// The caption belongs to the top-level window, not to the pane. BlinkTick compares this text with
// the plain caption to tell whether the notice is showing.
QString DialoguePane::Caption() const { return window()->windowTitle(); }
void DialoguePane::SetCaption(const QString& caption) { window()->setWindowTitle(caption); }

// True means the caller may replace or drop the loaded file: there was nothing to save, the user
// answered No, or the save succeeded. Cancel, and a save that failed or was itself cancelled, give
// false, and the caller must stop. A new file whose phrases are all empty counts as nothing to
// save.
bool DialoguePane::AskSaveDialogue() {
  if (!save_->isEnabled() || !file_.HasFile()) return true;
  QString name;
  if (file_.isNew) {
    if (!dialogue::LastFilledPhrase(file_.phrases)) return true;
    name = tr("Новый EDT файл");
  } else {
    name = QString::fromStdString(file_.path);
  }
  const Answer a = dialogs_.Ask(this, kTitle, tr("Сохранть %1?").arg(name), MessageIcon::Question,
                                Buttons::YesNoCancel, Answer::Yes);
  if (a == Answer::Cancel) return false;
  if (a == Answer::No) return true;
  return CdSaveFormat();
}

// Returns true only once the file is written. With saveAs, or when the file's save route asks for
// a path, SaveAsFormat takes over; otherwise the file is written without a file dialog.
bool DialoguePane::CdSaveFormat(bool saveAs) {
  if (!file_.HasFile()) return false;
  if (saveAs || dialogue::ChooseSaveRoute(file_) == dialogue::SaveRoute::AskForPath) return SaveAsFormat();
  const dialogue::SaveResult r = dialogue::WriteFormat(file_);
  if (!r.ok()) {
    dialogs_.Message(this, kTitle, QString::fromStdString(r.message), MessageIcon::Critical);
    return false;
  }
  ShowDialogueFile();
  return true;
}

// Reads file_.kind without a check, so a file must be loaded; CdSaveFormat makes sure of that
// before calling.
bool DialoguePane::SaveAsFormat() {
  const auto& info = dialogue::KindInfo(*file_.kind);
  FileDialogRequest request;
  request.title = Q(dialogue::kSaveDialogTitle);
  request.filters = Filters(info.saveFilter);
  request.filterIndex = 0;
  request.fileName = QString::fromStdString(dialogue::ProposedSaveName(file_));
  // This may be the file's full path; the Qt dialog then starts in its folder.
  request.initialDir = file_.path.empty() ? (programFolder ? programFolder() : QCoreApplication::applicationDirPath())
                                          : QString::fromStdString(file_.path);
  if (const auto loose = archive::LoosePathFor(file_.path)) {
    // A file from the game's archive is saved as a loose file where the game reads those first.
    const QFileInfo proposed(QString::fromStdString(*loose));
    // The loose folder may not exist yet, and then the dialog starts one level up: for
    // Data/NPCData/057.edt without an NPCData folder, in Data.
    request.initialDir = proposed.absoluteDir().exists() ? proposed.absolutePath()
                                                         : QFileInfo(proposed.absolutePath()).absolutePath();
  }
  request.confirmOverwrite = true;
  // Only a read-only target brings the dialog back, so that another name can be picked. Any other
  // error ends the command with the file unsaved.
  while (true) {
    const FileDialogResult picked = dialogs_.SaveFile(this, request);
    if (!picked.accepted || picked.path.isEmpty()) return false;
    const dialogue::SaveResult r = dialogue::SaveDialogueAs(file_, picked.path.toStdString());
    if (r.error == dialogue::SaveError::ReadOnly) {
      dialogs_.Message(this, kTitle, QString::fromStdString(r.message), MessageIcon::Exclamation);
      continue;  // the same dialog again
    }
    if (!r.ok()) {
      dialogs_.Message(this, kTitle, QString::fromStdString(r.message), MessageIcon::Critical);
      return false;
    }
    ShowDialogueFile();
    return true;
  }
}

// The save prompt comes before the file dialog, so Cancel there leaves everything as it was.
// Answering Yes saves even if the file dialog is then cancelled.
void DialoguePane::OpenCommand() {
  if (!AskSaveDialogue()) return;
  FileDialogRequest request;
  request.title = Q(dialogue::kOpenDialogTitle);
  request.filters = Filters(dialogue::kOpenDialogFilter);
  request.filterIndex = 0;
  // LoadMatchingDialogue leaves an offer when automatic loading is off and a file is already open.
  // The offer goes before the loaded file's own path.
  const bool offered = !offeredPath_.empty();
  // A reference into a member, not a copy: opening a file or clearing the offer below changes it,
  // so use it only before that.
  const std::string& startPath = offered ? offeredPath_ : file_.path;
  request.initialDir = startPath.empty() ? (programFolder ? programFolder() : QCoreApplication::applicationDirPath())
                                         : QString::fromStdString(startPath);
  request.fileName = QString::fromStdString(offered ? offeredName_ : file_.fileName);
  request.mustExist = true;
  const FileDialogResult picked = dialogs_.OpenFile(this, request);
  if (!picked.accepted || picked.path.isEmpty()) return;
  // The chosen filter entry decides how the file is read, so the order of entries in
  // kOpenDialogFilter must match this mapping.
  const auto kind = dialogue::KindFromOpenFilterIndex(picked.filterIndex);
  const dialogue::OpenResult r = dialogue::OpenDialogueFile(file_, picked.path.toStdString(), kind, std::nullopt, newFileEdition_);
  if (r.ok()) {
    // Cleared only on success: after a failed open the next dialog makes the same offer again.
    offeredPath_.clear();
    offeredName_.clear();
  }
  if (!r.ok()) {
    const bool size = r.error == dialogue::OpenError::TooSmall || r.error == dialogue::OpenError::TooLarge;
    dialogs_.Message(this, QString::fromStdString(r.title), QString::fromStdString(r.message),
                     size ? MessageIcon::Exclamation : MessageIcon::Critical);
    return;
  }
  ShowDialogueFile();
  OnPhraseTextChanged();
  txt_->setFocus();
  AfterAction();
}

void DialoguePane::NewCommand(dialogue::DialogueKind kind) {
  // The kind changes only once the prompt let the command go on.
  if (!AskSaveDialogue()) return;
  dialogue::NewDialogue(file_, kind, newFileEdition_);
  // Reads file_, so it has to follow NewDialogue.
  ShowEdition();
  offeredPath_.clear();
  offeredName_.clear();
  SetFilePanel(FilePanelState::New);
  txt_->setReadOnly(false);
  ShowPhrase(0);
  save_->setEnabled(true);
  // The same condition as the check at the top of ListingCommand; change both together.
  print_->setEnabled(kind == dialogue::DialogueKind::NpcDialogue);
  txt_->setFocus();
  OnPhraseTextChanged();
}

void DialoguePane::SaveCommand() {
  if (!CdSaveFormat()) return;
  OnPhraseTextChanged();
  AfterAction();
}

// A shortcut can arrive with no file in the pane, so the state is checked here and answered with a
// beep. Passing true asks for a path even if the file already has one.
void DialoguePane::SaveAsShortcut() {
  if (panelState_ == FilePanelState::Empty || panelState_ == FilePanelState::NoFile || !file_.HasFile()) {
    Beep();
    return;
  }
  if (!CdSaveFormat(true)) return;
  OnPhraseTextChanged();
  AfterAction();
}

dialogue::WrapWidth DialoguePane::ListingWrapWidth() const {
  // The same line breaking as zelkor-tool's, whatever fonts this system has: the listing of
  // a file is the same bytes from either.
  return dialogue::ListingFontWrap();
}

void DialoguePane::ListingCommand() {
  // An unset kind also compares unequal, so this returns when no file is loaded too.
  if (file_.kind != dialogue::DialogueKind::NpcDialogue) return;  // the button is off for other kinds
  FileDialogRequest request;
  request.title = Q(dialogue::kListingDialogTitle);
  request.filters = Filters(dialogue::kListingDialogFilter);
  request.filterIndex = 0;
  request.fileName = Q(dialogue::kListingDefaultName);
  request.initialDir = programFolder ? programFolder() : QCoreApplication::applicationDirPath();
  request.confirmOverwrite = true;
  while (true) {
    const FileDialogResult picked = dialogs_.SaveFile(this, request);
    if (!picked.accepted || picked.path.isEmpty()) return;
    const std::string path = picked.path.toStdString();
    // Checked before writing so that a read-only target leads back to the dialog, while a failed
    // write below is reported and ends the command.
    if (const auto refusal = dialogue::ReadOnlyRefusal(path)) {
      dialogs_.Message(this, kTitle, QString::fromStdString(*refusal), MessageIcon::Exclamation);
      continue;
    }
    const platform::WriteResult w = dialogue::WriteListing(path, file_.phrases, ListingWrapWidth(), file_.edition);
    if (!w.ok()) {
      dialogs_.Message(this, kTitle,
                       QStringLiteral("Error %1\n%2").arg(w.errorCode).arg(QString::fromStdString(w.errorText)),
                       MessageIcon::Critical);
    }
    return;
  }
}

// exec() returns only when the window is closed, so the window can live on the stack.
void DialoguePane::InfoCommand() {
  FileProp prop(file_, settings_.noCloseAnimation, window());
  prop.exec();
}

}  // namespace zelkor::ui
