// The further states other games wire into their players: the training
// machine, the cannon flight, the space launch, and the space wallet.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "idle/climb/cannon_state.h"
#include "idle/climb/space_state_machine_initializer.h"
#include "idle/climb/space_states.h"
#include "idle/climb/train_state.h"
#include "idle/economy/space_money_controller.h"
#include "tests/idle/climb_fixture.h"

namespace idle::testing {
namespace {

// A game's own transitions, added when it awakes.
class TestWiring : public engine::Component {
 public:
  void Awake() override {
    // An empty fn is skipped. Otherwise it must be set before Awake, which is why the tests assign
    // it in the AddComponentWith callback.
    if (fn) fn();
  }
  std::function<void()> fn;
};

// The player and the machine share this controller, so it holds the state names of both. They all
// play the same clip, so the tests can compare only state names and parameters.
constexpr const char* kTrainAnimator = R"({
  "name": "Trainer",
  "parameters": [{"name": "TrainingSpeed", "type": "float", "default": 1}],
  "clips": [{"name": "loop", "length": 1.0, "loop": true}],
  "layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "clip": "loop"}, {"name": "Training", "clip": "loop"},
    {"name": "Running", "clip": "loop"}, {"name": "Tap", "clip": "loop"}]}]
})";

class ExtraStatesTest : public ClimbFixture {
 protected:
  // During a cross-fade the current state is still the old one, so the state being faded to is
  // returned. Tests can then check a request right after it was made.
  static std::string Target(const engine::Animator& a) {
    return a.IsInTransition(0) ? a.GetNextAnimatorStateInfo(0).name
                               : a.GetCurrentAnimatorStateInfo(0).name;
  }
};

TEST_F(ExtraStatesTest, TrainingSnapsToTheMachineTapsAndResetsItsSpeedOnExit) {
  auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(kTrainAnimator),
                                                         "trainer.json");
  ASSERT_TRUE(controller);
  TrainState* train = nullptr;
  engine::Animator* playerAnim = nullptr;
  engine::Animator* machineAnim = nullptr;
  // A local of the test that the transitions hold by reference. Flipping it is all that moves the
  // player in and out of training.
  bool training = false;
  engine::GameObject* seat = nullptr;
  ClimbPlayer p = SpawnPlayer({0, 0, -10}, [&](engine::GameObject& go) {
    playerAnim = &go.AddComponent<engine::Animator>();
    playerAnim->SetRuntimeAnimatorController(controller);
    machineAnim = &Create("Machine").AddComponent<engine::Animator>();
    machineAnim->SetRuntimeAnimatorController(controller);
    seat = &Create("Seat");
    seat->transform().SetPositionAndRotation({5, 0, -12}, engine::AngleAxis(90, engine::Vec3Up));
    // The blackboard gets the player's animator during the setup, before the training state is
    // entered.
    go.GetComponent<tmpl::CharacterStateController>()->m_blackboard.Animator = playerAnim;
    train = &go.AddComponentWith<TrainState>(
        [&](TrainState& t) { t.m_trainingMachineAnim = machineAnim; });
    auto* controllerPtr = go.GetComponent<tmpl::CharacterStateController>();
    auto* normal = go.GetComponent<tmpl::NormalMovementState>();
    go.AddComponentWith<TestWiring>([&](TestWiring& w) {
      // This lambda runs after the setup callback has returned, so the pointers are copied. Only
      // the flag is held by reference, so that later changes to it are seen.
      w.fn = [=, &training] {
        controllerPtr->AddTransition(*normal, *train, [&training] { return training; });
        controllerPtr->AddTransition(*train, *normal, [&training] { return !training; });
      };
    });
  });
  Steps(2);
  training = true;
  Steps(2);
  ASSERT_EQ(p.current(), train);
  EXPECT_EQ(Target(*playerAnim), "Training");
  EXPECT_EQ(Target(*machineAnim), "Running");

  train->SnapTo(seat->transform());
  // Checked without a step in between: SnapTo moves the motor at once.
  EXPECT_NEAR(glm::length(p.motor->transientPosition() - Vec3{5, 0, -12}), 0.0f, 1e-5f);
  EXPECT_LT(engine::Angle(p.motor->transientRotation(), seat->transform().rotation()), 1e-3f);
  Steps(10);
  // Only the horizontal part is compared here, so a small change of height on the ground doesn't
  // matter.
  EXPECT_NEAR(glm::length(engine::Horizontal(p.motor->transientPosition() - Vec3{5, 0, -12})),
              0.0f, 1e-4f);  // stays where it was put

  Steps(10);
  train->PlayTap();
  EXPECT_EQ(Target(*playerAnim), "Tap");
  EXPECT_EQ(Target(*machineAnim), "Tap");

  // A speed other than the default of 1, so that the reset on leaving can be seen.
  train->SetAnimSpeed(3.0f);
  EXPECT_FLOAT_EQ(machineAnim->GetFloat("TrainingSpeed"), 3.0f);
  training = false;
  Steps(2);
  EXPECT_EQ(p.current(), p.normal);
  // The exit resets the speed on both animators, so a later visit doesn't start with the old one.
  EXPECT_FLOAT_EQ(playerAnim->GetFloat("TrainingSpeed"), 1.0f);
  EXPECT_FLOAT_EQ(machineAnim->GetFloat("TrainingSpeed"), 1.0f);
  EXPECT_EQ(Target(*playerAnim), "Idle");
}

class CannonTest : public ClimbFixture {
 protected:
  // A player that enters the cannon on CannonIn and falls from it when the
  // flight clears it, as the punch wall game wires it.
  ClimbPlayer SpawnCannonPlayer(float moveTime) {
    return SpawnPlayer({0, 0, -10}, [&, moveTime](engine::GameObject& go) {
      muzzle_ = &Create("Muzzle");
      // The muzzle is 40 units along x and turned by -90 degrees, which makes its forward -x,
      // towards the destination at the origin.
      muzzle_->transform().SetPositionAndRotation({40, 2, 0}, engine::AngleAxis(-90, engine::Vec3Up));
      cannon_ = &go.AddComponentWith<CannonState>([&](CannonState& c) {
        c.m_cannonPos = muzzle_;
        c.m_destination = {0, 0, 0};
        c.m_height = 10.0f;
        c.m_moveTime = moveTime;
      });
      auto* controller = go.GetComponent<tmpl::CharacterStateController>();
      auto* normal = go.GetComponent<tmpl::NormalMovementState>();
      auto* fall = go.GetComponent<ClimbFallState>();
      // A local copy, so that the lambdas below capture the component's pointer. Naming the member
      // there would capture the fixture instead.
      CannonState* cannon = cannon_;
      go.AddComponentWith<TestWiring>([=](TestWiring& w) {
        w.fn = [=] {
          // One flag works both ways: the test sets it to enter the cannon, and the state clears
          // it near the end of the flight, which opens the transition to the fall.
          controller->AddTransition(*normal, *cannon, [cannon] { return cannon->CannonIn; });
          controller->AddTransition(*cannon, *fall, [cannon] { return !cannon->CannonIn; });
        };
      });
    });
  }
  // Leaves the height out, so the arc of the flight doesn't count towards the distance from the
  // destination.
  static float HorizontalDistance(const Vec3& a, const Vec3& b) {
    return glm::length(engine::Horizontal(a - b));
  }

  engine::GameObject* muzzle_ = nullptr;
  CannonState* cannon_ = nullptr;
};

TEST_F(CannonTest, TheFlightPointHalfwayIsTheApexAboveTheMiddle) {
  SpawnCannonPlayer(2.0f);
  Steps(1);
  // The middle is (20, 1, 0), and the height of 10 is added to it, so the apex is at (20, 11, 0)
  // and not 10 above the ground.
  const Vec3 mid = (Vec3{40, 2, 0} + Vec3{0, 0, 0}) * 0.5f;
  EXPECT_NEAR(glm::length(cannon_->FlightPoint(0.5f) - (mid + Vec3{0, 10, 0})), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(cannon_->FlightPoint(0.0f) - Vec3{40, 2, 0}), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(cannon_->FlightPoint(1.0f)), 0.0f, 1e-4f);
}

TEST_F(CannonTest, UnshotThePlayerStaysAtTheMuzzleShotItFliesUntilWithinFiveUnits) {
  ClimbPlayer p = SpawnCannonPlayer(2.0f);
  Steps(2);
  cannon_->CannonIn = true;
  // 100 steps are 2 s, as long as the whole flight, so a flight that had begun without the shot
  // would be seen here.
  Steps(100);
  ASSERT_EQ(p.current(), cannon_);
  EXPECT_NEAR(glm::length(p.motor->transientPosition() - Vec3{40, 2, 0}), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(p.motor->characterForward() - Vec3{-1, 0, 0}), 0.0f, 1e-4f);

  cannon_->Shoot();
  float last = HorizontalDistance(p.motor->transientPosition(), Vec3(0.0f));
  const int frames = StepUntil(200, [&] {
    // Recorded only while the flag is set, so it keeps the last distance before the flight cleared
    // it. The checks below then have one distance on each side of the 5 units.
    if (cannon_->CannonIn) last = HorizontalDistance(cannon_->flightPoint(), Vec3(0.0f));
    return !cannon_->CannonIn;
  });
  ASSERT_GT(frames, 0);
  EXPECT_GT(last, 5.0f);  // cleared as soon as it came within 5 units
  EXPECT_LE(HorizontalDistance(cannon_->flightPoint(), Vec3(0.0f)), 5.0f);
  // The flight is cut short near the destination and doesn't use its full time.
  EXPECT_LT(cannon_->elapsed() / cannon_->m_moveTime, 1.0f);
  // The flag is cleared during the flight, and the change of state follows within a step.
  Steps(1);
  EXPECT_EQ(p.current(), p.fall);
}

TEST_F(CannonTest, AFlightTimeOfZeroFliesStraightToTheEnd) {
  ClimbPlayer p = SpawnCannonPlayer(0.0f);
  Steps(2);
  cannon_->CannonIn = true;
  Steps(2);
  cannon_->Shoot();
  Steps(1);
  EXPECT_FALSE(cannon_->CannonIn);
  const Vec3 pos = p.motor->transientPosition();
  // Dividing the elapsed time by a flight time of 0 would give NaN or infinity, which would then
  // end up in the motor's position.
  EXPECT_TRUE(std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(pos.z));
  EXPECT_NEAR(glm::length(cannon_->flightPoint()), 0.0f, 1e-4f);
}

class SpaceTest : public ClimbFixture {
 protected:
  // The states and the respawn point are created before the initializer that refers to them, and
  // the wallet comes last because it needs the jump state. The steps at the end let the player
  // settle before a test begins.
  void SetUp() override {
    ClimbFixture::SetUp();
    p_ = SpawnPlayer(
        {0, kPlatformTop, -40},
        [&](engine::GameObject& go) {
          run_ = &go.AddComponent<SpaceRunState>();
          jump_ = &go.AddComponent<SpaceJumpState>();
          respawn_ = &Create("Respawn");
          respawn_->transform().SetPosition({-20, 0, -20});
          stand_ = &go.AddComponentWith<SpaceStand>([&](SpaceStand& s) {
            s.m_respawnTime = 1.0f;
            s.m_respawnPoint = respawn_;
          });
          wiring_ = &go.AddComponentWith<Space_StateMachineInitializer>(
              [&](Space_StateMachineInitializer& i) {
                i.StateController = go.GetComponent<tmpl::CharacterStateController>();
                i.m_normalMovement = engine::Ref<tmpl::CharacterState>(
                    go.GetComponent<tmpl::NormalMovementState>());
                i.m_climbFall = go.GetComponent<ClimbFallState>();
                i.m_spaceJump = jump_;
                i.m_spaceRun = run_;
                i.m_spaceStand = stand_;
              });
          wallet_ = &Create("SpaceWallet").AddComponentWith<SpaceMoneyController>(
              [&](SpaceMoneyController& w) { w.m_spaceJumpState = jump_; });
        },
        false);
    Steps(5);
  }

  // The pointers are filled in by the spawn callback and are only references to objects in the
  // scene.
  ClimbPlayer p_;
  SpaceRunState* run_ = nullptr;
  SpaceJumpState* jump_ = nullptr;
  SpaceStand* stand_ = nullptr;
  engine::GameObject* respawn_ = nullptr;
  Space_StateMachineInitializer* wiring_ = nullptr;
  SpaceMoneyController* wallet_ = nullptr;
};

TEST_F(SpaceTest, RunJumpFallStandAndBackToNormalAtTheRespawnPoint) {
  // Starts with the current state and grows only when the state changes, so the list is the path
  // taken without repeats, however long each state lasts.
  std::vector<tmpl::CharacterState*> seen{p_.current()};
  auto note = [&] {
    if (seen.back() != p_.current()) seen.push_back(p_.current());
  };
  // Without its y the direction is (2, 0, 0), which is then normalized to (1, 0, 0).
  wiring_->SetRunDirection({2, 5, 0});  // the vertical part is dropped
  EXPECT_NEAR(glm::length(run_->runDirection() - Vec3{1, 0, 0}), 0.0f, 1e-5f);

  wiring_->m_canSpaceJump = true;
  Steps(10);
  note();
  EXPECT_EQ(p_.current(), run_);  // one request only starts the run
  // The request is used up by the transition. If it stayed set, the run would go on into the jump
  // without a second request.
  EXPECT_FALSE(wiring_->m_canSpaceJump);
  EXPECT_NEAR(p_.motor->baseVelocity().x, run_->m_runSpeed, 1e-4f);

  // Taken before the request, so the distance below includes any step still run before the jump
  // starts.
  const float startX = p_.motor->transientPosition().x;
  wiring_->m_canSpaceJump = true;
  ASSERT_GT(StepUntil(5, [&] { return p_.current() == jump_; }), 0);
  note();
  // The jump state lasts longer than its horizontal part, so the test waits for that flag and not
  // for a change of state.
  ASSERT_GT(StepUntil(100, [&] { return !jump_->horizontalFlight(); }), 0);
  const float flown = p_.motor->transientPosition().x - startX;
  EXPECT_GT(flown, 13.0f);
  EXPECT_LE(flown, SpaceJumpState::kFlightDistance + 0.1f);
  // Straight down from here, however fast it flew.
  const float dropX = p_.motor->transientPosition().x;
  // Noted after each single step, because a state that lasts only a few steps would be missing
  // from the list if more were taken at once. The limit is 6 s.
  for (int i = 0; i < 300 && p_.current() != p_.normal; ++i) {
    Steps(1);
    note();
    if (p_.current() == jump_ || p_.current() == p_.fall) {
      EXPECT_NEAR(p_.motor->transientPosition().x, dropX, 1e-3f);
    }
  }
  const std::vector<tmpl::CharacterState*> expected{p_.normal, run_, jump_, p_.fall, stand_,
                                                    p_.normal};
  EXPECT_EQ(seen, expected);
  // The respawn point set up above. The stand state moves the player there before normal movement
  // returns.
  EXPECT_NEAR(glm::length(p_.motor->transientPosition() - Vec3{-20, 0, -20}), 0.0f, 1e-3f);
}

TEST_F(SpaceTest, TheWalletKeepsTheMoneyOfTheHighestPointUntilTheNextJump) {
  // The jump's event is raised by hand and the heights are set directly, so the wallet is tested
  // without a real flight.
  jump_->OnStateChanged().Raise(true);
  for (float y : {10.0f, 30.0f, 50.0f, 40.0f, 20.0f, 5.0f}) {
    p_.motor->SetPosition({0, y, -40}, true);
    wallet_->RefreshPotential();
  }
  // A tenth of the peak height: 50 gives 5. The lower heights that follow, 40, 20 and 5, take
  // nothing away.
  EXPECT_DOUBLE_EQ(wallet_->m_currentPotentialMoney, 5.0);
  EXPECT_FLOAT_EQ(wallet_->highestHeight(), 50.0f);
  jump_->OnStateChanged().Raise(false);
  EXPECT_FALSE(wallet_->jumping());
  // The end of the jump keeps the amount, so it can still be read after the landing.
  EXPECT_DOUBLE_EQ(wallet_->m_currentPotentialMoney, 5.0);
  // A new jump starts from nothing.
  jump_->OnStateChanged().Raise(true);
  p_.motor->SetPosition({0, 20, -40}, true);
  wallet_->RefreshPotential();
  // A height of 20 gives 2. If the old peak of 50 had been kept, the amount would still be 5.
  EXPECT_DOUBLE_EQ(wallet_->m_currentPotentialMoney, 2.0);
}

}  // namespace
}  // namespace idle::testing
