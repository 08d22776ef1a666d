/*
 * Lets tests script a character through plain public fields and read back what its motor called.
 * SpawnCharacter places the object, adds the motor and then a TestState, which registers itself as
 * the motor's controller when it awakes. During each physics step the motor calls into the state,
 * where ComputeVelocity turns the wished movement into a velocity and the other callbacks record
 * or adjust what they are given. Ramp and StepUntil help to build the ground and to advance time.
 */
#pragma once
// Characters for the motor tests: a motor driven by a small test state that
// walks at a set velocity, falls under gravity, jumps on request and
// records the motor's callbacks.

#include <string>
#include <vector>

#include "engine/motor/character_motor.h"
#include "engine/physics/primitive_colliders.h"
#include "tests/engine/physics_fixture.h"

namespace engine::testing {

class TestState : public Component, public ICharacterController {
 public:
  void Awake() override {
    // The motor must already be on the object; otherwise the state stays unregistered and the
    // pointer null.
    motor = gameObject().GetComponent<CharacterMotor>();
    if (motor) motor->SetController(this);
  }

  bool CanCollideWith(Collider& collider) override {
    Note("CanCollideWith");
    for (Collider* c : ignored) {
      if (c == &collider) return false;
    }
    return true;
  }
  void ProcessHitStability(Collider&, const glm::vec3&, const glm::vec3&, const glm::vec3&,
                           const glm::quat&, HitStabilityReport& report) override {
    Note("ProcessHitStability");
    // The flag can only take stability away; the motor's own verdict stands otherwise.
    if (forceUnstable) report.isStable = false;
  }
  void ComputeRotation(glm::quat& rotation, float) override {
    Note("ComputeRotation");
    if (faceMove && glm::length(move) > 1e-4f) {
      // quatLookAt points -z along its direction, so the negated move makes +z face the movement.
      rotation = glm::quatLookAt(-glm::normalize(move), glm::vec3(0, 1, 0));
    }
  }
  void BeforeMotorUpdate(float) override { Note("BeforeMotorUpdate"); }
  void OnGroundHit(Collider&, const glm::vec3&, const glm::vec3&,
                   const HitStabilityReport&) override {
    Note("OnGroundHit");
    ++groundHits;
  }
  void OnMovementHit(Collider& collider, const glm::vec3& normal, const glm::vec3&,
                     const HitStabilityReport& report) override {
    Note("OnMovementHit");
    movementHits.push_back(&collider);
    movementNormals.push_back(normal);
    if (report.validStepDetected) ++steps;
  }
  void ComputeVelocity(glm::vec3& v, float dt) override {
    Note("ComputeVelocity");
    // A custom function replaces everything below, so a pending jump stays pending while one is
    // set.
    if (computeVelocity) {
      computeVelocity(v, dt);
      return;
    }
    const auto& g = motor->groundingStatus();
    // While a forced unground lasts, the character counts as airborne even over stable ground, so
    // the upward jump velocity is kept.
    if (g.isStableOnGround && !motor->MustUnground()) {
      float speed = glm::length(move);
      // Rescaling the tangent by the speed keeps the full speed on slopes. The zero check avoids
      // asking for the direction of a zero vector.
      v = speed > 0.0f ? motor->GetDirectionTangentToSurface(move, g.groundNormal) * speed
                       : glm::vec3(0.0f);
    } else {
      v.x = move.x;
      v.z = move.z;
      v.y += gravity * dt;
    }
    // This comes last so that the jump overrides the vertical speed set above. The request is
    // cleared first, giving one jump per request.
    if (jump) {
      jump = false;
      motor->ForceUnground(0.1f);
      v.y = jumpSpeed;
    }
  }
  void AfterGrounding(float) override { Note("AfterGrounding"); }
  void OnDiscreteCollision(Collider& collider) override {
    Note("OnDiscreteCollision");
    discrete.push_back(&collider);
  }
  void AfterMotorUpdate(float) override { Note("AfterMotorUpdate"); }

  CharacterMotor* motor = nullptr;
  glm::vec3 move{0.0f};  // wished velocity along the ground / in the air
  float gravity = -30.0f;
  bool jump = false;
  float jumpSpeed = 10.0f;
  bool faceMove = false;
  bool forceUnstable = false;
  std::function<void(glm::vec3&, float)> computeVelocity;
  std::vector<Collider*> ignored;
  // Not owned; while null, nothing is noted, and a list set here must outlive the steps that write
  // to it.
  std::vector<std::string>* calls = nullptr;
  int groundHits = 0;
  int steps = 0;
  std::vector<Collider*> movementHits;
  std::vector<glm::vec3> movementNormals;
  std::vector<Collider*> discrete;

 private:
  void Note(const char* name) {
    if (calls) calls->push_back(name);
  }
};

class MotorFixture : public PhysicsFixture {
 protected:
  struct Character {
    GameObject* go;
    CharacterMotor* motor;
    TestState* state;
  };
  Character SpawnCharacter(const glm::vec3& feet, const std::string& name = "Hero") {
    GameObject& go = Create(name);
    go.transform().SetPosition(feet);
    auto& motor =
        go.AddComponentWith<CharacterMotor>([](CharacterMotor& m) { m.SetInterpolate(false); });
    // Added after the motor, because Awake looks the motor up.
    auto& state = go.AddComponent<TestState>();
    return {&go, &motor, &state};
  }
  // A ramp rising toward +x at `degrees`, its top face starting on the
  // ground (y = 0) at x = startX and running `length` along the slope.
  BoxCollider& Ramp(const std::string& name, float startX, float degrees, float length = 10.0f) {
    float a = glm::radians(degrees);
    glm::vec3 along(std::cos(a), std::sin(a), 0.0f);
    glm::vec3 normal(-std::sin(a), std::cos(a), 0.0f);
    // Goes half the length up the slope, then half the box's thickness of 1 below the surface. For
    // length 10 at 30 degrees from x = 0 the center is about (4.58, 2.07, 0).
    glm::vec3 center = glm::vec3(startX, 0, 0) + along * (length * 0.5f) - normal * 0.5f;
    GameObject& go = Create(name);
    go.transform().SetPositionAndRotation(center, glm::angleAxis(a, glm::vec3(0, 0, 1)));
    return go.AddComponentWith<BoxCollider>([&](BoxCollider& b) {
      b.SetSize({length, 1.0f, 6.0f});
    });
  }
  // Runs physics steps until the condition holds or n steps passed.
  template <typename F>
  int StepUntil(int n, F&& done) {
    // The condition is checked before each step, so 0 means it already held. It is not checked
    // again after the last step.
    for (int i = 0; i < n; ++i) {
      if (done()) return i;
      Steps(1);
    }
    return n;
  }
};

}  // namespace engine::testing
