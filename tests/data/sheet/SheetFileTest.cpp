/*
 * Checks how a tab-separated file is cut into rows and its cells are matched to the wanted columns
 * by the header line. The fixture gives each test a temporary folder, Write puts a text there, and
 * Read collects what SheetFile::Read hands to its callback. ExpectRows runs a table of such cases
 * and also checks the log. The remaining tests cover long lines, missing headers, unreadable paths
 * and a pipe.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/sheet/SheetFile.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;

// The order here fixes the order of the cells handed out, whatever order the header has: a is at
// index 1 of a row and b at index 2, after the row name.
constexpr std::string_view COLUMNS[] = {"a", "b"};

// A file's text and the rows it should give: the row name, then the cells of
// "a" and "b", as they stand in the file (cells are converted later, not here);
// and the one log line expected, if any.
struct FileCase {
  std::string name;
  std::string text;
  Rows rows;
  std::string logged = {};
};

class SheetFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tabiji-sheet-file-XXXXXX";
    // mkdtemp replaces the X's in place, which is why the pattern is a writable array and not a
    // pointer to a literal.
    folder_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(folder_); }

  const fs::path& Folder() const { return folder_; }

  fs::path Write(const std::string& text) {
    const fs::path path = folder_ / "Sheet.tsv";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the path is returned. Binary mode keeps \r and \n as given. A later call replaces the
    // earlier text.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  bool Read(const fs::path& path, Rows& rows) {
    return SheetFile::Read(path, COLUMNS, [&rows](const auto& input) {
      // Copies the cells into strings, so the collected rows do not depend on the reader's buffers
      // after the call.
      rows.emplace_back(input.begin(), input.end());
    });
  }

  void ExpectRows(const std::vector<FileCase>& cases) {
    for (const FileCase& c : cases) {
      SCOPED_TRACE(c.name);
      engine::LogCapture capture;
      Rows rows;
      // A missing column is no failure either: Read returns true for these cases, and a warning
      // shows up just in the log.
      EXPECT_TRUE(Read(Write(c.text), rows));
      EXPECT_EQ(rows, c.rows);
      EXPECT_EQ(capture.Entries().size(), c.logged.empty() ? 0u : 1u);
      if (!c.logged.empty()) {
        EXPECT_TRUE(capture.Contains(c.logged));
      }
    }
  }

 private:
  fs::path folder_;
};

TEST_F(SheetFileTest, SplitsLinesAndCellsExactlyAsWritten) {
  const std::string header = "rowName\ta\tb\n";
  // One \r directly before the line end belongs to it, so "2\r\r\n" leaves "2\r". A line is blank
  // if it holds nothing but spaces and tabs before that line end. The text with a NUL needs its
  // length, 11 bytes with the final \n, because a string built from a bare literal would stop at
  // the NUL.
  const std::vector<FileCase> cases = {
      {"no final line end", header + "ID_1\t1\t2", {{"ID_1", "1", "2"}}},
      {"header only, without its line end", "rowName\ta\tb", {}},
      {"header only", header, {}},
      {"final line end", header + "ID_1\t1\t2\n", {{"ID_1", "1", "2"}}},
      {"crlf",
       "rowName\ta\tb\r\nID_1\t1\t2\r\nID_2\t3\t4\r\n",
       {{"ID_1", "1", "2"}, {"ID_2", "3", "4"}}},
      {"one cr taken per line end", header + "ID_1\t1\t2\r\r\n", {{"ID_1", "1", "2\r"}}},
      {"cr inside a cell", header + "ID_1\tx\ry\t2\n", {{"ID_1", "x\ry", "2"}}},
      {"lone cr at the very end", header + "ID_1\t1\t2\r", {{"ID_1", "1", "2"}}},
      {"cells and row name keep their blanks",
       header + " ID_1 \t 1 \t\xE3\x80\x80"
                "2\n",
       {{" ID_1 ", " 1 ",
         "\xE3\x80\x80"
         "2"}}},
      {"empty cells", header + "ID_1\t\t\n", {{"ID_1", "", ""}}},
      {"short line", header + "ID_1\t1\n", {{"ID_1", "1", ""}}},
      {"name only", header + "ID_1\n", {{"ID_1", "", ""}}},
      {"long line", header + "ID_1\t1\t2\t3\t4\n", {{"ID_1", "1", "2"}}},
      {"blank lines skipped", header + "\n \t \n\t\t\r\nID_1\t1\t2\n\n\n", {{"ID_1", "1", "2"}}},
      {"a cr and a blank are no blank line", header + "\r \n", {{"\r ", "", ""}}},
      {"ideographic space is no blank line", header + "\xE3\x80\x80\n", {{"\xE3\x80\x80", "", ""}}},
      {"nul bytes kept",
       header + std::string("ID_1\t1\0"
                            "2\t3\n",
                            11),
       {{"ID_1",
         std::string("1\0"
                     "2",
                     3),
         "3"}}},
      {"byte-order mark", "\xEF\xBB\xBF" + header + "ID_1\t1\t2\n", {{"ID_1", "1", "2"}}},
      {"byte-order mark only at the start",
       header + "\xEF\xBB\xBFID_1\t1\t2\n",
       {{"\xEF\xBB\xBFID_1", "1", "2"}}},
      {"blank lines before the header",
       "\n \t\r\n" + header + "ID_1\t1\t2\n",
       {{"ID_1", "1", "2"}}},
      {"reordered header", "rowName\tb\tx\ta\nID_1\t2\t9\t1\n", {{"ID_1", "1", "2"}}},
      {"header cells trimmed",
       "rowName\t a\xE3\x80\x80\t\tb\r\nID_1\t1\t\t2\n",
       {{"ID_1", "1", "2"}}},
      {"first of two equal header cells",
       "rowName\ta\ta\tb\nID_1\t1\t9\t2\n",
       {{"ID_1", "1", "2"}}},
  };
  ExpectRows(cases);
}

// Tabs and line ends at every offset of long lines, beside the bytes closest to them
// (\x08, \x0B) and bytes of multi-byte characters.
TEST_F(SheetFileTest, FindsEveryBreakOfLongLines) {
  const std::string_view fillers[] = {"\x08", "\x0B", "\xE3\x80\x80", "x", "\x89", "\r"};
  std::string text = "rowName\ta\tb\n";
  Rows expected;
  for (size_t length = 0; length < 20; ++length) {
    std::vector<std::string> row = {"ID_" + std::to_string(length), "", ""};
    // Fillers go to a and b in turn, starting at a different one as the length changes. For length
    // 3 they are numbers 3, 4 and 5, so a becomes "x\r" and b becomes "\x89".
    for (size_t i = 0; i < length; ++i)
      row[1 + i % 2] += fillers[(length + i) % std::size(fillers)];
    // Even lengths get an extra tab before the line end, so b is closed by a tab and keeps a final
    // \r. Length 6 shows it: its last filler is number (6 + 5) % 6 = 5, the \r.
    text += row[0] + "\t" + row[1] + "\t" + row[2] + (length % 2 ? "\n" : "\t\n");
    if (!row[2].empty() && row[2].back() == '\r' && length % 2) row[2].pop_back();
    expected.push_back(row);
  }
  Rows rows;
  EXPECT_TRUE(Read(Write(text), rows));
  EXPECT_EQ(rows, expected);
}

// The cell "2" stands under no header cell, so it must not slide into b.
TEST_F(SheetFileTest, AColumnTheHeaderLacksReadsEmptyAfterOneWarning) {
  // The row-name cell of the header is no column, whatever it says.
  ExpectRows({
      {"column missing", "rowName\ta\nID_1\t1\t2\n", {{"ID_1", "1", ""}}, "has no column b"},
      {"row-name cell", "b\ta\nID_1\t1\t2\n", {{"ID_1", "1", ""}}, "has no column b"},
  });
}

TEST_F(SheetFileTest, NoHeaderOrNoFileIsAnError) {
  // A byte-order mark alone counts as no header, just like an empty file or one with blank lines
  // only.
  for (const std::string& text :
       {std::string(), std::string("\n \t\r\n\t\n"), std::string("\xEF\xBB\xBF")}) {
    SCOPED_TRACE(text);
    engine::LogCapture capture;
    Rows rows;
    EXPECT_FALSE(Read(Write(text), rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(capture.Count("no header line"), 1);
  }
  // The folder does exist, so a test for existence alone would not report it as unreadable.
  for (const fs::path& path : {fs::path("/nonexistent/Sheet.tsv"), Folder()}) {
    SCOPED_TRACE(path.string());
    engine::LogCapture capture;
    Rows rows;
    EXPECT_FALSE(Read(path, rows));
    EXPECT_EQ(capture.Count("Cannot read sheet " + path.string()), 1);
  }
}

// A file that does not tell its size (a pipe) is read in pieces into a text that grows:
// what was read before each growth stays.
TEST_F(SheetFileTest, AFileThatDoesNotTellItsSizeIsReadWhole) {
  std::string text = "rowName\ta\tb\n";
  Rows expected;
  // The text comes to about 72,000 bytes, more than the 64 KiB a Linux pipe holds by default, so
  // it cannot arrive in one piece.
  for (int n = 1; n <= 4000; ++n) {
    const std::string id = std::to_string(n);
    text += "ID_" + id + "\t" + id + "\tb" + id + "\n";
    expected.push_back({"ID_" + id, id, "b" + id});
  }
  const fs::path pipe = Folder() / "Sheet.tsv";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe for writing waits until a reader opens it, so writing on the test's own thread
  // would block before Read is reached. Closing the stream is what tells the reader that the text
  // has ended.
  std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << text; });
  Rows rows;
  EXPECT_TRUE(Read(pipe, rows));
  // The thread uses text and pipe by reference, so it has to finish before they go out of scope.
  writer.join();
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace tabiji
