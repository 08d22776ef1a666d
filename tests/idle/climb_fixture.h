#pragma once
// A small climb course built in code: wide ground, a truss tower (a box on
// the truss layer, 6 x 40 x 6, front face at z = 7, top at y = 40), a
// sphere on the truss layer, a box on the default layer and a platform (top
// at y = 20) for launches; the toasts and a climb player wired by
// CAJ_StateMachineInitializer whose input the test writes. One physics step
// per frame (dt = 0.02).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "idle/climb/caj_state_machine_initializer.h"
#include "idle/climb/climb_fall_state.h"
#include "idle/climb/climb_jump_state.h"
#include "idle/climb/stamina_climb_state.h"
#include "template/character/character_brain.h"
#include "template/character/character_state_controller.h"
#include "template/states/normal_movement_state.h"
#include "tests/frame/ads_fixture.h"

namespace idle::testing {

using engine::Vec3;

struct ClimbPlayer {
  engine::GameObject* object = nullptr;
  engine::CharacterMotor* motor = nullptr;
  tmpl::AIBrain* brain = nullptr;
  tmpl::CharacterStateController* controller = nullptr;
  tmpl::NormalMovementState* normal = nullptr;
  StaminaClimbState* climb = nullptr;
  ClimbJumpState* jump = nullptr;
  ClimbFallState* fall = nullptr;
  CAJ_StateMachineInitializer* initer = nullptr;

  tmpl::CharacterInputHolder& input() const { return *brain->Input(); }
  tmpl::CharacterState* current() const { return controller->currentState(); }
};

class ClimbFixture : public frame::testing::AdsFixture {
 protected:
  static constexpr float kDt = 0.02f;
  static constexpr int kTrussLayer = 8;
  static constexpr float kTowerFrontZ = 7.0f;
  static constexpr float kTowerTop = 40.0f;
  static constexpr float kPlatformTop = 20.0f;

  void SetUp() override {
    AdsFixture::SetUp();
    MakeToasts();
    Build([&] {
      Block("Ground", {0, -0.5f, 0}, {400, 1, 400}, 0);
      tower_ = &Block("Tower", {0, kTowerTop * 0.5f, 10}, {6, kTowerTop, 6}, kTrussLayer);
      otherBox_ = &Block("Wall", {30, 5, 10}, {6, 10, 6}, 0);
      engine::GameObject& ball = Create("Ball");
      ball.transform().SetPosition({-30, 3, 10});
      ball.SetLayer(kTrussLayer);
      sphere_ = &ball.AddComponent<engine::SphereCollider>();
      Block("Platform", {0, kPlatformTop * 0.5f, -40}, {10, kPlatformTop, 10}, 0);
    });
  }

  engine::BoxCollider& Block(const std::string& name, const Vec3& center, const Vec3& size,
                             int layer) {
    engine::GameObject& go = Create(name);
    go.transform().SetPosition(center);
    go.transform().SetLocalScale(size);
    go.SetLayer(layer);
    return go.AddComponent<engine::BoxCollider>();
  }

  // A climb player facing +z. `extra` adds further parts in the same build;
  // without `climbWiring` the states are there but not wired.
  ClimbPlayer SpawnPlayer(const Vec3& position,
                          const std::function<void(engine::GameObject&)>& extra = {},
                          bool climbWiring = true) {
    ClimbPlayer p;
    Build([&] {
      engine::GameObject& go = Create("Player");
      go.transform().SetPosition(position);
      p.object = &go;
      p.motor = &go.AddComponentWith<engine::CharacterMotor>(
          [](engine::CharacterMotor& m) { m.SetInterpolate(false); });
      p.brain = &go.AddComponent<tmpl::AIBrain>();
      p.normal = &go.AddComponent<tmpl::NormalMovementState>();
      p.climb = &go.AddComponent<StaminaClimbState>();
      p.jump = &go.AddComponent<ClimbJumpState>();
      p.fall = &go.AddComponent<ClimbFallState>();
      p.controller = &go.AddComponentWith<tmpl::CharacterStateController>(
          [&](tmpl::CharacterStateController& c) {
            c.m_brain = engine::Ref<tmpl::CharacterBrain>(p.brain);
            c.m_blackboard.Motor = engine::Ref<engine::CharacterMotor>(p.motor);
            c.m_blackboard.m_trussLayer = engine::LayerBit(kTrussLayer);
            c.SetInitialState(p.normal);
          });
      if (climbWiring) p.initer = &go.AddComponentWith<CAJ_StateMachineInitializer>(
          [&](CAJ_StateMachineInitializer& i) {
            i.StateController = engine::Ref<tmpl::CharacterStateController>(p.controller);
            i.m_normalMovement = engine::Ref<tmpl::CharacterState>(p.normal);
            i.m_trussClimbing = engine::Ref<StaminaClimbState>(p.climb);
            i.m_climbFall = engine::Ref<ClimbFallState>(p.fall);
            i.m_climbJump = engine::Ref<ClimbJumpState>(p.jump);
          });
      if (extra) extra(go);
    });
    return p;
  }

  // A player walked into the tower's front face until it climbs.
  ClimbPlayer ClimbingPlayer() {
    ClimbPlayer p = SpawnPlayer({0, 0, 4});
    p.input().MoveInput = {0, 0, 1};
    EXPECT_GT(StepUntil(100, [&] { return p.current() == p.climb; }), 0);
    return p;
  }

  void Steps(int n) { Step(n, kDt); }
  int StepUntil(int n, const std::function<bool()>& done) {
    for (int i = 1; i <= n; ++i) {
      Steps(1);
      if (done()) return i;
    }
    return -1;
  }
  static bool Shows(const std::string& text) {
    for (const std::string& t : Toasts()) {
      if (t == text) return true;
    }
    return false;
  }

  engine::BoxCollider* tower_ = nullptr;
  engine::BoxCollider* otherBox_ = nullptr;
  engine::SphereCollider* sphere_ = nullptr;
};

}  // namespace idle::testing
