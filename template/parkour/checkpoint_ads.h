#pragma once
// What the checkpoint course asks of the advertisement facade and of the
// mini-game registry: the current mini-game's index (the save store's) and
// analytics name, the ad-break interstitial and the rewarded request. The
// default goes to the frame's AdsManager; without one no advertisement is
// shown and a rewarded request fails. Tests install a recording double.

#include <functional>
#include <string>
#include <string_view>

namespace tmpl {

class CheckpointAds {
 public:
  using Action = std::function<void()>;

  virtual ~CheckpointAds() = default;
  virtual int CurrentMinigameIndex() const;
  virtual std::string CurrentLogName() const;
  virtual void ShowAdBreakInterstitial(int index, std::string_view placement);
  // onRewarded when the reward is granted, onFailed when nothing can be shown.
  virtual void ShowRewarded(int index, Action onRewarded, Action onFailed,
                            std::string_view placement);

  // The installed seam (not owned; none: the defaults above).
  static CheckpointAds& Get();
  static void Install(CheckpointAds* ads) { installed_ = ads; }

  static constexpr std::string_view kCheckpointReachedPlacement = "inter_checkpoint_reached";
  static constexpr std::string_view kPlayerRespawnPlacement = "inter_player_respawn";
  static constexpr std::string_view kSkipCheckpointPlacement = "rw_skip_checkpoint";

 private:
  static inline CheckpointAds* installed_ = nullptr;
};

}  // namespace tmpl
