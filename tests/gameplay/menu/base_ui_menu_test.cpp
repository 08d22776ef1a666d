/*
 * Drives a menu derived from BaseUIMenu through its button clicks and its destruction. Start binds
 * the buttons, the overridden handlers count the clicks raised, and destroying the menu's object
 * must both end its shield tween and clear the static shield flag. The test is one sequence, so
 * the teardown half uses the same menu that took the clicks.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "frame/popup/ui_build.h"
#include "gameplay/menu/base_ui_menu.h"
#include "template/shield/shield_component.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay::testing {
namespace {

class CountingMenu : public BaseUIMenu {
 public:
  void Start() override { BindButtons(); }
  void OnInventoryClicked() override { ++inventory; }
  void OnRebirthClicked() override { ++rebirth; }
  int inventory = 0;
  int rebirth = 0;
};

using BaseUIMenuTest = engine::testing::RuntimeFixture;

TEST_F(BaseUIMenuTest, ButtonsReachTheirHandlersAndLeavingTurnsTheShieldOff) {
  CountingMenu* menu = nullptr;
  Build([&] {
    engine::Canvas& canvas = frame::UiBuild::Canvas("Hud", nullptr, 0);
    engine::Button& rebirth = frame::UiBuild::Button("Rebirth", canvas.transform(),
                                                     frame::UiBuild::kCentre, {0, 0}, {100, 50}, "");
    engine::Button& inventory = frame::UiBuild::Button(
        "Inventory", canvas.transform(), frame::UiBuild::kCentre, {0, 100}, {100, 50}, "");
    // The references are set in the callback because Start, which binds the buttons, must find
    // them filled in.
    menu = &canvas.gameObject().AddComponentWith<CountingMenu>([&](CountingMenu& m) {
      m.rebirthButton = engine::Ref<engine::Button>(&rebirth);
      m.inventoryButton = engine::Ref<engine::Button>(&inventory);
      // No skin, wing, shield or settings buttons: binding skips them.
    });
  });
  Step();
  menu->rebirthButton->onClick().Raise();
  menu->inventoryButton->onClick().Raise();
  menu->inventoryButton->onClick().Raise();
  EXPECT_EQ(menu->rebirth, 1);
  EXPECT_EQ(menu->inventory, 2);

  // A running shield tween and the shield on, then the scene ends.
  float pulse = 0.0f;
  menu->m_shieldTween = engine::tween::To<float>([&] { return pulse; }, [&](float v) { pulse = v; },
                                                 1.0f, 10.0f);
  tmpl::ShieldComponent::isShield = true;
  runtime().Destroy(menu->gameObject());
  Step();
  EXPECT_FALSE(tmpl::ShieldComponent::isShield);
  // Exact equality is meant: a tween left running would keep writing to pulse during the ten extra
  // frames.
  const float held = pulse;
  Step(10);
  EXPECT_EQ(pulse, held);
}

}  // namespace
}  // namespace gameplay::testing
