/*
 * Stamps each event with the run's clock and prints it as one line to the opened stream.
 */
#include "frame/trace/session_trace.h"

#include <fmt/format.h>

#include "engine/core/time.h"

namespace frame {

void SessionTrace::Open(std::FILE* out) {
  out_ = out;
}

void SessionTrace::Write(std::string_view kind, std::string_view details) {
  if (!out_) return;
  fmt::print(out_, "{:.2f} {} {}\n", engine::Time::realtimeSinceStartupAsDouble(), kind, details);
  // Flushed per line, so a later crash of the process keeps what was written.
  std::fflush(out_);
}

}  // namespace frame
