#pragma once
// Reports of exceptions that escaped game code.
#include <string_view>

namespace engine::platform {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  // Starts reporting; calling it again does nothing.
  virtual void Init() = 0;
  virtual bool IsInitialized() const = 0;
  // type: the exception's type name; message: its text, stack trace if any.
  virtual void ReportException(std::string_view type, std::string_view message) = 0;
  // For a catch block: reports the exception being handled.
  void ReportCurrentException();
};

}  // namespace engine::platform
