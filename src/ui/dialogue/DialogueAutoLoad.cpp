// Finding and loading the dialogue file of an opened NPC script file, and the caption notice
// when there is none.
#include <QTimer>
#include <filesystem>

#include "archive/EntryPath.h"
#include "dialogue/PaneText.h"
#include "platform/PathText.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {
namespace {

namespace fs = std::filesystem;

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// A file named `name` in the folder of `file`, whose folder keeps its text and separators as
// given (a path of the Qt dialogs has "/" on Windows too; appending a backslash would mix them).
fs::path Beside(const fs::path& file, const fs::path& name) {
  fs::path p = file;
  p.replace_filename(name);
  return p;
}

// The file at the derived path, beside `file`. The game's files come from Windows, where
// "057.edt" and "057.EDT" are the same file; on a case-sensitive disk the name is looked up in
// the folder.
std::optional<fs::path> FindDerived(const fs::path& file, const std::string& name) {
  std::error_code ec;
  const fs::path exact = Beside(file, platform::ToFsPath(name));
  if (fs::is_regular_file(exact, ec)) return exact;
  const std::string wanted = Upper(name);
  const fs::path folder = file.parent_path();
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const fs::path entry = it->path().filename();
    if (Upper(platform::FromFsPath(entry)) == wanted && it->is_regular_file(ec)) return Beside(file, entry);
  }
  return std::nullopt;
}

// The dialogue file of a script read from an archive: a loose copy in the mod folder beside the
// archive first, as the game reads it, else the entry of that name in the same archive.
std::optional<std::string> FindForEntry(const std::string& npcPath, const std::string& derivedName) {
  const auto loose = archive::LoosePathFor(npcPath);
  if (loose) {
    if (const auto found = FindDerived(platform::ToFsPath(*loose), derivedName)) return platform::FromFsPath(*found);
  }
  return archive::EntryBeside(npcPath, derivedName);
}

}  // namespace

void DialoguePane::LoadMatchingDialogue(const std::string& npcPath) {
  if (!settings_.dialogueNameFromScript || npcPath.empty()) return;
  // UTF-8 both ways: a path of std::string is read in the ANSI code page on Windows.
  const fs::path npc = platform::ToFsPath(npcPath);
  const bool fromArchive = archive::SplitEntryPath(npcPath).has_value();
  const std::string derivedName = dialogue::DerivedDialogueName(
      fromArchive ? archive::OwnFileName(npcPath) : platform::FromFsPath(npc.filename()));
  const std::optional<std::string> inArchive = fromArchive ? FindForEntry(npcPath, derivedName) : std::nullopt;
  const std::string derivedPath =
      inArchive ? *inArchive : platform::FromFsPath(Beside(npc, platform::ToFsPath(derivedName)));
  if (!settings_.autoLoadDialogue) {
    // The next open dialog offers that file; nothing is loaded. A loaded file keeps its own
    // path: taking the derived one would make Save write its phrases into the other file.
    if (file_.HasFile()) {
      offeredPath_ = derivedPath;
      offeredName_ = derivedName;
    } else {
      file_.path = derivedPath;
      file_.fileName = derivedName;
    }
    return;
  }
  if (!AskSaveDialogue()) return;
  const auto onDisk = fromArchive ? std::nullopt : FindDerived(npc, derivedName);
  const std::optional<std::string> found =
      fromArchive ? inArchive : onDisk ? std::optional(platform::FromFsPath(*onDisk)) : std::nullopt;
  if (!found) {
    StartNotFoundNotice(QString::fromStdString(derivedName));
    return;
  }
  const dialogue::OpenResult r = dialogue::OpenDialogueFile(file_, *found, dialogue::DialogueKind::NpcDialogue,
                                                          std::nullopt, newFileEdition_);
  if (!r.ok()) {
    const bool size = r.error == dialogue::OpenError::TooSmall || r.error == dialogue::OpenError::TooLarge;
    dialogs_.Message(this, QString::fromStdString(r.title), QString::fromStdString(r.message),
                     size ? MessageIcon::Exclamation : MessageIcon::Critical);
    return;
  }
  offeredPath_.clear();
  offeredName_.clear();
  ShowDialogueFile();
  OnPhraseTextChanged();
}

void DialoguePane::StartNotFoundNotice(const QString& name) {
  if (timer_->isActive()) {
    timer_->stop();
    SetCaption(QString::fromLatin1(kCaption));
    noticeName_.clear();
  }
  blinkCount_ = 0;
  noticeName_ = name;
  timer_->start();
  BlinkTick();
}

void DialoguePane::BlinkTick() {
  const QString plain = QString::fromLatin1(kCaption);
  if (Caption() == plain) {
    SetCaption(plain + QStringLiteral("    ") + tr("(Автозагрузка: Файл %1 - не найден)").arg(noticeName_));
    ++blinkCount_;
  } else {
    SetCaption(plain);
  }
  // The fourth showing is taken back at once: the user sees the notice three times.
  if (blinkCount_ >= 4) {
    timer_->stop();
    SetCaption(plain);
  }
}

}  // namespace zelkor::ui
