/*
 * Keeps reported exceptions in memory in call order, while Init() merely sets a flag that
 * IsInitialized() reads back.
 */
#pragma once
// Crash reporting for tests: reports kept in memory.
#include <string>
#include <vector>

#include "engine/platform/CrashReporter.h"

namespace engine::platform {

class FakeCrashReporter final : public CrashReporter {
 public:
  struct Report {
    std::string type;
    std::string message;
  };
  void Init() override { _initialized = true; }
  bool IsInitialized() const override { return _initialized; }
  // Stores the report whether or not Init() has run, and copies both views so the caller's text
  // need not outlive the call.
  void ReportException(std::string_view type, std::string_view message) override {
    _reports.push_back({std::string(type), std::string(message)});
  }
  const std::vector<Report>& Reports() const { return _reports; }

 private:
  bool _initialized = false;
  std::vector<Report> _reports;
};

}  // namespace engine::platform
