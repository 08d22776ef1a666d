#pragma once
// A tween-driven mover for bots that follow a scripted path (the slide bot,
// an obstacle course's tween state). A plain object a bot owns; the tweens
// move m_parentTransform's object, turn it to face where it goes and hop
// its skin (a visual child).
//
//   SimpleAIMovementComponent mover;
//   mover.m_parentTransform = bot;  mover.m_skin = skin;  mover.m_anim = anim;
//   mover.MoveAlongPath({a, b, c}, 4.0f);
//   co_await engine::WaitUntil{[&] { return !mover.m_motionHandle.IsActive(); }};
//
// A speed below 0 means m_moveSpeed. A speed of 0 (or m_moveSpeed 0) cannot
// move anything: it is logged as an error and nothing moves, nor does the
// arrival callback run.

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace gameplay {

class SimpleAIMovementComponent {
 public:
  static constexpr float kTurnSeconds = 0.5f;
  // Steps and distances shorter than this add no turn, start no move.
  static constexpr float kMinStep = 0.1f;
  static constexpr float kHopHeight = 1.8f;
  static constexpr float kHopHalfSeconds = 0.4f;

  SimpleAIMovementComponent();
  // Its tweens end with it (their callbacks would reach a dead mover).
  ~SimpleAIMovementComponent() { Stop(); }
  SimpleAIMovementComponent(const SimpleAIMovementComponent&) = delete;
  SimpleAIMovementComponent& operator=(const SimpleAIMovementComponent&) = delete;

  // Walks through the points in order at speed (the moving flag on, the
  // animator's speed = speed), first snapping to the first point's height;
  // each step of at least 0.1 on the ground turns to face along it in 0.5 s
  // meanwhile; the arrival callback runs at the end. No points: a sequence
  // that only runs the arrival callback.
  engine::Sequence MoveAlongPath(const std::vector<engine::Vec3>& points, float speed = -1.0f);
  // Turns toward the point (flat) and walks there at its own height; within
  // 0.1 the arrival callback runs at once and no tween starts.
  void MoveTo(const engine::Vec3& point, float speed = -1.0f);
  // A 0.5 s turn toward the point (height ignored when flat); nothing for a
  // point closer than 0.1.
  void LookAt(const engine::Vec3& point, bool flat = true);
  // The skin goes up 1.8 in 0.4 s and down again in 0.4 s.
  void Hop();
  // Stops the move, turn and hop tweens.
  void Stop();

  engine::Ref<engine::Animator> m_anim;
  engine::Ref<engine::GameObject> m_skin;
  engine::Ref<engine::GameObject> m_parentTransform;
  float m_moveSpeed = 5.0f;
  // Runs when a move ends; by default it sets the animator's speed to 0.
  std::function<void()> m_onArrived;

  engine::Tween m_motionHandle;
  engine::Tween m_rotateHandle;
  engine::Tween m_hopHandle;

 private:
  // The speed to move at, or 0 (logged) when none can move.
  float MoveSpeed(float speed) const;
  void Arrive() const;
};

}  // namespace gameplay
