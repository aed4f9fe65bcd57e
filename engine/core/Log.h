#pragma once
// The engine's log. Every line goes to subscribers (tests, the on-screen console, the
// headless runner) and, unless muted, to stderr. Lines are plain text; the level says
// how loud they are.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Log, Warning, Error, Assert, Exception };

std::string_view LogLevelName(LogLevel level);

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Log, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
  // Logs an assert line when the condition fails; returns the condition.
  static bool Assert(bool condition, std::string_view text);

  // Subscribers see every line, on the thread that wrote it (normally the main thread).
  static Event<LogLevel, const std::string&>& Lines();
  // Prefix put in front of lines echoed to stderr (the headless runner puts the time there).
  static void SetEchoPrefix(std::function<std::string()> prefix);
  static void SetEchoToStderr(bool on);
};

}  // namespace engine
