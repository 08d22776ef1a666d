/*
 * Fills run-time format texts with two or three counts through one shared template, falling back
 * to the raw text when fmt rejects it.
 */
#include "gameplay/quests/format_text.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace gameplay {
namespace {

template <typename... Args>
std::string Fill(std::string_view format, const Args&... values) {
  // The text is known only at run time, so fmt reports a bad placeholder by throwing format_error
  // here.
  try {
    return fmt::vformat(fmt::string_view(format.data(), format.size()),
                        fmt::make_format_args(values...));
  } catch (const fmt::format_error& error) {
    engine::Log::Warning("FormatCounts", "text \"{}\" cannot be filled ({}); shown as it is",
                         format, error.what());
    return std::string(format);
  }
}

}  // namespace

std::string FormatCounts(std::string_view format, int a, int b) {
  return Fill(format, a, b);
}
std::string FormatCounts(std::string_view format, int a, int b, int c) {
  return Fill(format, a, b, c);
}

}  // namespace gameplay
