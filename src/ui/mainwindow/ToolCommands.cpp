// The tools and help commands of the main window: the layout conversion, the value editor,
// the code lists, the help file and the About box.
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>
#include <QUrl>
#include <cerrno>
#ifdef _WIN32
#include "platform/Sound.h"
#endif

#include "l10n/Tr.h"
#include "manual/Manual.h"
#include "npcfile/Common.h"
#include "npcfile/Conversion.h"
#include "npcfile/FileDialogs.h"
#include "settings/SettingsFile.h"
#include "ui/recordview/ByteCell.h"
#include "ui/mainwindow/CodeListPane.h"
#include "ui/common/DialogSpecs.h"
#include "ui/common/Modules.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/common/UserDialogs.h"
#include "ui/valueeditor/ValueEditor.h"
#include "ui/recordview/ViewColours.h"

namespace zelkor::ui {
namespace {
const QString kTitle = QStringLiteral("Zelkor");
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Two paths name the same file: compared as the filesystem resolves them when both exist.
bool SameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return fa.absoluteFilePath() == fb.absoluteFilePath();
}
}  // namespace

void MainWindow::SetProgramFolder(const QString& folder) {
  programFolder_ = folder;
  lists_ = std::make_unique<semantics::CodeListFolder>(folder.toStdString());
  codeList_->SetListFolder(folder.toStdString());
}

std::string MainWindow::settingsPath() const {
  return settings::SettingsFilePath(programFolder_.toStdString(), platform::ExecutableBaseName());
}

void MainWindow::ShowCodeList(semantics::CodeKind kind) { codeList_->ShowList(kind); }

void MainWindow::EditCurrentByte() { EditByte(positionCell_.value_or(0)); }

void MainWindow::EditByte(int cell) { EditByte(cell, QString()); }

void MainWindow::EditByte(int cell, const QString& typedValue) {
  if (!IsRecordShown() || cell < 0 || cell >= kCellCount) return;
  ValueEditorContext ctx;
  ctx.recordIndex = CurrentRecordNumber() - 1;
  ctx.recordHex = QString::fromStdString(RecordFromCells());
  ctx.byteIndex = cell;
  ctx.openedFromHover = cells_[cell]->palette().color(QPalette::Window) == kHoverColour;
  ctx.showHints = settings_.showHints;
  ctx.noCloseAnimation = settings_.noCloseAnimation;
  ctx.codeList = codeList_;
  ctx.dialogs = &dialogs_;
  ctx.typedValue = typedValue;
  ValueEditor editor(ctx, this);
  connect(&editor, &ValueEditor::recordApplied, this, [this](int index, const QString& hex) {
    StoreRecord(index, hex.toUpper().toStdString(), tr("Изменить значение"), false);
  });
  connect(&editor, &ValueEditor::fieldShown, this, [this](int firstByte, int helpKey, bool hovered) {
    ShowHelpText(helpKey);
    if (hovered) RefreshHover(firstByte);
    else RefreshSelection(firstByte);
  });
  connect(&editor, &ValueEditor::beeped, this, [this] { Beep(); });
  editor.exec();
}

void MainWindow::ShowHelpFile() {
  // The help file's name matches in any letter case, as on the Windows it comes from.
  const auto found = npcfile::FindFileAnyCase(programFolder_.toStdString(), "Zelkor.hlp");
  const QString path = helpFile ? helpFile() : found ? Q(*found) : QString();
  if (!path.isEmpty() && npcfile::FileExists(path.toStdString())) {
    const QUrl url = QUrl::fromLocalFile(path);
    if (openUrl ? openUrl(url) : QDesktopServices::openUrl(url)) return;
  }
  // Nothing on Linux shows the old help format; our own manual opens in the desktop's browser.
  const QString manual = manualFile ? manualFile()
                                    : Q(npcfile::AddTrailingSeparator(programFolder_.toStdString())) +
                                          QString::fromStdString(manual::ManualFileName(l10n::CurrentLanguageCode()));
  if (!manual.isEmpty() && npcfile::FileExists(manual.toStdString())) {
    const QUrl url = QUrl::fromLocalFile(manual);
    if (openUrl ? openUrl(url) : QDesktopServices::openUrl(url)) return;
  }
  dialogs_.Message(this, kTitle,
                   tr("Не удается найти файл справки Zelkor.hlp\n"
                      "Этот файл должен быть в папке с запускаемой програмой"),
                   MessageIcon::Exclamation);
}

void MainWindow::ShowAbout() {
  // The chime plays on its own while the box is up, through Qt Multimedia's module when there
  // is one; on Windows without it the system plays it, elsewhere the box is silent.
  using ChimePlay = void(QObject*);
  if (auto* chime = ModuleFunction<ChimePlay>(kChimeModule, kChimeFunction)) {
    chime(this);
  } else {
#ifdef _WIN32
    // The bytes live as long as the program, past the end of the sound.
    static const std::string wave = [] {
      QFile file(QStringLiteral(":/sounds/about.wav"));
      return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }();
    (void)platform::PlayWaveAsync(wave);
#endif
  }
  dialogs_.About(this, tr("О программе Zelkor"), QStringLiteral("Zelkor\nZelkor (v.2.02)"),
                 QPixmap(QStringLiteral(":/icons/about.png")));
}

void MainWindow::ChangeFileFormat() {
  const auto openSpec = npcfile::OpenNpcDialog(npcfile::OpenMode::Select, store_, programFolder_.toStdString());
  const FileDialogResult picked = dialogs_.OpenFile(this, ToRequest(openSpec));
  if (!picked.accepted || picked.path.isEmpty() || !CheckCandidate(picked.path.toStdString())) return;
  const QString source = picked.path;
  const bool openFile = fileOpen_ && !store_.isNew && !store_.path.empty();
  if (openFile && SameFile(source, Q(store_.path)) && !AskSaveNpc()) return;

  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    // Gone since the dialog, or there but not to be read.
    const int code = QFileInfo::exists(source) ? EACCES : ENOENT;
    dialogs_.Message(this, kTitle, Q(npcfile::FileErrorMessage(npcfile::ErrorKind::Read, code)),
                     MessageIcon::Critical);
    return;
  }
  const QByteArray bytes = in.read(static_cast<qint64>(npcfile::kNpcFileSize));
  in.close();
  const npcfile::NpcLayout sourceLayout =
      npcfile::SourceLayoutOf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));

  for (;;) {
    const auto saveSpec = npcfile::SaveAsFormatDialog(sourceLayout, npcfile::FileNameOf(source.toStdString()));
    FileDialogRequest request = ToRequest(saveSpec);
    // The save dialog goes on in the folder the open dialog was left in: the source's.
    request.initialDir = QFileInfo(source).absolutePath();
    const FileDialogResult chosen = dialogs_.SaveFile(this, request);
    if (!chosen.accepted || chosen.path.isEmpty()) return;
    if (IsReadOnlyLocation(chosen.path, true)) continue;
    const npcfile::NpcLayout target = npcfile::LayoutOfSaveAsFormatEntry(chosen.filterIndex + 1);
    const npcfile::ConvertResult r = npcfile::ConvertNpcFile(source.toStdString(), chosen.path.toStdString(), target);
    if (r.status == npcfile::ConvertStatus::ReadOnlyTarget) {
      dialogs_.Message(this, kTitle, Q(r.message), MessageIcon::Exclamation);
      continue;
    }
    if (!r.ok()) {
      dialogs_.Message(this, kTitle, Q(r.message),
                       r.status == npcfile::ConvertStatus::WrongSize ? MessageIcon::Exclamation : MessageIcon::Critical);
      return;
    }
    if (openFile && SameFile(chosen.path, Q(store_.path))) {
      const Answer a = dialogs_.Ask(this, kTitle, Q(npcfile::FormatChangedQuestion(chosen.path.toStdString())),
                                    MessageIcon::Question, Buttons::YesNo, Answer::Yes);
      if (a == Answer::Yes) {
        store_.loadedHex.clear();
        undoStack_->clear();  // the records now come from the converted file
        ReopenNpcFile();
      }
    }
    return;
  }
}

}  // namespace zelkor::ui
