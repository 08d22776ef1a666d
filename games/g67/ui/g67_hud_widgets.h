#pragma once
// Small widgets of the 67 HUD:
// - G67_DollarUI: the dollar (short form) and cup counters of the scene's
//   wallet (G67_DollarWallet); listens to it while enabled and refreshes
//   whenever it is enabled, so a counter switched off and on again keeps
//   following the wallet.
// - G67_HealBarUI: the health bar and its "current/max" text; on every
//   health change it eases for 5 s toward the new fraction.
// - G67_ButtonWiggle: a highlight that swings while the dollars stand at
//   their cap (shown on MaxReached, hidden on DollarsSpent; the swing keeps
//   running unseen until the next start).

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace g67 {

class G67_DollarUI : public engine::Component {
 public:
  static constexpr std::string_view kFallbackText = "0";
  static constexpr std::string_view kCupFormat = "{}";

  engine::Ref<engine::Text> _dollarsText;
  engine::Ref<engine::Text> _cupText;

  void Refresh();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ScopedConnection walletChanged_;
};

class G67_HealBarUI : public engine::SingletonComponent<G67_HealBarUI> {
 public:
  static constexpr float kEaseSeconds = 5.0f;
  static constexpr float kEaseRate = 5.0f;  // of the gap closed per second, at most all of it
  static constexpr std::string_view kSeparator = "/";

  engine::Ref<engine::Image> _healbarUi;
  engine::Ref<engine::Text> _Text;

  void OnHealthChanged(int current, int max);
  float targetFill() const { return target_; }
  float easingLeft() const { return easing_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float target_ = 1.0f;
  float easing_ = 0.0f;
  engine::ScopedConnection healthChanged_;
};

class G67_ButtonWiggle : public engine::Component {
 public:
  static constexpr float kAngle = 15.0f;
  static constexpr float kSwingSeconds = 0.5f;

  void StartWiggle();
  void StopWiggle();
  bool swinging() const { return swing_.IsActive(); }
  // The highlight on the wiggle's own object.
  engine::Image* image() const { return image_.Get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Image> image_;
  engine::Tween swing_;
  engine::ScopedConnection maxReached_;
  engine::ScopedConnection spent_;
};

}  // namespace g67
