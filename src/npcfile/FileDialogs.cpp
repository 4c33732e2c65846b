#include "npcfile/FileDialogs.h"

#include <filesystem>

#include "archive/EntryPath.h"
#include "l10n/Tr.h"
#include "npcfile/Common.h"
#include "platform/PathText.h"

namespace zelkor::npcfile {
namespace {

std::vector<FilterEntry> NpcOpenFilters() { return {{"*.npc", "*.npc"}, {ZTR("FileDialogs", "все файлы (*.*)"), "*.*"}}; }
std::vector<FilterEntry> LayoutFilters() {
  return {{ZTR("FileDialogs", "Buka: АВ"), "*.npc"}, {"Ja2:eng.,UB:eng.&rus.", "*.npc"}};
}

}  // namespace

std::string FilterString(const FileDialogSpec& dlg) {
  std::string text;
  for (const auto& f : dlg.filters) {
    // An empty text marks the first entry, so no separator leads the string; a dialog without
    // filters gives an empty one.
    if (!text.empty()) text += '|';
    text += f.label + "|" + f.pattern;
  }
  return text;
}

FileDialogSpec OpenNpcDialog(OpenMode mode, const RecordStore& store, const std::string& programFolder) {
  FileDialogSpec dlg;
  dlg.title = mode == OpenMode::Select ? ZTR("FileDialogs", "ИЗМЕНЕНИЕ ФОРМАТА NPC ФАЙЛА")
                                       : ZTR("FileDialogs", "ОТКРЫТИЕ NPC ФАЙЛА");
  dlg.filters = NpcOpenFilters();
  dlg.initialFilter = 1;
  dlg.mustExist = true;
  dlg.proposedName = mode == OpenMode::Select ? std::string() : store.fileName;
  dlg.initialPath = store.path.empty() ? programFolder : store.path;
  return dlg;
}

FileDialogSpec SaveAsFormatDialog(NpcLayout sourceLayout, const std::string& proposedName) {
  FileDialogSpec dlg;
  dlg.title = sourceLayout == NpcLayout::Buka
                   ? ZTR("FileDialogs", "ТЕКУЩИЙ ТИП NPC ФАЙЛА JA2:АВ (БУКА). СОХРАНИТЬ КАК...")
                   : ZTR("FileDialogs", "ТЕКУЩИЙ ТИП NPC ФАЙЛА JA2:ENG., JA2UB:ENG. & RUS. СОХРАНИТЬ КАК...");
  dlg.filters = LayoutFilters();
  dlg.initialFilter = sourceLayout == NpcLayout::Buka ? 2 : 1;
  dlg.confirmOverwrite = true;
  dlg.proposedName = proposedName;
  return dlg;
}

NpcLayout LayoutOfSaveAsFormatEntry(int entry) { return entry == 1 ? NpcLayout::Buka : NpcLayout::Standard; }

FileDialogSpec SaveNpcAsDialog(const RecordStore& store) {
  FileDialogSpec dlg;
  dlg.title = ZTR("FileDialogs", "СОХРАНИТЬ NPC ФАЙЛ КАК...");
  dlg.filters = {{"*.NPC", "*.npc"}, {ZTR("FileDialogs", "Все файлы"), "*.*"}};
  dlg.initialFilter = 1;
  dlg.confirmOverwrite = true;
  dlg.proposedName = store.isNew ? std::string() : store.fileName;
  return dlg;
}

std::string SizeMessage(const std::string& path, std::uintmax_t size) {
  return l10n::Format(size < kNpcFileSize ? ZTR("FileDialogs", "Размер файла %1\nменьше чем 1600 байт")
                                           : ZTR("FileDialogs", "Размер файла %1\nбольше чем 1600 байт"),
                      {path});
}

std::optional<std::string> CheckNpcFileSize(const std::string& path, std::uintmax_t size) {
  if (size == kNpcFileSize) return std::nullopt;
  return SizeMessage(path, size);
}

std::optional<std::string> CheckNpcFileSizeOnDisk(const std::string& path) {
  if (const auto entry = archive::SplitEntryPath(path)) {
    std::string error;
    const auto size = archive::EntrySize(*entry, error);
    if (!size) return MakeErrorText(ErrorKind::Read) + "\n" + error;
    return CheckNpcFileSize(path, *size);
  }
  if (auto refused = NotRegularFileMessage(path)) return refused;
  std::error_code ec;
  const auto size = std::filesystem::file_size(platform::ToFsPath(path), ec);
  if (ec) return FileErrorMessage(ErrorKind::Read, ec.value(), ec.message());
  return CheckNpcFileSize(path, size);
}

// Sets only the path and the name; the records are left as they are.
void TakeOverCommandFile(RecordStore& store, const std::string& commandFile) {
  store.path = commandFile;
  store.fileName = FileNameOf(commandFile);
}

KnownPath PathExist(const std::string& path, const std::string& currentFileName, const DriveTypeProbe& driveType) {
  // The tests run from left to right, so a path on a drive that is not fixed is turned away before
  // FileExists looks for it.
  if (path.size() < 3 || driveType(path) != platform::DriveType::Fixed || !FileExists(path)) return {};
  if (path.size() == 3) return {path, currentFileName};
  return {path, FileNameOf(path)};
}

}  // namespace zelkor::npcfile
