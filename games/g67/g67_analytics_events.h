#pragma once
// The 67 game's own analytics event names: one per upgrade, the rewarded
// advertisement cash, the rewarded shield and the speed gear's unlock.

#include <string_view>

namespace g67 {

struct G67_AnalyticsEvents {
  static constexpr std::string_view kUpgradeSpeed = "upgrade_speed_game_67";
  static constexpr std::string_view kUpgradeDollarReward = "upgrade_dollar_reward_game_67";
  static constexpr std::string_view kUpgradeHealth = "upgrade_health_game_67";
  static constexpr std::string_view kAdCash = "rw_free_cash_game_67";
  static constexpr std::string_view kShieldUsed = "rw_shield_game_67";
  static constexpr std::string_view kSpeedGearUnlocked = "rw_speed_gear_game_67";
};

}  // namespace g67
