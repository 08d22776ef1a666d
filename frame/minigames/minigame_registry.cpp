/*
 * Answers questions about the current mini-game from static tables and logs play time.
 * OnSingletonAwake copies the names and ad flags out of the list, and the static queries then look
 * them up by CurrentMiniGame's index. Update drives the play-time event.
 */
#include "frame/minigames/minigame_registry.h"

#include <fmt/format.h>

#include "engine/core/run_statics.h"
#include "engine/core/time.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/current_minigame.h"

namespace frame {

void MiniGameRegistry::ResetStatics() {
  MiniGameAdsBreak.clear();
  MiniGameAdsAFK.clear();
  logNames_.clear();
}

namespace {
const engine::RunStaticsReset kRunReset{"MiniGameRegistry", &MiniGameRegistry::ResetStatics};
}  // namespace

void MiniGameRegistry::OnSingletonAwake() {
  playTimeThreshold_ = static_cast<float>(playTimeInterval_) * 60.0f;
  // The tables are static and outlive the component, so they are emptied before filling; otherwise
  // a second awake would append the names twice.
  ResetStatics();
  if (miniGameData) {
    const auto& list = miniGameData->miniGameList;
    for (std::size_t i = 0; i < list.size(); ++i) {
      // An entry with both flags counts as an ad-break game only, so no index is in both sets.
      if (list[i].adsBreak) {
        MiniGameAdsBreak.insert(static_cast<int>(i));
      } else if (list[i].adsAFK) {
        MiniGameAdsAFK.insert(static_cast<int>(i));
      }
      // Added for every entry, flagged or not, to keep a name's position equal to its game's
      // index.
      logNames_.push_back(list[i].gameLogName);
    }
  }
  miniGameData = nullptr;
}

int MiniGameRegistry::CurrentIndex() {
  return CurrentMiniGame::Index;
}

std::string MiniGameRegistry::CurrentLogName() {
  if (logNames_.empty()) return {};
  const int i = CurrentIndex();
  // In the hub (-1) or past the end, the first entry's name is returned as it stands, without the
  // format.
  if (i < 0 || i >= static_cast<int>(logNames_.size())) return logNames_.front();
  return fmt::format(fmt::runtime(kLogNameFormat), logNames_[static_cast<std::size_t>(i)]);
}

std::string MiniGameRegistry::CurrentLocationName() {
  if (CurrentIndex() < 0) return std::string(kHubLocationName);
  return fmt::format(fmt::runtime(kLocationFormat), CurrentLogName());
}

bool MiniGameRegistry::IsAdsBreakGame() {
  return MiniGameAdsBreak.contains(CurrentIndex());
}
bool MiniGameRegistry::IsAfkAdsGame() {
  return MiniGameAdsAFK.contains(CurrentIndex());
}

void MiniGameRegistry::Update() {
  PlayTimeEvent();
}

void MiniGameRegistry::PlayTimeEvent() {
  // The threshold is the interval in seconds. With an interval of 5 minutes, step 2 logs once 600
  // seconds have passed and reports 10. A call logs at most one step.
  if (engine::Time::timeAsDouble() <= static_cast<double>(playTimeThreshold_) * playTimeStep_) {
    return;
  }
  AnalyticsLogger::LogEvent(kPlayTimeEvent, {{std::string(GameConstants::TimeParam),
                                              std::to_string(playTimeStep_ * playTimeInterval_)}});
  ++playTimeStep_;
}

}  // namespace frame
