#include "template/parkour/checkpoint_ads.h"

#include "engine/core/log.h"
#include "frame/save/save_store.h"

namespace tmpl {

int CheckpointAds::CurrentMinigameIndex() const {
  return frame::SaveStore::CurrentMinigame;
}

std::string CheckpointAds::CurrentLogName() const {
  return std::to_string(CurrentMinigameIndex());
}

void CheckpointAds::ShowAdBreakInterstitial(int index, std::string_view placement) {
  engine::Log::Debug("CheckpointAds", "no advertisements: interstitial {} of {} not shown",
                     placement, index);
}

void CheckpointAds::ShowRewarded(int index, Action, Action onFailed, std::string_view placement) {
  engine::Log::Debug("CheckpointAds", "no advertisements: rewarded {} of {} not shown", placement,
                     index);
  if (onFailed) onFailed();
}

CheckpointAds& CheckpointAds::Get() {
  static CheckpointAds none;
  return installed_ ? *installed_ : none;
}

}  // namespace tmpl
