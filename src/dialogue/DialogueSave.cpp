#include "dialogue/DialogueSave.h"

#include <cctype>
#include <filesystem>

#include "platform/Paths.h"

namespace zelkor::dialogue {

SaveRoute ChooseSaveRoute(const DialogueFile& file, const DriveTypeProbe& driveType) {
  if (file.isNew || file.path.empty()) return SaveRoute::AskForPath;
  if (driveType(file.path) != platform::DriveType::Fixed) return SaveRoute::AskForPath;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(file.path), ec)) return SaveRoute::AskForPath;
  return SaveRoute::InPlace;
}

std::string ProposedSaveName(const DialogueFile& file) {
  if (file.isNew && file.kind) return std::string(KindInfo(*file.kind).defaultName);
  return file.fileName;
}

std::optional<std::string> ReadOnlyRefusal(const std::string& path) {
  const auto access = platform::CheckWritableLocation(path);
  if (!access.readOnly) return std::nullopt;
  // A drive ("d:\\") is named in capitals; a mount point keeps its spelling.
  std::string name = access.name;
  if (name.size() <= 3 && name.size() >= 2 && name[1] == ':') {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return "Диск " + name + "\nтолько для чтения\nУкажите другой путь";
}

SaveResult SaveDialogueAs(DialogueFile& file, const std::string& path) {
  if (auto refusal = ReadOnlyRefusal(path)) {
    SaveResult r;
    r.error = SaveError::ReadOnly;
    r.message = *refusal;
    return r;
  }
  file.path = path;
  file.fileName = std::filesystem::path(path).filename().string();
  return WriteFormat(file);
}

}  // namespace zelkor::dialogue
