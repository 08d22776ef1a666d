#pragma once
// Base of the bots that move themselves instead of running the template's
// state machine (wandering, training and racing bots): their walking speed
// and gravity, the animator, the home position, the zone they may wander
// in, the pets following them, and the climb speed of the idle games
// (the base speed plus a bonus, times a map-wide multiplier).
//
//   class Wanderer : public gameplay::BaseAICharacter {
//     void Restart() override { SetHomePosition(home()); }
//     void StartBehaviour() override { ... }
//   };

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "frame/settings/shop_data.h"

namespace gameplay {

class BaseAICharacter : public engine::Component {
 public:
  // A direction this short (or shorter) is no direction.
  static constexpr float kMinDirectionLength = 1e-5f;
  // A planar input with a squared length above this walks.
  static constexpr float kWalkInputSqr = 0.1f;

  void Awake() final { OnCreate(); }

  virtual void SetClimbBonus(float bonus);
  // The climb speed scales with the multiplier. After a multiplier of 0 it
  // is computed again from the base speed and the last bonus.
  virtual void SetGlobalMultiplier(float multiplier);
  // Records the home position (the object's position at creation).
  virtual void OnCreate();
  virtual void ApplySkin(const frame::ShopItem& /*skin*/) {}
  virtual void Restart() = 0;
  virtual void StartBehaviour() = 0;

  // Stores the normalised direction (zero when at most 1e-5 long) and the
  // velocity (that direction x speed); the animator's speed is m_moveSpeed
  // when the given direction's planar part walks, else 0.
  void SetMoveDirection(const engine::Vec3& direction, float speed);
  // Stores the home position and moves the bot there.
  void SetHomePosition(const engine::Vec3& position);

  const engine::Vec3& moveDirection() const { return moveDirection_; }
  const engine::Vec3& velocity() const { return velocity_; }
  const engine::Vec3& homePosition() const { return homePosition_; }
  float climbBonus() const { return climbBonus_; }

  float m_moveSpeed = 5.0f;
  float m_gravity = -30.0f;
  engine::Ref<engine::Animator> m_anim;
  engine::Ref<engine::Collider> m_wanderZone;
  float m_climbSpeed = 10.0f;
  float m_baseClimbSpeed = 10.0f;
  float m_currentGlobalMultiplier = 1.0f;
  std::vector<engine::Ref<engine::GameObject>> m_aiPets;

 private:
  engine::Vec3 moveDirection_{0.0f};
  engine::Vec3 velocity_{0.0f};
  engine::Vec3 homePosition_{0.0f};
  float climbBonus_ = 0.0f;
};

}  // namespace gameplay
