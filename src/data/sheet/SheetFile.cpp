#include "data/sheet/SheetFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "data/sheet/SheetCell.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

constexpr std::string_view CHANNEL = "data";
constexpr std::string_view BOM = "\xEF\xBB\xBF";

std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string& reason) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) {
    reason = "read error";
    return std::nullopt;
  }
  return text;
}

// Hands out the lines of `text` one by one, without their \n or \r\n.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  bool Next(std::string_view& line) {
    if (done_) return false;
    const size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      done_ = true;
    } else {
      rest_.remove_prefix(end + 1);
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

 private:
  std::string_view rest_;
  bool done_ = false;
};

void SplitTabs(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  size_t start = 0;
  while (true) {
    const size_t end = line.find('\t', start);
    cells.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

bool SheetFile::Read(const std::filesystem::path& path, std::span<const std::string_view> columnIds,
                     const RowHandler& onRow) {
  const std::string file = path.string();
  std::string reason;
  const std::optional<std::string> text = ReadWhole(path, reason);
  if (!text) {
    engine::Log::Error(CHANNEL, "Cannot read sheet " + file + ": " + reason);
    return false;
  }
  std::string_view body = *text;
  if (body.substr(0, BOM.size()) == BOM) body.remove_prefix(BOM.size());

  Lines lines(body);
  std::string_view line;
  std::vector<std::string_view> cells;
  bool header = false;
  while (!header && lines.Next(line)) header = !IsBlank(line);
  if (!header) {
    engine::Log::Error(CHANNEL, "Cannot read sheet " + file + ": no header line");
    return false;
  }

  // Where each column's cell stands in a line; npos for a column the header lacks.
  SplitTabs(line, cells);
  std::vector<size_t> source(columnIds.size(), std::string_view::npos);
  for (size_t c = 0; c < columnIds.size(); ++c) {
    for (size_t h = 1; h < cells.size(); ++h) {
      if (SheetCell::Trim(cells[h]) == columnIds[c]) {
        source[c] = h;
        break;
      }
    }
    if (source[c] == std::string_view::npos) {
      engine::Log::Warning(CHANNEL, "Sheet " + file + " has no column " +
                                        std::string(columnIds[c]) + "; it reads as empty cells");
    }
  }

  std::vector<std::string> input(columnIds.size() + 1);
  while (lines.Next(line)) {
    if (IsBlank(line)) continue;
    SplitTabs(line, cells);
    input[0].assign(cells[0]);
    for (size_t c = 0; c < columnIds.size(); ++c) {
      const size_t at = source[c];
      if (at < cells.size()) {
        input[c + 1].assign(cells[at]);
      } else {
        input[c + 1].clear();
      }
    }
    onRow(input);
  }
  return true;
}

}  // namespace tabiji
