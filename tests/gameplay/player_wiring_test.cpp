/*
 * Checks how Pelmo_StateMachineInitializer ties the player's wall contacts, state machine, death,
 * respawn and sounds together. The tests spawn a character with a counting version of that wiring,
 * raise wall hits by hand or call Dead and the respawn methods, and step the simulation to let the
 * states change. A death turns the motor off and leads to the death state, which hands back to
 * normal movement by itself, but the motor stays off until a respawn or revive. Spawn has to come
 * before anything that uses the character.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/primitive_colliders.h"
#include "frame/audio/audio_manager.h"
#include "frame/settings/game_settings.h"
#include "gameplay/player/animator_params.h"
#include "gameplay/player/pelmo_state_machine_initializer.h"
#include "template/shield/shield_component.h"
#include "tests/frame/trace_capture.h"
#include "tests/template/course_fixture.h"

namespace gameplay {
namespace {

using engine::Vec3;
using tmpl::TemplateCharacter;

// Counts the deaths asked for and whether each one was taken.
class CountingWiring : public Pelmo_StateMachineInitializer {
 public:
  // Calls are recorded after the base has decided, refused ones included, and the answer is passed
  // on unchanged so that the wiring behaves as it would without the counter.
  bool Dead(Action onRespawn, bool popupRevival) override {
    const bool taken = Pelmo_StateMachineInitializer::Dead(std::move(onRespawn), popupRevival);
    results.push_back(taken);
    return taken;
  }
  std::vector<bool> results;
};

// Records the one-shot clips it is asked to play.
class RecordingAudio : public frame::AudioManager {
 public:
  void PlaySound(const engine::AudioClipRef& clip, float volume) override {
    if (clip) played.push_back(clip->name);
    AudioManager::PlaySound(clip, volume);
  }
  std::vector<std::string> played;
};

// Holds the states the tests look for by name. They have no clips, since only which state was
// entered matters here.
std::shared_ptr<engine::AnimatorController> PlayerAnimator() {
  return engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
    "name": "Player",
    "parameters": [{"name": "PlanarSpeed", "type": "float"},
                   {"name": "VerticalSpeed", "type": "float"},
                   {"name": "IsGrounded", "type": "bool"},
                   {"name": "IsClimbing", "type": "bool"}],
    "layers": [{"name": "Base", "defaultState": "Idle",
                "states": [{"name": "Idle"}, {"name": "Death"}, {"name": "Respawn"}]}]
  })"),
                                              "Player");
}

class PlayerWiringTest : public tmpl::testing::CourseFixture {
 protected:
  // Far from the course's pieces, facing +z.
  static constexpr Vec3 kSpot{-25.0f, 0.0f, 25.0f};

  void SetUp() override {
    CourseFixture::SetUp();
    // Set for each test because it is static and keeps whatever an earlier test left in it.
    frame::GameSettings::SoundOn = true;
    Build([&] {
      engine::GameObject& go = Create("Audio");
      auto& loop = Create("Loop", &go.transform()).AddComponent<engine::AudioSource>();
      audio_ = &go.AddComponentWith<RecordingAudio>([&](RecordingAudio& a) {
        a.loopSources.emplace_back(&loop);
        a.deadSound = engine::MakeAudioClip("dead", 1.0f);
        a.treadMillSound = engine::MakeAudioClip("treadmill", 1.0f);
      });
      shield_ = &Create("Shield").AddComponent<tmpl::ShieldComponent>();
    });
  }

  // The options leave out the standard wiring so that the counting one takes its place. The
  // controller is put on the normal state before the wiring is added, because the wiring replaces
  // it with an override built on it. The closing step lets that start-up finish.
  void Spawn(const Vec3& at = kSpot) {
    Build([&] {
      tmpl::TemplateCharacterOptions options;
      options.player = false;
      options.position = at;
      options.trussLayer = course_.trussLayer;
      options.interpolate = false;
      options.visible = false;
      options.animator = true;
      options.standardWiring = false;
      c_ = tmpl::SpawnTemplateCharacter(runtime(), options);
      c_.normal->m_stateAnimationController = PlayerAnimator();
      wiring_ = &c_.object->AddComponentWith<CountingWiring>([&](CountingWiring& w) {
        w.normalMovement = c_.normal;
        w.characterAnimator = c_.animator;
        w.stateController = c_.controller;
        w.trussClimbing = c_.truss;
        w.deathState = c_.death;
      });
    });
    Steps(1);
  }
  // The step is needed for the destruction to take effect. c_ and wiring_ still point at the old
  // character until the next Spawn.
  void Despawn() {
    runtime().Destroy(*c_.object);
    Steps(1);
  }
  // Goes straight to the event, so collider and normal can be chosen freely without any real
  // contact.
  void Hit(engine::Collider& collider, const Vec3& normal) {
    c_.normal->OnWallHitEvent.Raise(collider, normal, c_.motor->transientPosition());
  }
  // Dies, then waits until the death state has handed back to normal movement.
  void DieAndLie() {
    // A failed ASSERT leaves only this helper; the calling test goes on after it.
    ASSERT_TRUE(wiring_->Dead(nullptr, false));
    ASSERT_GT(StepUntil(200, [&] { return c_.current() == c_.normal; }), 0);
  }
  engine::BoxCollider& Box(const std::string& name, int layer, const std::string& tag = {}) {
    engine::GameObject& go = Create(name);
    go.transform().SetPosition({-40.0f, 0.5f, -40.0f});
    go.SetLayer(layer);
    if (!tag.empty()) go.SetTag(tag);
    return go.AddComponent<engine::BoxCollider>();
  }

  RecordingAudio* audio_ = nullptr;
  tmpl::ShieldComponent* shield_ = nullptr;
  TemplateCharacter c_;
  CountingWiring* wiring_ = nullptr;
};

Vec3 Into(float horizontalDegrees, float downDegrees = 0.0f) {
  // The normal of a wall the character (facing +z) meets at these angles.
  const float h = glm::radians(horizontalDegrees);
  const float d = glm::radians(downDegrees);
  // The bracket is the direction faced at these angles, and the minus turns it into the normal of
  // a wall square to it: 0 gives (0, 0, -1), 20 gives about (-0.34, 0, -0.94), and 35 down gives
  // about (0, -0.57, -0.82).
  return -Vec3(std::sin(h) * std::cos(d), std::sin(d), std::cos(h) * std::cos(d));
}

TEST_F(PlayerWiringTest, WallHitsRequestClimbsAndKillAsTheirLayerTagAndShieldSay) {
  engine::BoxCollider& truss = *course_.trussBoxes[0];
  engine::BoxCollider& otherTruss = *course_.trussBoxes[1];
  engine::BoxCollider& wall = Box("Wall", 0);
  engine::GameObject& poleObject = Create("Pole");
  poleObject.SetLayer(tmpl::kTrussLayer);
  poleObject.transform().SetPosition({-40.0f, 0.5f, 40.0f});
  // On the truss layer but not a box, so the hit still makes a climb request but leaves no current
  // truss.
  engine::SphereCollider& pole = poleObject.AddComponent<engine::SphereCollider>();
  engine::BoxCollider& kill = *course_.killBlock;
  engine::BoxCollider& instant = *course_.instantDeathBlock;

  struct Case {
    const char* what;
    engine::Collider* collider;
    Vec3 normal;
    bool shield = false;
    bool requestedBefore = false;
    bool deadBefore = false;
    bool requested = false;
    engine::Collider* currentTruss = nullptr;  // after the hit
    bool dead = false;
    int deaths = 0;  // Dead calls taken
  };
  // Within 30 degrees of facing it, a truss is requested and becomes the current one; beyond that
  // a standing request is dropped. The angle is taken in 3D, so 35 degrees of tilt alone is too
  // much. A floor-like normal changes nothing either way. A shield stops the kill tag but not
  // instant death.
  const Case cases[] = {
      {"truss within 30", &truss, Into(20), false, false, false, true, &truss},
      {"truss beyond 30", &truss, Into(40), false, true, false, false, &otherTruss},
      {"truss tilted 35 in 3D", &truss, Into(0, 35), false, true, false, false, &otherTruss},
      {"zero normal", &truss, Vec3(0.0f), false, false, false, true, &truss},
      {"floor-like keeps a request", &truss, {0, 1, 0}, false, true, false, true, &otherTruss},
      {"floor-like keeps none", &truss, {0, 1, 0}, false, false, false, false, &otherTruss},
      {"steep off the layer cancels", &wall, Into(0), false, true, false, false, &otherTruss},
      {"truss layer but not a box", &pole, Into(0), false, false, false, true, nullptr},
      {"kill tag", &kill, Into(0), false, false, false, false, &otherTruss, true, 1},
      {"kill tag under shield", &kill, Into(0), true, false, false, false, &otherTruss},
      {"instant death under shield", &instant, Into(0), true, false, false, false, &otherTruss,
       true, 1},
      {"kill tag while dead", &kill, Into(0), false, false, true, false, &otherTruss, true, 0},
  };
  for (const Case& k : cases) {
    Spawn();
    shield_->SetShield(k.shield);
    wiring_->TrussRequested = k.requestedBefore;
    wiring_->IsDead = k.deadBefore;
    // A truss other than the one hit is current beforehand, so keeping it, replacing it and
    // clearing it to null can be told apart.
    c_.truss->SetCurrentTruss(&otherTruss);
    Hit(*k.collider, k.normal);
    EXPECT_EQ(wiring_->TrussRequested, k.requested) << k.what;
    EXPECT_EQ(c_.truss->currentTruss(), k.currentTruss) << k.what;
    EXPECT_EQ(wiring_->IsDead, k.dead) << k.what;
    // results also holds refused calls, so 0 for a player already dead means that Dead was not
    // called at all.
    EXPECT_EQ(wiring_->results.size(), static_cast<std::size_t>(k.deaths)) << k.what;
    Despawn();
  }
}

TEST_F(PlayerWiringTest, TransitionsAreTestedDeathFirst) {
  Spawn();
  auto targets = [&](tmpl::CharacterState* from) {
    std::vector<tmpl::CharacterState*> to;
    // Order matters: where death and another transition are both due, the one listed first has to
    // win.
    for (const auto& t : c_.controller->TransitionsByState()[from].transitions()) {
      to.push_back(t.To());
    }
    return to;
  };
  using States = std::vector<tmpl::CharacterState*>;
  EXPECT_EQ(targets(c_.normal), (States{c_.death, c_.truss}));
  EXPECT_EQ(targets(c_.truss), (States{c_.death, c_.normal}));
  EXPECT_EQ(targets(c_.death), (States{c_.normal}));
}

TEST_F(PlayerWiringTest, AKillAndATrussContactInOneFrameLeadToDeath) {
  Spawn();
  // The truss hit comes first, so the outcome does not hang on the kill being seen first.
  Hit(*course_.trussBoxes[0], Into(0));
  Hit(*course_.killBlock, Into(0));
  Steps(1);
  EXPECT_EQ(c_.current(), c_.death);
}

TEST_F(PlayerWiringTest, AClimbingPlayerDiesByAGamesCall) {
  // Walks into the tower's front face at z = 7 and climbs.
  Spawn({0.0f, 0.0f, 4.0f});
  c_.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(100, [&] { return c_.current() == c_.truss; }), 0);
  EXPECT_TRUE(wiring_->Dead(nullptr, true));
  Steps(1);
  EXPECT_EQ(c_.current(), c_.death);
}

TEST_F(PlayerWiringTest, DeadPlaysOnceAndASecondDeadIsRefused) {
  Spawn();
  EXPECT_TRUE(wiring_->Dead(nullptr, true));
  EXPECT_FALSE(c_.motor->enabled());
  EXPECT_TRUE(c_.animator->GetCurrentAnimatorStateInfo(0).IsName("Death"));
  // Put back to Idle so that a refused call which still played Death would be noticed.
  c_.animator->Play("Idle");
  EXPECT_FALSE(wiring_->Dead([] {}, true));
  EXPECT_EQ(audio_->played, std::vector<std::string>{"dead"});
  EXPECT_TRUE(c_.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "already dead"));
}

TEST_F(PlayerWiringTest, EachDeathTakenWritesItsCauseToTheTrace) {
  frame::testing::TraceCapture trace;
  Spawn();
  Hit(*course_.killBlock, Into(0));
  // Refused, as the kill block has already taken this life, so it must add no line to the trace:
  // four attempts leave three lines.
  EXPECT_FALSE(wiring_->Dead(nullptr, true));
  Despawn();
  Spawn();
  shield_->SetShield(true);
  Hit(*course_.instantDeathBlock, Into(0));
  Despawn();
  Spawn();
  wiring_->Dead(nullptr, true);
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game death kill", "game death instant",
                                                         "game death other"}));
}

TEST_F(PlayerWiringTest, TheMotorStaysOffAfterTheDeathStateUntilARespawn) {
  Spawn();
  DieAndLie();
  // IsDead is cleared once the death state ends, so awaitingRespawn is what tells a player still
  // lying there from one who can move.
  EXPECT_FALSE(wiring_->IsDead);
  Steps(5);
  EXPECT_FALSE(c_.motor->enabled());
  EXPECT_TRUE(wiring_->awaitingRespawn());
  wiring_->RespawnWithoutRevive(nullptr);
  Steps(1);
  EXPECT_TRUE(c_.motor->enabled());
  EXPECT_FALSE(wiring_->awaitingRespawn());
}

TEST_F(PlayerWiringTest, ReviveInPlaceBringsThePlayerBackWhereItDied) {
  Spawn();
  c_.input().MoveInput = {1, 0, 0};
  // Moves away from the spawn point first, so that a revive at the spawn point could not pass for
  // one in place.
  Steps(20);
  c_.input().MoveInput = {0, 0, 0};
  const Vec3 diedAt = c_.motor->transientPosition();
  DieAndLie();
  // Values a player standing still would not have, so that the revive has to reset them.
  c_.animator->SetBool(AnimatorParams::Ids().grounded, false);
  c_.animator->SetFloat(AnimatorParams::Ids().moveSpeed, 3.0f);
  int ran = 0;
  wiring_->ReviveInPlace([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(c_.motor->enabled());
  EXPECT_NEAR(glm::distance(c_.motor->transientPosition(), diedAt), 0.0f, 1e-4f);
  EXPECT_TRUE(c_.animator->GetCurrentAnimatorStateInfo(0).IsName("Respawn"));
  EXPECT_TRUE(c_.animator->GetBool(AnimatorParams::Ids().grounded));
  EXPECT_FLOAT_EQ(c_.animator->GetFloat(AnimatorParams::Ids().moveSpeed), 0.0f);
}

TEST_F(PlayerWiringTest, TheRespawnsSwitchTheMotorOnAndRunTheirActionWhenGiven) {
  using Respawn = void (Pelmo_StateMachineInitializer::*)(Pelmo_StateMachineInitializer::Action);
  for (const Respawn respawn : {&Pelmo_StateMachineInitializer::RespawnAfterDecline,
                                &Pelmo_StateMachineInitializer::RespawnWithoutRevive}) {
    for (const bool withAction : {false, true}) {
      Spawn();
      DieAndLie();
      // Passing nullptr must be accepted as having nothing to run. The lambda below is wrapped in
      // Action so that both arms of the conditional share one type.
      int ran = 0;
      (wiring_->*respawn)(withAction ? Pelmo_StateMachineInitializer::Action([&] { ++ran; })
                                     : nullptr);
      EXPECT_TRUE(c_.motor->enabled());
      EXPECT_EQ(ran, withAction ? 1 : 0);
      // The base leaves the place to the game.
      EXPECT_FALSE(c_.animator->GetCurrentAnimatorStateInfo(0).IsName("Respawn"));
      Despawn();
    }
  }
}

TEST_F(PlayerWiringTest, TheNormalStatePlaysAnOverrideOfItsOwnController) {
  Spawn();
  ASSERT_TRUE(wiring_->AnimatorOverride);
  // Spawn gave the normal state the plain controller, so finding the override here shows that the
  // wiring swapped it; its base is still the one named Player.
  EXPECT_EQ(c_.normal->m_stateAnimationController, wiring_->AnimatorOverride);
  EXPECT_EQ(c_.animator->runtimeAnimatorController(), wiring_->AnimatorOverride);
  EXPECT_EQ(wiring_->AnimatorOverride->runtimeAnimatorController()->name(), "Player");
  EXPECT_TRUE(c_.animator->HasState(0, engine::AnimatorHash("Respawn")));
}

TEST_F(PlayerWiringTest, SwitchingTheWiringOffStopsTheTreadmillLoop) {
  Spawn();
  audio_->SetTreadmillLoop(true);
  // Without a loop really running, the check after switching off would pass for nothing.
  ASSERT_TRUE(audio_->IsLooping(audio_->treadMillSound));
  wiring_->SetEnabled(false);
  EXPECT_FALSE(audio_->IsLooping(audio_->treadMillSound));
}

TEST_F(PlayerWiringTest, SetInputEnabledSwitchesTheStick) {
  Spawn();
  wiring_->SetInputEnabled(false);
  EXPECT_FALSE(c_.normal->InputEnabled);
  wiring_->SetInputEnabled(true);
  EXPECT_TRUE(c_.normal->InputEnabled);
}

}  // namespace
}  // namespace gameplay
