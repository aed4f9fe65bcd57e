#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
struct LogState {
  Event<LogLevel, const std::string&> lines;
  std::function<std::string()> prefix;
  bool echo = true;
  std::recursive_mutex mutex;  // worker threads (HTTP, audio) may log too
};
LogState& State() {
  // Never destroyed: services and statics that go away at exit (the crash reporter among
  // them) still unsubscribe and write their last lines after the log's own statics would.
  static LogState* s = new LogState;
  return *s;
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Log: return "Log";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Assert: return "Assert";
    case LogLevel::Exception: return "Exception";
  }
  return "Log";
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::string line(text);
  if (s.echo) {
    std::string pre = s.prefix ? s.prefix() : std::string();
    const char* tag = level == LogLevel::Log ? "" : level == LogLevel::Warning ? "Warning: " : "Error: ";
    std::fprintf(stderr, "%s%s%s\n", pre.c_str(), tag, line.c_str());
  }
  s.lines.Invoke(level, line);
}

bool Log::Assert(bool condition, std::string_view text) {
  if (!condition) Write(LogLevel::Assert, text);
  return condition;
}

Event<LogLevel, const std::string&>& Log::Lines() { return State().lines; }
void Log::SetEchoPrefix(std::function<std::string()> prefix) { State().prefix = std::move(prefix); }
void Log::SetEchoToStderr(bool on) { State().echo = on; }

}  // namespace engine
