#include "data/sheet/SheetFile.h"

#include <algorithm>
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

// The whole file, read in one go: its size is asked first, so that no buffer grows
// on the way and the stream needs none of its own.
std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string& reason) {
  std::ifstream in;
  in.rdbuf()->pubsetbuf(nullptr, 0);
  in.open(path, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::error_code sizeError;
  const uintmax_t size = std::filesystem::file_size(path, sizeError);
  // One byte more than the size, so that the read stops at the end of the file;
  // a file that grew since is read on.
  std::string text(sizeError ? 0 : static_cast<size_t>(size) + 1, '\0');
  size_t length = 0;
  while (true) {
    if (length == text.size()) text.resize(std::max<size_t>(2 * length, 1 << 12));
    in.read(text.data() + length, static_cast<std::streamsize>(text.size() - length));
    length += static_cast<size_t>(in.gcount());
    if (!in) break;
  }
  if (in.bad()) {
    reason = "read error";
    return std::nullopt;
  }
  text.resize(length);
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

// The cells of `line`, split at every tab, in one pass over it.
void SplitTabs(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  const char* start = line.data();
  const char* const end = start + line.size();
  for (const char* c = start; c != end; ++c) {
    if (*c == '\t') {
      cells.emplace_back(start, static_cast<size_t>(c - start));
      start = c + 1;
    }
  }
  cells.emplace_back(start, static_cast<size_t>(end - start));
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

  std::vector<std::string_view> input(columnIds.size() + 1);
  while (lines.Next(line)) {
    if (IsBlank(line)) continue;
    SplitTabs(line, cells);
    input[0] = cells[0];
    for (size_t c = 0; c < columnIds.size(); ++c) {
      const size_t at = source[c];
      input[c + 1] = at < cells.size() ? cells[at] : std::string_view();
    }
    onRow(input);
  }
  return true;
}

}  // namespace tabiji
