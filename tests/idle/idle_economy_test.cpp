// The height wallet: climb height into potential money, the landing that
// banks it with the ground crack and the fly-and-count effect.
#include <gtest/gtest.h>

#include <vector>

#include "device/device_services.h"
#include "device/system/local_device_info.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text.h"
#include "frame/economy/money_view.h"
#include "frame/economy/money_fly_effect.h"
#include "frame/settings/game_settings.h"
#include "idle/economy/ground_crack_effect.h"
#include "idle/economy/height_money_controller.h"
#include "idle/economy/landing_money_collector.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/log_capture.h"

namespace idle::testing {
namespace {

// The parts form a chain: the collector uses the fly effect, which refers to the wallet, which
// shows its total through the view, while the crack effect plays beside it. The tests drive one
// end and read the other, with saves_ holding the total at each save request.
class HeightWalletTest : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    // The setting is static, so it is set here and again in TearDown, and a test that turns
    // vibration on does not affect the next.
    frame::GameSettings::VibrationOn = false;
    Build([&] {
      engine::GameObject& counter = Create("Total");
      total_ = &counter.AddComponent<engine::Text>();
      frame::MoneyView& view = Create("View").AddComponentWith<frame::MoneyView>(
          [&](frame::MoneyView& v) { v.m_totalCoinTxt = total_; });
      wallet_ = &Create("Wallet").AddComponentWith<HeightMoneyController>(
          [&](HeightMoneyController& w) { w.m_view = &view; });
      // The event passes the wallet itself, so what is recorded is the total at the moment of the
      // save, which shows whether the money was added before it.
      wallet_->UpdateSaveMoney.Subscribe(
          [this](frame::MoneyController& w) { saves_.push_back(w.m_totalMoney); });
      engine::GameObject& fx = Create("Fly");
      fly_ = &fx.AddComponentWith<frame::MoneyFlyEffect>(
          [&](frame::MoneyFlyEffect& f) { f.m_controller = wallet_; });
      engine::GameObject& crackRoot = Create("Crack");
      // The height of 1.0 is the base for the landing test, which expects the crack at 1.1.
      crackRoot.transform().SetPosition({2.0f, 1.0f, 3.0f});
      engine::GameObject& animObject = Create("CrackAnim", &crackRoot.transform());
      anim_ = &animObject.AddComponentWith<engine::TweenAnimation>([](engine::TweenAnimation& a) {
        a.settings.property = "punchScale";
        a.settings.to = {0.2f, 0.2f, 0.2f, 0.0f};
        a.settings.duration = 0.3f;
        // Neither the animation nor the particle starts by itself, so a playing one proves that
        // the crack effect started it.
        a.settings.autoPlay = false;
      });
      particle_ = &Create("CrackParticle", &crackRoot.transform())
                       .AddComponentWith<engine::ParticleSystem>(
                           [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); });
      crack_ = &crackRoot.AddComponentWith<GroundCrackEffect>([&](GroundCrackEffect& c) {
        c.m_crackAnim = anim_;
        c.m_particle = particle_;
      });
      collector_ = &Create("Collector").AddComponentWith<LandingMoneyCollector>(
          [&](LandingMoneyCollector& c) {
            c.m_animator = fly_;
            c.m_crackSetter = crack_;
          });
    });
    // One step lets the new components start before the test body uses them.
    Step();
  }
  void TearDown() override {
    frame::GameSettings::VibrationOn = false;
    FrameFixture::TearDown();
  }
  static const std::vector<int>& Vibrations() {
    return device::DeviceServices::LocalSystem()->Vibrations();
  }

  engine::Text* total_ = nullptr;
  HeightMoneyController* wallet_ = nullptr;
  frame::MoneyFlyEffect* fly_ = nullptr;
  engine::TweenAnimation* anim_ = nullptr;
  engine::ParticleSystem* particle_ = nullptr;
  GroundCrackEffect* crack_ = nullptr;
  LandingMoneyCollector* collector_ = nullptr;
  std::vector<double> saves_;
};

// Each row follows height × 0.1 × map multiplier × wallet multiplier. Height 10 with multipliers 2
// and 3 gives 10 × 0.1 × 2 × 3 = 6, and 0.89 with both at 1 gives 0.089.
TEST_F(HeightWalletTest, HeightTurnsIntoPotentialMoneyFromTheThreshold) {
  struct Case {
    float height;
    float mapMultiplier;
    double walletMultiplier;
    double potential;
  };
  const Case cases[] = {
      {0.88f, 1.0f, 1.0f, 0.0},  // below 0.89 pays nothing
      {0.89f, 1.0f, 1.0f, 0.089},
      {10.0f, 2.0f, 1.0f, 2.0},  // before the wallet's multiplier
      {10.0f, 2.0f, 3.0f, 6.0},  // the wallet's multiplier applies on top
  };
  for (const Case& c : cases) {
    wallet_->m_currentHeight = c.height;
    wallet_->m_mapMultiplier = c.mapMultiplier;
    wallet_->m_moneyMultiplier = c.walletMultiplier;
    wallet_->RefreshPotential();
    // The height is a float and the potential a double, so the two are compared with a tolerance.
    EXPECT_NEAR(wallet_->m_currentPotentialMoney, c.potential, 1e-6) << c.height;
  }
}

TEST_F(HeightWalletTest, ASecondWalletRemovesItsOwnObject) {
  engine::testing::LogCapture log;
  // The Ref reads as empty once the object is destroyed, so it can be checked after the step
  // without touching freed memory.
  engine::Ref<engine::GameObject> second;
  Build([&] { second = &Create("Second").AddComponent<HeightMoneyController>().gameObject(); });
  Step();
  EXPECT_FALSE(second);
  // The first wallet must stay the shared instance; the newcomer gives way instead of replacing
  // it.
  EXPECT_EQ(HeightMoneyController::Instance(), wallet_);
}

TEST_F(HeightWalletTest, ALandingBelowOneBanksNothingAndLeavesThePotential) {
  wallet_->m_totalMoney = 7.0;
  wallet_->SetPotential(0.9);
  // Vibration is turned on so that the empty list below shows the crack never played, and not
  // merely that the setting was off.
  frame::GameSettings::VibrationOn = true;
  EXPECT_FALSE(collector_->Collect());
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 7.0);
  // The 0.9 is neither paid nor cleared, so a landing that is too low costs the player nothing.
  EXPECT_DOUBLE_EQ(wallet_->m_currentPotentialMoney, 0.9);
  EXPECT_TRUE(saves_.empty());
  EXPECT_FALSE(particle_->isPlaying());
  EXPECT_FALSE(anim_->IsPlaying());
  EXPECT_TRUE(Vibrations().empty());
  EXPECT_FALSE(fly_->IsFlying());
}

TEST_F(HeightWalletTest, ALandingBanksThePotentialWithTheCrackAndTheCountUp) {
  wallet_->m_totalMoney = 100.0;
  wallet_->SetPotential(25.0);
  EXPECT_TRUE(collector_->Collect());
  EXPECT_DOUBLE_EQ(wallet_->m_totalMoney, 125.0);
  // Exactly one save is requested, and it already carries the sum 100 + 25.
  EXPECT_EQ(saves_, std::vector<double>{125.0});
  // The count-up needs the total from before the payment. Taken after it, both ends would be 125
  // and there would be nothing to count.
  EXPECT_DOUBLE_EQ(fly_->m_beforeAmount, 100.0);
  EXPECT_DOUBLE_EQ(fly_->m_afterAmount, 125.0);
  // Without icons the counter shows the new total at once.
  EXPECT_EQ(total_->text(), "125");
  // The potential is cleared once banked. A second landing then finds 0, which is below 1, and
  // pays nothing.
  EXPECT_DOUBLE_EQ(wallet_->m_currentPotentialMoney, 0.0);
  // The crack and its particle 0.1 above the effect, playing.
  const engine::Vec3 at{2.0f, 1.1f, 3.0f};
  EXPECT_NEAR(glm::distance(anim_->transform().position(), at), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(particle_->transform().position(), at), 0.0f, 1e-5f);
  EXPECT_TRUE(particle_->isPlaying());
  EXPECT_TRUE(anim_->IsPlaying());
  EXPECT_TRUE(Vibrations().empty()) << "vibration is off";
}

TEST_F(HeightWalletTest, TheCrackVibratesOnlyWithVibrationOn) {
  crack_->Play();
  EXPECT_TRUE(Vibrations().empty());
  frame::GameSettings::VibrationOn = true;
  crack_->Play();
  // The list holds a single entry although Play ran twice, so the first call, with vibration off,
  // added nothing.
  EXPECT_EQ(Vibrations(), std::vector<int>{50});
}

TEST_F(HeightWalletTest, APurchaseWithoutTheWalletIsRefusedWithAnErrorLine) {
  EXPECT_EQ(HeightMoneyController::RequireForPurchase("Shop"), wallet_);
  // The capture starts after the successful request, so the error line can only come from what
  // follows.
  engine::testing::LogCapture log;
  runtime().Destroy(wallet_->gameObject());
  // The step lets the destruction finish, after which the shared instance must be null and not
  // point at the old wallet.
  Step();
  EXPECT_EQ(HeightMoneyController::Instance(), nullptr);
  EXPECT_EQ(HeightMoneyController::RequireForPurchase("Shop"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no height-money wallet"));
}

}  // namespace
}  // namespace idle::testing
