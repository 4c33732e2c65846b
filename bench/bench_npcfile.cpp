// Loading and encoding one NPC script file: what every Open and Save costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "npcfile/Conversion.h"
#include "npcfile/RecordStore.h"

namespace {

using namespace zelkor::npcfile;

std::string SampleBytes() {
  std::string bytes(kNpcFileSize, '\0');
  // The multiplier 37 is odd, so 256 bytes in a row take every value from 0 to 255 once: i = 0
  // gives 11, i = 1 gives 48, and i = 7 gives 270, which the mask cuts to 14. The sample is the
  // same on every run, so timings can be compared.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  return bytes;
}

// One file on disk for the whole run, removed at exit.
const std::string& SampleFile() {
  // Built on the first call, so the file is written once and later calls only return its path; the
  // destructor runs at normal program exit.
  static const struct File {
    std::string path;
    File() {
      path = (std::filesystem::temp_directory_path() / "zelkor-bench-npcfile.npc").string();
      const std::string bytes = SampleBytes();
      // The stream is a temporary that closes at the end of this statement, so the bytes are
      // handed to the system before a benchmark opens the path.
      std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~File() { std::remove(path.c_str()); }
  } file;
  return file.path;
}

void BM_ReadAndEncodeFile(benchmark::State& state) {
  const std::string& path = SampleFile();
  // One store serves all passes, so its construction stays out of the timing.
  RecordStore store;
  for (auto _ : state) {
    if (!ReadNpcFile(store, path).ok()) state.SkipWithError("read failed");
    std::string text = EncodeNpcFile(store);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ReadAndEncodeFile);

void BM_DecodeAndEncodeBytes(benchmark::State& state) {
  const std::string bytes = SampleBytes();
  RecordStore store;
  for (auto _ : state) {
    // The same work as BM_ReadAndEncodeFile but from memory, so the gap between the two results is
    // roughly the cost of going to disk.
    DecodeNpcFile(store, bytes);
    std::string text = EncodeNpcFile(store);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_DecodeAndEncodeBytes);

void BM_HexTextToBytes(benchmark::State& state) {
  RecordStore store;
  DecodeNpcFile(store, SampleBytes());
  // The hex input comes from the encoder itself and is made before the loop, so only the
  // conversion back is timed.
  const std::string text = EncodeNpcFile(store);
  std::string bytes;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HexTextToBytes(text, bytes).ok());
  }
}
BENCHMARK(BM_HexTextToBytes);

void BM_StandardToBuka(benchmark::State& state) {
  const std::string bytes = SampleBytes();
  for (auto _ : state) {
    std::string out = StandardToBuka(bytes);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_StandardToBuka);

}  // namespace

BENCHMARK_MAIN();
