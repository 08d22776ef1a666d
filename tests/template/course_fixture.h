#pragma once
// The template's test course with characters on it, stepped one physics
// step per frame (dt = 0.02) so that the numbers are exact.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
#include "tests/support/runtime_fixture.h"

namespace tmpl::testing {

using engine::Vec3;

// Runs a function in every Update before the character's controller (a
// finger pressing a button at the right moment).
class BeforeController : public engine::Component {
 public:
  static constexpr int kExecutionOrder = -100;
  void Update() override {
    if (fn) fn();
  }
  std::function<void()> fn;
};

class CourseFixture : public engine::testing::RuntimeFixture {
 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override {
    RuntimeFixture::SetUp();
    course_ = BuildTestCourse(runtime());
  }

  // A player on the keyboard and screen, or (player false) a character
  // whose input the test writes.
  TemplateCharacter Spawn(const Vec3& position, bool jetpack = false,
                          const std::string& name = "Player", bool player = true) {
    TemplateCharacterOptions options;
    options.name = name;
    options.player = player;
    options.position = position;
    options.jetpack = jetpack;
    options.trussLayer = course_.trussLayer;
    options.interpolate = false;
    options.visible = false;
    return SpawnTemplateCharacter(runtime(), options);
  }

  TemplateCharacter SpawnDriven(const Vec3& position, bool jetpack = false) {
    return Spawn(position, jetpack, "Driven", false);
  }

  // Frames of exactly one physics step each.
  void Steps(int n) { Step(n, kDt); }
  // Steps until done() holds after a frame (or n frames); the frames taken.
  int StepUntil(int n, const std::function<bool()>& done) {
    for (int i = 1; i <= n; ++i) {
      Steps(1);
      if (done()) return i;
    }
    return -1;
  }
  // Calls fn in every following frame, before the controller updates.
  BeforeController& EveryFrame(std::function<void()> fn) {
    auto& hook = Create("Hook").AddComponent<BeforeController>();
    hook.fn = std::move(fn);
    return hook;
  }

  engine::InputSystem& input() { return runtime().Service<engine::InputSystem>(); }
  engine::PhysicsWorld& world() { return engine::PhysicsWorld::Of(runtime()); }
  // The planar direction at `degrees` to world forward, turned toward +x.
  static Vec3 Heading(float degrees) {
    return engine::AngleAxis(degrees, engine::Vec3Up) * engine::Vec3Forward;
  }

  TestCourse course_;
};

}  // namespace tmpl::testing
