/*
 * Gives the tsunami screens short calls for rewarded advertisements, analytics events and
 * confetti. The advertisement and particle managers are looked up at each call, so a scene without
 * them gets a toast or no effect instead of a crash.
 */
#include "games/tsunami/tb_rewarded.h"

#include <string>
#include <utility>

#include "engine/core/object.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/minigames/minigame_registry.h"

namespace tsunami {

void ShowTsunamiRewarded(engine::Component& owner, frame::AdPlacement where, std::function<void()> onRewarded) {
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The result may arrive after the owner is destroyed, so the callback holds a Ref it can test
  // rather than the reference itself.
  const engine::Ref<engine::Component> ref(&owner);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [ref, reward = std::move(onRewarded)] {
        // Calling an empty std::function would throw, hence the second test.
        if (ref.Get() && reward) reward();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, where);
}

void LogMinigameEvent(std::string_view event) {
  frame::AnalyticsLogger::LogEvent(
      event, {{std::string(frame::GameConstants::MinigameIndexParam), frame::MiniGameRegistry::CurrentLogName()}});
}

void PlayConfetti() {
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
}

}  // namespace tsunami
