#pragma once
// The analytics texts of the speed shop's purchases (by money and by
// advertisement alike): the event, its parameter and the format of the
// parameter's value, the number of levels bought.

#include <string_view>

namespace tsunami {

struct TB_SpeedShopAnalytics {
  static constexpr std::string_view kEventName = "buy_speed_level";
  static constexpr std::string_view kLevelsParam = "speed_levels";
  static constexpr std::string_view kLevelsFormat = "{}";
};

}  // namespace tsunami
