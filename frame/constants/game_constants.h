#pragma once
// Shared texts: analytics parameter names, event names qualified by the
// current mini-game, advertisement toast texts and the bot display names.
// Every mini-game logs through these so that event and parameter names agree.
//
// Event-name builders fill the format with the name they are given: the
// current mini-game's analytics name (MiniGameRegistry::CurrentLogName), or
// for the two shop events its location name (CurrentLocationName).

#include <array>
#include <string>
#include <string_view>

namespace frame {

class GameConstants {
 public:
  static constexpr std::string_view CheckpointIndexParam = "checkpoint_index";
  // {0} the abbreviated number, {1} its suffix.
  static constexpr std::string_view OfflineCashFormat =
      "(Offline Cash: <color=green>${0}{1}</color>)";
  static constexpr std::string_view RebirthIndexParam = "rebirth_index";
  static constexpr std::string_view TrainingTypeParam = "training_type";
  static constexpr std::string_view BaseLevelParam = "base_level";
  static constexpr std::string_view StartGameEvent = "start_game";
  static constexpr std::string_view ReplayGameEvent = "replay_game";
  static constexpr std::string_view DateIndexParam = "date_index";
  static constexpr std::string_view BuffIndex = "buff_index";
  static constexpr std::string_view MinigameIndexParam = "minigame_index";
  static constexpr std::string_view PlacementParam = "placement";
  static constexpr std::string_view ErrorMessageParam = "errormsg";
  static constexpr std::string_view TimeParam = "time";
  // The tag of the player's character (walk-in zones react to it only).
  static constexpr std::string_view PlayerTag = "Player";

  static constexpr std::array<std::string_view, 30> BotNames = {
      "ALEX",  "BLAKE", "CHRIS",  "DANNY", "ELLA",  "FINN",   "GRACE",  "HUNTER",
      "IVY",   "JACK",  "KATE",   "LEO",   "MIA",   "NICK",   "OLIVIA", "PETER",
      "QUINN", "RYAN",  "SOPHIE", "TYLER", "UMA",   "VICTOR", "WILLOW", "XANDER",
      "YARA",  "ZACK",  "LUNA",   "NOAH",  "BELLA", "JAYDEN"};

  // Qualified by the mini-game's analytics name.
  static std::string GetPlayerRebirthEvent(std::string_view logName);
  static std::string GetRewardedRebirthEvent(std::string_view logName);
  static std::string GetRewardedBuySkinInMapEvent(std::string_view logName);
  static std::string GetRewardedBuyPetEvent(std::string_view logName);
  static std::string GetBuyPetWithGemEvent(std::string_view logName);
  static std::string GetCheckpointReachedEvent(std::string_view logName);
  static std::string GetRewardedBuyCheckpointEvent(std::string_view logName);
  static std::string GetRewardedSkipCheckpointEvent(std::string_view logName);
  static std::string GetPlayerDeadEvent(std::string_view logName);
  static std::string GetTakeCupEvent(std::string_view logName);
  static std::string GetTradeItemEvent(std::string_view logName);
  static std::string GetRewardedTradeItemEvent(std::string_view logName);
  static std::string GetRewardedSellItemEvent(std::string_view logName);
  static std::string GetTrainingEvent(std::string_view logName);
  static std::string GetRewardedTrainingEvent(std::string_view logName);
  static std::string GetUpgradeBaseWithCoinEvent(std::string_view logName);
  static std::string GetRewardedUpgradeBaseEvent(std::string_view logName);
  static std::string GetRewardedBuffLuckEvent(std::string_view logName);
  static std::string GetStartTutorialEvent(std::string_view logName);
  static std::string GetCompleteTutorialEvent(std::string_view logName);
  static std::string GetCompleteQuestEvent(std::string_view logName);
  static std::string GetStartDayEvent(std::string_view logName);
  static std::string GetStartNightEvent(std::string_view logName);
  // Qualified by the location name (fixed in the hub).
  static std::string GetRewardedBuySkinInShopEvent(std::string_view locationName);
  static std::string GetRewardedBuyWingInShopEvent(std::string_view locationName);

  static std::string_view GetBuffIndexParam() { return BuffIndex; }
  static std::string_view GetNoAdsText() { return "No ads available!"; }
  // The toast text that ShowWatchVideoFailedToast shows.
  static constexpr std::string_view WatchVideoFailedText = "Watch video failed! Try again!";
  // Shows WatchVideoFailedText when the scene has the toast service; else
  // nothing. Games pass it as the failure action of rewarded requests.
  static void ShowWatchVideoFailedToast();
};

}  // namespace frame
