#pragma once
// The climb game's rival: wanders around its wander sphere, and whenever its
// collider meets the tower's climb trigger (the only trigger its layer
// touches) it climbs straight up to the height cap, drops back to the
// ground, pauses 1 s and wanders again. It moves by its own per-frame
// integration (position += velocity x dt), not through a motor.
//
// Climb: its collider goes off; it stands 0.5 in front of the tower's point
// nearest to it, facing the tower, and rises at its climb speed (a climb
// speed of 0 stays there) to 2170 whatever the tower; there it steps one
// unit back and falls (the size of m_gravity while the fall speed is below
// 10, then 50 per second each second) to exactly 0. One second after landing its collider
// comes back and it wanders. A wander leg walks toward a random point of the
// sphere for 0.2-3 s (reached or not), then stands 0.5-2 s.
//
// Restart (the map controller's, after it set the home position) stops
// everything, switches the collider on and wanders from the new home.
// A trigger holding a TowerClimbTrigger makes its tower the one climbed.
// Trace: "game climb start bot=<name>" and "game climb top bot=<name>".

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/primitive_colliders.h"
#include "gameplay/bots/base_ai_character.h"
#include "idle/looks/bot_pet_display.h"
#include "idle/states/climb_speed_receiver.h"
#include "idle/zones/sphere_marker.h"

namespace idle {

// On a tower's climb trigger: the tower a bot touching it climbs.
class TowerClimbTrigger : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider> m_tower;
};

class CAJ_BotAI : public gameplay::BaseAICharacter, public IClimbSpeedReceiver {
 public:
  static constexpr float kHeightCap = 2170.0f;
  static constexpr float kLandingHeight = 0.1f;
  static constexpr float kLateFallAcceleration = 50.0f;
  static constexpr float kLateFallSpeed = 10.0f;
  static constexpr float kStandOff = 0.5f;
  static constexpr float kLandedPause = 1.0f;
  static constexpr float kMinLeg = 0.2f, kMaxLeg = 3.0f;
  static constexpr float kMinPause = 0.5f, kMaxPause = 2.0f;

  static constexpr std::string_view kGroundedParam = "Grounded";
  static constexpr std::string_view kClimbingParam = "Climbing";
  static constexpr std::string_view kFallingParam = "Falling";
  static constexpr std::string_view kVerticalSpeedParam = "VerticalSpeed";

  bool m_isWandering = false;
  engine::Ref<engine::BoxCollider> m_trussCollider;
  float m_turnSpeed = 8.0f;
  engine::Ref<SphereMarker> m_wanderSphere;  // the wander zone
  engine::Ref<BotPetDisplay> m_petDisplay;   // optional

  void Restart() override;
  void StartBehaviour() override;
  void SetClimbBonus(float bonus) override { BaseAICharacter::SetClimbBonus(bonus); }
  void SetGlobalMultiplier(float m) override { BaseAICharacter::SetGlobalMultiplier(m); }

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool falling() const { return falling_; }
  bool climbing() const { return climbing_; }
  float fallSpeed() const { return fallSpeed_; }
  const engine::Vec3& facingTarget() const { return facingTarget_; }

 private:
  engine::Routine Wander();
  engine::Routine Climb();
  void StartWander();
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetRotatingPets(bool on);
  engine::Collider* OwnCollider();

  engine::RoutineHandle wander_;
  engine::Vec3 facingTarget_{0.0f};
  float fallSpeed_ = 0.0f;
  bool falling_ = false;
  bool climbing_ = false;
};

}  // namespace idle
