// The 67 gain animations and the key counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/g67/g67_progress_fixture.h"

namespace g67::testing {
namespace {

// Runs the cash and cup effects that BuildProgress makes and a key effect built here, and judges
// the animation by which icons are active and how far they have moved.
class G67FlyEffectTest : public G67ProgressFixture {
 protected:
  // A key effect with three icons and a key text reading "7".
  G67_KeyFlyEffect& MakeKeyEffect() {
    G67_KeyFlyEffect* effect = nullptr;
    Build([&] {
      engine::Canvas& canvas = frame::UiBuild::Canvas("KeyHud", nullptr, 10);
      engine::Text& text = frame::UiBuild::Label("KeyText", canvas.transform(), frame::UiBuild::kTop, {0, -40},
                                                 {200, 50}, "7");
      engine::GameObject& counter = Create("KeyCounter", &canvas.transform());
      engine::GameObject& burst = Create("KeyBurst", &canvas.transform());
      effect = &Create("KeyEffect").AddComponentWith<G67_KeyFlyEffect>([&](G67_KeyFlyEffect& e) {
        e.m_moneyTarget = engine::Ref<engine::GameObject>(&counter);
        for (int i = 0; i < 3; ++i) {
          engine::GameObject& icon = Create("KeyIcon" + std::to_string(i), &burst.transform());
          // Starts hidden, so an active icon proves that the effect switched it on.
          icon.SetActive(false);
          e.m_moneyGraphics.emplace_back(&icon);
          keyIcons_.push_back(&icon);
        }
        e._currentKeyText = engine::Ref<engine::Text>(&text);
      });
    });
    Frames(1);
    return *effect;
  }
  // The largest distance of an icon from its parent's origin. It is 0 while the icons are together
  // at the origin, and also for an empty list.
  static float Spread(const std::vector<engine::GameObject*>& icons) {
    float far = 0.0f;
    for (const engine::GameObject* icon : icons) far = std::max(far, glm::length(icon->transform().localPosition()));
    return far;
  }
  std::vector<engine::GameObject*> keyIcons_;
};

TEST_F(G67FlyEffectTest, AnyAmountPlaysTheSameAnimation) {
  Progress p = BuildProgress();
  // Zero, a negative and a very large amount: the amount must not change the number of icons or
  // the timing.
  for (double amount : {0.0, -50.0, 1e12}) {
    p.cash->PlayGain(amount);
    EXPECT_TRUE(p.cash->IsFlying()) << amount;
    for (const engine::GameObject* icon : p.cashIcons) EXPECT_TRUE(icon->activeSelf()) << amount;
    Seconds(3.0f);  // burst, flight and arrival
    EXPECT_FALSE(p.cash->IsFlying()) << amount;
    for (const engine::GameObject* icon : p.cashIcons) EXPECT_FALSE(icon->activeSelf()) << amount;
  }
}

TEST_F(G67FlyEffectTest, ASecondPlayMidFlightBurstsEveryIconAgain) {
  Progress p = BuildProgress();
  p.cash->PlayGain(1);
  Seconds(0.5f);  // the burst is over and the icons fly
  // IsFlying covers the burst and is already false here, although the icons are still on their
  // way.
  ASSERT_FALSE(p.cash->IsFlying());
  ASSERT_GT(Spread(p.cashIcons), 0.0f);
  p.cash->PlayGain(1);
  // No frame has run since the second call, so the restart has to happen inside PlayGain itself.
  EXPECT_TRUE(p.cash->IsFlying());
  EXPECT_LT(Spread(p.cashIcons), 1e-3f);  // back at the common origin
  Frames(2);
  EXPECT_GT(Spread(p.cashIcons), 0.0f);
  for (const engine::GameObject* icon : p.cashIcons) EXPECT_TRUE(icon->activeSelf());
}

TEST_F(G67FlyEffectTest, TheCupCountUpEndsWhereItStarts) {
  Progress p = BuildProgress();
  p.wallet->AddCups(4);
  EXPECT_TRUE(p.cups->IsFlying());
  // The wallet already holds the new total when the effect reads its starting amount, so both ends
  // are 4 and not 0 and 4.
  EXPECT_EQ(p.cups->m_beforeAmount, 4.0);
  EXPECT_EQ(p.cups->m_afterAmount, 4.0);
}

TEST_F(G67FlyEffectTest, TheKeyTextChangesOnlyOnKeysChanged) {
  BuildProgress();
  G67_KeyFlyEffect& keys = MakeKeyEffect();
  keys.PlayGain(3);
  Seconds(3.0f);
  // The gain animation has run its course and left the text alone.
  EXPECT_EQ(keys._currentKeyText->text(), "7");
  G67_DollarsManager::KeysChanged.Raise();
  // The text now follows the wallet, which holds no keys.
  EXPECT_EQ(keys._currentKeyText->text(), "0");
  // Put back by hand: a handler that still listened would turn it into "0" again.
  keys._currentKeyText->SetText("7");
  keys.gameObject().SetActive(false);
  G67_DollarsManager::KeysChanged.Raise();
  EXPECT_EQ(keys._currentKeyText->text(), "7");  // disabled: not listening
}

TEST_F(G67FlyEffectTest, WithoutTheWalletTheIconsStillFly) {
  // BuildProgress is not called here, so there is no wallet to read.
  G67_KeyFlyEffect& keys = MakeKeyEffect();
  keys.PlayGain(1);
  EXPECT_TRUE(keys.IsFlying());
  Seconds(0.5f);
  EXPECT_GT(Spread(keyIcons_), 0.0f);
  G67_DollarsManager::KeysChanged.Raise();
  // Without a wallet the event leaves the old text standing.
  EXPECT_EQ(keys._currentKeyText->text(), "7");
  Seconds(3.0f);
  for (const engine::GameObject* icon : keyIcons_) EXPECT_FALSE(icon->activeSelf());
}

}  // namespace
}  // namespace g67::testing
