#pragma once
// The trace of a run: one line per event,
//   <seconds with 2 decimals> <kind> <details>
// where the seconds are the run's clock (the frames stepped since start, at
// 1/60 s each in the hub), the clock that script times also use. Kinds:
//   scene <name> loading|active      popup <Type> shown|hidden
//   toast "<text>"                   analytics <event> <parameters as JSON>
//   ad <format> <placement> <requested|skipped (why)|shown|failed|rewarded|closed>
//   ad <format> - <network step>    ("interstitial - load failed (...); retry 2 in 4 s")
//   notification scheduled|cancelled <id> "<title>"
//   timescale <value>
//   game <event> <fields>            (gameplay lines, see game_trace.h)
// Nothing is written until a sink is opened. Main thread only.

#include <cstdio>
#include <string_view>

namespace frame {

class SessionTrace {
 public:
  // nullptr closes the trace (the stream itself is not closed).
  static void Open(std::FILE* out);
  static bool IsOpen() { return out_ != nullptr; }
  static void Write(std::string_view kind, std::string_view details);

 private:
  static inline std::FILE* out_ = nullptr;
};

}  // namespace frame
