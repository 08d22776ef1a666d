/*
 * Builds analytics event names by joining a fixed head to a name the caller passes in, and shows
 * the toast for a failed reward video. The event builders all go through Qualify and keep no
 * state. The toast goes through the function pointer in ToastSlot, so this code needs no
 * dependency on the toast service itself.
 */
#include "frame/constants/game_constants.h"

#include "frame/constants/toast_slot.h"

namespace frame {
namespace {

// Reserves the full length first so that the two appends need no further allocation. The name is
// not checked or changed: an empty one leaves just the head with its closing underscore.
std::string Qualify(std::string_view prefix, std::string_view name) {
  std::string event;
  event.reserve(prefix.size() + name.size());
  event.append(prefix).append(name);
  return event;
}

}  // namespace

// Every format has its one placeholder at the end, so each name is the
// format's fixed head followed by the qualifying name.
std::string GameConstants::GetPlayerRebirthEvent(std::string_view n) {
  // For the name "abc" this gives "player_rebirth_game_abc". The head is part of the logged name,
  // so editing it starts a different event in analytics.
  return Qualify("player_rebirth_game_", n);
}
std::string GameConstants::GetRewardedRebirthEvent(std::string_view n) {
  return Qualify("rw_rebirth_game_", n);
}
std::string GameConstants::GetRewardedBuySkinInShopEvent(std::string_view n) {
  // The two shop heads have no "game_" part, because a location name follows here and not a
  // mini-game's name.
  return Qualify("rw_buy_skin_in_shop_", n);
}
std::string GameConstants::GetRewardedBuySkinInMapEvent(std::string_view n) {
  return Qualify("rw_buy_skin_in_map_game_", n);
}
std::string GameConstants::GetRewardedBuyWingInShopEvent(std::string_view n) {
  return Qualify("rw_buy_wing_in_shop_", n);
}
std::string GameConstants::GetRewardedBuyPetEvent(std::string_view n) {
  return Qualify("rw_buy_pet_game_", n);
}
std::string GameConstants::GetBuyPetWithGemEvent(std::string_view n) {
  return Qualify("buy_pet_with_gem_game_", n);
}
std::string GameConstants::GetCheckpointReachedEvent(std::string_view n) {
  return Qualify("player_checkpoint_reached_game_", n);
}
std::string GameConstants::GetRewardedBuyCheckpointEvent(std::string_view n) {
  // The heads are not uniform: this one has "player_" after "rw_", while the skip event below does
  // not. Copy them exactly when matching events elsewhere.
  return Qualify("rw_player_buy_checkpoint_game_", n);
}
std::string GameConstants::GetRewardedSkipCheckpointEvent(std::string_view n) {
  return Qualify("rw_skip_checkpoint_game_", n);
}
std::string GameConstants::GetPlayerDeadEvent(std::string_view n) {
  return Qualify("player_dead_game_", n);
}
std::string GameConstants::GetTakeCupEvent(std::string_view n) {
  return Qualify("take_cup_game_", n);
}
std::string GameConstants::GetTradeItemEvent(std::string_view n) {
  return Qualify("trade_item_game_", n);
}
std::string GameConstants::GetRewardedTradeItemEvent(std::string_view n) {
  return Qualify("rw_trade_item_game_", n);
}
std::string GameConstants::GetRewardedSellItemEvent(std::string_view n) {
  return Qualify("rw_sell_item_game_", n);
}
std::string GameConstants::GetTrainingEvent(std::string_view n) {
  return Qualify("training_game_", n);
}
std::string GameConstants::GetRewardedTrainingEvent(std::string_view n) {
  return Qualify("rw_training_game_", n);
}
std::string GameConstants::GetUpgradeBaseWithCoinEvent(std::string_view n) {
  return Qualify("upgrade_base_with_coin_game_", n);
}
std::string GameConstants::GetRewardedUpgradeBaseEvent(std::string_view n) {
  return Qualify("rw_upgrade_base_game_", n);
}
std::string GameConstants::GetRewardedBuffLuckEvent(std::string_view n) {
  return Qualify("rw_buff_luck_game_", n);
}
std::string GameConstants::GetStartTutorialEvent(std::string_view n) {
  // The tutorial and quest heads leave out "game_" although a mini-game's name follows, so "abc"
  // gives "start_tutorial_abc".
  return Qualify("start_tutorial_", n);
}
std::string GameConstants::GetCompleteTutorialEvent(std::string_view n) {
  return Qualify("complete_tutorial_", n);
}
std::string GameConstants::GetCompleteQuestEvent(std::string_view n) {
  return Qualify("complete_quest_", n);
}
std::string GameConstants::GetStartDayEvent(std::string_view n) {
  return Qualify("start_day_game_", n);
}
std::string GameConstants::GetStartNightEvent(std::string_view n) {
  return Qualify("start_night_game_", n);
}

void GameConstants::ShowWatchVideoFailedToast() {
  // Show is null until a toast service has been created; calling it unchecked would crash in a
  // scene that runs before that.
  if (ToastSlot::Show) ToastSlot::Show(WatchVideoFailedText);
}

}  // namespace frame
