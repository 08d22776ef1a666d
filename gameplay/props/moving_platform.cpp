/*
 * Separates the platform's motion from its physics: a looping tween writes a goal position into
 * the component, and the mover reads that goal through UpdateMovement. Start resolves the path,
 * becomes the mover's controller and starts the tween only when path and speed are usable. Update
 * classifies progress from the actual transform, not from the goal.
 */
#include "gameplay/props/moving_platform.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"

namespace gameplay {

using engine::Log;
using engine::Vec3;

namespace {
constexpr const char* kLog = "MovingPlatform";
}  // namespace

void MovingPlatform::Start() {
  const bool resolved = ResolvePath();
  if (engine::KinematicMover* mover = Mover.Get()) {
    mover->SetController(this);
    const engine::Rigidbody* body = mover->rigidbody();
    // The goal starts as the mover's present pose, so UpdateMovement holds it there during the
    // start delay or when no motion starts.
    goalRotation_ = body ? body->rotation() : mover->transform().rotation();
    goalPosition_ = body ? body->position() : mover->transform().position();
  } else {
    Log::Warning(kLog, "'{}' has no Mover: nothing carries the platform", gameObject().name());
  }
  if (!resolved) return;
  // The negated test also refuses NaN, which a plain "<= 0" would let through.
  if (!(m_moveSpeed > 0.0f)) {
    // No speed would make one move last for ever; the platform stays put.
    Log::Error(kLog, "'{}' needs a move speed above 0, not {}; it stays at its start",
               gameObject().name(), m_moveSpeed);
    return;
  }
  if (pathLength_ <= 0.0f) {
    Log::Warning(kLog, "'{}' has a path of zero length; it stays at its start",
                 gameObject().name());
    return;
  }
  StartMotion();
}

bool MovingPlatform::ResolvePath() {
  const Vec3 own = transform().position();
  // Defaults for the early returns below: with length 0, Update reports AT_START and does not
  // divide by it.
  startPoint_ = endPoint_ = own;
  pathLength_ = 0.0f;
  Vec3 start = own;
  if (!m_useSelfAsStart) {
    if (!m_start) {
      Log::Error(kLog, "'{}' has no m_start (and does not start from itself); it stays where it is",
                 gameObject().name());
      return false;
    }
    start = m_start->transform().position();
  }
  Vec3 end = start + m_offset;
  if (!m_useOffset) {
    if (!m_end) {
      Log::Error(kLog, "'{}' has no m_end (and no offset); it stays where it is",
                 gameObject().name());
      return false;
    }
    end = m_end->transform().position();
  }
  startPoint_ = start;
  endPoint_ = end;
  pathLength_ = glm::distance(start, end);
  return true;
}

void MovingPlatform::StartMotion() {
  // A path of 10 units at speed 2 gives 5 s for each leg; Start has already ruled out a zero
  // speed.
  const float duration = pathLength_ / m_moveSpeed;
  auto leg = [this, duration](const Vec3& from, const Vec3& to) {
    return engine::tween::Value(from, to, duration, [this](const Vec3& p) { goalPosition_ = p; })
        .SetEase(engine::Ease::Linear);
  };
  engine::Sequence sequence = engine::tween::NewSequence();
  sequence.Append(leg(startPoint_, endPoint_))
      .AppendInterval(m_waitTime)
      .Append(leg(endPoint_, startPoint_))
      .AppendInterval(m_waitTime);
  sequence.SetLoops(-1, engine::LoopType::Restart).SetDelay(m_startDelay).SetLink(gameObject());
  motion_ = sequence;
}

void MovingPlatform::Update() {
  if (pathLength_ <= 0.0f) {
    m_moveProgress = MoveProgress::AT_START;
    return;
  }
  // On a path of 10, a platform 3 away from the start gives p = 30, which is MOVING with
  // thresholds 5 and 95.
  const float p = glm::distance(startPoint_, transform().position()) / pathLength_ * 100.0f;
  if (m_percentStart >= p) {
    m_moveProgress = MoveProgress::AT_START;
  } else if (p >= m_percentEnd) {
    m_moveProgress = MoveProgress::AT_END;
  } else {
    m_moveProgress = MoveProgress::MOVING;
  }
}

void MovingPlatform::OnDestroy() {
  // The tween's setter captures this component, so the motion must not outlive it.
  motion_.Kill();
}

void MovingPlatform::UpdateMovement(Vec3& goalPosition, engine::Quat& goalRotation, float) {
  goalPosition = goalPosition_;
  goalRotation = goalRotation_;
}

}  // namespace gameplay
