/*
 * Builds one line per advertisement step and sends the same text to the engine log and the session
 * trace. Both overloads end in WriteLine; the one without a placement puts "-" in that column, so
 * the what text still comes third.
 */
#include "frame/ads/ad_trace.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"
#include "frame/trace/session_trace.h"

namespace frame {
namespace {

void WriteLine(std::string_view format, std::string_view placement, std::string_view what) {
  const std::string line = fmt::format("{} {} {}", format, placement, what);
  engine::Log::Info("Ads", "{}", line);
  SessionTrace::Write("ad", line);
}

}  // namespace

void AdTrace::Write(std::string_view format, AdPlacement placement, std::string_view what) {
  WriteLine(format, ToString(placement), what);
}

void AdTrace::Write(std::string_view format, std::string_view what) {
  WriteLine(format, "-", what);
}

}  // namespace frame
