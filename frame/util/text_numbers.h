#pragma once
// Numbers read from saved texts: the whole text must be one number in the
// plain C form ("12", "-3", "1.5e3"), whatever the locale; anything else
// (empty, spaces, trailing characters, out of range) gives nothing.

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace frame {

template <typename T>
std::optional<T> ParseWholeText(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace frame
