// The file menu's commands for the engine's JSON form of script records: export of the open
// file and import of one profile's records.
#include <QFileInfo>
#include <QSlider>
#include <QUndoStack>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "interop/ScriptJson.h"
#include "platform/FileReader.h"
#include "platform/FileWriter.h"
#include "platform/PathText.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/common/UserDialogs.h"
#include "ui/interop/RecordsReplaceCommand.h"

namespace zelkor::ui {
namespace {

const QString kTitle = QStringLiteral("Zelkor");
// A function rather than a constant, so that the texts are translated at the time of the call and
// not at program start.
QStringList Filters() { return {MainWindow::tr("JSON движка (*.json)"), MainWindow::tr("Все файлы (*.*)")}; }
// 64 MiB, the limit given to the reader when a file is imported.
constexpr std::uintmax_t kLargestJson = 64u << 20;
constexpr int kListedLines = 25;  // a message lists this many faults, then counts the rest

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Puts one diagnostic on each line under the heading. With 30 of them, 25 are listed and the last
// line counts the other 5; with exactly 25 there is no such line.
QString Listed(const QString& heading, const std::vector<interop::Diagnostic>& list) {
  QString text = heading;
  const int shown = std::min<int>(kListedLines, static_cast<int>(list.size()));
  for (int i = 0; i < shown; ++i) text += QLatin1Char('\n') + Q(interop::FormatDiagnostic(list[static_cast<std::size_t>(i)]));
  if (static_cast<int>(list.size()) > shown)
    text += QLatin1Char('\n') + MainWindow::tr("… и ещё %n", nullptr, static_cast<int>(list.size()) - shown);
  return text;
}

// The whole file, or nothing when it is no regular file, too large, or not read to its end.
std::optional<std::string> ReadText(const std::string& path) {
  platform::WholeFile read = platform::ReadWholeFile(path, kLargestJson);
  if (!read.ok()) return std::nullopt;
  return std::move(read.bytes);
}

// "MIGUEL (057)".
QString ProfileItem(int profile, const interop::EngineNames& names) {
  // The number is padded with zeros to three decimal digits, so 57 is shown as 057.
  return QStringLiteral("%1 (%2)").arg(Q(interop::ProfileLabel(profile, names))).arg(profile, 3, 10, QLatin1Char('0'));
}

}  // namespace

RecordsReplaceCommand::RecordsReplaceCommand(MainWindow& window, std::vector<std::string> before,
                                             std::vector<std::string> after, const QString& text)
    : QUndoCommand(text), window_(window), before_(std::move(before)), after_(std::move(after)) {}

// QUndoStack calls redo when the command is pushed, so this also makes the change the first time.
// Both lists are complete sets of records, so neither direction depends on the other.
void RecordsReplaceCommand::redo() { window_.ApplyAllRecords(after_); }
void RecordsReplaceCommand::undo() { window_.ApplyAllRecords(before_); }

void MainWindow::ApplyAllRecords(const std::vector<std::string>& records) {
  // A list of another length does not fit the open file and is ignored whole.
  if (records.size() != store_.records.size()) return;
  // Copied, because the command keeps its list for the next undo or redo.
  store_.records = records;
  // The slider stays where it was, and the record at its position is refreshed because its content
  // may be new. The signal follows once the store and this record are up to date.
  RecordChanged(slider_->value());
  emit recordsChanged();
}

// Finds the profile that the exported records belong to. The name of a saved file decides if it
// gives a number up to 255; otherwise the user picks one, and cancelling gives nothing.
std::optional<int> MainWindow::ExportProfile() {
  if (!store_.isNew)
    if (const auto number = interop::ProfileFromFileName(store_.fileName); number && *number <= 255) return number;
  const interop::EngineNames& names = interop::DefaultEngineNames();
  QStringList items;
  // Runs parallel to items. Numbers without a name are skipped, so a row is not a profile number:
  // if only 3 and 7 had names, row 1 would mean 7.
  std::vector<int> profiles;
  for (int p = 0; p <= 255; ++p) {
    if (!names.profiles.NameOf(p)) continue;
    items << ProfileItem(p, names);
    profiles.push_back(p);
  }
  const auto picked = dialogs_.ChooseItem(this, kTitle, tr("Профиль, которому принадлежит файл:"), items, 0);
  if (!picked || *picked < 0 || *picked >= static_cast<int>(profiles.size())) return std::nullopt;
  return profiles[static_cast<std::size_t>(*picked)];
}

// The JSON text is built completely in memory before a target is asked for, so a refused export
// shows its faults without opening the file dialog or touching the disk.
void MainWindow::ExportEngineJson() {
  if (!fileOpen_) return;
  const auto profile = ExportProfile();
  if (!profile) return;
  const dialogue::DialogueFile* dialogue = dialoguePane_ ? &dialoguePane_->file() : nullptr;
  // Phrases go into the export only when the dialogue pane holds a file of this kind; otherwise
  // the exporter gets a null pointer and comments switched off.
  const bool comments = dialogue && dialogue->HasFile() && dialogue->kind == dialogue::DialogueKind::NpcDialogue;
  const interop::ExportResult out = interop::ExportScripts(
      {{*profile, store_.records, comments ? &dialogue->phrases : nullptr}}, interop::DefaultEngineNames(), comments);
  if (!out.ok()) {
    dialogs_.Message(this, kTitle, Listed(tr("Файл не записан:"), out.refusals), MessageIcon::Critical);
    return;
  }

  FileDialogRequest request;
  request.title = tr("ЭКСПОРТ В JSON ДВИЖКА...");
  request.filters = Filters();
  request.confirmOverwrite = true;
  request.initialDir = store_.path.empty() ? programFolder_ : QFileInfo(Q(store_.path)).absolutePath();
  // A new file is named after its profile, such as 057.json. A saved one keeps its name up to the
  // last dot, so a.b.npc suggests a.b.json.
  request.fileName = (store_.isNew ? QStringLiteral("%1").arg(*profile, 3, 10, QLatin1Char('0'))
                                   : QFileInfo(Q(store_.fileName)).completeBaseName()) +
                     QStringLiteral(".json");
  // Only a read-only location brings the file dialog back. Cancelling or a failed write ends the
  // export.
  for (;;) {
    const FileDialogResult chosen = dialogs_.SaveFile(this, request);
    if (!chosen.accepted || chosen.path.isEmpty()) return;
    if (IsReadOnlyLocation(chosen.path, true)) continue;
    const platform::WriteResult written = platform::ReplaceFile(chosen.path.toStdString(), out.text);
    if (!written.ok()) {
      dialogs_.Message(this, kTitle, tr("Ошибка во время сохранения файла\n%1").arg(Q(written.errorText)),
                       MessageIcon::Critical);
      return;
    }
    break;
  }
  // Warnings do not stop an export; they are shown only after the file has been written.
  if (!out.warnings.empty())
    dialogs_.Message(this, kTitle, Listed(tr("Файл записан. Предупреждения:"), out.warnings),
                     MessageIcon::Exclamation);
}

// Reads and checks the picked file completely before anything in the window changes, so each early
// return leaves the open records as they were. The result either starts a new file, when none is
// open, or replaces all records as one undoable step.
void MainWindow::ImportEngineJson() {
  FileDialogRequest request;
  request.title = tr("ИМПОРТ ИЗ JSON ДВИЖКА...");
  request.filters = Filters();
  request.mustExist = true;
  request.initialDir = store_.path.empty() ? programFolder_ : QFileInfo(Q(store_.path)).absolutePath();
  const FileDialogResult picked = dialogs_.OpenFile(this, request);
  if (!picked.accepted || picked.path.isEmpty()) return;
  const auto text = ReadText(picked.path.toStdString());
  if (!text) {
    dialogs_.Message(this, kTitle, tr("Ошибка во время чтения файла\n%1").arg(picked.path),
                     MessageIcon::Critical);
    return;
  }
  const interop::EngineNames& names = interop::DefaultEngineNames();
  const interop::ParsedScripts parsed = interop::ParseScripts(*text, names);
  // One error is enough to refuse the whole file, even if other profiles in it were read.
  if (!parsed.ok()) {
    dialogs_.Message(this, kTitle, Listed(tr("Файл не принят:"), parsed.errors), MessageIcon::Critical);
    return;
  }
  if (parsed.scripts.empty()) {
    dialogs_.Message(this, kTitle, tr("В файле нет ни одного профиля"), MessageIcon::Exclamation);
    return;
  }
  std::size_t chosen = 0;
  // A single profile is taken without asking.
  if (parsed.scripts.size() > 1) {
    // The profile that the open file's name gives is preselected in the list. A new file, or none
    // at all, leaves the first row preselected.
    const auto own = fileOpen_ && !store_.isNew ? interop::ProfileFromFileName(store_.fileName) : std::nullopt;
    QStringList items;
    int current = 0;
    for (std::size_t i = 0; i < parsed.scripts.size(); ++i) {
      const interop::ImportedScript& s = parsed.scripts[i];
      items << tr("%1 (%2, записей: %3)")
                   .arg(Q(s.label))
                   .arg(s.profile, 3, 10, QLatin1Char('0'))
                   .arg(s.records.size());
      if (own && s.profile == *own) current = static_cast<int>(i);
    }
    const auto pick = dialogs_.ChooseItem(this, kTitle, tr("Профиль для импорта:"), items, current);
    if (!pick || *pick < 0 || *pick >= items.size()) return;
    chosen = static_cast<std::size_t>(*pick);
  }
  const interop::ImportedScript& script = parsed.scripts[chosen];
  // The records must fit the layout of the open file's type; without an open file the new one is
  // taken as Standard. The refusals are checked before ApplyScript builds records for that layout.
  const npcfile::NpcLayout layout = fileOpen_ ? npcfile::LayoutOf(store_.fileType) : npcfile::NpcLayout::Standard;
  if (const auto refusals = interop::LayoutRefusals(script, layout); !refusals.empty()) {
    dialogs_.Message(this, kTitle, Listed(tr("Файл не принят:"), refusals), MessageIcon::Critical);
    return;
  }
  // As in the engine, the records the file leaves out are empty.
  std::vector<std::string> records = interop::ApplyScript(script, nullptr, layout);
  if (!fileOpen_) {
    npcfile::NewNpcFile(store_);
    // Put in after NewNpcFile, so that the imported records replace whatever it set up.
    store_.records = std::move(records);
    fileOpen_ = true;
    // This import is no undo step: no file was open before it to go back to, and older commands
    // would not belong to the new file.
    undoStack_->clear();
    ShowFilePanels();
    EnableFileControls();
    // The panels and controls are ready by now, so the record at the slider's position can be
    // shown in them.
    RecordChanged(slider_->value());
    emit recordsChanged();
    return;
  }
  // An import that changes nothing leaves no empty step on the undo stack.
  if (records == store_.records) return;
  // The stack takes ownership of the command and runs its redo at once, which puts the records in
  // through ApplyAllRecords. The current records are copied into the command first, as the state
  // to return to.
  undoStack_->push(new RecordsReplaceCommand(*this, store_.records, std::move(records),
                                             tr("Импорт из JSON движка")));
}

}  // namespace zelkor::ui
