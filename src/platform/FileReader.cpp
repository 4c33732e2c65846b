#include "platform/FileReader.h"

#include <cerrno>
#include <cstdio>

#include "platform/PathText.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zelkor::platform {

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

}  // namespace zelkor::platform
