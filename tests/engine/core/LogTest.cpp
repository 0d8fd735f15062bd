/*
 * Checks that a live capture sees a formatted warning and counts lines containing given text.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureRecordsLinesWhileAlive) {
  engine::log::Capture capture;
  engine::log::Warn("View register is null:{}", "MAIN_VIEW");
  EXPECT_TRUE(capture.Contains("View register is null:MAIN_VIEW"));
  EXPECT_EQ(capture.Count("View register"), 1);
}
