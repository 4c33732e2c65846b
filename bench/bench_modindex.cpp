// The mod index over a folder of 300 NPC script files and 300 dialogue files, copies of the real
// game files made in a temporary folder when the benchmark starts: indexing, one question after
// indexing, and the whole check; and the same 600 files packed into a game archive beside the
// folder, read and indexed side by side with it. Skipped when there are no real files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "modindex/Checks.h"
#include "modindex/FolderReader.h"
#include "modindex/ModIndex.h"

namespace {

namespace fs = std::filesystem;
using namespace zelkor::modindex;

constexpr int kFilesOfEachKind = 300;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The folder of copies, made once: NNN.npc and NNN.EDT for NNN = 000..299, so that the copies
// link to each other as a real mod's files do. Empty when there are no real files.
const std::string& Folder() {
  static const std::string folder = [] {
    const char* env = std::getenv("ZELKOR_REALDATA");
    const fs::path realdata = env != nullptr && *env != '\0' ? fs::path(env) : fs::path(ZELKOR_REALDATA);
    std::vector<fs::path> npc, edt;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(realdata, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const std::string ext = Lower(it->path().extension().string());
      // Only 1600-byte scripts: a copy the index cannot read would measure nothing.
      if (ext == ".npc" && fs::file_size(it->path(), ec) == 1600) npc.push_back(it->path());
      if (ext == ".edt") edt.push_back(it->path());
    }
    if (npc.empty() || edt.empty()) return std::string();
    std::sort(npc.begin(), npc.end());
    std::sort(edt.begin(), edt.end());
    const fs::path dir = fs::temp_directory_path() / "zelkor-bench-modindex";
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    for (int i = 0; i < kFilesOfEachKind; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "%03d", i);
      fs::copy_file(npc[static_cast<std::size_t>(i) % npc.size()], dir / (std::string(name) + ".npc"),
                    fs::copy_options::overwrite_existing);
      fs::copy_file(edt[static_cast<std::size_t>(i) % edt.size()], dir / (std::string(name) + ".EDT"),
                    fs::copy_options::overwrite_existing);
    }
    return dir.string();
  }();
  return folder;
}

// The files of Folder() packed as the game packs NPCData.slf: the 532-byte header, the data and
// a table of 280-byte entries at the end. Empty when there are no real files.
const std::string& Archive() {
  static const std::string archive = [] {
    if (Folder().empty()) return std::string();
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(Folder())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    const auto put = [](std::string& bytes, std::size_t at, std::uint32_t v) {
      for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::string header(532, '\0'), data, table;
    header.replace(256, 8, "npcdata\\");
    put(header, 512, static_cast<std::uint32_t>(files.size()));
    put(header, 516, static_cast<std::uint32_t>(files.size()));
    header[523] = 0x02;
    for (const fs::path& f : files) {
      std::ifstream in(f, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::string entry(280, '\0');
      entry.replace(0, f.filename().string().size(), f.filename().string());
      put(entry, 256, static_cast<std::uint32_t>(header.size() + data.size()));
      put(entry, 260, static_cast<std::uint32_t>(bytes.size()));
      data += bytes;
      table += entry;
    }
    const fs::path path = fs::temp_directory_path() / "zelkor-bench-modindex.slf";
    std::ofstream(path, std::ios::binary) << header << data << table;
    return path.string();
  }();
  return archive;
}

const zelkor::semantics::CodeListFolder& Lists() {
  // A folder without list files: the built-in names, as a fresh installation has them.
  static const zelkor::semantics::CodeListFolder lists(
      (fs::temp_directory_path() / "zelkor-bench-no-lists").string(), zelkor::semantics::ListPresence::Snapshot);
  return lists;
}

void BM_IndexFolder(benchmark::State& state) {
  if (Folder().empty()) {
    state.SkipWithError("no real game files");
    return;
  }
  for (auto _ : state) {
    ModIndex index = ModIndex::Build(Folder(), Lists());
    benchmark::DoNotOptimize(index.Occurrences().size());
  }
}
BENCHMARK(BM_IndexFolder)->Unit(benchmark::kMillisecond);

// The same 600 files from the archive: one open and a seek per entry instead of 600 opens.
void BM_IndexArchive(benchmark::State& state) {
  if (Archive().empty()) {
    state.SkipWithError("no real game files");
    return;
  }
  for (auto _ : state) {
    ModIndex index = ModIndex::Build(Archive(), Lists());
    benchmark::DoNotOptimize(index.Occurrences().size());
  }
}
BENCHMARK(BM_IndexArchive)->Unit(benchmark::kMillisecond);

// Reading alone, without indexing: the folder's files and the archive's entries (arg 1).
void BM_ReadFiles(benchmark::State& state) {
  const std::string& source = state.range(0) == 0 ? Folder() : Archive();
  if (source.empty()) {
    state.SkipWithError("no real game files");
    return;
  }
  for (auto _ : state) {
    const FolderFiles files = ReadFolderFiles(source);
    benchmark::DoNotOptimize(files.npcFiles.size() + files.dialogueFiles.size());
  }
  state.SetLabel(state.range(0) == 0 ? "folder" : "archive");
}
BENCHMARK(BM_ReadFiles)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The most used fact of the folder, the fullest record: the heaviest questions there are.
void BM_Questions(benchmark::State& state) {
  if (Folder().empty()) {
    state.SkipWithError("no real game files");
    return;
  }
  const ModIndex index = ModIndex::Build(Folder(), Lists());
  int fact = 0;
  std::size_t most = 0;
  for (int code : index.Codes(Subject::Fact)) {
    if (index.OfFact(code).size() > most) {
      most = index.OfFact(code).size();
      fact = code;
    }
  }
  const RecordRef record = index.Chains().empty() ? RecordRef{0, 1} : index.Chains().front().targets.empty()
                                                                        ? index.Chains().front().from
                                                                        : index.Chains().front().targets.front();
  // The record that says the most phrases.
  RecordRef speaker = record;
  int longest = 0;
  for (const Occurrence& o : index.Occurrences()) {
    if (o.subject != Subject::Phrase) continue;
    const int count = (*index.Record(o.at))[14];
    if (count > longest) {
      longest = count;
      speaker = o.at;
    }
  }
  const int question = static_cast<int>(state.range(0));
  for (auto _ : state) {
    switch (question) {
      case 0: benchmark::DoNotOptimize(index.OfFact(fact).size()); break;
      case 1: benchmark::DoNotOptimize(index.ChainOccurrences(record).size()); break;
      case 2: benchmark::DoNotOptimize(index.PhrasesSaid(speaker).size()); break;
      default: benchmark::DoNotOptimize(index.NpcFileOfProfile(150)); break;
    }
  }
  state.SetLabel(question == 0 ? "fact with " + std::to_string(most) + " occurrences"
                 : question == 1 ? "chains in and out of a record"
                 : question == 2 ? std::to_string(longest) + " phrases of a record" : "script of a profile");
}
BENCHMARK(BM_Questions)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The checks over the index the editor's window builds (arg 0) and over the one read for the
// checks alone, as the tool's check reads it (arg 1).
void BM_CheckFolder(benchmark::State& state) {
  if (Folder().empty()) {
    state.SkipWithError("no real game files");
    return;
  }
  const ReadDepth depth = state.range(0) == 0 ? ReadDepth::Full : ReadDepth::Checks;
  for (auto _ : state) {
    const ModIndex index = ModIndex::Build(Folder(), Lists(), std::nullopt, std::nullopt, depth);
    benchmark::DoNotOptimize(CheckIndex(index, Lists()).size());
  }
  state.SetLabel(depth == ReadDepth::Full ? "full index" : "read for the checks");
}
BENCHMARK(BM_CheckFolder)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
