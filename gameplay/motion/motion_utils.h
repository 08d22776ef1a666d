#pragma once
// Moving an object along a route, and two small helpers that games use with
// it (a minutes-and-seconds timer text, shuffles).
//
// A route is either a list of scene transforms (their positions are read in
// every step, so moving waypoints are followed) or a list of points. It is
// walked in straight segments or on a uniform Catmull-Rom curve through the
// points. Every motion is a tween of the engine's library running a value
// from 0 to an end value; the returned handle cancels it (directly or as a
// member of an engine::CompositeTween). A motion has the moved transform as
// its target: it ends, without its completion action, once that object is
// destroyed, and tween::Kill(&transform) stops it. A looping motion runs
// back and forth for good and never completes. An invalid request logs a
// warning and returns an empty (inactive) handle.
//
//   engine::Tween walk = MotionUtils::MoveAlongPath(bot.transform(), points, 3.0f,
//                                                   engine::Ease::Linear, true, false, 0.5f,
//                                                   [] { ... arrived ... });
//
// Main thread only: SetTimerText writes from one shared buffer.

#include <functional>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace gameplay {

// Distances along the straight segments of a route.
struct RouteLengths {
  std::vector<float> cumulative;  // from the first point to each point; [0] is 0
  float total = 0.0f;
};

class MotionUtils {
 public:
  using Completion = std::function<void()>;

  // Samples per segment with which MoveAlongPath measures a smooth route.
  static constexpr int kPathSamples = 10;
  // Squared distance under which a motion does not turn the object.
  static constexpr float kMinFacingDistanceSq = 1e-4f;
  // The largest time SetTimerText writes: 99:59.
  static constexpr float kMaxTimerSeconds = 5999.0f;

  // Through the waypoints' positions (at least two, none missing) in
  // `duration` seconds: straight from one to the next, or smooth. face > 0
  // turns the object to look from where it started towards where it is.
  // A waypoint destroyed while the motion runs ends it, with a warning and
  // without the completion action.
  static engine::Tween MoveThroughTransforms(engine::Transform& object,
                                             std::span<engine::Transform* const> waypoints,
                                             float duration, engine::Ease ease, bool smooth,
                                             bool loop, float face, Completion onComplete = {});

  // Along the points (at least two, copied) at `speed` units per second
  // (above 0). lookAhead > 0 turns the object: straight, to look at the
  // point that far ahead along the route; smooth, from its start as above.
  // Arrays and lists both pass as a span.
  static engine::Tween MoveAlongPath(engine::Transform& object,
                                     std::span<const engine::Vec3> points, float speed,
                                     engine::Ease ease, bool smooth, bool loop, float lookAhead,
                                     Completion onComplete = {});

  // Length of the Catmull-Rom curve through the points, each segment
  // measured with `samplesPerSegment` chords (at least 1 is used).
  static float PathLength(std::span<const engine::Vec3> points, int samplesPerSegment);
  // Distances along the straight segments.
  static RouteLengths CumulativeLengths(std::span<const engine::Vec3> points);
  // The point at `distance` along the straight segments, given the
  // cumulative lengths of the same points: the first point before the
  // start, the last past the end.
  static engine::Vec3 PointAtDistance(std::span<const engine::Vec3> points,
                                      std::span<const float> cumulative, float distance);

  // Uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
  static engine::Vec3 CatmullRom(const engine::Vec3& p0, const engine::Vec3& p1,
                                 const engine::Vec3& p2, const engine::Vec3& p3, float t);
  // Placement for a motion value u in [0, 1] over the whole route: on the
  // curve, or on the straight segments (u is clamped).
  static engine::Vec3 SmoothPoint(std::span<const engine::Vec3> points, float u);
  static engine::Vec3 StraightPoint(std::span<const engine::Vec3> points, float u);

  // Writes the whole seconds as "m:ss" or "mm:ss" into the text without
  // allocating. Times outside [0, 5999] (NaN too) are clamped to it.
  static void SetTimerText(engine::Text& text, float seconds);

  // Fisher-Yates in place, drawing from the engine's random source.
  template <typename T>
  static void Shuffle(std::span<T> items) {
    engine::Random::Shuffle(items);
  }
  template <typename T>
  static void Shuffle(std::vector<T>& items) {
    engine::Random::Shuffle(items);
  }
};

}  // namespace gameplay
