#include "npcfile/CurrentFile.h"

#include "l10n/Tr.h"

namespace zelkor::npcfile {

std::string FileTypeText(std::string_view fileType) {
  return fileType == kFileTypeStandard ? ZTR("CurrentFile", "JA2-англ. JA2UB-любая версия")
                                       : ZTR("CurrentFile", "Агония Власти");
}

std::string CurrentFileReport(const RecordStore& store) {
  return l10n::Format(ZTR("CurrentFile", "Тип файла:\n%1\nЗаписей: %2"),
                      {FileTypeText(store.fileType), std::to_string(CountNonEmptyRecords(store))});
}

}  // namespace zelkor::npcfile
