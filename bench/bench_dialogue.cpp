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
#include "dialogue/TextEdition.h"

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

// 143 phrases of about 200 characters from these words, `gap` between them.
std::vector<std::string> PhrasesOf(const std::vector<std::string>& words, unsigned seed, const char* gap = " ") {
  std::mt19937 rng(seed);
  std::vector<std::string> phrases(143);
  for (auto& p : phrases) {
    while (PhraseLength(p) < 200) {
      if (!p.empty()) p += gap;
      p += words[rng() % words.size()];
    }
    p += '.';
  }
  return phrases;
}

// The texts of the edition benchmarks: the Russian benchmark's phrases in each edition (the
// same characters, so the editions' codecs are compared on equal work), then Polish, Chinese and
// plain English and German text in their own editions.
struct EditionText {
  const char* name;
  TextEdition edition;
  std::vector<std::string> phrases;
};

const std::vector<EditionText>& EditionTexts() {
  static const std::vector<EditionText> texts = {
      {"russian", TextEdition::Russian, FullPhrases()},
      {"unicode", TextEdition::Unicode, FullPhrases()},
      {"polish", TextEdition::Polish, FullPhrases()},
      {"polish-text", TextEdition::Polish,
       PhrasesOf({"Zażółć", "gęślą", "jaźń", "pieniądze", "żołnierz", "Łódź", "sektor", "szybko", "pomocy", "ł"}, 48)},
      // Chinese as it is written, without spaces; Korean with spaces between its words.
      {"chinese", TextEdition::Unicode,
       PhrasesOf({"很高兴", "认识你", "佣兵", "阿鲁科", "黛德兰娜", "钱", "区域", "快点", "帮帮我", "。", "，"}, 86, "")},
      {"korean", TextEdition::Unicode,
       PhrasesOf({"만나게", "되어", "반갑소", "용병", "아루코", "돈", "구역", "빨리", "도와줘"}, 82)},
      {"english", TextEdition::Unicode,
       PhrasesOf({"the", "mercenary", "Arulco", "Deidranna", "money", "sector", "quickly", "help", "ammunition"}, 44)},
      {"german", TextEdition::Unicode,
       PhrasesOf({"Söldner", "größer", "Geld", "Sektor", "schnell", "hilf", "Munition", "für", "Königin", "über"}, 49)},
  };
  return texts;
}

// The full file of a text in its edition, with leftovers after each terminator like the game's.
std::string EditionFileBytes(const EditionText& t) {
  std::string bytes = *EncodeFile(t.phrases, DialogueKind::NpcDialogue, t.edition);
  std::mt19937 rng(7);
  for (int i = 0; i < 143; ++i) {
    const std::size_t end = static_cast<std::size_t>(i + 1) * 480;
    std::size_t at = bytes.find_last_not_of('\0', end - 1);
    for (at += 4; at < end; ++at) bytes[at] = static_cast<char>(rng() % 200 + 1);
  }
  return bytes;
}

void BM_DecodeFullFileIn(benchmark::State& state) {
  const EditionText& t = EditionTexts()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(t.name);
  const std::string bytes = EditionFileBytes(t);
  const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeFile(view, DialogueKind::NpcDialogue, t.edition));
}
BENCHMARK(BM_DecodeFullFileIn)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_EncodeFullFileIn(benchmark::State& state) {
  const EditionText& t = EditionTexts()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(t.name);
  for (auto _ : state) benchmark::DoNotOptimize(EncodeFile(t.phrases, DialogueKind::NpcDialogue, t.edition));
}
BENCHMARK(BM_EncodeFullFileIn)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// The guess over a full file: the Russian and English texts are read to their ends, the
// others stop at their first telling unit. Range 1 is 1 when the kind is known.
void BM_GuessEdition(benchmark::State& state) {
  const EditionText& t = EditionTexts()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(t.name) + (state.range(1) ? " by phrases" : " all units"));
  const std::string bytes = EditionFileBytes(t);
  const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const std::optional<DialogueKind> kind =
      state.range(1) ? std::optional<DialogueKind>(DialogueKind::NpcDialogue) : std::nullopt;
  for (auto _ : state) benchmark::DoNotOptimize(GuessEdition(view, kind));
}
BENCHMARK(BM_GuessEdition)->ArgsProduct({{0, 1, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMicrosecond);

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
