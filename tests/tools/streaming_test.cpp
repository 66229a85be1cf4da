// Sweeps and batches write each row as it is computed: a reader has the first
// rows of a sweep long before its last point, and the result of a case as soon
// as the case has come. Nothing here is timed: a program that held its rows
// back would keep these reads waiting for the whole run (minutes for 1e8
// Galerkin points, forever for a batch whose input stays open).
#include <string>

#include <gtest/gtest.h>

#include "tests/tools/wingdiv_run.h"

namespace {

using wingdiv_test::PipedWingdiv;

TEST(WingdivStreaming, TheFirstRowsOfALongSweepComeAtOnceAndAClosedReaderEndsIt) {
  // 99 999 001 points, just under the limit of 1e8.
  PipedWingdiv sweep("sweep", {"galerkin", "L=1:100000:0.001", "--csv", "--jobs", "2"});
  EXPECT_EQ(sweep.read_line(), "L [m],q_D [Pa],V_D [m/s],error\r\n");
  EXPECT_TRUE(sweep.read_line().starts_with("1.0,"));
  EXPECT_TRUE(sweep.read_line().starts_with("1.001,"));
  // The reader goes away: the next write fails and the sweep ends instead of
  // computing the rest.
  sweep.close_output();
  EXPECT_NE(sweep.wait(), 0);
}

TEST(WingdivStreaming, ABatchAnswersEachCaseAsItComes) {
  PipedWingdiv batch("batch", {"galerkin", "--jobs", "2"});
  batch.write_input("L,M\n");
  batch.write_input("5,1\n");
  EXPECT_EQ(batch.read_line().substr(0, 13), "M,V_D [m/s],q");
  // M = 1 at the reference wing; the input is still open.
  EXPECT_TRUE(batch.read_line().starts_with("1,218.825964")) << "the first case waits for the next";
  batch.write_input("5,x\n");
  EXPECT_TRUE(batch.read_line().ends_with(",M: 'x' is not a number\r\n"));
  batch.close_input();
  EXPECT_EQ(batch.read_line(), "");
  EXPECT_EQ(batch.wait(), 1);
}

}  // namespace
