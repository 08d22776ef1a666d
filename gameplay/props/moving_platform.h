#pragma once
// A platform that moves back and forth between two points and carries the
// characters standing on it: the controller of a KinematicMover, which
// takes the goal position from it in every physics step (the mover's start
// rotation is kept).
//
// At its start it resolves the path: the start point is its own position
// (m_useSelfAsStart) or m_start's, the end point the start + m_offset
// (m_useOffset) or m_end's. After m_startDelay seconds it moves forever:
// to the end in path length / m_moveSpeed seconds (linear), waits
// m_waitTime, back to the start, waits m_waitTime.
//
// Every frame m_moveProgress says where the platform is, from p = its
// distance from the start point in percent of the path: AT_START while
// m_percentStart >= p, else AT_END while p >= m_percentEnd, else MOVING.
//
// Faulty set-ups log an error and keep the platform where it is: a speed
// of 0 or less, or a missing m_start or m_end that the options need. A path
// of zero length does not move and reports AT_START.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/motor/kinematic_mover.h"
#include "engine/tween/tween.h"

namespace gameplay {

enum class MoveProgress { AT_START = 0, AT_END = 1, MOVING = 2 };

struct MovingPlatformSettings {
  engine::Ref<engine::GameObject> m_start;  // ends of the path (their positions)
  engine::Ref<engine::GameObject> m_end;
  float m_waitTime = 0.01f;  // s, pause at each end
  float m_moveSpeed = 0.0f;  // units per second; must be above 0
  bool m_useSelfAsStart = false;
  bool m_useOffset = false;  // the end is the start + m_offset
  engine::Vec3 m_offset{0.0f};
  float m_percentStart = 0.0f;  // % of the path, see m_moveProgress
  float m_percentEnd = 0.0f;
  float m_startDelay = 0.0f;  // s before the first move
  engine::Ref<engine::KinematicMover> Mover;
  bool operator==(const MovingPlatformSettings&) const = default;
};

class MovingPlatform : public engine::Component,
                       public engine::IMoverController,
                       public MovingPlatformSettings {
 public:
  using Settings = MovingPlatformSettings;
  const Settings& settings() const { return *this; }

  MovingPlatform() = default;
  // Copies the settings, not the resolved path or the motion.
  MovingPlatform(const MovingPlatform& other)
      : engine::Component(other), MovingPlatformSettings(other) {}

  MoveProgress moveProgress() const { return m_moveProgress; }
  const engine::Vec3& startPoint() const { return startPoint_; }
  const engine::Vec3& endPoint() const { return endPoint_; }
  float pathLength() const { return pathLength_; }
  // Whether the back-and-forth motion runs (or waits for its delay).
  bool moving() const { return motion_.IsActive(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                      float deltaTime) override;

 private:
  bool ResolvePath();
  void StartMotion();

  MoveProgress m_moveProgress = MoveProgress::AT_START;
  engine::Vec3 startPoint_{0.0f};
  engine::Vec3 endPoint_{0.0f};
  float pathLength_ = 0.0f;
  engine::Vec3 goalPosition_{0.0f};
  engine::Quat goalRotation_ = engine::QuatIdentity;
  engine::Tween motion_;
};

}  // namespace gameplay
