/*
 * Reads .slf archives from disk or from memory. Open and FromBytes both get the entry count from
 * the header first, use it to locate the table at the end of the data, and let ParseSlf check the
 * two together. The resulting entries are sorted by EntryKey, which the binary search in Find
 * depends on. Entry data is fetched only by Read, either from the stream that Open leaves open or
 * from the bytes FromBytes keeps. Failures come back as an empty optional with the message in
 * error.
 */
#include "archive/SlfArchive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "l10n/Tr.h"
#include "platform/PathText.h"

namespace zelkor::archive {
namespace {

// Little-endian: the bytes 00 02 00 00 give 512. The cast through unsigned char keeps a byte such
// as 0xFF from being sign-extended over the higher bits. The caller must make sure that four bytes
// exist at this offset.
std::uint32_t U32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return v;
}

// A NUL-padded name field; nothing when no NUL ends it inside the field.
std::optional<std::string> NameField(std::string_view field) {
  // Whatever follows the first NUL is ignored.
  const auto end = field.find('\0');
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(field.substr(0, end));
}

std::string Num(std::uint64_t n) { return std::to_string(n); }

// For contents that contradict the format; Unreadable below is for failures to open or read the
// file.
std::string Damaged(const std::string& path, const std::string& reason) {
  return l10n::Format(ZTR("archive", "Архив %1 повреждён: %2"), {path, reason});
}

std::string Unreadable(const std::string& path, const std::string& reason) {
  return l10n::Format(ZTR("archive", "Архив %1 не читается: %2"), {path, reason});
}

}  // namespace

// The one definition of when two names are equal: "Sub/A.npc" and "SUB\a.NPC" both become
// "sub\a.npc". Sorting in ParseSlf and searching in Find must use the same key, or lookups would
// miss entries that exist.
std::string EntryKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '/') c = '\\';
  }
  return key;
}

// Takes the file size separately because Open has only the header in memory at this point. A count
// that passes also bounds the table's size by the file's size, so callers may allocate and seek by
// it.
std::optional<std::uint32_t> TableCountOf(std::string_view header, std::uint64_t fileSize, std::string& error) {
  if (header.size() < kHeaderSize || fileSize < kHeaderSize) {
    error = l10n::Format(ZTR("archive", "файл короче заголовка (%1 байт из %2)"),
                         {Num(std::min<std::uint64_t>(fileSize, header.size())), Num(kHeaderSize)});
    return std::nullopt;
  }
  // The count is a signed number in the game's header: a negative one is no count at all.
  const auto count = static_cast<std::int32_t>(U32(header, 512));
  // The sign is tested before the cast, which would turn a negative count into a huge one. The
  // subtraction can't wrap, as files shorter than the header were refused above.
  if (count < 0 || static_cast<std::uint64_t>(count) * kTableEntrySize > fileSize - kHeaderSize) {
    error = l10n::Format(ZTR("archive", "таблица из %1 записей не умещается в файле"), {std::to_string(count)});
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(count);
}

// One bad entry in use rejects the whole archive, while entries not in use are skipped before
// their name and range are looked at. The table must hold exactly the number of entries the header
// gives.
std::optional<SlfLayout> ParseSlf(std::string_view header, std::string_view table, std::uint64_t fileSize,
                                  std::string& error) {
  const auto count = TableCountOf(header, fileSize, error);
  if (!count) return std::nullopt;
  if (table.size() != static_cast<std::uint64_t>(*count) * kTableEntrySize) {
    error = l10n::Format(ZTR("archive", "таблица из %1 записей не умещается в файле"), {Num(*count)});
    return std::nullopt;
  }
  SlfLayout layout;
  layout.tableCount = *count;
  // A library name that fills its field without a NUL is taken whole, unlike an entry's name,
  // where that is an error.
  layout.libraryName = NameField(header.substr(0, kNameSize)).value_or(std::string(header.substr(0, kNameSize)));
  layout.libraryPath = NameField(header.substr(kNameSize, kNameSize)).value_or(std::string(header.substr(kNameSize, kNameSize)));
  // The entries' data lies between the header and the table.
  const std::uint64_t dataEnd = fileSize - table.size();
  std::map<std::string, SlfEntry> byKey;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::string_view raw = table.substr(static_cast<std::size_t>(i) * kTableEntrySize, kTableEntrySize);
    if (raw[264] != 0) continue;  // an old or deleted entry: the game ignores it
    // Messages number entries from 1 and count the skipped ones too, so the number is the position
    // in the table.
    const std::string number = Num(i + 1);
    auto name = NameField(raw.substr(0, kNameSize));
    if (!name) {
      error = l10n::Format(ZTR("archive", "имя записи %1 не кончается нулевым байтом"), {number});
      return std::nullopt;
    }
    if (name->empty()) {
      error = l10n::Format(ZTR("archive", "у записи %1 нет имени"), {number});
      return std::nullopt;
    }
    SlfEntry e{std::move(*name), U32(raw, 256), U32(raw, 260)};
    // Added in 64 bits: an offset of 0xFFFFFFF0 with a length of 0x20 would wrap to 0x10 in 32
    // bits and pass the check below. An empty entry may carry any offset, since Read returns
    // before using it.
    const std::uint64_t end = static_cast<std::uint64_t>(e.offset) + e.length;
    if (e.length != 0 && (e.offset < kHeaderSize || end > dataEnd)) {
      error = l10n::Format(ZTR("archive", "данные записи %1 лежат за пределами файла"), {number + " (" + e.name + ")"});
      return std::nullopt;
    }
    // Two entries of one name: the later one is the file, as the game reads it.
    std::string key = EntryKey(e.name);
    byKey.insert_or_assign(std::move(key), std::move(e));
  }
  layout.entries.reserve(byKey.size());
  // The map iterates in key order, which gives the vector the sorting that Find needs.
  for (auto& [key, e] : byKey) layout.entries.push_back(std::move(e));
  return layout;
}

std::optional<SlfArchive> SlfArchive::Open(const std::string& path, std::string& error) {
  std::error_code ec;
  const auto fsPath = platform::ToFsPath(path);
  if (!std::filesystem::is_regular_file(fsPath, ec)) {
    error = Unreadable(path, ec ? ec.message() : std::string(ZTR("archive", "это не файл")));
    return std::nullopt;
  }
  const std::uint64_t size = std::filesystem::file_size(fsPath, ec);
  auto in = std::make_shared<std::ifstream>(fsPath, std::ios::binary);
  if (ec || !*in) {
    error = Unreadable(path, ec ? ec.message() : std::string(std::strerror(errno)));
    return std::nullopt;
  }
  // A file shorter than the header is read only as far as it goes, so it is reported by
  // TableCountOf as too short and not as a read error.
  std::string header(std::min<std::uint64_t>(size, kHeaderSize), '\0');
  in->read(header.data(), static_cast<std::streamsize>(header.size()));
  std::string reason;
  const auto count = TableCountOf(header, size, reason);
  // The stream is checked first when choosing the message: after a failed read the header's
  // contents mean nothing.
  if (!*in || !count) {
    error = *in ? Damaged(path, reason) : Unreadable(path, ZTR("archive", "заголовок не прочитан"));
    return std::nullopt;
  }
  std::string table(static_cast<std::size_t>(*count) * kTableEntrySize, '\0');
  // The table is the last part of the file, so its start is counted back from the end.
  in->seekg(static_cast<std::streamoff>(size - table.size()));
  in->read(table.data(), static_cast<std::streamsize>(table.size()));
  if (!*in) {
    error = Unreadable(path, ZTR("archive", "таблица записей не прочитана"));
    return std::nullopt;
  }
  auto layout = ParseSlf(header, table, size, reason);
  if (!layout) {
    error = Damaged(path, reason);
    return std::nullopt;
  }
  SlfArchive a;
  a.path_ = path;
  a.layout_ = std::move(*layout);
  // The stream stays open for later calls of Read.
  a.file_ = std::move(in);
  return a;
}

std::optional<SlfArchive> SlfArchive::FromBytes(std::string bytes, std::string name, std::string& error) {
  std::string reason;
  // A view into bytes, which is why bytes is moved into the archive only after parsing is done.
  const std::string_view all(bytes);
  const auto count = TableCountOf(all.substr(0, std::min(all.size(), kHeaderSize)), all.size(), reason);
  std::optional<SlfLayout> layout;
  // Without a valid count there is no table to cut out; reason already holds the message from
  // TableCountOf.
  if (count) {
    const std::size_t tableSize = static_cast<std::size_t>(*count) * kTableEntrySize;
    layout = ParseSlf(all.substr(0, kHeaderSize), all.substr(all.size() - tableSize), all.size(), reason);
  }
  if (!layout) {
    error = Damaged(name, reason);
    return std::nullopt;
  }
  SlfArchive a;
  a.path_ = std::move(name);
  a.layout_ = std::move(*layout);
  a.bytes_ = std::make_shared<std::string>(std::move(bytes));
  return a;
}

// The returned pointer refers to this archive's own entry list and is null when no name matches.
// Keys are unique, so there is at most one match.
const SlfEntry* SlfArchive::Find(std::string_view name) const {
  const std::string key = EntryKey(name);
  const auto& entries = layout_.entries;
  const auto it = std::lower_bound(entries.begin(), entries.end(), key,
                                   [](const SlfEntry& e, const std::string& k) { return EntryKey(e.name) < k; });
  return it != entries.end() && EntryKey(it->name) == key ? &*it : nullptr;
}

std::optional<std::string> SlfArchive::Read(const SlfEntry& entry, std::string& error, std::uint64_t limit) const {
  // A limit shortens the result without an error: an entry of 1000 bytes with a limit of 100 gives
  // its first 100 bytes.
  const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(entry.length, limit));
  std::string out(length, '\0');
  if (length == 0) return out;
  if (bytes_) {
    // Checked when the table was read; checked again, as an entry may come from elsewhere.
    if (static_cast<std::uint64_t>(entry.offset) + length > bytes_->size()) {
      error = Damaged(path_, l10n::Format(ZTR("archive", "данные записи %1 лежат за пределами файла"), {entry.name}));
      return std::nullopt;
    }
    std::memcpy(out.data(), bytes_->data() + entry.offset, length);
    return out;
  }
  // Error flags left on the stream would make the seek and the read fail, so they are cleared
  // first. Each call seeks for itself, so entries can be read in any order, but calls that share
  // the stream must not overlap.
  file_->clear();
  file_->seekg(static_cast<std::streamoff>(entry.offset));
  file_->read(out.data(), static_cast<std::streamsize>(out.size()));
  // A file cut short since it was opened reads fewer bytes than the table promised.
  if (!*file_ || static_cast<std::size_t>(file_->gcount()) != out.size()) {
    file_->clear();
    error = Unreadable(path_, l10n::Format(ZTR("archive", "данные записи %1 не прочитаны"), {entry.name}));
    return std::nullopt;
  }
  return out;
}

}  // namespace zelkor::archive
