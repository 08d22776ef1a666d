/*
 * Turns the placement, event and status enums into the text used in logs and analytics. Each table
 * is indexed by the enum's numeric value, and the public functions differ only in which table they
 * hand to the shared lookup. The link between an enum and its table is position alone, so both
 * must change together.
 */
#include "frame/ads/ad_placements.h"

#include <array>

namespace frame {
namespace {

// Order is the contract: value 5 reads "rw_free". Inserting a name in the middle shifts the text
// of every later value. A surplus entry fails to compile, but a missing one leaves an empty name
// at the end.
constexpr std::array<std::string_view, 47> kPlacementNames = {
    "inter_ad_break",
    "inter_player_respawn",
    "inter_checkpoint_reached",
    "inter_back_home",
    "rw_buy_pet",
    "rw_free",
    "rw_auto_hatch_egg",
    "rw_unlocked_vip_zone",
    "rw_revival",
    "rw_rebirth",
    "inter_close_popup",
    "inter_afk",
    "rw_jetpack",
    "rw_skip_checkpoint",
    "rw_buy_skin",
    "rw_buy_wing",
    "rw_boost_speed",
    "rw_boost_energy",
    "rw_double_reward",
    "rw_shield",
    "rw_buy_item",
    "rw_pizzeria_buff",
    "rw_buff_luck",
    "rw_dig_prison_open_door",
    "rw_dig_prison_open_lock",
    "rw_dig_prison_refill_energy",
    "rw_lucky_reduce_time_event",
    "rw_tsunami_admin_reduce_time_event",
    "rw_tsunami_celestial_reduce_time_event",
    "rw_lucky_shop_pickaxe",
    "rw_lucky_frozen_shammy",
    "rw_lucky_take_brainrot_map",
    "rw_climb_auto_hatch_egg",
    "rw_school_revival",
    "rw_school_tranining",
    "rw_dig_revival",
    "rw_prison_dig_trade_item",
    "rw_prison_dig_sell_item",
    "inter_school_revival_popup",
    "inter_floor_revival_popup",
    "rw_floor_revival",
    "rw_floor_boost_speed",
    "rw_buy_skin_shop",
    "rw_buy_gear",
    "rw_steal_brainrot",
    "rw_upgrade_base",
    "rw_upgrade_speed",
};

constexpr std::array<std::string_view, 18> kEventNames = {
    "ads_aoa_show_success",   "ads_mrec_show_success",
    "ads_inters_call_show",   "ads_inters_passed_capping_time",
    "ads_inters_load_fail",   "ads_inters_available",
    "ads_inters_show_fail",   "ads_inters_fullscreen_fail",
    "ads_inters_displayed",   "ads_inters_click",
    "ads_rewarded_call_show", "ads_rewarded_load_fail",
    "ads_rewarded_available", "ads_rewarded_call_show_but_not_available",
    "ads_rewarded_show_fail", "ads_rewarded_displayed",
    "ads_rewarded_click",     "ads_rewarded_completed",
};

constexpr std::array<std::string_view, 7> kStatusNames = {
    "loading", "loaded", "load_failed", "showing", "show_fail", "hide", "not_ready",
};

// N is deduced from the table, so the bound check follows its size without a second constant.
template <typename Enum, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) {
  // A negative value becomes a huge unsigned index here, so it also fails the check below and
  // gives "unknown". With the seven statuses, 2 gives "load_failed" and 7 gives "unknown".
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : std::string_view("unknown");
}

}  // namespace

std::string_view PlacementName(AdPlacement placement) {
  return NameOf(kPlacementNames, placement);
}

std::string_view AdEventName(AdEvent event) {
  return NameOf(kEventNames, event);
}

std::string_view StatusName(ads_status status) {
  return NameOf(kStatusNames, status);
}

}  // namespace frame
