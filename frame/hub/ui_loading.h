#pragma once
// The hub's loading screen: a bar that fills in 3 seconds, then runs the
// done action and, with auto-hide, hides the screen; otherwise the screen
// stays until HideLoading (the navigator hides it once a mini-game scene
// has loaded). The MREC shows with the screen; the banner is hidden while
// it shows unless the remote switch keeps it in loading. A second show
// while the screen shows changes only the advertisements.

#include <functional>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace frame {

class UILoading : public engine::Component {
 public:
  engine::Ref<engine::Image> bgPlay;   // the screen's root image
  engine::Ref<engine::Image> process;  // the bar
  float fillTime = 3.0f;

  void Awake() override;
  void OnDestroy() override;

  void ShowLoading(int index, std::function<void()> done, bool autoHide);
  void HideLoading();

  bool showing() const { return showing_; }
  bool bannerInLoading() const { return bannerInLoading_; }

 private:
  bool showing_ = false;
  bool bannerInLoading_ = true;
  engine::Tween barTween_;
};

}  // namespace frame
