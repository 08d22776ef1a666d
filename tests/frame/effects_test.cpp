/*
 * Checks particle effects and a countdown timer inside a runtime that the tests step by hand. The
 * effects tests build particle systems that do not start on their own, hand them to a manager or a
 * player, and then read isPlaying(). The countdown fixture extends the same fixture, moves time
 * with StepSeconds and notes the game time of each completion in firedAt_. A test can therefore
 * check when the timer fired as well as how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "frame/effects/countdown_timer.h"
#include "frame/effects/particle_manager.h"
#include "frame/effects/particle_player.h"
#include "tests/frame/popup_test_support.h"

namespace frame {
namespace {

using engine::ParticleSystem;

class EffectsTest : public testing::UiFrameFixture {
 protected:
  // The time scale is set through a static call, so it goes back to 1 here even if a test ends
  // early while time is frozen.
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    UiFrameFixture::TearDown();
  }
  // Play-on-awake is switched off before the component awakes, so a true isPlaying() can only come
  // from the call under test.
  ParticleSystem& MakeParticles(const std::string& name) {
    return Create(name).AddComponentWith<ParticleSystem>(
        [](ParticleSystem& p) { p.SetPlayOnAwake(false); });
  }
  // Either effect may be null; the test of the single instance passes two nulls. The fields are
  // filled before the manager awakes.
  ParticleManager& MakeManager(ParticleSystem* confetti, ParticleSystem* eat) {
    ParticleManager* made = nullptr;
    Build([&] {
      made = &Create("Particles").AddComponentWith<ParticleManager>([&](ParticleManager& m) {
        m.m_confetti = confetti;
        m.eat = eat;
      });
    });
    return *made;
  }
};

TEST_F(EffectsTest, ConfettiPlaysWithTheCongratulationSoundAndEatPlaysAlone) {
  MakeAudio();
  ParticleSystem& confetti = MakeParticles("Confetti");
  ParticleSystem& eat = MakeParticles("Eat");
  ParticleManager& particles = MakeManager(&confetti, &eat);
  // Eat is played first, so the sound count of 0 shows that it is silent; the confetti then raises
  // the same count to 1.
  particles.PlayEat();
  EXPECT_TRUE(eat.isPlaying());
  EXPECT_FALSE(confetti.isPlaying());
  EXPECT_EQ(Plays("congrats"), 0);
  particles.PlayConfetti();
  EXPECT_TRUE(confetti.isPlaying());
  EXPECT_EQ(Plays("congrats"), 1);
  // A null effect has to be tolerated; getting past this call is the whole check.
  particles.PlayParticle(nullptr);
}

TEST_F(EffectsTest, TheParticleManagerIsOnePerSceneAndAbsentOnceDestroyed) {
  ParticleManager& first = MakeManager(nullptr, nullptr);
  ParticleManager& second = MakeManager(nullptr, nullptr);
  // Held as a Ref because the object is destroyed in the step below: a Ref then tests false, where
  // a plain reference would dangle.
  const engine::Ref<engine::GameObject> secondObject = &second.gameObject();
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(ParticleManager::Instance(), &first);
  first.PlayConfetti();  // no confetti, no audio service: nothing happens

  runtime().Destroy(first.gameObject());
  Step();
  EXPECT_EQ(ParticleManager::Instance(), nullptr);
  // This works only if the destroyed manager gave up the instance; otherwise the new one would be
  // removed as a duplicate.
  ParticleManager& next = MakeManager(nullptr, nullptr);
  EXPECT_EQ(ParticleManager::Instance(), &next);
}

TEST_F(EffectsTest, AParticlePlayerPlaysItsEffectAtItsPositionOnlyWhenAllowed) {
  ParticleSystem& burst = MakeParticles("Burst");
  ParticlePlayer& player = Create("Slot").AddComponent<ParticlePlayer>();
  player.transform().SetPosition({3.0f, 0.0f, -2.0f});
  // Two conditions are tried apart: first no effect at all, then an effect with PlayEffect still
  // false. The effect starts only when both are met.
  player.PlayParticle();  // no effect set
  player.m_particle = &burst;
  player.PlayParticle();
  EXPECT_FALSE(burst.isPlaying()) << "PlayEffect is off";
  player.PlayEffect = true;
  player.PlayParticle();
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_EQ(burst.transform().position(), glm::vec3(3.0f, 0.0f, -2.0f));

  ParticleSystem& other = MakeParticles("Other");
  ParticlePlayer::PlayAt({1.0f, 2.0f, 3.0f}, other);
  EXPECT_TRUE(other.isPlaying());
  EXPECT_EQ(other.transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

// ---------------------------------------------------------------------------
// Countdown

class CountdownTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    Build([&] {
      engine::GameObject& go = engine::CreateUiObject("Timer", &Canvas().transform()).gameObject();
      display_ = &go.AddComponent<engine::Text>();
      timer_ =
          &go.AddComponentWith<CountdownTimer>([&](CountdownTimer& t) { t.m_display = display_; });
    });
    connection_ = timer_->OnCountdownComplete.Connect([this] { firedAt_.push_back(Now()); });
  }
  double Now() const { return engine::Time::timeAsDouble(); }
  std::string Shown() const { return display_->text(); }

  engine::Text* display_ = nullptr;
  CountdownTimer* timer_ = nullptr;
  std::vector<double> firedAt_;
  // Declared after firedAt_ and so destroyed before it: the listener is disconnected while the
  // vector it appends to still exists.
  engine::ScopedConnection connection_;
};

TEST_F(CountdownTest, SixtyOneSecondsShowMinutesAndSecondsAndFireOnTime) {
  const double start = Now();
  timer_->StartCountdown(61);
  EXPECT_EQ(Shown(), "1:01");
  StepSeconds(1.0f);
  EXPECT_EQ(Shown(), "1:00");
  StepSeconds(1.0f);
  EXPECT_EQ(Shown(), "0:59");
  // The clock now stands at 60.5 s, so one whole second is still shown and nothing has fired.
  StepSeconds(58.5f);
  EXPECT_EQ(Shown(), "0:01");
  EXPECT_TRUE(firedAt_.empty());
  StepSeconds(1.0f);
  ASSERT_EQ(firedAt_.size(), 1u);
  // Within one frame of 61 s after the start.
  EXPECT_NEAR(firedAt_[0] - start, 61.0, 1.0 / 60.0 + 1e-6);
  EXPECT_EQ(Shown(), "0:01") << "the display is not rewritten at zero";
  EXPECT_EQ(timer_->GetRemaining(), 0);
  StepSeconds(3.0f);
  EXPECT_EQ(firedAt_.size(), 1u);
}

// Both calls fire inside StartCountdown, with no step in between, and leave the label alone.
TEST_F(CountdownTest, AStartAtOrBelowZeroFiresAtOnceWithoutWriting) {
  display_->SetText("untouched");
  timer_->StartCountdown(0);
  EXPECT_EQ(firedAt_.size(), 1u);
  timer_->StartCountdown(-4);
  EXPECT_EQ(firedAt_.size(), 2u);
  EXPECT_EQ(Shown(), "untouched");
}

TEST_F(CountdownTest, SubtractingMoreThanRemainsSetsZeroAndTheNextTickFires) {
  timer_->StartCountdown(30);
  StepSeconds(0.5f);
  // 30 - 100 is held at 0 and shown at once, but completion waits for the running tick: 0.5 s +
  // 0.6 s passes the one-second mark.
  timer_->AddSeconds(-100);
  EXPECT_EQ(timer_->GetRemaining(), 0);
  EXPECT_EQ(Shown(), "0:00");
  EXPECT_TRUE(firedAt_.empty());
  StepSeconds(0.6f);
  EXPECT_EQ(firedAt_.size(), 1u);
}

TEST_F(CountdownTest, AddedSecondsExtendARunningCountOnlyWhileActive) {
  timer_->StartCountdown(2);
  timer_->AddSeconds(60);
  EXPECT_EQ(Shown(), "1:02");
  timer_->gameObject().SetActive(false);
  // Were this accepted, the count would be 122 instead of 62.
  timer_->AddSeconds(60);
  EXPECT_EQ(timer_->GetRemaining(), 62) << "an inactive timer ignores changes";
  StepSeconds(5.0f);
  EXPECT_EQ(timer_->GetRemaining(), 62) << "deactivating stopped the count";
  timer_->gameObject().SetActive(true);
  // Counting is taken up again by this call after reactivation; 2.5 s then hold two whole ticks,
  // 62 to 60.
  timer_->ContinueCountdown();
  StepSeconds(2.5f);
  EXPECT_EQ(timer_->GetRemaining(), 60);
  timer_->StopCounting();
  StepSeconds(2.0f);
  EXPECT_EQ(timer_->GetRemaining(), 60);
  EXPECT_TRUE(firedAt_.empty());
}

TEST_F(CountdownTest, AFrozenGameHoldsTheCount) {
  timer_->StartCountdown(3);
  engine::Time::SetTimeScale(0.0f);
  StepSeconds(10.0f);
  EXPECT_EQ(timer_->GetRemaining(), 3);
  engine::Time::SetTimeScale(1.0f);
  StepSeconds(3.1f);
  EXPECT_EQ(firedAt_.size(), 1u);
}

TEST_F(CountdownTest, AListenerMayStartTheNextCountFromTheCompletion) {
  // Assigning to connection_ drops the fixture's own listener. With both connected, each
  // completion would be recorded twice.
  connection_ = timer_->OnCountdownComplete.Connect([this] {
    firedAt_.push_back(Now());
    if (firedAt_.size() < 3) timer_->StartCountdown(2);
  });
  timer_->StartCountdown(2);
  // Three counts of 2 s end by about 6 s. The third completion finds three entries and starts no
  // further count, so the label keeps its last text.
  StepSeconds(7.0f);
  EXPECT_EQ(firedAt_.size(), 3u);
  EXPECT_EQ(Shown(), "0:01");
}

}  // namespace
}  // namespace frame
