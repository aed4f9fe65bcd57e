/*
 * Checks how device details are read from small text files, and what is reported when those files
 * are of no use. The os-release parser is tested alone first, then through DesktopDeviceInfo,
 * which takes the paths of its sources and so can be pointed at temporary files.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/platform/DesktopDeviceInfo.h"
#include "engine/platform/OsRelease.h"

namespace engine::platform {
namespace {

using testing::TempFolder;

TEST(OsReleaseTest, ReadsQuotedAndPlainValues) {
  // Four fields come out: the comment and the line without an equals sign give none, indentation
  // is skipped, and the escaped quotes in HOME_URL lose their backslashes.
  auto fields = ParseOsRelease(
      "# written by the distribution\n"
      "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
      "VERSION_ID=12\n"
      "  NAME='Debian \"GNU\"'\n"
      "HOME_URL=\"https://x/\\\"q\\\"\"\n"
      "broken line\n");
  EXPECT_EQ(fields["PRETTY_NAME"], "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(fields["VERSION_ID"], "12");
  EXPECT_EQ(fields["NAME"], "Debian \"GNU\"");
  EXPECT_EQ(fields["HOME_URL"], "https://x/\"q\"");
  EXPECT_EQ(fields.size(), 4u);
}

TEST(DesktopDeviceInfoTest, ReadsModelAndSystemFromItsSources) {
  TempFolder temp;
  testing::WriteFile(temp / "product_name", "  ThinkPad X1 Carbon\n");
  testing::WriteFile(temp / "os-release", "NAME=\"Tiny Linux\"\nVERSION_ID=\"3.19\"\n");
  DesktopDeviceInfo device({temp / "product_name", temp / "os-release"});
  EXPECT_EQ(device.Model(), "ThinkPad X1 Carbon");
  EXPECT_EQ(device.OperatingSystem(), "Tiny Linux");
  EXPECT_EQ(device.OperatingSystemVersion(), "3.19");
  // These two come from the machine running the test, so only their presence is checked.
  EXPECT_FALSE(device.ProcessorType().empty());
  EXPECT_GT(device.SystemMemoryMegabytes(), 0);
}

TEST(DesktopDeviceInfoTest, MissingSourcesFallBackToDesktopAndTheKernel) {
  TempFolder temp;
  // Holds only whitespace, which must count as no model name.
  testing::WriteFile(temp / "blank", " \n");
  DesktopDeviceInfo device({temp / "blank", temp / "absent"});
  EXPECT_EQ(device.Model(), "Desktop");
  EXPECT_EQ(device.OperatingSystem(), "Linux");
  EXPECT_FALSE(device.OperatingSystemVersion().empty());
}

}  // namespace
}  // namespace engine::platform
