#include "npcfile/Conversion.h"

#include <cerrno>
#include <filesystem>

#include "l10n/Tr.h"
#include "npcfile/Common.h"
#include "npcfile/FileDialogs.h"
#include "platform/FileReader.h"
#include "platform/FileWriter.h"
#include "platform/PathText.h"
#include "platform/Paths.h"

namespace zelkor::npcfile {
namespace {

// Holds zero bytes and no terminator, so it has to be copied by sizeof; treated as a C string it
// would end after the first byte.
constexpr char kMarker[] = {0x39, 0x00, 0x35, 0x00};

// Reads a whole 1600-byte file; the size is checked first so that a wrong file is never
// read into memory whole.
ConvertResult ReadSource(const std::string& path, std::string& bytes) {
  ConvertResult r;
  if (auto refused = NotRegularFileMessage(path)) {
    r.status = ConvertStatus::ReadFailed;
    r.message = std::move(*refused);
    return r;
  }
  std::error_code ec;
  const auto fsPath = platform::ToFsPath(path);
  const auto size = std::filesystem::file_size(fsPath, ec);
  if (ec) {
    r.status = ConvertStatus::ReadFailed;
    r.errorCode = ec.value();
    r.message = FileErrorMessage(ErrorKind::Read, ec.value(), ec.message());
    return r;
  }
  if (auto sizeMessage = CheckNpcFileSize(path, size)) {
    r.status = ConvertStatus::WrongSize;
    r.message = std::move(*sizeMessage);
    return r;
  }
  // Opened and read to the end, or refused: a file it may not read is never taken as empty.
  platform::WholeFile read = platform::ReadWholeFile(path, kNpcFileSize);
  if (read.notRegular || read.errorCode != 0) {
    const int code = read.errorCode != 0 ? read.errorCode : EIO;
    r.status = ConvertStatus::ReadFailed;
    r.errorCode = code;
    r.message = FileErrorMessage(ErrorKind::Read, code);
    return r;
  }
  bytes = std::move(read.bytes);
  if (bytes.size() != kNpcFileSize) {  // changed under our feet
    r.status = ConvertStatus::WrongSize;
    r.message = SizeMessage(path, bytes.size());
  }
  return r;
}

}  // namespace

bool IsBukaSource(std::string_view fileBytes) {
  if (fileBytes.size() < 4) return false;
  std::string text;
  // The marker bytes 39 00 35 00 are 57, 0, 53 and 0 in decimal, which join to "570530". The
  // unsigned cast keeps bytes from 0x80 up from printing as negative numbers.
  for (int i = 0; i < 4; ++i) text += std::to_string(static_cast<unsigned char>(fileBytes[i]));
  return text == "570530";
}

NpcLayout SourceLayoutOf(std::string_view fileBytes) {
  return IsBukaSource(fileBytes) ? NpcLayout::Buka : NpcLayout::Standard;
}

std::string StandardToBuka(std::string_view fileBytes) {
  std::string out(kMarker, sizeof kMarker);
  out.append(fileBytes.substr(0, kNpcFileSize - kBukaHeaderSize));
  // Pads a short input with zeros, so the result has the full file size whatever came in.
  out.resize(kNpcFileSize, '\0');
  return out;
}

std::string BukaToStandard(std::string_view fileBytes) {
  // substr throws when its start lies past the end, so input no longer than the header is taken as
  // empty and becomes all zeros. Converting to Buka and back therefore returns the original with
  // its last four bytes zeroed.
  std::string out(fileBytes.size() > kBukaHeaderSize ? fileBytes.substr(kBukaHeaderSize, kNpcFileSize - kBukaHeaderSize)
                                                     : std::string_view());
  out.resize(kNpcFileSize, '\0');
  return out;
}

std::string ConvertNpcBytes(std::string_view fileBytes, NpcLayout sourceLayout, NpcLayout targetLayout) {
  // Equal layouts must return early: StandardToBuka would put a second marker in front of bytes
  // that already have one.
  if (sourceLayout == targetLayout) return std::string(fileBytes);
  return targetLayout == NpcLayout::Buka ? StandardToBuka(fileBytes) : BukaToStandard(fileBytes);
}

NpcLayout OtherLayout(NpcLayout layout) {
  return layout == NpcLayout::Buka ? NpcLayout::Standard : NpcLayout::Buka;
}

ConvertResult ConvertNpcFile(const std::string& source, const std::string& target,
                             std::optional<NpcLayout> targetLayout) {
  std::string bytes;
  ConvertResult r = ReadSource(source, bytes);
  if (!r.ok()) return r;
  r.sourceLayout = SourceLayoutOf(bytes);
  r.targetLayout = targetLayout.value_or(OtherLayout(r.sourceLayout));

  const platform::LocationAccess access = platform::CheckWritableLocation(target);
  if (access.readOnly) {
    r.status = ConvertStatus::ReadOnlyTarget;
    r.message = LocationRefusalMessage(access, true);
    return r;
  }

  // The old target is replaced only once the new bytes are safely on disk, rather than
  // deleted before writing: a failed write must not lose it.
  const platform::WriteResult written =
      platform::ReplaceFile(target, ConvertNpcBytes(bytes, r.sourceLayout, r.targetLayout));
  if (!written.ok()) {
    r.status = ConvertStatus::WriteFailed;
    r.errorCode = written.errorCode;
    r.message = FileErrorMessage(ErrorKind::Save, written.errorCode, written.errorText);
    return r;
  }
  r.status = r.sourceLayout == r.targetLayout ? ConvertStatus::Copied : ConvertStatus::Converted;
  return r;
}

// A store that is empty, made by New or without a path matches nothing, not even an empty path.
bool IsOpenFile(const RecordStore& store, const std::string& path) {
  return !store.records.empty() && !store.isNew && !store.path.empty() && EqualsIgnoringAsciiCase(store.path, path);
}

std::string FormatChangedQuestion(const std::string& target) {
  return l10n::Format(ZTR("Conversion", "Формат файла\n%1 был изменен.\nЗагрузить файл заново?"), {target});
}

}  // namespace zelkor::npcfile
