/*
 * Builds a mailto address from the user's message and a block of app and device details, and hands
 * it to the platform's opener. The time of the last successful opening is shared by all calls, so
 * a second tap within two seconds is dropped.
 */
#include "app/plugin/feedback/EmailHandler.h"

#include <cstdio>

#include "app/plugin/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"

namespace Osterly::FeedBack {

namespace {
constexpr const char* kCrLf = "\r\n";
}

std::string SystemInformation::GetSystemInfo() {
  auto& app = VedeZerEdodoz::AppSettings::Current();
  auto& device = engine::platform::Services::Device();
  std::string s;
  s += std::string("~~~~~ SUPPORT INFORMATION ~~~~~") + kCrLf;
  s += "Application: " + app.productName + kCrLf;
  s += "App Version: " + app.version + kCrLf;
  s += "Device Model: " + device.Model() + kCrLf;
  s += "Architecture: " + device.ProcessorType() + kCrLf;
  s += "OS: " + device.OperatingSystem() + " " + device.OperatingSystemVersion() + kCrLf;
  s += "Memory: " + std::to_string(device.SystemMemoryMegabytes()) + kCrLf;
  s += std::string(31, '~') + kCrLf + kCrLf;
  return s;
}

std::string EmailHandler::MyEscapeUrl(const std::string& url) {
  // Form encoding keeps letters, digits and "-_.*"; a space becomes "+", then "%20".
  std::string out;
  // The bytes are unsigned because std::isalnum is undefined for negative values.
  for (unsigned char c : url) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      // Room for the percent sign, two hex digits and the closing null: a line feed becomes %0A.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  // A plus typed by the user is already %2B here, so each plus left stands for a space: "a b+c"
  // gives "a%20b%2Bc".
  std::string spaced;
  for (char c : out) spaced += c == '+' ? std::string("%20") : std::string(1, c);
  return spaced;
}

std::string EmailHandler::BuildAddress(const std::string& userMessage) {
  std::string body = userMessage;
  // Eleven line breaks set the user's text apart from the support block.
  for (int i = 0; i < 11; ++i) body += kCrLf;
  body += SystemInformation::GetSystemInfo();
  return "mailto:" + VedeZerEdodoz::AppSettings::Current().supportMail + "?subject=" +
         MyEscapeUrl("FeedBack - Bramlet Wendrix") + "&body=" + MyEscapeUrl(body);
}

namespace {
double& LastOpened() {
  // Far enough in the past that the first tap of a run gets through.
  static double at = -1e9;
  return at;
}
}  // namespace

void EmailHandler::SendEmail(const std::string& userMessage) {
  double now = engine::Time().realtimeSinceStartup();
  if (now - LastOpened() < kHandOverSeconds) {
    engine::Log::Info("Feedback mail: the mail program is still opening; this tap opens nothing more");
    return;
  }
  // A failed opening leaves the time unchanged, so the user can try again at once.
  if (engine::platform::Services::Opener().Open(BuildAddress(userMessage))) LastOpened() = now;
}

void EmailHandler::ResetRunState() { LastOpened() = -1e9; }

}  // namespace Osterly::FeedBack
