#pragma once
// Where an advertisement is asked for. A value's name is sent as the
// analytics parameter "placement"; the ads facade nests this enumeration as
// its `where`.

#include <string_view>

namespace frame {

// clang-format off
enum class AdPlacement {
  inter_ad_break, inter_player_respawn, inter_checkpoint_reached, inter_back_home,
  rw_buy_pet, rw_free, rw_auto_hatch_egg, rw_unlocked_vip_zone, rw_revival, rw_rebirth,
  inter_close_popup, inter_afk, rw_jetpack, rw_skip_checkpoint, rw_buy_skin, rw_buy_wing,
  rw_boost_speed, rw_boost_energy, rw_double_reward, rw_shield, rw_buy_item, rw_pizzeria_buff,
  rw_buff_luck, rw_dig_prison_open_door, rw_dig_prison_open_lock, rw_dig_prison_refill_energy,
  rw_lucky_reduce_time_event, rw_tsunami_admin_reduce_time_event,
  rw_tsunami_celestial_reduce_time_event, rw_lucky_shop_pickaxe, rw_lucky_frozen_shammy,
  rw_lucky_take_brainrot_map, rw_climb_auto_hatch_egg, rw_school_revival, rw_school_tranining,
  rw_dig_revival, rw_prison_dig_trade_item, rw_prison_dig_sell_item, inter_school_revival_popup,
  inter_floor_revival_popup, rw_floor_revival, rw_floor_boost_speed, rw_buy_skin_shop, rw_buy_gear,
  rw_steal_brainrot, rw_upgrade_base, rw_upgrade_speed,
};
// clang-format on

inline constexpr int kAdPlacementCount = 47;

// The value's name ("inter_back_home"); "" for a value outside the list.
std::string_view ToString(AdPlacement placement);

}  // namespace frame
