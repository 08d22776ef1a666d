/*
 * Parse turns a version into a list of numbers, and Compare walks two such lists until a pair
 * differs.
 */
#include "frame/util/version_text.h"

#include <cctype>
#include <charconv>

namespace frame {

std::optional<std::vector<long>> VersionText::Parse(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  if (text.empty()) return std::nullopt;
  std::vector<long> parts;
  while (true) {
    const std::size_t dot = text.find('.');
    // Without a dot the length is npos, so substr takes the rest as the last part.
    const std::string_view part = text.substr(0, dot);
    if (part.empty()) return std::nullopt;
    for (char c : part) {
      // from_chars would accept a minus sign, so "-1" has to be refused here.
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    long value = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Digits alone can still exceed the range of long, which from_chars reports as an error.
    if (ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    // For "1." this leaves an empty text, whose empty part is then rejected.
    text.remove_prefix(dot + 1);
  }
  return parts;
}

std::optional<int> VersionText::Compare(std::string_view a, std::string_view b) {
  const auto pa = Parse(a);
  const auto pb = Parse(b);
  if (!pa || !pb) return std::nullopt;
  const std::size_t n = std::max(pa->size(), pb->size());
  for (std::size_t i = 0; i < n; ++i) {
    const long x = i < pa->size() ? (*pa)[i] : 0;
    const long y = i < pb->size() ? (*pb)[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace frame
