// The desktop stand-ins for store review, analytics and crash reporting.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/platform/DesktopStoreReview.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalCrashReporter.h"

namespace engine::platform {
namespace {

using testing::LogCapture;
using testing::TempFolder;

// Parses the file line by line. A line that is not complete JSON throws and so fails the test,
// while a missing file reads as no lines.
std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::istringstream text(testing::ReadFile(file));
  for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(DesktopStoreReviewTest, RecordsRequestsAndFailsOnSwitch) {
  LogCapture log;
  DesktopStoreReview review;
  EXPECT_TRUE(review.RequestReview());
  EXPECT_EQ(review.RequestCount(), 1);
  EXPECT_TRUE(log.Has(LogLevel::Log, "Store review requested"));

  review.SetFailing(true);
  EXPECT_FALSE(review.RequestReview());
  // The count stays at 1 because a failed request is not recorded.
  EXPECT_EQ(review.RequestCount(), 1);
}

TEST(LocalAnalyticsTest, AppendsOneJsonLinePerEventWithTypedParams) {
  TempFolder data;
  std::filesystem::path folder = data / "first";
  // The lambda captures the folder variable by reference, so assigning to it later moves the log
  // without making a new service.
  LocalAnalytics analytics([&] { return folder; });
  analytics.LogEvent("game_started", {{"game", "Piano"}, {"level", 3}, {"seconds", 1.5}});
  // These two bytes are not valid UTF-8, which the JSON library refuses to write by default. The
  // event must still arrive as a line that parses.
  analytics.LogEvent("bad_text", {{"name", std::string("\xFF\xFE")}});

  auto lines = JsonLines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "game_started");
  EXPECT_EQ(lines[0]["params"]["game"], "Piano");
  // The type is checked separately, because the JSON library treats 3 and 3.0 as equal and the
  // comparison below would not notice a number stored as floating point.
  EXPECT_TRUE(lines[0]["params"]["level"].is_number_integer());
  EXPECT_EQ(lines[0]["params"]["level"], 3);
  EXPECT_EQ(lines[0]["params"]["seconds"], 1.5);
  EXPECT_TRUE(lines[0]["time"].is_string());
  EXPECT_EQ(lines[1]["event"], "bad_text");

  folder = data / "moved";  // --data-dir given after the service was made
  analytics.LogEvent("moved");
  // One line in the new file shows that the earlier two events stayed where they were written.
  EXPECT_EQ(JsonLines(folder / "analytics.jsonl").size(), 1u);
}

class LocalCrashReporterTest : public ::testing::Test {
 protected:
  TempFolder data;
  // Held by pointer so that a test can destroy the reporter midway. The data folder is declared
  // first and so outlives the reporter, whose callback reads it.
  std::unique_ptr<LocalCrashReporter> reporter =
      std::make_unique<LocalCrashReporter>([this] { return data.Path(); });
};

TEST_F(LocalCrashReporterTest, InitWritesAMarkerAndRecordsLoggedExceptionsOnce) {
  reporter->Init();
  // A second Init must not subscribe to the log again, or the single exception below would be
  // recorded twice.
  reporter->Init();
  EXPECT_TRUE(reporter->IsInitialized());
  EXPECT_TRUE(std::filesystem::exists(reporter->MarkerFile()));

  Log::Exception("NullReferenceException in PianoKey.Update");
  // An error line is not an exception, so it must not add to the file.
  Log::Error("an ordinary error");
  auto lines = JsonLines(reporter->LogFile());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["message"], "NullReferenceException in PianoKey.Update");

  // The path is fetched while the reporter still exists, because the file is read again after it
  // is gone.
  std::filesystem::path log = reporter->LogFile();
  reporter.reset();
  // Destroying the reporter ends its log subscription. Otherwise this line would call into a dead
  // object or add a second entry.
  Log::Exception("after shutdown");
  EXPECT_EQ(JsonLines(log).size(), 1u);
}

TEST_F(LocalCrashReporterTest, ReportsTheExceptionBeingHandled) {
  try {
    throw std::out_of_range("slot 7 of 6");
  } catch (...) {
    // Takes no argument but reads the exception in flight, so it has to be called from inside a
    // catch block.
    reporter->ReportCurrentException();
  }
  auto lines = JsonLines(reporter->LogFile());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["type"], "std::out_of_range");
  EXPECT_EQ(lines[0]["message"], "slot 7 of 6");
}

}  // namespace
}  // namespace engine::platform
