#pragma once
// Root may write any folder and any file, so cases about permissions must run as an ordinary
// user. Run as root, ZELKOR_AS_ORDINARY_USER() starts the test program again under
// `setpriv --reuid=nobody --regid=nogroup --clear-groups` for this one case and takes its
// verdict; run as anyone else, the case simply goes on.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace zelkor::test {

struct ChildRun {
  int exitCode = -1;
  std::string output;
};

inline ChildRun RunThisCaseAsNobody() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
  std::error_code ec;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  const std::string command = "setpriv --reuid=nobody --regid=nogroup --clear-groups '" + self +
                              "' --gtest_filter='" + filter + "' 2>&1";
  ChildRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace zelkor::test

#define ZELKOR_AS_ORDINARY_USER()                                                                   \
  if (::geteuid() == 0) {                                                                           \
    const ::zelkor::test::ChildRun child = ::zelkor::test::RunThisCaseAsNobody();                   \
    if (child.exitCode == 127) GTEST_SKIP() << "setpriv is not available to run as an ordinary user"; \
    EXPECT_EQ(child.exitCode, 0) << child.output;                                                   \
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;         \
    return;                                                                                         \
  }
#endif
