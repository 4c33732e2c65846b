/*
 * Turns the one command-line string into an action for the program to carry out.
 * ExamineCommandLine first asks its probe whether the string names a file, then lets the size
 * check accept or refuse that file, and compares the string with the help switches only when no
 * file is there. ProbeFile, the default probe, measures archive entries and files on disk alike.
 * Nothing here opens a window or loads a file.
 */
#include "npcfile/CommandLine.h"

#include <cerrno>

#include "archive/EntryPath.h"
#include "l10n/Tr.h"
#include "npcfile/Common.h"
#include "npcfile/FileDialogs.h"
#include "platform/PathText.h"

namespace zelkor::npcfile {

FileProbe ProbeFile(const std::string& path) {
  FileProbe probe;
  if (const auto entry = archive::SplitEntryPath(path)) {
    // An archive's entry is there as a file is; a damaged archive or a missing entry is a
    // file that cannot be measured, with the archive's reason.
    std::string error;
    probe.exists = true;
    probe.size = archive::EntrySize(*entry, error);
    if (!probe.size) {
      probe.errorCode = EIO;
      probe.errorText = error;
    }
    return probe;
  }
  // FileExists says no for a folder, so a folder named "help" still leads ExamineCommandLine to
  // the usage text.
  probe.exists = FileExists(path);
  if (probe.exists) {
    std::error_code ec;
    const auto fsPath = platform::ToFsPath(path);
    // On failure this returns the largest uintmax_t, so the size is kept only when ec is clear.
    const auto size = std::filesystem::file_size(fsPath, ec);
    if (!ec) {
      probe.size = size;
    } else {
      probe.errorCode = ec.value();
      probe.errorText = ec.message();
      std::error_code statusError;
      // The status call must come before the test of statusError. When the type cannot be learned
      // either, the system's message stays.
      if (!std::filesystem::is_regular_file(std::filesystem::status(fsPath, statusError)) && !statusError)
        probe.errorText = ZTR("CommandLine", "Это не обычный файл (канал, сокет или устройство)");
    }
  }
  return probe;
}

std::string AbsoluteCommandFile(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(platform::ToFsPath(path), ec);
  if (ec) return path;
  return platform::FromFsPath(absolute);
}

std::string UsageText(const std::string& exeBaseName) {
  return "Usage:\r\n<" + exeBaseName + "> <FileName> for open current file\r\n<" + exeBaseName +
         "> without parameters for run programm";
}

CommandLineResult ExamineCommandLine(const std::string& commandLine, const std::string& exeBaseName,
                                     const FileProbeFunction& probe) {
  CommandLineResult result;
  if (commandLine.empty()) return result;

  const FileProbe file = probe(commandLine);
  if (file.exists) {
    // A file that is there but cannot be measured is passed over without a word.
    if (!file.size) return result;
    // An empty optional means the size is accepted.
    if (auto sizeMessage = CheckNpcFileSize(commandLine, *file.size)) {
      result.action = CommandLineAction::SizeMessage;
      result.title = ZTR("CommandLine", "ZELKOR - ОШИБКА ЗАГРУЗКИ");
      result.message = std::move(*sizeMessage);
      return result;
    }
    result.action = CommandLineAction::OpenFile;
    result.pendingCommandFile = commandLine;
    return result;
  }

  // The whole string is compared, so "/Help" matches but "help me" gives None.
  const std::string upper = AsciiUpper(commandLine);
  if (upper == "/HELP" || upper == "HELP" || commandLine == "/?" || commandLine == "?") {
    result.action = CommandLineAction::ShowUsage;
    result.title = "Zelkor <DOS>";
    result.message = UsageText(exeBaseName);
  }
  return result;
}

}  // namespace zelkor::npcfile
