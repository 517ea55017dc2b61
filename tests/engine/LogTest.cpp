/*
 * Checks that a capture holds the lines of any channel or level written while it lives, including
 * those written while a second capture is nested inside it.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

namespace engine {
namespace {

TEST(LogTest, CaptureSeesLinesWrittenWhileAlive) {
  Log::Error("data", "before");
  LogCapture outer;
  Log::Error("data", "Failed To Convert _uid string: x to int");
  {
    LogCapture inner;
    Log::Warning("save", "inner line");
    EXPECT_EQ(inner.Entries().size(), 1u);
  }
  Log::Debug("data", "debug line");
  EXPECT_EQ(outer.Entries().size(), 3u);
  EXPECT_FALSE(outer.Contains("before"));
  EXPECT_EQ(outer.Count("Failed To Convert"), 1);
  // The error and the warning count; the debug line ranks lower.
  EXPECT_EQ(outer.CountAtLeast(LogLevel::Warning), 2);
  EXPECT_EQ(outer.Entries()[1].channel, "save");
}

}  // namespace
}  // namespace engine
