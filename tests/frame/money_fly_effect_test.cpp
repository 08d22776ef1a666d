#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "frame/economy/money_fly_effect.h"
#include "tests/frame/economy_test_support.h"
#include "tests/frame/popup_test_support.h"

namespace frame {
namespace {

using engine::LogLevel;
using testing::MakeWallet;
using testing::TestWallet;

constexpr float kDt = 0.02f;

class MoneyFlyEffectTest : public testing::UiFrameFixture {
 protected:
  void SetUp() override {
    UiFrameFixture::SetUp();
    engine::Random::InitState(7);
    audio_ = &MakeAudio();
    audio_->m_coinCollectSound = engine::MakeAudioClip("coin", 0.2f);
    wallet_ = MakeWallet("Coins");
    wallet_.wallet->m_totalMoney = 100;
    saves_ = wallet_.wallet->UpdateSaveMoney.Connect([this](MoneyController&) { ++saves; });
    target_ = &Create("CounterIcon");
    target_->transform().SetPosition({300, 900, 0});
  }

  // An effect with n icons under one parent placed at (100, 100, 0).
  MoneyFlyEffect& MakeEffect(int n) {
    engine::GameObject& parent = Create("Icons");
    parent.transform().SetPosition({100, 100, 0});
    icons_.clear();
    for (int i = 0; i < n; ++i) {
      engine::GameObject& icon = Create("Icon" + std::to_string(i), &parent.transform());
      icon.SetActive(false);
      icons_.push_back(&icon);
    }
    return Create("Fly").AddComponentWith<MoneyFlyEffect>([&](MoneyFlyEffect& e) {
      e.m_controller = wallet_.wallet;
      e.m_moneyTarget = target_;
      for (engine::GameObject* icon : icons_) e.m_moneyGraphics.emplace_back(icon);
      e.m_playSound = true;
    });
  }

  int Counter() const { return std::atoi(wallet_.total->text().c_str()); }

  // One frame's look: time since play, the counter, the icons.
  struct Frame {
    float t;
    int counter;
    std::vector<bool> active;
    std::vector<glm::vec3> local;
    float targetScale;
  };
  std::vector<Frame> Run(float seconds) {
    std::vector<Frame> frames;
    const double start = engine::Time::timeAsDouble();
    const int steps = static_cast<int>(seconds / kDt + 0.5f);
    for (int s = 0; s < steps; ++s) {
      Step(1, kDt);
      Frame f{static_cast<float>(engine::Time::timeAsDouble() - start),
              Counter(),
              {},
              {},
              target_->transform().localScale().x};
      for (engine::GameObject* icon : icons_) {
        f.active.push_back(icon->activeSelf());
        f.local.push_back(icon->transform().localPosition());
      }
      frames.push_back(f);
    }
    return frames;
  }

  AudioManager* audio_ = nullptr;
  TestWallet wallet_;
  engine::GameObject* target_ = nullptr;
  std::vector<engine::GameObject*> icons_;
  engine::ScopedConnection saves_;
  int saves = 0;
};

TEST_F(MoneyFlyEffectTest, IconsBurstThenFlyInTurnWhileTheCounterCountsUpToTheNewTotal) {
  MoneyFlyEffect& fly = MakeEffect(3);
  fly.AddAndPlay(300);
  // The gain is in the wallet and saved at once; the counter starts low.
  EXPECT_EQ(wallet_.wallet->m_totalMoney, 400.0);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Counter(), 100);
  for (engine::GameObject* icon : icons_) {
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(icon->transform().localPosition(), glm::vec3(0.0f));
  }

  const std::vector<Frame> frames = Run(5.5f);
  const glm::vec3 counterIcon(200, 800, 0);  // in the icons' parent's space

  // Burst: out from the origin, within 400 units, for 0.3 s.
  const Frame* burstEnd = nullptr;
  for (const Frame& f : frames) {
    if (f.t <= 0.3f + 1e-4f) burstEnd = &f;
  }
  ASSERT_NE(burstEnd, nullptr);
  for (const glm::vec3& p : burstEnd->local) {
    EXPECT_GT(glm::length(p), 0.0f);
    EXPECT_LE(glm::length(p), 400.0f + 1e-3f);
    EXPECT_EQ(p.z, 0.0f);
  }

  // Flight: icon i waits i x 0.05 s after the burst, untouched, then flies
  // for 1 s and lands on the counter icon. (Waits end on the first frame at
  // or past their time, so each stage may start up to a frame late.)
  const auto at = [&](float t) -> const Frame& {
    for (const Frame& f : frames) {
      if (f.t >= t - 1e-4f) return f;
    }
    return frames.back();
  };
  EXPECT_EQ(at(0.37f).local[2], at(0.41f).local[2]);
  EXPECT_NE(at(0.37f).local[0], at(0.41f).local[0]);
  std::vector<float> landed(3, -1.0f);
  for (const Frame& f : frames) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (landed[i] < 0 && !f.active[i]) {
        landed[i] = f.t;
        EXPECT_LT(glm::length(f.local[i] - counterIcon), 1e-2f);
      }
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const float due = 0.3f + 1.0f + 0.05f * static_cast<float>(i);
    EXPECT_GE(landed[i], due - 1e-4f);
    EXPECT_LE(landed[i], due + 4 * kDt);
    if (i > 0) {
      EXPECT_NEAR(landed[i] - landed[i - 1], 0.05f, kDt + 1e-4f);
    }
  }
  EXPECT_EQ(Plays("coin"), 3);

  // Each arrival pulses the counter icon up to 1.2 and back.
  float maxScale = 1.0f;
  for (const Frame& f : frames) maxScale = std::max(maxScale, f.targetScale);
  EXPECT_GT(maxScale, 1.05f);
  EXPECT_LE(maxScale, 1.2f + 1e-4f);
  EXPECT_FLOAT_EQ(frames.back().targetScale, 1.0f);

  // Count-up: 1 s after the burst, 30 steps of 10 every 0.1 s.
  std::vector<int> values;
  std::vector<float> changedAt;
  for (const Frame& f : frames) {
    if (values.empty() || f.counter != values.back()) {
      values.push_back(f.counter);
      changedAt.push_back(f.t);
    }
  }
  ASSERT_EQ(values.size(), 31u);
  for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(values[k], 100 + 10 * int(k));
  // (Waits end on the first frame at or past their time, so each may run
  // up to a frame long.)
  EXPECT_GE(changedAt[1], 1.3f);
  EXPECT_LE(changedAt[1], 1.3f + 4 * kDt);
  for (std::size_t k = 2; k < changedAt.size(); ++k) {
    EXPECT_GE(changedAt[k] - changedAt[k - 1], 0.1f - 1e-4f);
    EXPECT_LE(changedAt[k] - changedAt[k - 1], 0.1f + kDt + 1e-4f);
  }
  EXPECT_EQ(wallet_.total->text(), "400");
  EXPECT_EQ(saves, 1);
}

TEST_F(MoneyFlyEffectTest, SmallAndZeroGainsCountInStepsOfOneOrJustShowTheTotal) {
  MoneyFlyEffect& fly = MakeEffect(1);
  fly.AddAndPlay(4);  // below the 30 phases: steps of 1
  std::vector<int> values;
  for (const Frame& f : Run(2.5f)) {
    if (values.empty() || f.counter != values.back()) values.push_back(f.counter);
  }
  EXPECT_EQ(values, (std::vector<int>{100, 101, 102, 103, 104}));

  // A gain of 0 writes nothing more until the count-up's first wait is over.
  fly.AddAndPlay(0);
  wallet_.total->SetText("?");
  StepSeconds(1.25f, kDt);
  EXPECT_EQ(wallet_.total->text(), "?");
  StepSeconds(0.25f, kDt);
  EXPECT_EQ(wallet_.total->text(), "104");
}

TEST_F(MoneyFlyEffectTest, ANewPlayRestartsFromTheBurstWithTheCounterWhereItWas) {
  MoneyFlyEffect& fly = MakeEffect(2);
  fly.AddAndPlay(300);
  Run(1.6f);  // both icons landed, the counter part way
  const int partWay = Counter();
  ASSERT_GT(partWay, 100);
  ASSERT_LT(partWay, 400);
  ASSERT_FALSE(icons_[0]->activeSelf());

  fly.AddAndPlay(60);
  EXPECT_EQ(Counter(), 400);  // from the total before this gain
  for (engine::GameObject* icon : icons_) {
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(icon->transform().localPosition(), glm::vec3(0.0f));
  }
  std::vector<int> values;
  for (const Frame& f : Run(5.5f)) {
    if (values.empty() || f.counter != values.back()) values.push_back(f.counter);
  }
  ASSERT_EQ(values.size(), 31u);  // 30 steps of 2, none of the old count-up
  EXPECT_EQ(values[1], 402);
  EXPECT_EQ(values.back(), 460);
  EXPECT_EQ(Plays("coin"), 4);
}

TEST_F(MoneyFlyEffectTest, WithoutIconsTheGainShowsAtOnce) {
  MoneyFlyEffect& fly = MakeEffect(0);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "no icons"));
  fly.AddAndPlay(300);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(wallet_.total->text(), "400");
  Run(5.0f);
  EXPECT_EQ(wallet_.total->text(), "400");
}

TEST_F(MoneyFlyEffectTest, IconsDestroyedBeforeOrDuringTheFlightAreLeftOut) {
  MoneyFlyEffect& fly = MakeEffect(3);
  fly.AddAndPlay(300);
  Run(0.6f);
  runtime().Destroy(*icons_[1]);  // in flight
  icons_.erase(icons_.begin() + 1);
  Run(5.0f);
  EXPECT_EQ(Plays("coin"), 2);
  EXPECT_EQ(wallet_.total->text(), "400");

  // All icons gone: the next gain shows at once.
  for (engine::GameObject* icon : icons_) runtime().Destroy(*icon);
  icons_.clear();
  Step();
  fly.AddAndPlay(50);
  EXPECT_EQ(wallet_.total->text(), "450");
}

}  // namespace
}  // namespace frame
