#pragma once
// Application versions as dot-separated whole numbers ("1.10" is above
// "1.9", "1.4.1" below "1.5"; missing parts count as 0, so "1.5" equals
// "1.5.0").

#include <optional>
#include <string_view>
#include <vector>

namespace frame {

class VersionText {
 public:
  // The parts of a version; nullopt when the text is empty or any part is
  // not a whole number of digits (surrounding blanks are ignored).
  static std::optional<std::vector<long>> Parse(std::string_view text);
  // Negative, 0 or positive as a is below, equal to or above b; nullopt when
  // either does not parse.
  static std::optional<int> Compare(std::string_view a, std::string_view b);
};

}  // namespace frame
