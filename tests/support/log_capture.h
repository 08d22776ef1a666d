#pragma once
// Collects log lines for assertions and keeps stderr quiet while it lives.

#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  // Lines at the level whose message contains text.
  int Count(LogLevel level, std::string_view text = {}) const;
  bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Log::SinkId sink_;
};

}  // namespace engine::testing
