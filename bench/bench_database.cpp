// Building the game database: reading the fourteen TSV files and turning their
// rows into records, next to its anchor, reading the same files into memory in
// the same process. Both run on the shipped tables and on copies of them made
// 10 and 100 times longer (each copy with ids, references and kind names of its
// own), so the growth of the build with the size of the tables shows. Each figure
// comes with the allocations one iteration makes ("allocs").
// Run: build-release/bench/bench_database --benchmark_repetitions=5
//      --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/DB.h"
#include "data/sheet/SheetFolder.h"
#include "data/sheet/SheetLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"

// Every allocation the program makes is counted, so a benchmark can say how many
// one build takes. (GCC cannot see that these new and delete belong together.)
size_t allocations = 0;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
  std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

// Allocations per iteration of `state`'s loop, counted from `before`.
void CountAllocations(benchmark::State& state, size_t before) {
  state.counters["allocs"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}

// Each copy k moves ids and the references to them by k * ID_STEP, above every id
// of the shipped tables.
constexpr long ID_STEP = 100000;

// Columns that hold ids (or lists of them) to move, per table; 0 means "none" and stays.
const std::map<std::string, std::set<std::string>> ID_COLUMNS = {
    {"AffixDB", {"_uid"}},
    {"EnemyDB", {"_uid", "_skillIds"}},
    {"EquipmentDB", {"_uid"}},
    {"GatherDB", {"_uid"}},
    {"HireDB", {"_uid", "_jobIds"}},
    {"IngredientDB", {"_uid"}},
    {"JobDB", {"_uid"}},
    {"LvDB", {"_lv"}},
    {"PlaceDB", {"_uid", "_localId"}},
    {"PlaceLvDB", {"_uid", "_placeId", "_openUid"}},
    {"PlayerNameDB", {"_uid"}},
    {"RecipeDB", {"_uid", "_targetId", "_smithId"}},
    {"ShopDB", {"_uid", "_equipId", "_affixIds", "_skillId"}},
    {"SkillDB", {"_uid", "_jobId"}},
};
// Columns of names that other rows look up, made unique per copy.
const std::map<std::string, std::string> NAME_COLUMNS = {{"EnemyDB", "_kind"}};

std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
  if (!line.empty() && line.back() == sep) parts.emplace_back();
  return parts;
}

// "94,97" moved by `by` is "100094,100097"; separators and blanks stay.
std::string MoveIds(const std::string& cell, long by) {
  std::string out;
  std::string number;
  auto flush = [&] {
    if (number.empty()) return;
    long id = std::stol(number);
    out += std::to_string(id == 0 ? 0 : id + by);
    number.clear();
  };
  for (char c : cell) {
    if (c >= '0' && c <= '9') {
      number += c;
    } else {
      flush();
      out += c;
    }
  }
  flush();
  return out;
}

// The shipped tables, each `times` as long, in a fresh folder.
fs::path ScaledContent(int times) {
  char pattern[] = "/tmp/tabiji-bench-content-XXXXXX";
  fs::path folder = mkdtemp(pattern);
  for (const auto& [table, idColumns] : ID_COLUMNS) {
    std::ifstream in(fs::path(TABIJI_CONTENT_DIR) / (table + ".tsv"));
    std::string header;
    std::getline(in, header);
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);) {
      if (!row.empty()) rows.push_back(row);
    }
    const std::vector<std::string> names = Split(header, '\t');
    std::ofstream out(folder / (table + ".tsv"));
    out << header << '\n';
    for (int k = 0; k < times; ++k) {
      for (const std::string& row : rows) {
        std::vector<std::string> cells = Split(row, '\t');
        for (size_t c = 0; c < cells.size() && c < names.size() && k > 0; ++c) {
          if (c == 0) cells[c] += "_" + std::to_string(k);
          if (idColumns.contains(names[c])) cells[c] = MoveIds(cells[c], k * ID_STEP);
          auto named = NAME_COLUMNS.find(table);
          if (named != NAME_COLUMNS.end() && named->second == names[c] && !cells[c].empty()) {
            cells[c] += "x" + std::to_string(k);
          }
        }
        for (size_t c = 0; c < cells.size(); ++c) out << (c ? "\t" : "") << cells[c];
        out << '\n';
      }
    }
  }
  return folder;
}

std::map<int, fs::path> folders;

const fs::path& ContentAt(int times) {
  auto it = folders.find(times);
  if (it == folders.end()) it = folders.emplace(times, ScaledContent(times)).first;
  return it->second;
}

// The anchor: every table's file read whole into memory the way the game reads
// it (the folder opened once, each file's size asked, then one read into a buffer
// kept between files), and nothing more.
void BM_ReadFiles(benchmark::State& state) {
  const tabiji::SheetFolder folder(ContentAt(static_cast<int>(state.range(0))));
  std::string text;
  std::string reason;
  const size_t before = allocations;
  for (auto _ : state) {
    size_t bytes = 0;
    for (const auto& entry : ID_COLUMNS) {
      if (!folder.ReadWhole(entry.first + ".tsv", text, reason))
        state.SkipWithError(reason.c_str());
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
    benchmark::DoNotOptimize(bytes);
  }
  CountAllocations(state, before);
}

void BM_LoadTables(benchmark::State& state) {
  engine::LogCapture quiet;
  const fs::path& folder = ContentAt(static_cast<int>(state.range(0)));
  const size_t before = allocations;
  for (auto _ : state) {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateObject("DB");
    benchmark::DoNotOptimize(tabiji::SheetLoader::LoadAll(object, folder));
  }
  CountAllocations(state, before);
}

void BM_BuildDatabase(benchmark::State& state) {
  engine::LogCapture quiet;
  const fs::path& folder = ContentAt(static_cast<int>(state.range(0)));
  const size_t before = allocations;
  for (auto _ : state) {
    engine::Scene scene;
    scene.Build([&](engine::Scene& s) {
      engine::GameObject& object = s.CreateObject("DB");
      tabiji::SheetLoader::LoadAll(object, folder);
      object.AddComponent<tabiji::DB>();
    });
    benchmark::DoNotOptimize(tabiji::DB::Instance());
  }
  CountAllocations(state, before);
}

// Anchor and build take turns at each size, so both see the same machine.
BENCHMARK(BM_ReadFiles)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDatabase)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTables)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFiles)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDatabase)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFiles)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDatabase)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [times, folder] : folders) fs::remove_all(folder);
  return 0;
}
