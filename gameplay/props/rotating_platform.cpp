/*
 * A looping tween feeds angles to Turn, which rebuilds the rotation from the start rotation each
 * time, so no error builds up over the cycles. The result reaches the mover through
 * UpdateMovement, or the transform directly when there is no Mover.
 */
#include "gameplay/props/rotating_platform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace gameplay {

namespace {
constexpr float kMinAxisLength = 1e-5f;
}  // namespace

void RotatingPlatform::Start() {
  if (engine::KinematicMover* mover = Mover.Get()) mover->SetController(this);
  initialRotation_ = currentRotation_ = transform().rotation();
  initialPosition_ = transform().position();
  const float length = glm::length(m_rotateAround);
  // Dividing by a near-zero length would give NaN or a meaningless axis, hence the threshold.
  axis_ = length > kMinAxisLength ? m_rotateAround / length : engine::Vec3(0.0f);
  tween_ =
      engine::tween::Value(0.0f, m_rotateAngle, m_rotateTime, [this](const float& a) { Turn(a); })
          .SetEase(m_rotateEase)
          .SetLoops(-1, m_rotateCycleMode)
          .SetLink(gameObject());
}

void RotatingPlatform::Turn(float angle) {
  m_currentAngle = angle;
  // Right-multiplied: the axis is in the platform's own frame. A zero axis
  // gives the identity.
  currentRotation_ = initialRotation_ * engine::AngleAxis(angle, axis_);
  if (!Mover) transform().SetRotation(currentRotation_);
}

void RotatingPlatform::OnDestroy() {
  // The tween calls Turn on this component, so it has to stop with it.
  tween_.Kill();
}

void RotatingPlatform::UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                                      float) {
  goalPosition = initialPosition_;
  goalRotation = currentRotation_;
}

}  // namespace gameplay
