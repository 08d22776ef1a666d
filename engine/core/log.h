#pragma once
// Logging with levels and an optional context name (usually the object's
// name). Lines go to every installed sink; the default sink writes to stderr.
// Debug lines are kept only in debug builds or when SetDebugEnabled(true).

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string context;  // empty when the line has no object
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;
  using SinkId = int;

  static void Write(LogLevel level, std::string_view context, std::string_view message);

  template <typename... Args>
  static void Debug(std::string_view context, fmt::format_string<Args...> f, Args&&... args) {
    if (!DebugEnabled()) return;
    Write(LogLevel::Debug, context, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Info(std::string_view context, fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, context, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(std::string_view context, fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, context, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(std::string_view context, fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, context, fmt::format(f, std::forward<Args>(args)...));
  }

  // Debug lines: on by default in debug builds, off in release builds.
  static bool DebugEnabled();
  static void SetDebugEnabled(bool enabled);

  // Sinks receive every line that passes the level filter.
  static SinkId AddSink(Sink sink);
  static void RemoveSink(SinkId id);
  // The stderr sink can be muted (tests capture lines instead).
  static void SetStderrEnabled(bool enabled);
};

}  // namespace engine
