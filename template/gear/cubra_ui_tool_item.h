#pragma once
// One button of the gear bar. A tap selects (wears) or deselects its gear; a
// gear that needs an advertisement asks for a rewarded one first. A granted
// advertisement makes the gear usable; with a cooldown the use lasts that
// many seconds (the fill shows what is left), after which the gear stays worn
// but any further tap, also to take it off, asks for a new advertisement.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tmpl {

class Gear;
class CubraToolBar;

class Cubra_UIToolItem : public engine::Component {
 public:
  static constexpr const char* kRewardedEventName = "rw_buy_gear";
  static constexpr const char* kRewardedEventPrefix = "rw_buy_gear_";

  // Scene data.
  std::function<void()> onClickAction;
  engine::Ref<engine::Button> clickButton;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> adsImage;
  engine::Ref<engine::Image> cooldown;
  engine::Ref<engine::Text> capacityText;
  engine::Ref<engine::Image> m_selectedImage;

  void Awake() override;
  void OnDestroy() override;

  void SetUp(const std::string& iconName, Gear& gear, CubraToolBar& toolbar, bool needsAd,
             float cooldownSeconds);
  // The same button, now for an unlocked gear: no advertisement, no cooldown.
  void MakeFree();
  void Click();
  void OnRewardedSuccess();

  void SetIcon(const std::string& sprite);
  void SetLabel(const std::string& text);
  void Show();
  void Hide();

  bool selected() const;
  bool needsAd() const { return needsAd_; }
  bool usable() const { return usableWithoutAd_; }
  bool coolingDown() const { return coolingDown_; }
  float remaining() const { return remaining_; }
  Gear* gear() const { return m_gear.Get(); }

 private:
  void SetSelected(bool on);
  void SetAdMark(bool on);
  void StartCooldown();
  static engine::Routine RunCooldown(engine::Ref<Cubra_UIToolItem> self);
  void StopCooldownRoutine();
  void StopCooldown();
  void StopFollowing();

  engine::Ref<Gear> m_gear;
  engine::Ref<CubraToolBar> m_toolbar;
  bool shown_ = false;
  bool needsAd_ = false;
  float cooldownSeconds_ = -1.0f;
  bool usableWithoutAd_ = true;
  bool coolingDown_ = false;
  engine::RoutineHandle cooldownRoutine_;
  bool ownCooldownRoutine_ = false;  // on this button, not the shared host
  float remaining_ = 0.0f;
  engine::ScopedConnection equipConnection_;
  engine::ScopedConnection addedConnection_;
  engine::ScopedConnection clickConnection_;
};

}  // namespace tmpl
