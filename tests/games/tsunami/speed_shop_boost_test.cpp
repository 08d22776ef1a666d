// The HUD's speed tools: the rewarded double-speed boost and the slow-mode
// switch.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "games/tsunami/tb_slow_mode_button.h"
#include "games/tsunami/tsunami_brainrot_ui_controller.h"
#include "tests/games/tsunami/speed_shop_fixture.h"

namespace tsunami::testing {
namespace {

// Presses the HUD's boost and slow-mode buttons and reads the result from the player's speed
// component. The level itself and the level in effect are checked apart, since boosting changes
// only the second. MakeController hands over just the button, so each test calls MakePlayer first
// to have the speed that the boost acts on. The slow-mode test builds its own button and on/off
// view instead.
class SpeedToolsTest : public TsunamiUiFixture {
 protected:
  TsunamiBrainrot_UIController& MakeController() {
    TsunamiBrainrot_UIController* controller = nullptr;
    Build([&] {
      engine::GameObject& button = Create("BoostButton");
      boost_ = &button.AddComponent<engine::Button>();
      controller = &Create("UIController").AddComponentWith<TsunamiBrainrot_UIController>(
          [&](TsunamiBrainrot_UIController& c) { c.buttonBootsSpeed = engine::Ref<engine::Button>(boost_); });
    });
    return *controller;
  }
  engine::Button* boost_ = nullptr;
};

TEST_F(SpeedToolsTest, AWatchedBoostLogsItsEventAndDoublesTheLevelOnce) {
  StartAds();
  MakeToasts();
  MakePlayer();
  MakeController();
  boost_->onClick().Raise();
  WatchToTheEnd();
  EXPECT_EQ(Param(LastEvent(TsunamiBrainrot_UIController::kBoostSpeedEvent), "minigame_index"), LogName());
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_boost_speed");
  EXPECT_TRUE(speed_->isDoubleSpeedActive);
  // The start level is 20: the boost doubles the level in effect to 40 and leaves the level
  // underneath at 20.
  EXPECT_EQ(speed_->CurrentLevel(), 40);
  EXPECT_EQ(speed_->GetSpeedLevel(), 20.0f);

  // A second boost while the first runs changes nothing.
  boost_->onClick().Raise();
  WatchToTheEnd();
  // The second advertisement is still logged, so the event counts watched boosts, while the level
  // stays at 40 instead of going to 80.
  EXPECT_EQ(CountEvent(TsunamiBrainrot_UIController::kBoostSpeedEvent), 2);
  EXPECT_EQ(speed_->CurrentLevel(), 40);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(SpeedToolsTest, WithRewardButtonsOffTheBoostIsHidden) {
  // Switched off before the controller is built, as the button is expected hidden without any
  // press; the fixture's TearDown turns it on again for later tests.
  frame::Utils_UIController::on_off_reward_button = false;
  MakePlayer();
  MakeController();
  EXPECT_FALSE(boost_->gameObject().activeSelf());
}

TEST_F(SpeedToolsTest, TheSwitcherFollowsSlowMode) {
  MakePlayer();
  // Raises the level from 20 to 50, so that slow mode has a visible effect.
  speed_->AddSpeedLevels(30);
  TB_SlowModeButton* slow = nullptr;
  engine::GameObject* on = nullptr;
  engine::GameObject* off = nullptr;
  Build([&] {
    engine::GameObject& go = Create("SlowMode");
    go.AddComponent<engine::Button>();
    on = &Create("On", &go.transform());
    off = &Create("Off", &go.transform());
    auto& view = go.AddComponentWith<idle::OnOffSwitcher>([&](idle::OnOffSwitcher& v) {
      v.m_onObj = engine::Ref<engine::GameObject>(on);
      v.m_offObj = engine::Ref<engine::GameObject>(off);
    });
    slow = &go.AddComponentWith<TB_SlowModeButton>([&](TB_SlowModeButton& s) {
      s.m_speed = engine::Ref<g67::G67_CharacterSpeed>(speed_);
      s.m_toggler = engine::Ref<idle::OnOffSwitcher>(&view);
    });
  });
  engine::Button& button = *slow->gameObject().GetComponent<engine::Button>();
  button.onClick().Raise();
  EXPECT_TRUE(speed_->IsSlowMode);
  // Slow mode moves at level 20 whatever was bought: 20 x 0.3 = 6 against 50 x 0.3 = 15 once it is
  // off again.
  EXPECT_FLOAT_EQ(speed_->MovementSpeed(), 20 * 0.3f);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  button.onClick().Raise();
  EXPECT_FALSE(speed_->IsSlowMode);
  EXPECT_FLOAT_EQ(speed_->MovementSpeed(), 50 * 0.3f);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
}

}  // namespace
}  // namespace tsunami::testing
