#include "data/sheet/SheetFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "data/sheet/SheetBreaks.h"
#include "data/sheet/SheetCell.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

constexpr std::string_view CHANNEL = "data";
constexpr std::string_view BOM = "\xEF\xBB\xBF";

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
  // The text after the lines handed out so far.
  std::string_view Rest() const { return done_ ? std::string_view() : rest_; }

 private:
  std::string_view rest_;
  bool done_ = false;
};

// The cells of `line`, split at every tab, in one pass over it.
void SplitTabs(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  cells.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), '\t')) + 1);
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

// Bit 7 of each byte of the result is set where that byte of `word` is zero; no other
// bit is set.
constexpr uint64_t ZeroBytes(uint64_t word) {
  constexpr uint64_t LOW_BITS = 0x7F7F7F7F7F7F7F7FULL;
  return ~(((word & LOW_BITS) + LOW_BITS) | word | LOW_BITS);
}

// Calls `onBreak(at)` for every tab and line feed of `text`, in order. Sixteen bytes
// are looked at a time where the processor compares them at once, else eight where
// the byte order allows.
template <class OnBreak>
void ForEachBreak(std::string_view text, OnBreak onBreak) {
  const char* c = text.data();
  const char* const end = c + text.size();
#if defined(__SSE2__)
  for (; end - c >= 16; c += 16) {
    uint32_t breaks = BreaksOf16(c);
    for (; breaks != 0; breaks &= breaks - 1) onBreak(c + std::countr_zero(breaks));
  }
#else
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t EVERY_BYTE = 0x0101010101010101ULL;
    for (; end - c >= 8; c += 8) {
      uint64_t word = 0;
      std::memcpy(&word, c, sizeof word);
      uint64_t breaks =
          ZeroBytes(word ^ (EVERY_BYTE * '\t')) | ZeroBytes(word ^ (EVERY_BYTE * '\n'));
      for (; breaks != 0; breaks &= breaks - 1) onBreak(c + std::countr_zero(breaks) / 8);
    }
  }
#endif
  for (; c != end; ++c) {
    if (*c == '\t' || *c == '\n') onBreak(c);
  }
}

// True when `header` is the row name's cell and then exactly one cell per id of
// `columnIds`, in that order (each trimmed, as when matched one by one).
bool HeadsColumnsInOrder(std::string_view header, std::span<const std::string_view> columnIds) {
  size_t tab = header.find('\t');
  for (const std::string_view id : columnIds) {
    if (tab == std::string_view::npos) return false;
    header.remove_prefix(tab + 1);
    tab = header.find('\t');
    if (SheetCell::Trim(header.substr(0, tab)) != id) return false;
  }
  return tab == std::string_view::npos;
}

bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

bool SheetFile::Read(const std::filesystem::path& path, std::span<const std::string_view> columnIds,
                     const RowHandler& onRow) {
  const SheetFolder folder(path.parent_path());
  std::string text;
  return Read(folder, path.filename().string(), columnIds, onRow, text, {});
}

bool SheetFile::Read(const SheetFolder& folder, const std::string& name,
                     std::span<const std::string_view> columnIds, const RowHandler& onRow,
                     std::string& text, const SizeHandler& onSize, const LinesHandler& onLines) {
  const auto file = [&] { return (folder.Path() / name).string(); };
  std::string reason;
  if (!folder.ReadWhole(name, text, reason)) {
    engine::Log::Error(CHANNEL, "Cannot read sheet " + file() + ": " + reason);
    return false;
  }
  std::string_view body = text;
  if (body.substr(0, BOM.size()) == BOM) body.remove_prefix(BOM.size());

  Lines lines(body);
  std::string_view line;
  bool header = false;
  while (!header && lines.Next(line)) header = !IsBlank(line);
  if (!header) {
    engine::Log::Error(CHANNEL, "Cannot read sheet " + file() + ": no header line");
    return false;
  }

  // Cells in the columns' own order, as exports have them: the lines are read where
  // they stand, and the header need not be cut into cells.
  if (onLines && HeadsColumnsInOrder(line, columnIds)) {
    onLines(lines.Rest());
    return true;
  }

  // Which slot of a row's input each cell of a line goes to: the row name to 0, the
  // cell under a column's header to that column's slot, any other cell (under no
  // column, or beyond the header's last) to a spare slot after the row's.
  std::vector<std::string_view> cells;
  SplitTabs(line, cells);
  const size_t spare = columnIds.size() + 1;
  const size_t lastPosition = cells.size();
  std::vector<size_t> slotOf(lastPosition + 1, spare);
  slotOf[0] = 0;
  for (size_t c = 0; c < columnIds.size(); ++c) {
    size_t h = 1;
    while (h < cells.size() && SheetCell::Trim(cells[h]) != columnIds[c]) ++h;
    if (h < cells.size()) {
      slotOf[h] = c + 1;
    } else {
      engine::Log::Warning(CHANNEL, "Sheet " + file() + " has no column " +
                                        std::string(columnIds[c]) + "; it reads as empty cells");
    }
  }

  if (onSize) onSize(CountLineFeeds(body) + 1);

  // The rows, in one pass over the rest of the text: each cell goes to its slot as its
  // tab or line end is met; at a line end the row is handed on unless the line is blank.
  // A full line writes every slot, so only a short one has slots to empty.
  std::vector<std::string_view> input(spare + 1);
  const std::span<const std::string_view> row(input.data(), spare);
  const std::string_view rows = lines.Rest();
  const char* lineStart = rows.data();
  const char* cellStart = lineStart;
  size_t position = 0;
  const auto endCell = [&](const char* stop) {
    input[slotOf[std::min(position, lastPosition)]] =
        std::string_view(cellStart, static_cast<size_t>(stop - cellStart));
    ++position;
  };
  const auto endLine = [&](const char* stop) {
    std::string_view text(lineStart, static_cast<size_t>(stop - lineStart));
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (!IsBlank(text)) {
      endCell(text.data() + text.size());
      for (; position < lastPosition; ++position) input[slotOf[position]] = {};
      onRow(row);
    }
    position = 0;
  };
  ForEachBreak(rows, [&](const char* at) {
    if (*at == '\t') {
      endCell(at);
    } else {
      endLine(at);
      lineStart = at + 1;
    }
    cellStart = at + 1;
  });
  endLine(rows.data() + rows.size());
  return true;
}

}  // namespace tabiji
