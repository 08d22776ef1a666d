#pragma once
// A platform that turns back and forth (or round and round) about an axis
// of its own frame and carries the characters standing on it: the
// controller of a KinematicMover, which takes its goal rotation from it in
// every physics step while its position stays where it started.
//
// At its start a float tween runs from 0 to m_rotateAngle degrees over
// m_rotateTime seconds with m_rotateEase, cycling for good in
// m_rotateCycleMode; each value a turns the platform to its start rotation
// times a degrees about m_rotateAround. An axis of length 1e-5 or less does
// not turn the platform, while the tween (and m_currentAngle) keeps
// running. m_startDelay is kept for scenes that set it and is not used.
// Without a Mover the platform turns its own transform.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/motor/kinematic_mover.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace gameplay {

struct RotatingPlatformSettings {
  float m_rotateTime = 3.0f;                      // s, one cycle
  engine::Vec3 m_rotateAround{0.0f, 1.0f, 0.0f};  // axis in the platform's frame
  float m_rotateAngle = 0.0f;                     // degrees, one cycle
  float m_startDelay = 0.0f;                      // s; not used
  engine::Ease m_rotateEase = engine::Ease::Linear;
  engine::LoopType m_rotateCycleMode = engine::LoopType::Yoyo;
  engine::Ref<engine::KinematicMover> Mover;
  bool operator==(const RotatingPlatformSettings&) const = default;
};

class RotatingPlatform : public engine::Component,
                         public engine::IMoverController,
                         public RotatingPlatformSettings {
 public:
  using Settings = RotatingPlatformSettings;
  const Settings& settings() const { return *this; }

  RotatingPlatform() = default;
  // Copies the settings, not the turning.
  RotatingPlatform(const RotatingPlatform& other)
      : engine::Component(other), RotatingPlatformSettings(other) {}

  // The tween's last value, degrees.
  float currentAngle() const { return m_currentAngle; }
  const engine::Quat& currentRotation() const { return currentRotation_; }
  const engine::Tween& tween() const { return tween_; }

  void Start() override;
  void OnDestroy() override;
  void UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                      float deltaTime) override;

 private:
  void Turn(float angle);

  engine::Vec3 axis_{0.0f};
  engine::Vec3 initialPosition_{0.0f};
  engine::Quat initialRotation_ = engine::QuatIdentity;
  engine::Quat currentRotation_ = engine::QuatIdentity;
  float m_currentAngle = 0.0f;
  engine::Tween tween_;
};

}  // namespace gameplay
