// Loading a sheet export of 1,000 rows in the place sheet's shape (18 columns: ints,
// int lists and strings), from file to typed rows, and the conversion alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/sheet/PlaceDB.h"
#include "data/sheet/SheetLoader.h"

namespace {

constexpr int ROWS = 1000;

// The first cell fills the name column that heads the file, and the 18 others fill the sheet's own
// columns in order, so a cell added or moved here must match PlaceDBRow::Columns(). Row 26, for
// example, starts ID_26, 26, 1, 2, 2, as 26 % 25 is 1, 1 + 26 % 5 is 2 and 26 % 12 is 2.
std::vector<std::string> PlaceCells(int n) {
  const std::string id = std::to_string(n);
  return {"ID_" + id,
          id,
          std::to_string(n % 25),
          std::to_string(1 + n % 5),
          std::to_string(n % 12),
          "始まりの草原" + id,
          std::to_string(30 + n % 90),
          std::to_string(3 + n % 4),
          std::to_string(n % 8),
          "1,2,3,4",
          std::to_string(n % 3),
          std::to_string(n % 20),
          "b" + std::to_string(n % 9),
          "1,5,10,20",
          std::to_string(n % 6),
          std::to_string(1 + n % 3),
          "5",
          "2",
          std::to_string(n % 4)};
}

// A temporary folder holding PlaceDB.tsv, removed when the benchmark ends.
class SheetFolder {
 public:
  SheetFolder() : path_(std::filesystem::temp_directory_path() / "tabiji-bench-sheet") {
    std::filesystem::create_directories(path_);
    // Binary mode keeps each \r\n as written on every platform. The stream closes when the
    // constructor ends, so the file is complete before anything loads it.
    std::ofstream out(path_ / "PlaceDB.tsv", std::ios::binary);
    out << "name";
    for (const auto& column : tabiji::PlaceDBRow::Columns()) out << '\t' << column.id;
    out << "\r\n";
    for (int n = 1; n <= ROWS; ++n) {
      const std::vector<std::string> cells = PlaceCells(n);
      for (size_t i = 0; i < cells.size(); ++i) out << (i > 0 ? "\t" : "") << cells[i];
      out << "\r\n";
    }
  }
  ~SheetFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_LoadPlaceSheet(benchmark::State& state) {
  const SheetFolder folder;
  tabiji::PlaceDB table;
  for (auto _ : state) {
    if (!tabiji::SheetLoader::Load(table, folder.Path())) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(table.Rows.data());
  }
  state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(BM_LoadPlaceSheet)->Unit(benchmark::kMicrosecond);

// The cells are made before the timed loop, so an iteration costs only the clearing and the
// conversion, with no file reading or splitting of lines.
void BM_ConvertPlaceRows(benchmark::State& state) {
  std::vector<std::vector<std::string>> lines;
  for (int n = 1; n <= ROWS; ++n) lines.push_back(PlaceCells(n));
  tabiji::PlaceDB table;
  for (auto _ : state) {
    // Each iteration starts from an emptied table, so the rows of earlier ones do not pile up in
    // it.
    table.Clear();
    for (const auto& cells : lines) table.AddRowGeneric(cells);
    benchmark::DoNotOptimize(table.Rows.data());
  }
  // Counted in rows rather than iterations, so the report gives rows per second and compares
  // directly with BM_LoadPlaceSheet.
  state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(BM_ConvertPlaceRows)->Unit(benchmark::kMicrosecond);

}  // namespace
