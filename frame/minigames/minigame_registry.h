#pragma once
// Which mini-game is running, and how analytics and advertisements treat
// it. When created, the registry copies the advertisement flags and the
// analytics names out of the mini-game list; every frame it logs a
// play-time event for each five minutes of game time since launch (frozen
// time does not count). It lives in the hub's persistent root, so the
// play-time counter runs on across scene loads; a second registry removes
// itself.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "frame/minigames/minigame_data.h"

namespace frame {

class MiniGameRegistry : public engine::SingletonComponent<MiniGameRegistry> {
 public:
  static constexpr std::string_view kPlayTimeEvent = "play_time";
  // CurrentLogName in a mini-game: the format applied to its analytics name.
  static constexpr std::string_view kLogNameFormat = "{0}";
  // CurrentLocationName: fixed in the hub, the format applied to
  // CurrentLogName in a mini-game.
  static constexpr std::string_view kHubLocationName = "hub";
  static constexpr std::string_view kLocationFormat = "map_{0}";

  static inline std::set<int> MiniGameAdsBreak;
  // Flagged for idle interstitials and not for ad breaks.
  static inline std::set<int> MiniGameAdsAFK;

  // The list to copy from; released once copied.
  const SO_MiniGameData* miniGameData = nullptr;

  // The navigator's index (-1 in the hub).
  static int CurrentIndex();
  // The current mini-game's analytics name; outside the list (in the hub)
  // the first entry's name, unformatted ("" for an empty list).
  static std::string CurrentLogName();
  static std::string CurrentLocationName();
  static bool IsAdsBreakGame();
  static bool IsAfkAdsGame();
  static const std::vector<std::string>& LogNames() { return logNames_; }
  // Back to the values of program start (a new run in the same process).
  static void ResetStatics();

  void Update() override;
  void PlayTimeEvent();

  int playTimeStep() const { return playTimeStep_; }

 protected:
  void OnSingletonAwake() override;

 private:
  static inline std::vector<std::string> logNames_;

  int playTimeStep_ = 1;
  int playTimeInterval_ = 5;  // minutes
  float playTimeThreshold_ = 0.0f;
};

}  // namespace frame
