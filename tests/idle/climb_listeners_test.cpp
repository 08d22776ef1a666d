// What hangs on the climb player's states: the height money banked on
// landing, the camera pulled back while climbing, the wind and impact of
// the fall with its trails, and the wing's climb receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"
#include "frame/audio/audio_manager.h"
#include "frame/economy/money_fly_effect.h"
#include "frame/settings/game_settings.h"
#include "idle/climb/cam_fov_swapper.h"
#include "idle/climb/climb_fall_effects.h"
#include "idle/climb/climb_money_hooks.h"
#include "idle/climb/first_egg_guide_climb_link.h"
#include "idle/climb/wing_climb_stats_link.h"
#include "idle/looks/wing_holder.h"
#include "tests/idle/climb_fixture.h"

namespace idle::testing {
namespace {

// Records the one-shot clips it is asked to play.
class RecordingAudio : public frame::AudioManager {
 public:
  // Notes the clip's name and then forwards the call, so the real manager still handles the sound.
  // A null clip leaves no entry but is forwarded all the same.
  void PlaySound(const engine::AudioClipRef& clip, float volume) override {
    if (clip) played.push_back(clip->name);
    AudioManager::PlaySound(clip, volume);
  }
  // Names in the order of the calls. The fall test compares the whole list, so one extra one-shot
  // would fail it.
  std::vector<std::string> played;
};

class ClimbListenersTest : public ClimbFixture {
 protected:
  // Builds an audio manager with one source for shots and one for loops, each on its own child
  // object. The sound setting is a static, not part of the built scene, so it is switched on here
  // explicitly.
  RecordingAudio& MakeAudio() {
    frame::GameSettings::SoundOn = true;
    RecordingAudio* made = nullptr;
    Build([&] {
      engine::GameObject& go = Create("Audio");
      auto* shot = &Create("Shot", &go.transform()).AddComponent<engine::AudioSource>();
      auto* loop = &Create("Loop", &go.transform()).AddComponent<engine::AudioSource>();
      made = &go.AddComponentWith<RecordingAudio>([&](RecordingAudio& a) {
        a.soundSources = {shot};
        a.loopSources = {loop};
        a.m_windSound = engine::MakeAudioClip("wind", 2.0f);
        a.m_fallImpactSound = engine::MakeAudioClip("impact", 0.5f);
      });
    });
    return *made;
  }
};

// Follows one climb through its stages: the height tracked on the wall, frozen at the jump, then
// paid out on the ground. Potential money is a tenth of the height, so 25 units up are worth 2.5.
TEST_F(ClimbListenersTest, TheClimbHeightBecomesPotentialMoneyThatTheLandingBanks) {
  HeightMoneyController* wallet = nullptr;
  CAJ_HeightMoneyClimbAddon* addon = nullptr;
  // SpawnPlayer runs this callback last in its build, after the states and the initializer are on
  // the player, so both GetComponent lookups below find their part.
  ClimbPlayer p = SpawnPlayer({0, 0, 4}, [&](engine::GameObject& player) {
    engine::GameObject& go = Create("Wallet");
    wallet = &go.AddComponent<HeightMoneyController>();
    addon = &go.AddComponentWith<CAJ_HeightMoneyClimbAddon>([&](CAJ_HeightMoneyClimbAddon& a) {
      a.m_climbState = engine::Ref<StaminaClimbState>(player.GetComponent<StaminaClimbState>());
    });
    auto& fly = go.AddComponentWith<frame::MoneyFlyEffect>(
        [&](frame::MoneyFlyEffect& f) { f.m_controller = wallet; });
    go.AddComponentWith<LandingMoneyCollector>(
        [&](LandingMoneyCollector& c) { c.m_animator = &fly; });
    // The hook reaches the landing through the initializer, which the player only has because
    // `climbWiring` is left at its default of true.
    go.AddComponentWith<CAJ_LandingMoneyHook>([&](CAJ_LandingMoneyHook& h) {
      h.m_stateIniter =
          engine::Ref<CAJ_StateMachineInitializer>(player.GetComponent<CAJ_StateMachineInitializer>());
    });
  });
  // The tower's front face is at z = 7, three units ahead of the spawn point, so plain forward
  // input leads into the climb.
  p.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(100, [&] { return p.current() == p.climb; }), 0);
  EXPECT_TRUE(addon->active());
  // 150 steps of 0.02 s are 3 s on the wall, long enough to gain over 10 units on a tower 40 high.
  Steps(150);
  // Every frame of the climb: the motor's height.
  const float climbing = p.motor->transientPosition().y;
  EXPECT_GT(climbing, 10.0f);
  EXPECT_FLOAT_EQ(wallet->m_currentHeight, climbing);
  EXPECT_NEAR(wallet->m_currentPotentialMoney, climbing / 10.0f, 1e-4);

  // The forward input is cleared along with the jump, so the player is no longer pushing into the
  // wall when it leaves it.
  p.input().JumpPressed = true;
  p.input().MoveInput = {0, 0, 0};
  ASSERT_GT(StepUntil(5, [&] { return p.current() == p.jump; }), 0);
  EXPECT_FALSE(addon->active());
  // Kept in a local because the landing sets the potential back to zero; the banked total is
  // compared with this copy.
  const double potential = wallet->m_currentPotentialMoney;
  EXPECT_NEAR(potential, wallet->m_currentHeight / 10.0f, 1e-4);  // the exit height, once
  const float exitHeight = wallet->m_currentHeight;
  // For another 0.1 s the player is in the air, yet the wallet must keep the exit height.
  Steps(5);
  EXPECT_FLOAT_EQ(wallet->m_currentHeight, exitHeight);  // no longer followed

  // Waits for both the normal state and stable ground, because the money is due on landing and not
  // on leaving the wall.
  ASSERT_GT(StepUntil(300, [&] { return p.current() == p.normal && p.motor->groundingStatus().isStableOnGround; }), 0);
  EXPECT_NEAR(wallet->m_totalMoney, potential, 1e-6);
  EXPECT_DOUBLE_EQ(wallet->m_currentPotentialMoney, 0.0);
}

// Drives the swapper with the climb state's event alone. The player stays on the ground at z =
// -10, well away from the tower, so no real climb raises the event in between.
TEST_F(ClimbListenersTest, TheCameraPullsBackOverOneSecondWhileClimbingAndReturns) {
  engine::VirtualCamera* cam = nullptr;
  ClimbPlayer p = SpawnPlayer({0, 0, -10}, [&](engine::GameObject& player) {
    cam = &Create("Cam").AddComponent<engine::VirtualCamera>();
    // The distance the camera starts from, and the one every return has to end at.
    cam->framing().cameraDistance = 10.0f;
    player.AddComponentWith<CamFOVSwapper>([&](CamFOVSwapper& s) {
      s.m_climbState = engine::Ref<StaminaClimbState>(player.GetComponent<StaminaClimbState>());
      s.m_cam = engine::Ref<engine::VirtualCamera>(cam);
      s.m_newFOV = 20.0f;
    });
  });
  p.climb->OnStateChanged().Raise(true);
  // 25 steps are 0.5 s, half of the pull, so the distance must lie strictly between 10 and 20.
  Steps(25);
  const float half = cam->framing().cameraDistance;
  EXPECT_GT(half, 10.0f);
  EXPECT_LT(half, 20.0f);
  // Brings the total to 51 steps, or 1.02 s: one step past the full second, so rounding in the
  // summed time cannot leave the move just short of 20.
  Steps(26);
  EXPECT_FLOAT_EQ(cam->framing().cameraDistance, 20.0f);

  // Leaving halfway through a second pull: back to the start distance.
  p.climb->OnStateChanged().Raise(false);
  // Only 0.2 s of the return, so the second pull starts from somewhere between the two distances.
  // The last return must still end at 10, not at the distance where that second pull began.
  Steps(10);
  p.climb->OnStateChanged().Raise(true);
  Steps(10);
  p.climb->OnStateChanged().Raise(false);
  Steps(51);
  EXPECT_FLOAT_EQ(cam->framing().cameraDistance, 10.0f);
}

// The listeners are added while the player is already climbing, then the jump, fall and landing
// are played through with real input and physics.
TEST_F(ClimbListenersTest, TheWindAndTrailsRunFromTheFallToItsImpact) {
  RecordingAudio& audio = MakeAudio();
  std::vector<engine::TrailRenderer*> trails;
  ClimbPlayer p = ClimbingPlayer();
  Build([&] {
    for (int i = 0; i < 2; ++i) {
      trails.push_back(&Create("Trail" + std::to_string(i), &p.object->transform())
                            .AddComponent<engine::TrailRenderer>());
      // Switched off by hand, so that emitting trails later can only be the work of the fall.
      trails.back()->SetEmitting(false);
    }
    p.object->AddComponentWith<ClimbFallSounds>(
        [&](ClimbFallSounds& s) { s.m_fallState = engine::Ref<ClimbFallState>(p.fall); });
    p.object->AddComponentWith<ClimbFallTrails>([&](ClimbFallTrails& t) {
      t.m_trailRenderers = {trails[0], trails[1]};
      t.m_climbFallScript = engine::Ref<ClimbFallState>(p.fall);
    });
  });
  // Lifts the player to half the tower's height and keeps its z at the wall. The way down is then
  // long enough for the jump to turn into the fall state before the ground is reached.
  p.motor->SetPosition({0, 20.0f, p.motor->transientPosition().z}, true);
  p.input().JumpPressed = true;
  p.input().MoveInput = {0, 0, 0};
  ASSERT_GT(StepUntil(100, [&] { return p.current() == p.fall; }), 0);
  EXPECT_TRUE(audio.IsLooping(audio.m_windSound));
  EXPECT_TRUE(trails[0]->emitting() && trails[1]->emitting());
  // The wind is a loop and does not pass through PlaySound; the impact must not be heard before
  // the landing.
  EXPECT_TRUE(audio.played.empty());

  ASSERT_GT(StepUntil(200, [&] { return p.current() == p.normal; }), 0);
  EXPECT_FALSE(audio.IsLooping(audio.m_windSound));
  // Comparing the whole list also proves that the impact played exactly once.
  EXPECT_EQ(audio.played, std::vector<std::string>{"impact"});
  EXPECT_FALSE(trails[0]->emitting() || trails[1]->emitting());
}

TEST_F(ClimbListenersTest, TheEndOfAClimbWith200CoinsShowsTheFirstEggGuide) {
  gameplay::GuideLine* line = nullptr;
  frame::MoneyController* coins = nullptr;
  ClimbPlayer p = SpawnPlayer({0, 0, 4}, [&](engine::GameObject& player) {
    coins = &Create("Coins").AddComponent<frame::MoneyController>();
    engine::GameObject& lineObject = Create("GuideLine");
    line = &lineObject.AddComponentWith<gameplay::GuideLine>([&](gameplay::GuideLine& g) {
      g.m_line = engine::Ref<engine::LineRenderer>(&lineObject.AddComponent<engine::LineRenderer>());
    });
    // The line starts hidden, so its active flag tells whether the guide has been shown.
    lineObject.SetActive(false);
    engine::GameObject& from = Create("From");
    engine::GameObject& to = Create("To");
    engine::GameObject& guide = Create("FirstEggGuide");
    guide.AddComponentWith<FirstEggGuide>([&](FirstEggGuide& g) {
      g.m_coins = engine::Ref<frame::MoneyController>(coins);
      g.m_guideLine = engine::Ref<gameplay::GuideLine>(line);
      g.m_target1 = &from;
      g.m_target2 = &to;
    });
    guide.AddComponentWith<FirstEggGuideClimbLink>([&](FirstEggGuideClimbLink& l) {
      l.m_slideState = player.GetComponent<StaminaClimbState>();
    });
  });
  // Set before the climb, so the balance is in place by the time the climb ends.
  coins->m_totalMoney = 200;
  p.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(100, [&] { return p.current() == p.climb; }), 0);
  // Starting to climb with enough coins is not sufficient; the guide waits for the end.
  EXPECT_FALSE(line->gameObject().activeSelf());
  // One unit below the top with the forward input still held, so the player climbs over the edge
  // and leaves the state without a jump.
  p.motor->SetPosition({0, kTowerTop - 1.0f, p.motor->transientPosition().z}, true);
  ASSERT_GT(StepUntil(100, [&] { return p.current() != p.climb; }), 0);
  EXPECT_TRUE(line->gameObject().activeSelf());
}

TEST_F(ClimbListenersTest, TheWingStatsLinkGivesTheHolderTheClimbReceiver) {
  WingHolder* holder = nullptr;
  ClimbPlayer p = SpawnPlayer({0, 0, -10}, [&](engine::GameObject& player) {
    holder = &player.AddComponent<WingHolder>();
    player.AddComponentWith<WingClimbStatsLink>([&](WingClimbStatsLink& l) {
      l.m_climb = gameplay::InterfaceRef<IClimbSpeedReceiver>(player.GetComponent<StaminaClimbState>());
    });
  });
  // The cast turns the state into its interface pointer, so both sides of the comparison have the
  // same type and point at the same base part of the object.
  ASSERT_EQ(holder->m_stats.Value(), static_cast<IClimbSpeedReceiver*>(p.climb));
  // Sent through the holder and read back on the climb state, which shows that the reference
  // reaches the real component: a bonus of 5 gives a speed of 15.
  holder->m_stats.Value()->SetClimbBonus(5.0f);
  EXPECT_FLOAT_EQ(p.climb->m_climbSpeed, 15.0f);
}

}  // namespace
}  // namespace idle::testing
