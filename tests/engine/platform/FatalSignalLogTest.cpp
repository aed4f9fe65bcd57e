/*
 * Crashes a child process on purpose and reads the log it leaves behind.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/FatalSignalLog.h"

namespace fs = std::filesystem;

TEST(FatalSignalLogDeathTest, ACrashLeavesTheSignalAndABacktraceInTheLog) {
  fs::path log = fs::temp_directory_path() / ("wendrix-crash-" + std::to_string(::getpid()) + ".log");
  // Process ids are reused, so a log left by an earlier run could otherwise satisfy the checks.
  fs::remove(log);
  // The death test runs this block in a child process, so neither the installed handler nor the
  // signal touches the test runner. The file carries the result back to the parent.
  EXPECT_DEATH(
      {
        engine::platform::InstallFatalSignalLog(log);
        std::raise(SIGSEGV);
      },
      "");
  std::ifstream in(log);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  EXPECT_NE(text.find("fatal signal SIGSEGV"), std::string::npos) << text;
  EXPECT_NE(text.find("backtrace:"), std::string::npos);
  EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 3);  // some frames were written
  fs::remove(log);
}
