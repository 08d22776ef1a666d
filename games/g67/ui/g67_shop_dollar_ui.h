#pragma once
// The 67 upgrade shop: speed level, maximum health and per-goal reward,
// each with its value now, its value after one upgrade (level + 1, health
// + 200, reward + 200) and its price, and a button that buys it through
// the wallet. Refreshed before its first frame, when shown and, while
// shown, on every upgrade change.
//
// It is also a tutorial step: while the step runs the hint line shows, a
// dark overlay and a pointing hand cover the shop, and the speed button
// gets a canvas of its own sorted above the overlay (from the frame after
// the step begins), so it stays clickable; in the health and reward steps
// their own button is the one raised, and the hint is the step's text of
// the tutorial store when it has one. Each upgrade button moves the
// tutorial on before it buys, only while its own step runs (speed in
// UpgradeSpeed, health in UpgradeHeal, the reward in UpgradeDollarReward;
// G67_TutorialController::AdvanceOnStep).

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/tutorial/tutorial_step_handler.h"
#include "games/g67/ui/g67_popup_frame.h"

namespace g67 {

class G67_DollarsManager;
class G67_CharacterHeal;
class G67_CharacterSpeed;

class G67_ShopDollarUI : public G67_ClosingPopup, public gameplay::ITutorialStepHandler {
 public:
  static constexpr std::string_view kSpeedFormat = "Lv {}";
  static constexpr std::string_view kPricePrefix = "Cost ";
  static constexpr std::string_view kPriceSuffix = "$";
  static constexpr std::string_view kHealthSuffix = " HP";
  static constexpr std::string_view kHint = "Upgrade your speed!";
  static constexpr float kHintSeconds = 10.0f;
  // Above the sorting order of the canvas the popup is on.
  static constexpr int kTutorialSortingOrder = 5;
  static constexpr int kHealthStep = 200;
  static constexpr int kRewardStep = 200;
  static constexpr float kHandBelowRow = -60.0f;  // the hand's height from its row's

  // Scene data; the managers are taken from their instances before the
  // first frame when not set.
  engine::Ref<G67_DollarsManager> _dollars;
  engine::Ref<G67_CharacterHeal> _heal;
  engine::Ref<G67_CharacterSpeed> _speed;
  engine::Ref<engine::GameObject> _tableGoal;
  engine::Ref<engine::Text> _After_speedText;
  engine::Ref<engine::Text> _After_healthText;
  engine::Ref<engine::Text> _After_dollarText;
  engine::Ref<engine::Text> _Before_speedText;
  engine::Ref<engine::Text> _Before_healthText;
  engine::Ref<engine::Text> _Before_dollarText;
  engine::Ref<engine::Text> _requirmentSpeedText;
  engine::Ref<engine::Text> _requirmentHealthText;
  engine::Ref<engine::Text> _requirmentDollarText;
  engine::Ref<engine::Button> _upgradeSpeedButton;
  engine::Ref<engine::Button> _upgradeHealthButton;
  engine::Ref<engine::Button> _upgradeDollarButton;
  engine::Ref<engine::RectTransform> _speedRect;
  engine::Ref<engine::GameObject> _bgTutor;
  engine::Ref<engine::GameObject> _handTutor;

  void Refresh();
  void OnUpgradeDollarClicked();
  void OnUpgradeSpeedClicked();
  void OnUpgradeHealthClicked();

  bool IsActive() const override { return tutorial_; }
  void OnStepBegin() override;
  void OnStepEnd() override;
  void OnTutorialDone() override { RemoveTutorialCanvas(); }
  // The speed button's own canvas while the step runs (absent otherwise).
  engine::Canvas* tutorialCanvas() const { return tutorialCanvas_.Get(); }

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDeactivate() override;

 private:
  engine::Routine SortAboveOverlay();
  // The button the running step points at (the speed button outside the
  // health and reward steps).
  engine::RectTransform* StepRect() const;
  std::string_view StepHint() const;
  void RemoveTutorialCanvas();
  std::string PriceText(std::int64_t price) const;

  bool tutorial_ = false;
  engine::Ref<engine::Canvas> tutorialCanvas_;
  engine::ScopedConnection upgradeChanged_;
  engine::ScopedConnection speedClick_;
  engine::ScopedConnection healthClick_;
  engine::ScopedConnection dollarClick_;
};

G67_ShopDollarUI& BuildG67ShopPopup(engine::Transform& canvas);

}  // namespace g67
