#pragma once
// The current-file report: the layout of the open file and how many records it uses.
#include <string>
#include <string_view>

#include "npcfile/RecordStore.h"

namespace zelkor::npcfile {

// "JA2-англ. JA2UB-любая версия" for "ub", "Агония Власти" for anything else.
[[nodiscard]] std::string FileTypeText(std::string_view fileType);

// "Тип файла:" + line break + type + line break + "Записей: " + the non-empty records.
[[nodiscard]] std::string CurrentFileReport(const RecordStore& store);
inline constexpr std::string_view kCurrentFileReportTitle = "Текущий файл...";

}  // namespace zelkor::npcfile
