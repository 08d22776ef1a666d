/*
 * Looks up a placement's analytics name in a table indexed by the enumerator's value, so names and
 * enumerators must stay in the same order. The static_assert ties the last enumerator to the
 * count, but the order of the names has to be kept by hand.
 */
#include "frame/ad_requests/ad_placement.h"

#include <array>

namespace frame {
namespace {

// clang-format off
constexpr std::array<std::string_view, kAdPlacementCount> kNames = {
  "inter_ad_break", "inter_player_respawn", "inter_checkpoint_reached", "inter_back_home",
  "rw_buy_pet", "rw_free", "rw_auto_hatch_egg", "rw_unlocked_vip_zone", "rw_revival", "rw_rebirth",
  "inter_close_popup", "inter_afk", "rw_jetpack", "rw_skip_checkpoint", "rw_buy_skin", "rw_buy_wing",
  "rw_boost_speed", "rw_boost_energy", "rw_double_reward", "rw_shield", "rw_buy_item",
  "rw_pizzeria_buff", "rw_buff_luck", "rw_dig_prison_open_door", "rw_dig_prison_open_lock",
  "rw_dig_prison_refill_energy", "rw_lucky_reduce_time_event", "rw_tsunami_admin_reduce_time_event",
  "rw_tsunami_celestial_reduce_time_event", "rw_lucky_shop_pickaxe", "rw_lucky_frozen_shammy",
  "rw_lucky_take_brainrot_map", "rw_climb_auto_hatch_egg", "rw_school_revival",
  "rw_school_tranining", "rw_dig_revival", "rw_prison_dig_trade_item", "rw_prison_dig_sell_item",
  "inter_school_revival_popup", "inter_floor_revival_popup", "rw_floor_revival",
  "rw_floor_boost_speed", "rw_buy_skin_shop", "rw_buy_gear", "rw_steal_brainrot",
  "rw_upgrade_base", "rw_upgrade_speed",
};
// clang-format on

static_assert(static_cast<int>(AdPlacement::rw_upgrade_speed) == kAdPlacementCount - 1);

}  // namespace

// The unsigned cast turns a negative value into a huge one, so one comparison covers both ends: 46
// gives "rw_upgrade_speed", 47 an empty view. The views point at literals and stay valid for the
// whole run.
std::string_view ToString(AdPlacement placement) {
  const auto i = static_cast<std::size_t>(placement);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace frame
