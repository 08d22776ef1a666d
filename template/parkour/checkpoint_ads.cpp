/*
 * Turns a course's advertisement requests into AdsManager calls, translating the placement string
 * to the frame's enum on the way, and reads the mini-game's index and name from the frame. Without
 * an AdsManager instance an interstitial is merely logged, while a rewarded request also runs its
 * failure callback, so the caller still gets an answer.
 */
#include "template/parkour/checkpoint_ads.h"

#include "engine/core/log.h"
#include "frame/ads/ads_manager.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/save/save_store.h"

namespace tmpl {
namespace {

frame::AdPlacement PlacementOf(std::string_view placement) {
  if (placement == CheckpointAds::kCheckpointReachedPlacement) {
    return frame::AdPlacement::inter_checkpoint_reached;
  }
  if (placement == CheckpointAds::kPlayerRespawnPlacement) {
    return frame::AdPlacement::inter_player_respawn;
  }
  // Reached by any string that is neither interstitial name, not just by kSkipCheckpointPlacement.
  return frame::AdPlacement::rw_skip_checkpoint;
}

}  // namespace

int CheckpointAds::CurrentMinigameIndex() const {
  return frame::SaveStore::CurrentMinigame;
}

std::string CheckpointAds::CurrentLogName() const {
  return frame::MiniGameRegistry::CurrentLogName();
}

void CheckpointAds::ShowAdBreakInterstitial(int index, std::string_view placement) {
  if (frame::AdsManager* ads = frame::AdsManager::Instance()) {
    ads->ShowAdBreakInterstitial(index, PlacementOf(placement));
    return;
  }
  engine::Log::Debug("CheckpointAds", "no advertisements: interstitial {} of {} not shown",
                     placement, index);
}

void CheckpointAds::ShowRewarded(int index, Action onRewarded, Action onFailed,
                                 std::string_view placement) {
  if (frame::AdsManager* ads = frame::AdsManager::Instance()) {
    ads->ShowRewarded(index, std::move(onRewarded), std::move(onFailed), PlacementOf(placement));
    return;
  }
  engine::Log::Debug("CheckpointAds", "no advertisements: rewarded {} of {} not shown", placement,
                     index);
  // The callbacks are moved only on the branch above, so onFailed is still intact here. Calling an
  // empty std::function would throw, hence the test.
  if (onFailed) onFailed();
}

CheckpointAds& CheckpointAds::Get() {
  static CheckpointAds facade;
  return installed_ ? *installed_ : facade;
}

}  // namespace tmpl
