#include "platform/FileReader.h"

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/PathText.h"

#ifdef _WIN32
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelkor::platform {

#ifndef _WIN32
namespace {

// A file opened for reading only when it is a regular file: its descriptor and size, or fd -1
// with errorCode (EISDIR for a folder) or notRegular (a pipe, a device, a socket).
struct RegularFile {
  int fd = -1;
  std::uintmax_t size = 0;
  int errorCode = 0;
  bool notRegular = false;
};

RegularFile OpenRegularFile(const std::string& path) {
  RegularFile file;
  // O_NONBLOCK: a pipe without a writer opens at once instead of waiting; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    file.errorCode = errno;
    return file;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    file.errorCode = errno;
    ::close(fd);
    return file;
  }
  if (!S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) file.errorCode = EISDIR;
    else file.notRegular = true;
    ::close(fd);
    return file;
  }
  file.fd = fd;
  file.size = static_cast<std::uintmax_t>(st.st_size);
  return file;
}

}  // namespace
#endif

// Plain system calls: reading a script is mostly the cost of opening it, and stdio would add a
// buffer allocation to it. Windows goes through _wfopen for names outside the ANSI code page.
int ReadFileStart(const std::string& path, std::string& bytes, std::size_t size) {
  bytes.assign(size, '\0');
#ifdef _WIN32
  std::FILE* f = ::_wfopen(ToFsPath(path).c_str(), L"rb");
  if (!f) return errno ? errno : ENOENT;
  const std::size_t got = std::fread(bytes.data(), 1, size, f);
  const int code = got < size && std::ferror(f) ? (errno ? errno : EIO) : 0;
  std::fclose(f);
  return code;
#else
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, bytes.data() + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      return code;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return 0;
#endif
}

WholeFile ReadWholeFile(const std::string& path, std::size_t limit) {
  WholeFile file;
  const std::size_t most = limit + 1;  // one byte more tells a file that is too large
#ifdef _WIN32
  std::FILE* f = ::_wfopen(ToFsPath(path).c_str(), L"rb");
  if (!f) {
    file.errorCode = errno ? errno : ENOENT;
    return file;
  }
  struct _stat64 st {};
  if (::_fstat64(::_fileno(f), &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
    if ((st.st_mode & _S_IFMT) == _S_IFDIR) file.errorCode = EISDIR;
    else file.notRegular = true;
    std::fclose(f);
    return file;
  }
  file.bytes.resize(most);
  const std::size_t got = std::fread(file.bytes.data(), 1, most, f);
  if (got < most && std::ferror(f)) file.errorCode = errno ? errno : EIO;
  std::fclose(f);
  file.bytes.resize(got);
  file.bytes.shrink_to_fit();  // the room of limit + 1 bytes is not kept with the bytes
#else
  const RegularFile opened = OpenRegularFile(path);
  file.errorCode = opened.errorCode;
  file.notRegular = opened.notRegular;
  if (opened.fd < 0) return file;
  const int fd = opened.fd;
  const std::size_t expected = opened.size < most ? static_cast<std::size_t>(opened.size) : most;
  file.bytes.resize(expected);
  std::size_t got = 0;
  for (;;) {
    if (got == file.bytes.size()) {
      if (got >= most) break;
      // Filled as far as fstat said. A small read tells the end, which nearly every file is
      // there, before the buffer grows: a grown buffer would stay with the bytes held.
      char probe[4096];
      const ssize_t n = ::read(fd, probe, std::min(sizeof probe, most - got));
      if (n < 0) {
        if (errno == EINTR) continue;
        file.errorCode = errno;
        break;
      }
      if (n == 0) break;
      file.bytes.append(probe, static_cast<std::size_t>(n));  // the file grew since fstat
      got += static_cast<std::size_t>(n);
      continue;
    }
    const ssize_t n = ::read(fd, file.bytes.data() + got, file.bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      file.errorCode = errno;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  file.bytes.resize(got);
#endif
  file.tooLarge = file.errorCode == 0 && file.bytes.size() > limit;
  return file;
}

FileReadBuffer::Read FileReadBuffer::ReadWhole(const std::string& path, std::size_t limit) {
  Read out;
  const std::size_t most = limit + 1;
  if (size_ < most) {
    room_ = std::make_unique_for_overwrite<char[]>(most);
    size_ = most;
  }
#ifdef _WIN32
  WholeFile file = ReadWholeFile(path, limit);
  std::memcpy(room_.get(), file.bytes.data(), file.bytes.size());
  out.bytes = std::string_view(room_.get(), file.bytes.size());
  out.errorCode = file.errorCode;
  out.notRegular = file.notRegular;
  out.tooLarge = file.tooLarge;
#else
  const RegularFile opened = OpenRegularFile(path);
  out.errorCode = opened.errorCode;
  out.notRegular = opened.notRegular;
  if (opened.fd < 0) return out;
  const int fd = opened.fd;
  const std::uintmax_t expected = opened.size;
  std::size_t got = 0;
  while (got < most) {
    const ssize_t n = ::read(fd, room_.get() + got, most - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.errorCode = errno;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    // A regular file reads short only at its end: when a read that asked for more stopped where
    // fstat put the end, that is the end, without one more read to hear it.
    if (got < most && expected > 0 && got == expected) break;
  }
  ::close(fd);
  out.bytes = std::string_view(room_.get(), got);
#endif
  out.tooLarge = out.errorCode == 0 && out.bytes.size() > limit;
  return out;
}

}  // namespace zelkor::platform
