#pragma once
// The support mail: the device's mail program opens with a message to the maker's
// support address whose body ends with a block of device information.
#include <string>

namespace Osterly::FeedBack {

class SystemInformation {
 public:
  static std::string GetSystemInfo();
};

class EmailHandler {
 public:
  // The mail program takes a moment to appear; taps in that time (a parent tapping again,
  // a child mashing) open nothing more.
  static constexpr double kHandOverSeconds = 2.0;  // real time

  static void SendEmail(const std::string& userMessage);
  static void ResetRunState();
  // Web-form percent-encoding with spaces as %20.
  static std::string MyEscapeUrl(const std::string& url);
  // The address SendEmail opens (for tests and the debug console).
  static std::string BuildAddress(const std::string& userMessage);
};

}  // namespace Osterly::FeedBack
