#pragma once
// Transform shortcuts. Each tween has the transform as its target (so
// tween::Kill(&transform) stops it) and ends without callbacks once the
// transform's object is destroyed. Positions and rotations are world values
// unless the name says Local; scales are local.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

enum class RotateMode {
  Fast,           // the shorter way to the end rotation (at most 180 degrees)
  FastBeyond360,  // Euler angles interpolated as given: 0 -> 360 turns once fully
};

struct PathOptions {
  bool local = false;   // points in the parent's space (local position)
  bool closed = false;  // returns to the start point at the end
  // Faces the point this fraction of the path ahead (0..1); below 0: no facing.
  float lookAhead = -1.0f;
  glm::vec3 up{0.0f, 1.0f, 0.0f};
};

namespace tween {

Tween Move(Transform& t, const glm::vec3& end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, const glm::vec3& end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);

// Euler angles in degrees (applied z, then x, then y: roll, pitch, yaw).
Tween Rotate(Transform& t, const glm::vec3& endEuler, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, const glm::vec3& endEuler, float duration,
                  RotateMode mode = RotateMode::Fast);
// Along the shorter arc.
Tween RotateQuaternion(Transform& t, const glm::quat& end, float duration);
Tween LocalRotateQuaternion(Transform& t, const glm::quat& end, float duration);

Tween Scale(Transform& t, const glm::vec3& end, float duration);
Tween Scale(Transform& t, float end, float duration);
Tween ScaleX(Transform& t, float end, float duration);
Tween ScaleY(Transform& t, float end, float duration);
Tween ScaleZ(Transform& t, float end, float duration);

// Punch: swings the local value towards value + punch and back, `vibrato`
// times over the duration with a decaying amplitude; elasticity (0..1) is how
// far it swings past the start on the way back. Ends at the start value.
Tween PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
// punch in Euler degrees.
Tween PunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);

// Shake: random offsets of up to `strength` per axis, `vibrato` per second,
// each direction within `randomness` degrees (0..180) of the opposite of the
// previous one; fadeOut shrinks them towards the end. Ends at the start value.
Tween ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
// strength in Euler degrees.
Tween ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);

// Moves along straight segments from where the transform is when the tween
// starts through `points`. With SetSpeedBased() `duration` is a speed in units
// per second; with Ease::Linear the speed is constant along the whole path.
Tween MovePath(Transform& t, std::vector<glm::vec3> points, float duration,
               const PathOptions& options = {});

}  // namespace tween
}  // namespace engine
