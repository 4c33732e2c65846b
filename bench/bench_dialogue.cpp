// Speed of the dialogue file core: a full NPC dialogue file read and written, and its listing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "dialogue/DialogueFile.h"
#include "dialogue/PhraseCodec.h"
#include "dialogue/PhraseListing.h"

using namespace zelkor::dialogue;

namespace {

// 143 phrases of about 200 characters, English and Russian words, as the game's files hold.
std::vector<std::string> FullPhrases() {
  static const char* words[] = {"the", "mercenary", "Arulco", "Дейдрана", "деньги", "sector", "quickly", "помогите",
                                "ammunition", "мне", "nothing", "I", "be", "good", "ну"};
  std::mt19937 rng(143);
  std::vector<std::string> phrases(143);
  for (auto& p : phrases) {
    while (PhraseLength(p) < 200) {
      if (!p.empty()) p += ' ';
      p += words[rng() % std::size(words)];
    }
    p += '.';
  }
  return phrases;
}

// The bytes of a full 68 640-byte file, with garbage after each terminator like the game's.
std::string FullFileBytes() {
  auto bytes = *EncodeFile(FullPhrases(), DialogueKind::NpcDialogue);
  std::mt19937 rng(7);
  for (int i = 0; i < 143; ++i) {
    const std::size_t end = static_cast<std::size_t>(i + 1) * 480;
    std::size_t at = bytes.find_last_not_of('\0', end - 1);
    for (at += 4; at < end; ++at) bytes[at] = static_cast<char>(rng() % 200 + 1);
  }
  return bytes;
}

void BM_DecodeAndEncodeFullFile(benchmark::State& state) {
  const std::string bytes = FullFileBytes();
  const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  for (auto _ : state) {
    auto phrases = DecodeFile(view, DialogueKind::NpcDialogue);
    auto out = EncodeFile(phrases, DialogueKind::NpcDialogue);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()) * 2);
}
BENCHMARK(BM_DecodeAndEncodeFullFile)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullFile(benchmark::State& state) {
  const std::string bytes = FullFileBytes();
  const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeFile(view, DialogueKind::NpcDialogue));
}
BENCHMARK(BM_DecodeFullFile)->Unit(benchmark::kMicrosecond);

void BM_EncodeFullFile(benchmark::State& state) {
  const auto phrases = FullPhrases();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeFile(phrases, DialogueKind::NpcDialogue));
}
BENCHMARK(BM_EncodeFullFile)->Unit(benchmark::kMicrosecond);

// A full NPC dialogue file written into a new folder dir, for the benchmarks that go to disk.
std::string WriteFullFile(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "075.EDT").string();
  const std::string bytes = FullFileBytes();
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Opening and saving through the file system, the safe replace (with its fsync) included.
void BM_OpenAndSaveFullFile(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("zelkor-bench-dlg-" + std::to_string(::getpid()));
  const std::string path = WriteFullFile(dir);
  for (auto _ : state) {
    DialogueFile file;
    if (!OpenDialogueFile(file, path, DialogueKind::NpcDialogue).ok()) state.SkipWithError("open failed");
    file.phrases[5] += "!";
    if (!WriteFormat(file).ok()) state.SkipWithError("save failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenAndSaveFullFile)->Unit(benchmark::kMicrosecond);

void BM_OpenFullFile(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("zelkor-bench-dlg-r" + std::to_string(::getpid()));
  const std::string path = WriteFullFile(dir);
  for (auto _ : state) {
    DialogueFile file;
    if (!OpenDialogueFile(file, path, DialogueKind::NpcDialogue).ok()) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(file);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMicrosecond);

void BM_ListingOfFullFile(benchmark::State& state) {
  const auto phrases = FullPhrases();
  const WrapWidth width = FixedCharacterWrap();
  for (auto _ : state) {
    auto bytes = EncodeListing(BuildPhraseListing(phrases, width));
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ListingOfFullFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
