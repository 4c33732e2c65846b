#pragma once
// The real game files that some tests read lie beside the project (../shared/realdata); a
// clone of the project alone has none, and those tests then skip and say why.
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace zelkor::test {

inline bool RealDataPresent() {
  std::error_code ec;
  return std::filesystem::is_directory(ZELKOR_REALDATA, ec);
}

}  // namespace zelkor::test

#define ZELKOR_SKIP_WITHOUT_REAL_DATA()                    \
  if (!::zelkor::test::RealDataPresent())                  \
  GTEST_SKIP() << "real game files not found at " << ZELKOR_REALDATA
