/*
 * Moves, turns and hops a bot through tweens, each kind kept in its own handle so that a new one
 * can replace it and Stop can end them all. MoveAlongPath and MoveTo both resolve their speed
 * through MoveSpeed and finish through Arrive, which runs the replaceable arrival callback. The
 * moves act on m_parentTransform's object, while Hop acts on the skin alone, so a hop can run
 * during a walk.
 */
#include "gameplay/bots/simple_ai_movement_component.h"

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "gameplay/bots/bot_animator_params.h"

namespace gameplay {
namespace {

constexpr std::string_view kContext = "SimpleAIMovementComponent";

engine::Vec3 Planar(const engine::Vec3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

SimpleAIMovementComponent::SimpleAIMovementComponent() {
  // Looks the animator up when it runs, so m_anim may be assigned after construction. It captures
  // this, which a copied mover would share; copying is deleted.
  m_onArrived = [this] {
    if (engine::Animator* anim = m_anim.Get()) anim->SetFloat(BotAnimatorParams::Speed, 0.0f);
  };
}

// With m_moveSpeed 5, a speed of -1 resolves to 5, while 0 stays 0 and is logged. Callers must
// stop on a result of 0, since they divide distances by it.
float SimpleAIMovementComponent::MoveSpeed(float speed) const {
  const float resolved = speed < 0.0f ? m_moveSpeed : speed;
  if (resolved <= 0.0f) {
    engine::Log::Error(kContext, "cannot move at speed {}: nothing moves", resolved);
    return 0.0f;
  }
  return resolved;
}

void SimpleAIMovementComponent::Arrive() const {
  if (m_onArrived) m_onArrived();
}

engine::Sequence SimpleAIMovementComponent::MoveAlongPath(const std::vector<engine::Vec3>& points,
                                                         float speed) {
  engine::Sequence sequence = engine::tween::NewSequence();
  m_motionHandle = sequence;
  engine::GameObject* mover = m_parentTransform.Get();
  if (points.empty()) {
    // An empty path still reports its arrival, and needs neither a mover nor a valid speed to do
    // so.
    sequence.AppendCallback([this] { Arrive(); });
    return sequence;
  }
  const float s = MoveSpeed(speed);
  // The sequence returned here is empty, so a caller can still wait on it, but no arrival follows.
  if (!mover || s <= 0.0f) return sequence;
  if (engine::Animator* anim = m_anim.Get()) {
    anim->SetBool(BotAnimatorParams::Moving, true);
    anim->SetFloat(BotAnimatorParams::Speed, s);
  }
  engine::Transform& t = mover->transform();
  engine::Vec3 from = t.position();
  // Taking the first point's height before the loop keeps the first leg from sloping up or down to
  // it.
  from.y = points.front().y;
  t.SetPosition(from);
  for (const engine::Vec3& point : points) {
    // Linear easing over distance / speed keeps the pace constant across legs of different length:
    // a leg of 5 at speed 4 takes 1.25 s.
    sequence.Append(engine::tween::Move(t, point, glm::length(point - from) / s)
                        .SetEase(engine::Ease::Linear));
    const engine::Vec3 step = Planar(point - from);
    // Height is dropped so the bot stays upright on slopes, and the minimum keeps a vertical or
    // tiny step from normalising a near-zero vector.
    if (glm::length(step) >= kMinStep) {
      sequence.Join(engine::tween::RotateQuaternion(t, engine::LookRotation(glm::normalize(step)),
                                                    kTurnSeconds));
    }
    // The legs are all laid out before any of them plays, so each start comes from the previous
    // point, not from the transform.
    from = point;
  }
  sequence.AppendCallback([this] { Arrive(); });
  sequence.SetLink(*mover);
  return sequence;
}

void SimpleAIMovementComponent::MoveTo(const engine::Vec3& point, float speed) {
  engine::GameObject* mover = m_parentTransform.Get();
  const float s = MoveSpeed(speed);
  if (!mover || s <= 0.0f) return;
  engine::Transform& t = mover->transform();
  const engine::Vec3 target{point.x, t.position().y, point.z};
  if (engine::Animator* anim = m_anim.Get()) anim->SetFloat(BotAnimatorParams::Speed, m_moveSpeed);
  LookAt(target, true);
  const float distance = glm::length(target - t.position());
  if (distance <= kMinStep) {
    Arrive();
    return;
  }
  // The previous move must end first, or two tweens would write the same position.
  m_motionHandle.Kill();
  m_motionHandle = engine::tween::Move(t, target, distance / s)
                       .SetEase(engine::Ease::Linear)
                       .OnComplete([this] { Arrive(); })
                       .SetLink(*mover);
}

void SimpleAIMovementComponent::LookAt(const engine::Vec3& point, bool flat) {
  engine::GameObject* mover = m_parentTransform.Get();
  if (!mover) return;
  engine::Transform& t = mover->transform();
  engine::Vec3 direction = point - t.position();
  if (flat) direction.y = 0.0f;
  // Too short a direction gives no usable facing, so the current turn is left running.
  if (glm::length(direction) < kMinStep) return;
  m_rotateHandle.Kill();
  m_rotateHandle = engine::tween::RotateQuaternion(
      t, engine::LookRotation(glm::normalize(direction), engine::Vec3Up), kTurnSeconds);
}

void SimpleAIMovementComponent::Hop() {
  m_hopHandle.Kill();
  engine::GameObject* skin = m_skin.Get();
  if (!skin) return;
  engine::Animator* anim = m_anim.Get();
  if (anim) anim->SetBool(BotAnimatorParams::Hop, true);
  engine::Transform& t = skin->transform();
  // The callback holds its own reference to the animator and looks it up again at landing, instead
  // of keeping the raw pointer from above.
  const engine::Ref<engine::Animator> animRef = m_anim;
  engine::Sequence hop = engine::tween::NewSequence();
  hop.Append(engine::tween::LocalMoveY(t, kHopHeight, kHopHalfSeconds).SetEase(engine::Ease::OutQuad))
      .Append(engine::tween::LocalMoveY(t, 0.0f, kHopHalfSeconds).SetEase(engine::Ease::InQuad))
      .AppendCallback([animRef] {
        if (engine::Animator* a = animRef.Get()) a->SetBool(BotAnimatorParams::Hop, false);
      });
  hop.SetLink(*skin);
  m_hopHandle = hop;
}

void SimpleAIMovementComponent::Stop() {
  m_motionHandle.Kill();
  m_rotateHandle.Kill();
  m_hopHandle.Kill();
}

}  // namespace gameplay
