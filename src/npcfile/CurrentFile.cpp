/*
 * Builds the report on the open file from the store's file type and its count of non-empty
 * records, changing nothing.
 */
#include "npcfile/CurrentFile.h"

namespace zelkor::npcfile {

std::string FileTypeText(std::string_view fileType) {
  return fileType == kFileTypeStandard ? "JA2-англ. JA2UB-любая версия" : "Агония Власти";
}

std::string CurrentFileReport(const RecordStore& store) {
  return "Тип файла:\n" + FileTypeText(store.fileType) + "\nЗаписей: " + std::to_string(CountNonEmptyRecords(store));
}

}  // namespace zelkor::npcfile
