#pragma once
// Opens the session trace into a temporary file while it lives and reads it
// back: the whole text, or the game lines without their times.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "frame/trace/session_trace.h"

namespace frame::testing {

class TraceCapture {
 public:
  TraceCapture() : out_(std::tmpfile()) { SessionTrace::Open(out_); }
  ~TraceCapture() {
    SessionTrace::Open(nullptr);
    if (out_) std::fclose(out_);
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  std::string Text() const {
    std::string text;
    if (!out_) return text;
    std::fflush(out_);
    std::rewind(out_);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out_)) > 0) text.append(buffer, n);
    return text;
  }
  // "game death kill" for "3.50 game death kill".
  std::vector<std::string> GameLines() const {
    std::vector<std::string> lines;
    std::istringstream in(Text());
    for (std::string line; std::getline(in, line);) {
      const std::size_t kind = line.find(' ');
      if (kind != std::string::npos && line.compare(kind + 1, 5, "game ") == 0) {
        lines.push_back(line.substr(kind + 1));
      }
    }
    return lines;
  }

 private:
  std::FILE* out_;
};

}  // namespace frame::testing
