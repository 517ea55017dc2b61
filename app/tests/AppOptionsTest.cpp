/*
 * Checks how AppOptions::Parse turns a command line into options or refuses it. The tests go
 * through the local Parse helper, which puts a program name in front and supplies a place for the
 * error message. A good line gives a filled optional, a bad one an empty optional and a message,
 * and flags that are left out keep the defaults pinned here.
 */
#include <gtest/gtest.h>

#include "runtime/AppOptions.h"

namespace tabiji::app {
namespace {

std::optional<AppOptions> Parse(QStringList args, QString* error = nullptr) {
  args.prepend("tabiji");
  QString ignored;
  // Without an error string from the caller a throwaway one is passed, so AppOptions::Parse gets a
  // valid pointer either way.
  return AppOptions::Parse(args, error ? error : &ignored);
}

TEST(AppOptionsTest, ReadsEveryFlag) {
  auto options = Parse({"--save-dir", "/tmp/s", "--frames", "300", "--fast", "--screenshot-dir",
                        "shots", "--fail-on-warnings", "--report-timing", "--mute", "--smoke",
                        "--battle", "2", "--battle-x3", "--start-adventure", "3", "--debug-panel"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->saveDir, "/tmp/s");
  EXPECT_EQ(options->frames, 300);
  EXPECT_TRUE(options->fast);
  EXPECT_EQ(options->screenshotDir, "shots");
  EXPECT_TRUE(options->failOnWarnings);
  EXPECT_TRUE(options->reportTiming);
  EXPECT_TRUE(options->mute);
  EXPECT_TRUE(options->smoke);
  EXPECT_EQ(options->battlePlace, 2);
  EXPECT_TRUE(options->battleFast);
  EXPECT_EQ(options->adventurePlace, 3);
  EXPECT_TRUE(options->debugPanel);
}

TEST(AppOptionsTest, ExportAndImportNameAFileAndExcludeEachOther) {
  auto exporting = Parse({"--export", "/tmp/save.json"});
  ASSERT_TRUE(exporting);
  EXPECT_EQ(exporting->exportFile, "/tmp/save.json");
  EXPECT_EQ(exporting->importFile, "");
  auto importing = Parse({"--import", "in.json"});
  ASSERT_TRUE(importing);
  EXPECT_EQ(importing->importFile, "in.json");
  QString error;
  EXPECT_FALSE(Parse({"--export", "a.json", "--import", "b.json"}, &error));
  EXPECT_TRUE(error.contains("--import"));
}

TEST(AppOptionsTest, DefaultsPlayUntilTheWindowCloses) {
  auto options = Parse({});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->saveDir, "") << "the save location decides";
  EXPECT_EQ(options->frames, -1);
  EXPECT_FALSE(options->fast);
  EXPECT_FALSE(options->failOnWarnings);
  EXPECT_FALSE(options->debugPanel) << "never in a normal start";
  EXPECT_FALSE(options->mute);
  EXPECT_FALSE(options->smoke);
  // 0 stands for no place asked for. It cannot be mistaken for a place from the command line,
  // because --battle 0 and --start-adventure 0 are refused below.
  EXPECT_EQ(options->battlePlace, 0);
  EXPECT_EQ(options->adventurePlace, 0);
}

TEST(AppOptionsTest, RefusesABadCommandLine) {
  // Covers zero, a word in place of a number, a missing value, an unknown flag and a stray word.
  for (QStringList args :
       {QStringList{"--frames", "0"}, QStringList{"--frames", "ten"}, QStringList{"--frames"},
        QStringList{"--nonsense"}, QStringList{"stray"}, QStringList{"--battle", "0"},
        QStringList{"--battle", "first"}, QStringList{"--start-adventure", "0"}}) {
    QString error;
    EXPECT_FALSE(Parse(args, &error)) << args.join(' ').toStdString();
    EXPECT_FALSE(error.isEmpty()) << args.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace tabiji::app
