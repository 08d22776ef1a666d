// What the mini-games rely on of the template beyond the standard wirings:
// movers that follow another object, bot states and timers games derive
// from or drive, the checkpoint manager's life events and respawn records,
// speed boosts, cooldowns and the character behind a hit collider.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "template/character/collider_owner.h"
#include "template/movers/transform_follow_mover.h"
#include "template/states/add_speed.h"
#include "tests/support/log_capture.h"
#include "tests/template/gear_fixture.h"
#include "tests/template/parkour_fixture.h"

namespace tmpl::testing {
namespace {

using engine::LogLevel;
using engine::Quat;
using engine::testing::LogCapture;

// --- A collider following another object --------------------------------

class FollowMoverTest : public CourseFixture {
 protected:
  // A 4 x 0.5 x 4 box driven by a TransformFollowMover, over open ground.
  TransformFollowMover& MakeBox(const Vec3& position) {
    // Set inside the Build callback and dereferenced right after it, so this relies on Build
    // running the callback before it returns.
    TransformFollowMover* follow = nullptr;
    Build([&] {
      engine::GameObject& go = Create("FollowBox");
      go.transform().SetPosition(position);
      go.AddComponentWith<engine::BoxCollider>([](auto& b) { b.SetSize({4.0f, 0.5f, 4.0f}); });
      follow = &go.AddComponent<TransformFollowMover>();
    });
    return *follow;
  }
  // The height 0.25 is half of the box's 0.5, so its underside rests at y = 0 and its top is at
  // 0.5.
  static constexpr Vec3 kStart{-20.0f, 0.25f, 30.0f};
};

TEST_F(FollowMoverTest, TheBoxTakesItsTargetsPoseEveryStepOrHoldsItsOwn) {
  enum class Target { Moving, None, DestroyedMidway, OwnChild };
  struct Case {
    const char* what;
    Target target;
    bool follows;  // ends at the target's last pose (else where it started)
    int errors;
  };
  const Case cases[] = {
      {"a moving target is followed", Target::Moving, true, 0},
      {"without a target it holds", Target::None, false, 0},
      {"a destroyed target leaves it where it was", Target::DestroyedMidway, true, 0},
      {"its own child is refused once", Target::OwnChild, false, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    LogCapture log;
    TransformFollowMover& box = MakeBox(kStart);
    ASSERT_NE(box.mover(), nullptr);
    engine::GameObject* target = nullptr;
    if (k.target == Target::OwnChild) {
      target = &Create("Child", &box.transform());
      // The child stands one unit to the side, so a box that did follow it would leave kStart and
      // fail the position check.
      target->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    } else if (k.target != Target::None) {
      target = &Create("Wall");
      target->transform().SetPosition(kStart);
    }
    box.tr = target;
    Vec3 last = kStart;
    Quat lastRotation = engine::QuatIdentity;
    for (int i = 1; i <= 20; ++i) {
      if (k.target == Target::DestroyedMidway && i == 11) {
        runtime().DestroyImmediate(*target);
        // Cleared so that the loop no longer writes to the destroyed object. last and lastRotation
        // then keep the pose of step 10, one unit along +x and turned 30 degrees, and the box must
        // still be there after step 20.
        target = nullptr;
      }
      if (target && k.target != Target::OwnChild) {
        // Position and rotation both change in each step, so a mover that copied only one of them
        // would fail. An undisturbed target ends 2 units along +x and turned 60 degrees.
        last = kStart + Vec3(0.1f * static_cast<float>(i), 0.0f, 0.0f);
        lastRotation = engine::AngleAxis(3.0f * static_cast<float>(i), engine::Vec3Up);
        target->transform().SetPositionAndRotation(last, lastRotation);
      }
      Steps(1);
    }
    const Vec3 expected = k.follows ? last : kStart;
    // The pose is checked on the mover and again on the transform, because the two are stored
    // apart and must agree after the step.
    EXPECT_NEAR(glm::length(box.mover()->transientPosition() - expected), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(box.transform().position() - expected), 0.0f, 1e-4f);
    if (k.follows) {
      // A quaternion and its negative describe the same rotation, so the absolute value of the dot
      // product is compared with 1.
      EXPECT_NEAR(std::fabs(glm::dot(box.mover()->transientRotation(), lastRotation)), 1.0f, 1e-5f);
    }
    // Counted over all 20 steps: the refused child must log a single error, not one per step.
    EXPECT_EQ(log.Count(LogLevel::Error), k.errors);
    // The next case builds its box at the same place, so this one has to go first.
    runtime().DestroyImmediate(box.gameObject());
  }
}

TEST_F(FollowMoverTest, ACharacterStandingOnTheBoxIsCarriedAlong) {
  TransformFollowMover& box = MakeBox(kStart);
  engine::GameObject& wall = Create("Wall");
  wall.transform().SetPosition(kStart);
  box.tr = &wall;
  // Spawned at y = 0.55, just above the box's top at 0.5, so the ten frames below are enough to
  // land and attach to the mover.
  TemplateCharacter c = Spawn(kStart + Vec3(0, 0.3f, 0), false, "Rider", false);
  Steps(10);
  ASSERT_EQ(c.motor->attachedMover(), box.mover());
  const Vec3 before = c.motor->transientPosition();
  for (int i = 1; i <= 50; ++i) {  // 2 units per second along +x for a second
    wall.transform().SetPosition(kStart + Vec3(0.04f * static_cast<float>(i), 0.0f, 0.0f));
    Steps(1);
  }
  // The wall travels 50 x 0.04 = 2 units. The tolerance of 0.05 is a little more than one frame's
  // travel, so a rider lagging by one frame still passes.
  EXPECT_NEAR(c.motor->transientPosition().x - before.x, 2.0f, 0.05f);
  EXPECT_NEAR(c.motor->transientPosition().z - before.z, 0.0f, 0.01f);
  EXPECT_EQ(c.motor->attachedMover(), box.mover());
}

// --- Bot states and their timer ------------------------------------------

TEST(AIWaitTimerTest, ActiveFromStartUntilItsTimeIsUsedUpOrItIsCleared) {
  struct Case {
    const char* what;
    bool start;
    float seconds;
    // The timer ends only once its time is exceeded: 0.25 + 0.25 uses up 0.5 exactly and it still
    // waits, while three ticks of 0.2 pass it. Quarters are exact in binary, so that boundary case
    // does not depend on rounding.
    std::vector<float> ticks;
    bool clear;
    bool active;
  };
  const Case cases[] = {
      {"never started", false, 0.0f, {}, false, false},
      {"time left", true, 0.5f, {0.2f, 0.2f}, false, true},
      {"time used up", true, 0.5f, {0.2f, 0.2f, 0.2f}, false, false},
      {"exactly used up is still waiting", true, 0.5f, {0.25f, 0.25f}, false, true},
      {"a 0 s pause lasts one tick", true, 0.0f, {}, false, true},
      {"a 0 s pause ends on its tick", true, 0.0f, {0.02f}, false, false},
      {"cleared at once", true, 10.0f, {}, true, false},
      {"cleared, then ticked", true, 10.0f, {0.02f}, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    AIWaitTimer timer;
    if (k.start) timer.Start(k.seconds);
    // Clearing comes after the start and before the ticks, so the last case also shows that
    // ticking does not revive a cleared timer.
    if (k.clear) timer.Clear();
    for (float dt : k.ticks) timer.Tick(dt);
    EXPECT_EQ(timer.active(), k.active);
  }
  // A cleared timer has to be usable again: the second start gets its full second, of which half
  // is left after the tick.
  AIWaitTimer restarted;
  restarted.Start(1.0f);
  restarted.Clear();
  restarted.Start(1.0f);
  restarted.Tick(0.5f);
  EXPECT_TRUE(restarted.active());
}

// A path state as the games derive it: records each arrival and either
// walks on as the template does (pause, then a random successor) or goes on
// at once.
class RecordingFollowState : public FollowWaypointsAIState {
 public:
  void OnWaypointReached() override {
    Waypoint* at = currentWaypoint();
    // A repeated call at the node recorded last adds nothing, so the list holds arrivals and not
    // calls, however often the state reports the same node.
    if (reached.empty() || reached.back() != at) reached.push_back(at);
    if (callBase) {
      FollowWaypointsAIState::OnWaypointReached();
    } else {
      // Stands in for the base's pause and successor choice. Without the base call nothing here
      // starts the wait, which is what the test's paused flag looks for.
      Stop();
      GoToRandomNextWaypoint();
    }
  }
  std::vector<Waypoint*> reached;
  bool callBase = true;
};

class GameBotStateTest : public BotFixture {
 protected:
  // A course bot whose path state is `state`'s kind, entered at start.
  template <typename T>
  T& Replace(TemplateBot& bot, Waypoint* start) {
    T* state = nullptr;
    Build([&] {
      // The state joins the ones the bot already has, and its start waypoint is set in the set-up
      // callback. Callers do this right after SpawnBot, before the first frame, so that the bot
      // begins in the new state.
      state = &bot.character.object->AddComponentWith<T>(
          [&](T& s) { s.m_currentWaypoint = engine::Ref<Waypoint>(start); });
    });
    bot.ai->SetInitialState(state);
    return *state;
  }
};

TEST_F(GameBotStateTest, AnOverriddenArrivalRunsAtEveryNodeOfTheWalk) {
  struct Case {
    const char* what;
    bool callBase;
    bool paused;    // the template's pause at a node was seen
    bool finished;  // the walk ended at the node without successors
  };
  const Case cases[] = {
      {"walks on through the base", true, true, true},
      {"goes on at once without it", false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The walk forks after W(1). Seeding makes the choice repeatable from run to run, and the
    // check below accepts either branch, so a different seed would do as well.
    engine::Random::InitState(5);
    TemplateBot bot = SpawnBot({20, 0, -12}, nullptr, nullptr, false, "GameBot");
    auto& path = Replace<RecordingFollowState>(bot, W(0));
    path.callBase = k.callBase;
    bool paused = false;
    StepUntil(2000, [&] {
      // Sampled after each frame and kept once true, because a pause seen at one node is long over
      // when the walk ends.
      paused = paused || path.waitComponent().active();
      // Five nodes make a complete walk. With the base the loop also waits for Finished; without
      // it that flag is expected to stay false, so waiting for it would use up all 2000 frames.
      return path.reached.size() == 5 && (path.Finished || !k.callBase);
    });
    ASSERT_EQ(path.reached.size(), 5u);
    EXPECT_EQ(path.reached[0], W(0));
    EXPECT_EQ(path.reached[1], W(1));
    EXPECT_TRUE(path.reached[2] == W(2) || path.reached[2] == W(3));
    EXPECT_EQ(path.reached[3], W(4));
    EXPECT_EQ(path.reached[4], W(5));
    EXPECT_EQ(paused, k.paused);
    EXPECT_EQ(path.Finished, k.finished);
    // Takes the bot off the course before the next case spawns another at the same spot.
    runtime().DestroyImmediate(*bot.character.object);
  }
}

TEST_F(GameBotStateTest, ClearingThePauseSendsTheBotOnInTheNextUpdate) {
  engine::Random::InitState(2);
  Waypoint& start = Create("Start").AddComponent<Waypoint>();
  start.transform().SetPosition({-20, 0, 0});
  Waypoint& next = Create("Next").AddComponent<Waypoint>();
  next.transform().SetPosition({-20, 0, 8});
  start.AddNextWaypoint(next.gameObject());
  // 5 s are 250 frames. The test looks only a few frames after the arrival, so the bot can move on
  // in time only because the timer was cleared.
  start.m_overrideWait = 5.0f;
  TemplateBot bot = SpawnBot({-20, 0, -1}, &start);
  // The current waypoint already changes to the successor on arrival, while the pause is still
  // running. That makes it a sign of having reached the start node, not of having left it.
  ASSERT_GT(StepUntil(200, [&] { return bot.followWaypoints->currentWaypoint() == &next; }), 0);
  Steps(5);
  ASSERT_TRUE(bot.followWaypoints->waitComponent().active());
  EXPECT_EQ(bot.input().MoveInput, Vec3(0.0f));
  bot.followWaypoints->waitComponent().Clear();
  Steps(1);
  // The successor lies 8 units further along +z, so the input turns almost entirely to +z one
  // frame after the clear.
  EXPECT_GT(bot.input().MoveInput.z, 0.9f);
}

TEST_F(GameBotStateTest, TheIdleStateHoldsAWalkingBotStill) {
  TemplateBot bot = SpawnBot({20, 0, -30}, W(0), nullptr, false);
  IdleAIState* idle = nullptr;
  Build([&] { idle = &bot.character.object->AddComponent<IdleAIState>(); });
  // The condition is never true, so this transition cannot fire by itself and the change below
  // comes from ChangeState alone.
  bot.ai->AddTransition(*idle, *bot.followWaypoints, [] { return false; });
  Steps(20);
  ASSERT_GT(glm::length(bot.input().MoveInput), 0.9f);
  bot.ai->ChangeState(idle);
  EXPECT_EQ(bot.behaviour(), idle);
  // No frame has run since ChangeState, so entering the idle state itself must have zeroed the
  // input.
  EXPECT_EQ(bot.input().MoveInput, Vec3(0.0f));
  Steps(30);  // braking
  const Vec3 held = bot.motor()->transientPosition();
  Steps(100);
  EXPECT_LT(Planar(bot.motor()->transientPosition(), held), 0.01f);
  EXPECT_EQ(bot.input().MoveInput, Vec3(0.0f));
}

TEST_F(GameBotStateTest, AGameCanPickTheNextWanderTargetItself) {
  engine::Random::InitState(4);
  TemplateBot bot = SpawnBot({-20, 0, 0});
  Steps(1);
  bot.followWaypoints->Finished = true;  // the wiring sends it wandering
  Steps(1);
  ASSERT_EQ(bot.behaviour(), bot.wanderAround);
  // The radius is measured from this fixed point and not from the bot or the previous target, so
  // repeated picks cannot drift away.
  const Vec3 start = bot.wanderAround->startPoint();
  for (int i = 0; i < 20; ++i) {
    bot.wanderAround->PickWanderTarget();
    const Vec3 t = bot.wanderAround->target();
    // The small margins cover rounding in the distance. The wait bounds below need none, as the
    // remaining time is read before a tick has reduced it.
    EXPECT_GE(Planar(t, start), WanderAroundAIState::kMinRadius - 1e-4f);
    EXPECT_LE(Planar(t, start), WanderAroundAIState::kMaxRadius + 1e-4f);
    EXPECT_FLOAT_EQ(t.y, start.y);
    EXPECT_TRUE(bot.wanderAround->waitComponent().active());
    EXPECT_GE(bot.wanderAround->waitComponent().remaining(), WanderAroundAIState::kMinWait);
    EXPECT_LE(bot.wanderAround->waitComponent().remaining(), WanderAroundAIState::kMaxWait);
    EXPECT_EQ(bot.input().MoveInput, Vec3(0.0f));
  }
}

// --- The checkpoint manager's life events and respawn records ------------

// A respawn action as a game writes one: it notes each record it is given.
class RecordingCheckpointAction : public engine::Component, public ICheckpointAction {
 public:
  void Apply(const CheckpointInfo& info) override {
    // The log is optional and shared with the event listeners, so one list shows how events and
    // actions follow each other. The applied records are kept even without a log.
    if (log) log->push_back("apply " + std::to_string(info.index));
    applied.push_back(info);
  }
  std::vector<CheckpointInfo> applied;
  std::shared_ptr<std::vector<std::string>> log;
};

class CheckpointServicesTest : public ParkourFixture {
 protected:
  void SetUp() override {
    ParkourFixture::SetUp();
    player_ = SpawnRacer({0, 0, 0});
    Build([&] {
      action_ = &player_.object->AddComponentWith<RecordingCheckpointAction>(
          [&](auto& a) { a.log = log_; });
    });
    manager_ = &MakeManager(player_.participant);
    // Listeners that know the manager only by its interfaces.
    auto* died = manager_->gameObject().GetComponent<IPlayerDiedAction>();
    auto* respawned = manager_->gameObject().GetComponent<IPlayerRespawnedAction>();
    ASSERT_NE(died, nullptr);
    ASSERT_NE(respawned, nullptr);
    died->PlayerDied().Subscribe([log = log_] { log->push_back("died"); });
    respawned->PlayerRespawned().Subscribe([log = log_] { log->push_back("respawned"); });
    // Lets the start-up run for one frame. Whatever it logged or applied is dropped below, so each
    // test begins with empty lists.
    Steps(1);
    log_->clear();
    action_->applied.clear();
  }
  void Kill() { player_.deathEvent->Kill(); }

  TemplateCharacter player_;
  RecordingCheckpointAction* action_ = nullptr;
  Parkour_CheckpointManager* manager_ = nullptr;
  // Shared because the listeners and the action hold copies of the pointer: the list stays valid
  // for them even if one runs while the fixture is being torn down.
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(CheckpointServicesTest, DeathAndRespawnAreRaisedAroundTheActionsWithTheCheckpointRecord) {
  manager_->MovePlayerToCheckpoint(2);
  // The move above applies its checkpoint at once and so logs an entry that is not part of the
  // death being tested.
  log_->clear();
  Kill();
  Kill();  // dead already: nothing more
  EXPECT_EQ(*log_, std::vector<std::string>{"died"});
  // 98 frames are 1.96 s, in which nothing may happen after the death. The respawn must then come
  // within five more frames, by 2.06 s.
  Steps(98);
  EXPECT_EQ(*log_, std::vector<std::string>{"died"});
  ASSERT_GT(StepUntil(5, [&] { return log_->size() == 3; }), 0);
  // The respawn is announced before the action puts the player at the checkpoint, so a listener
  // runs ahead of the move.
  EXPECT_EQ(*log_, (std::vector<std::string>{"died", "respawned", "apply 2"}));
  const CheckpointInfo& info = action_->applied.back();
  EXPECT_EQ(info.checkpoint.Get(), course_.checkpoints[2]);
  EXPECT_EQ(info.waypoint.Get(), course_.checkpointWaypoints[2]);
  EXPECT_FALSE(player_.participant->IsDead());
}

TEST_F(CheckpointServicesTest, MovingThePlayerAppliesThatCheckpointOrIgnoresAnIndexOutOfTheList) {
  struct Case {
    int index;
    bool applied;
  };
  // Signed, so that it can be compared and mixed with -1. count itself is the first index past the
  // end.
  const int count = static_cast<int>(course_.checkpoints.size());
  const Case cases[] = {{0, true},      {count - 1, true}, {1, true},
                        {-1, false},    {count, false},    {count + 5, false}};
  // Carried from case to case: the last valid move goes to 1, so the three refused indices must
  // leave the player's checkpoint at 1.
  int expected = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.index);
    action_->applied.clear();
    manager_->MovePlayerToCheckpoint(k.index);
    if (k.applied) expected = k.index;
    EXPECT_EQ(player_.participant->CurrentCheckpointId, expected);
    ASSERT_EQ(action_->applied.size(), k.applied ? 1u : 0u);
    if (!k.applied) continue;
    const CheckpointInfo& info = action_->applied[0];
    EXPECT_EQ(info.index, k.index);
    EXPECT_EQ(info.checkpoint.Get(), course_.checkpoints[static_cast<std::size_t>(k.index)]);
    EXPECT_EQ(info.waypoint.Get(), course_.checkpointWaypoints[static_cast<std::size_t>(k.index)]);
  }
}

TEST_F(CheckpointServicesTest, AMoveOutOfTheListLeavesADeadPlayersRespawnRunning) {
  struct Case {
    int index;
    bool aliveAtOnce;
    int checkpoint;  // where the player ends up
    std::vector<std::string> log;
  };
  const int count = static_cast<int>(course_.checkpoints.size());
  const Case cases[] = {
      {-1, false, 0, {"died", "respawned", "apply 0"}},
      {count, false, 0, {"died", "respawned", "apply 0"}},
      {2, true, 2, {"died", "apply 2"}},  // the pending respawn gives way
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.index);
    // Brings each case to the same start, a living player at checkpoint 0, whatever the case
    // before left behind.
    manager_->MovePlayerToCheckpoint(0);
    Steps(1);
    log_->clear();
    Kill();
    Steps(10);
    // Ten frames, 0.2 s, into the death, so the respawn is still pending. A valid index revives
    // the player at once; a refused one must not touch the countdown.
    manager_->MovePlayerToCheckpoint(k.index);
    EXPECT_EQ(!player_.participant->IsDead(), k.aliveAtOnce);
    // 2.4 s is longer than the respawn takes. In the last case this gives a respawn that was not
    // cancelled the time to show up as an extra log entry.
    Steps(120);
    EXPECT_FALSE(player_.participant->IsDead());
    EXPECT_FALSE(manager_->PlayerRespawnPending());
    EXPECT_EQ(player_.participant->CurrentCheckpointId, k.checkpoint);
    EXPECT_EQ(*log_, k.log);
  }
}

// --- Speed boosts ---------------------------------------------------------

class SpeedBoostTest : public engine::testing::RuntimeFixture {};

TEST_F(SpeedBoostTest, ABoostIsOnOrOffAndRemovingItTakesBackExactlyWhatItAdded) {
  enum Op { Apply, Remove, Upgrade, NewDeltas, SwapState };
  struct Case {
    const char* what;
    std::vector<Op> ops;
    float speed;         // over the base, on the first state
    float acceleration;  // over the base, on the first state
  };
  const Case cases[] = {
      {"applied", {Apply}, 5.0f, 2.0f},
      {"applied and removed", {Apply, Remove}, 0.0f, 0.0f},
      {"applied twice adds once", {Apply, Apply}, 5.0f, 2.0f},
      {"applied twice, removed once", {Apply, Apply, Remove}, 0.0f, 0.0f},
      {"removed without being applied", {Remove}, 0.0f, 0.0f},
      {"removed twice", {Apply, Remove, Remove}, 0.0f, 0.0f},
      {"an upgrade in between stays", {Apply, Upgrade, Remove}, 3.0f, 0.0f},
      {"deltas changed while on", {Apply, NewDeltas, Remove}, 0.0f, 0.0f},
      {"the state swapped while on", {Apply, SwapState, Remove}, 0.0f, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto& first = Create("First").AddComponent<NormalMovementState>();
    auto& second = Create("Second").AddComponent<NormalMovementState>();
    // An untouched state supplies the default values, so the expectations hold even if those
    // defaults are changed.
    const auto& base = Create("Defaults").AddComponent<NormalMovementState>();
    AddSpeed boost;
    boost.m_normalMovement = &first;
    boost.m_speedDelta = 5.0f;
    boost.m_accelerationDelta = 2.0f;
    // Removal must subtract what was added and not restore an old value: 5 applied, 3 from the
    // upgrade and 5 taken back leave 3. With the deltas changed to 1 while on, it still has to
    // take back 5 and 2, not 1 and 1.
    for (Op op : k.ops) {
      switch (op) {
        case Apply: boost.ApplyBoost(); break;
        case Remove: boost.RemoveBoost(); break;
        case Upgrade: first.AddMaxSpeed(3.0f); break;
        case NewDeltas: boost.m_speedDelta = boost.m_accelerationDelta = 1.0f; break;
        case SwapState: boost.m_normalMovement = &second; break;
      }
    }
    EXPECT_FLOAT_EQ(first.MaxStableMoveSpeed, base.MaxStableMoveSpeed + k.speed);
    EXPECT_FLOAT_EQ(first.MaxAirMoveSpeed, base.MaxAirMoveSpeed + k.speed);
    EXPECT_FLOAT_EQ(first.StableMovementSharpness, base.StableMovementSharpness + k.acceleration);
    EXPECT_FLOAT_EQ(first.AirAccelerationSpeed, base.AirAccelerationSpeed + k.acceleration);
    // Guards the swap case: a removal aimed at the state now set, and not at the one boosted,
    // would leave this one 5 below its default.
    EXPECT_FLOAT_EQ(second.MaxStableMoveSpeed, base.MaxStableMoveSpeed);
    EXPECT_FLOAT_EQ(second.StableMovementSharpness, base.StableMovementSharpness);
  }
}

// --- Cooldowns and hits of action gears -----------------------------------

// A kind whose own tick leaves the cooldown to the game.
class ManuallyCooledGear : public CountingActionGear {
 public:
  void Tick(float) override {}
};

class ActionGearServicesTest : public GearFixture {};

TEST_F(ActionGearServicesTest, TickCooldownAloneDecidesWhenTheGearCanBeUsedAgain) {
  struct Case {
    std::vector<float> ticks;
    bool usable;
  };
  const Case cases[] = {
      {{}, false},
      {{0.2f, 0.2f}, false},
      {{0.5f}, true},
      {{0.3f, 0.3f}, true},
  };
  BuildCharacter();
  for (const Case& k : cases) {
    // A new gear for each case, since a cooldown left over from the last one would block the first
    // use.
    auto& gear = MakeGear<ManuallyCooledGear>(CubraSlotType::HAND_RIGHT, "Pickaxe");
    gear.m_cooldown = 0.5f;
    gear.Use();
    ASSERT_EQ(gear.actions, 1);
    // Twice the cooldown, so the gear would be ready in all cases if this tick counted.
    gear.Tick(1.0f);  // the kind's tick does not cool
    for (float dt : k.ticks) gear.TickCooldown(dt);
    gear.Use();
    EXPECT_EQ(gear.actions, k.usable ? 2 : 1) << k.ticks.size() << " ticks";
    // True on both paths: either the first cooldown is still running, or the second use has just
    // started a new one.
    EXPECT_EQ(gear.cooling(), true);
    runtime().DestroyImmediate(gear.gameObject());
  }
}

class ColliderOwnerTest : public CourseFixture {};

TEST_F(ColliderOwnerTest, AHitResolvesToTheCharacterOwningTheColliderButNeverTheWearer) {
  TemplateCharacter wearer = Spawn({-20, 0, 20}, false, "Wearer", false);
  TemplateCharacter other = Spawn({-15, 0, 20}, false, "Other", false);
  engine::GameObject* gone = &Create("Gone");
  CountingActionGear* gear = nullptr;
  engine::BoxCollider* wearerLimb = nullptr;
  engine::BoxCollider* otherLimb = nullptr;
  engine::BoxCollider* carried = nullptr;
  engine::BoxCollider* orphan = nullptr;
  engine::BoxCollider* unmarked = nullptr;
  engine::BoxCollider* unsetLimb = nullptr;
  engine::BoxCollider* deadOwnersLimb = nullptr;
  auto limb = [&](const std::string& name, engine::Transform* parent, engine::GameObject* owner,
                  bool marked = true) {
    engine::GameObject& go = Create(name, parent);
    // A trigger, so the extra boxes overlap the characters without pushing them.
    auto& box = go.AddComponentWith<engine::BoxCollider>([](auto& b) { b.SetTrigger(true); });
    // A null owner still adds the marker but leaves it unset, which is a different case from no
    // marker at all. Only a marker makes the lookup consider the parents.
    if (marked) go.AddComponentWith<ColliderOwner>([&](auto& m) { m.m_owner = owner; });
    return &box;
  };
  Build([&] {
    engine::GameObject& gears = Create("Gears", &wearer.object->transform());
    gear = &Create("Slap", &gears.transform()).AddComponent<CountingActionGear>();
    wearerLimb = limb("WearerArm", &wearer.object->transform(), wearer.object);
    otherLimb = limb("OtherArm", &other.object->transform(), other.object);
    // Has no parent, so only the marker can lead to the other character.
    carried = limb("CarriedStack", nullptr, other.object);
    orphan = limb("Orphan", nullptr, gone);
    unmarked = limb("OtherHat", &other.object->transform(), nullptr, false);
    engine::GameObject& shoulder = Create("OtherShoulder", &other.object->transform());
    // Sits two levels below the character, so the search for an unset marker's owner has to go
    // past the shoulder, which is no character.
    unsetLimb = limb("OtherHand", &shoulder.transform(), nullptr);
    deadOwnersLimb = limb("OtherLeg", &other.object->transform(), gone);
  });
  gear->OnAdded();
  ASSERT_EQ(gear->owner(), wearer.object);
  // Must come after the limbs were built with this owner and before the lookups, so that two
  // markers refer to an object that no longer exists.
  runtime().DestroyImmediate(*gone);

  struct Case {
    const char* what;
    const engine::Collider* collider;
    engine::GameObject* character;  // ColliderOwner::CharacterOf
    // Differs from the column above only for the wearer: the collider resolves to its character,
    // but the gear does not count that as a hit.
    engine::GameObject* hit;        // the gear's HitCharacter
  };
  const Case cases[] = {
      {"another character's capsule", other.motor->capsule(), other.object, other.object},
      {"another character's marked limb", otherLimb, other.object, other.object},
      {"a marked collider away from its owner", carried, other.object, other.object},
      {"the wearer's capsule", wearer.motor->capsule(), wearer.object, nullptr},
      {"the wearer's marked limb", wearerLimb, wearer.object, nullptr},
      {"an unmarked child of a character", unmarked, nullptr, nullptr},
      {"a marker left unset under a character", unsetLimb, other.object, other.object},
      {"a marker whose owner is gone, under a character", deadOwnersLimb, other.object,
       other.object},
      {"a marker whose owner is gone, under nobody", orphan, nullptr, nullptr},
      {"the ground", course_.ground, nullptr, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(ColliderOwner::CharacterOf(*k.collider), k.character);
    EXPECT_EQ(gear->HitCharacter(*k.collider), k.hit);
  }
}

}  // namespace
}  // namespace tmpl::testing
