#pragma once
// Temporary folders, whole-file reads and the failing-disk driver shared by the reliability
// tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/FileWriter.h"

namespace zelkor::reliability {

namespace fs = std::filesystem;

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zelkor-rel-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    platform::ResetWriteFaultsForTesting();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file's bytes, or nothing when there is no file.
inline std::optional<std::string> ReadBytes(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names of everything in the folder, sorted.
inline std::vector<std::string> ListFolder(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One injected failure: after `failAfterBytes` bytes, or (failAfterBytes -1) at the rename.
struct FaultPoint {
  std::int64_t failAfterBytes = -1;
  bool atRename() const { return failAfterBytes < 0; }
};

// The points a write of `size` bytes can fail at: after 0, 1, ..., size - 1 bytes (a fault
// at `size` bytes or later is no fault: the whole content is written) and at the rename.
// On Windows (under Wine above all, where every file operation is a round trip to its server)
// thousands of writes take minutes: there the first and last bytes and a spread between them
// stand in.
inline std::vector<FaultPoint> EveryFaultPoint(std::size_t size) {
  std::vector<FaultPoint> points;
  points.reserve(size + 1);
#ifdef _WIN32
  constexpr std::size_t kEdge = 40, kSpread = 97;
#else
  constexpr std::size_t kEdge = 0, kSpread = 1;
#endif
  for (std::size_t n = 0; n < size; ++n)
    if (n < kEdge || n + kEdge >= size || n % kSpread == 0) points.push_back({static_cast<std::int64_t>(n)});
  points.push_back({-1});
  return points;
}

// The errno a failing disk reports at that point.
inline int ExpectedErrno(const FaultPoint& p) { return p.atRename() ? EIO : ENOSPC; }

// Runs `write` once per fault point against `target` in `dir`, checking after each that the
// target is byte-identical to what it was (or still absent) and that the folder holds exactly
// what it held (no temporary file is left). `checkFailure` checks the writer's own outcome and
// state; it returns false to stop early (a failed assertion inside already reported). Returns
// the number of points tried.
inline std::size_t DriveFailingDisk(const fs::path& dir, const fs::path& target, std::size_t newSize,
                                    const std::function<void(const FaultPoint&)>& write) {
  const auto oldBytes = ReadBytes(target);
  const auto oldListing = ListFolder(dir);
  std::size_t tried = 0;
  for (const FaultPoint& p : EveryFaultPoint(newSize)) {
    platform::WriteFaults faults;
    faults.failAfterBytes = p.failAfterBytes;
    faults.failRename = p.atRename();
    platform::SetWriteFaultsForTesting(faults);
    write(p);
    platform::ResetWriteFaultsForTesting();
    ++tried;
    const std::string where = p.atRename() ? "at the rename" : "after " + std::to_string(p.failAfterBytes) + " bytes";
    if (ReadBytes(target) != oldBytes) {
      ADD_FAILURE() << target << " changed by a write that failed " << where;
      break;
    }
    if (ListFolder(dir) != oldListing) {
      ADD_FAILURE() << "folder contents changed by a write that failed " << where;
      break;
    }
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "(first failure " << where << ")";
      break;
    }
  }
  return tried;
}

// The figures the report quotes: fault points tried per writer.
inline void RecordPoints(const std::string& writer, std::size_t points) {
  ::testing::Test::RecordProperty("fault_points_" + writer, std::to_string(points));
  std::printf("[ points   ] %s: %zu write-failure points\n", writer.c_str(), points);
}

}  // namespace zelkor::reliability
