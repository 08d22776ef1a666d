/*
 * Stores log lines through a sink for as long as the object lives, with stderr output off.
 */
#include "tests/support/log_capture.h"

namespace engine::testing {

LogCapture::LogCapture() {
  Log::SetStderrEnabled(false);
  sink_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sink_);
  Log::SetStderrEnabled(true);
}

// Empty text matches every line of the level; otherwise either message or context may contain it.
int LogCapture::Count(LogLevel level, std::string_view text) const {
  int n = 0;
  for (const auto& line : lines_) {
    if (line.level != level) continue;
    if (text.empty() || line.message.find(text) != std::string::npos ||
        line.context.find(text) != std::string::npos) {
      ++n;
    }
  }
  return n;
}

}  // namespace engine::testing
