/*
 * Decides whether a save may go to the file's own path, and carries out saves to a chosen one.
 * ChooseSaveRoute only gives the route; the read-only check sits in SaveDialogueAs, ahead of its
 * changes to the file.
 */
#include "dialogue/DialogueSave.h"

#include <filesystem>

#include "npcfile/Common.h"
#include "platform/Paths.h"
#include "platform/PathText.h"

namespace zelkor::dialogue {

SaveRoute ChooseSaveRoute(const DialogueFile& file, const DriveTypeProbe& driveType) {
  if (file.isNew || file.path.empty()) return SaveRoute::AskForPath;
  if (driveType(file.path) != platform::DriveType::Fixed) return SaveRoute::AskForPath;
  std::error_code ec;
  // With the error_code a failing query throws nothing and counts as no regular file, so it ends
  // in AskForPath.
  if (!std::filesystem::is_regular_file(platform::ToFsPath(file.path), ec)) return SaveRoute::AskForPath;
  return SaveRoute::InPlace;
}

std::string ProposedSaveName(const DialogueFile& file) {
  if (file.isNew && file.kind) return std::string(KindInfo(*file.kind).defaultName);
  return file.fileName;
}

std::optional<std::string> ReadOnlyRefusal(const std::string& path) {
  const auto access = platform::CheckWritableLocation(path);
  if (!access.readOnly) return std::nullopt;
  return npcfile::LocationRefusalMessage(access);
}

SaveResult SaveDialogueAs(DialogueFile& file, const std::string& path) {
  if (auto refusal = ReadOnlyRefusal(path)) {
    SaveResult r;
    r.error = SaveError::ReadOnly;
    r.message = *refusal;
    return r;
  }
  // WriteFormat is given nothing but the file, so path and name must be set before it runs.
  file.path = path;
  file.fileName = platform::FromFsPath(platform::ToFsPath(path).filename());
  return WriteFormat(file);
}

}  // namespace zelkor::dialogue
