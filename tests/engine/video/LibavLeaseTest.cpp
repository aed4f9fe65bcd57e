#include <gtest/gtest.h>

#include "engine/video/LibavApi.h"

namespace {

using engine::video::Libav;
using engine::video::LibavLease;
using engine::video::LibavLibraryFiles;

// A library that is not installed: the lease names it, holds nothing and leaves no table
// behind, and the installed libraries still load afterwards.
TEST(LibavLease, MissingLibraryIsNamedAndNothingStaysLoaded) {
  std::vector<std::string> files = LibavLibraryFiles();
  files[3] = "libavcodec.so.0-not-installed";
  LibavLease lease;
  std::string error;
  EXPECT_FALSE(lease.Acquire(error, files));
  EXPECT_NE(error.find("libavcodec.so.0-not-installed"), std::string::npos) << error;
  EXPECT_FALSE(lease.Held());
  EXPECT_EQ(Libav().av_frame_alloc, nullptr);

  LibavLease installed;
  ASSERT_TRUE(installed.Acquire(error)) << error;
  AVFrame* frame = Libav().av_frame_alloc();
  ASSERT_NE(frame, nullptr);
  Libav().av_frame_free(&frame);
}

// Leases share one loading: the table stays while any lease is held and goes with the last.
TEST(LibavLease, TableLastsUntilTheLastLeaseIsReleased) {
  std::string error;
  LibavLease first, second;
  ASSERT_TRUE(first.Acquire(error)) << error;
  ASSERT_TRUE(second.Acquire(error)) << error;
  first.Release();
  EXPECT_NE(Libav().avformat_open_input, nullptr);
  second.Release();
  EXPECT_EQ(Libav().avformat_open_input, nullptr);
  {
    LibavLease again;
    ASSERT_TRUE(again.Acquire(error)) << error;
    EXPECT_NE(Libav().avformat_open_input, nullptr);
  }
  EXPECT_EQ(Libav().avformat_open_input, nullptr) << "a lease lets go when it goes";
}

}  // namespace
