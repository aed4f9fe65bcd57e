/*
 * Checks which addresses may be opened and what happens to them afterwards. CheckAddress gives the
 * verdict, with a reason for each refusal. DesktopAddressOpener is run against a small script that
 * writes down the arguments it receives, so the tests can wait for its output file and compare it
 * with the address they passed. FakeAddressOpener is held to the same kind of verdict, but only
 * its record of opened and refused addresses is examined.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/platform/AddressPolicy.h"
#include "engine/platform/DesktopAddressOpener.h"
#include "engine/platform/FakeAddressOpener.h"

namespace engine::platform {
namespace {

using testing::LogCapture;
using testing::TempFolder;

TEST(AddressPolicyTest, OnlyWebStoreAndMailSchemesWithoutControlCharactersPass) {
  struct Case {
    std::string address;
    bool allowed;
  };
  // The last case gives its length because the address contains a NUL: 20 characters up to the
  // slash, then the NUL and the x, make 22. Built from a plain C string, it would end at the slash
  // and be an allowed address.
  const Case cases[] = {
      {"https://example.com/app", true},
      {"HTTP://EXAMPLE.COM", true},
      {"market://details?id=com.bramlet.wendrix", true},
      {"MailTo:parents@example.com?subject=Hi there", true},
      {"https://example.com/?q=$(reboot);`id`|x&y", true},  // harmless without a shell
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"intent://scan#Intent;end", false},
      {"example.com", false},
      {" https://example.com", false},
      {"-https://example.com", false},
      {"https:", false},
      {"https://example.com/\nrm -rf ~", false},
      {"https://example.com/\x7f", false},
      {std::string("https://example.com/\0x", 22), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    AddressVerdict verdict = CheckAddress(c.address);
    EXPECT_EQ(verdict.allowed, c.allowed) << verdict.reason;
    // A refusal must carry a reason, and an allowed address must not.
    EXPECT_EQ(verdict.reason.empty(), c.allowed);
  }
}

// Stands in for xdg-open: writes its argument count and first argument to a file.
class DesktopAddressOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The script fills out.tmp first and then renames it within the same folder. The rename is
    // atomic, so whoever sees out.txt finds it complete.
    testing::WriteFile(script, "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" + (temp / "out.tmp").string() +
                                   "'\nmv '" + (temp / "out.tmp").string() + "' '" + output.string() + "'\n");
    // Without the execute bit the script could not be started as a program.
    chmod(script.c_str(), 0755);
  }

  // The script runs in its own process, so the file is polled for. After ten seconds the wait ends
  // and the read is attempted anyway.
  std::string WaitForOutput() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(output) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return testing::ReadFile(output);
  }

  // Must stay declared before the two paths, whose initialisers use it.
  TempFolder temp;
  std::filesystem::path script = temp / "fake-xdg-open";
  std::filesystem::path output = temp / "out.txt";
};

TEST_F(DesktopAddressOpenerTest, PassesTheAddressAsOneArgumentThatNoShellInterprets) {
  std::string injected = (temp / "injected").string();
  // Command substitution, backticks, a semicolon, quotes and spaces all go into one address. A
  // shell evaluating any of the touch commands would create the injected file.
  std::string address = "https://example.com/?a=$(touch " + injected + ")&b=`touch " + injected + "`;touch " +
                        injected + " 'q\" x";
  DesktopAddressOpener opener(script.string());
  ASSERT_TRUE(opener.Open(address));
  // The leading 1 is the script's argument count, which would be higher had the address been split
  // at its spaces.
  EXPECT_EQ(WaitForOutput(), "1\n" + address);
  EXPECT_FALSE(std::filesystem::exists(injected));
}

TEST_F(DesktopAddressOpenerTest, TheStoresAppAddressOpensItsWebPage) {
  DesktopAddressOpener opener(script.string());
  ASSERT_TRUE(opener.Open("market://details?id=com.example.toy"));
  EXPECT_EQ(WaitForOutput(), "1\nhttps://play.google.com/store/apps/details?id=com.example.toy");
}

TEST_F(DesktopAddressOpenerTest, RefusedAddressesAndAMissingOpenerAreLoggedAndReportFalse) {
  LogCapture log;
  DesktopAddressOpener opener(script.string());
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_FALSE(opener.Open("javascript:alert(1)"));
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "not allowed"));

  // This address passes the check, so the failure comes from starting the program. It is logged as
  // an error naming that program, whereas a refused address gives a warning.
  DesktopAddressOpener missing("wendrix-no-such-opener");
  EXPECT_FALSE(missing.Open("https://example.com"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "wendrix-no-such-opener"));
}

TEST(FakeAddressOpenerTest, RecordsWhatTheDesktopWouldOpenAndRefuses) {
  FakeAddressOpener opener;
  EXPECT_TRUE(opener.Open("https://example.com"));
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  // From here on even an allowed address is turned down, and it joins the refused list.
  opener.SetFailing(true);
  EXPECT_FALSE(opener.Open("market://details?id=x"));
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com"});
  EXPECT_EQ(opener.Refused(), (std::vector<std::string>{"file:///etc/passwd", "market://details?id=x"}));
}

}  // namespace
}  // namespace engine::platform
