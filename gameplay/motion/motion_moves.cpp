// MotionUtils motions: a value tween from 0 to an end value that places the
// object on its route in every step.

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/motion/motion_utils.h"

namespace gameplay {

using engine::Log;
using engine::Tween;
using engine::Vec3;

namespace {

constexpr const char* kLog = "MotionUtils";

// Turns the object to look along `direction` when it is long enough.
void Face(engine::Transform& object, const Vec3& direction) {
  // The limit is on the squared length: 1e-4 means 0.01 units. A zero direction, as at the very
  // start of a motion, has no rotation to give, so the object keeps its own.
  if (glm::dot(direction, direction) > MotionUtils::kMinFacingDistanceSq) {
    object.SetRotation(engine::LookRotation(direction));
  }
}

// The motion tween: value from 0 to `end` over `duration`, guarded by the
// moved object, endless back and forth when looping.
Tween StartMotion(engine::Transform& object, float end, float duration, engine::Ease ease,
                  bool loop, MotionUtils::Completion onComplete,
                  std::function<void(const float&)> place) {
  Tween t =
      engine::tween::Value(0.0f, end, duration, std::move(place)).SetEase(ease).SetTarget(object);
  // A looping motion never finishes, so its completion action is dropped here.
  if (loop) {
    t.SetLoops(-1, engine::LoopType::Yoyo);
  } else if (onComplete) {
    t.OnComplete(std::move(onComplete));
  }
  return t;
}

bool ValidTime(float value) {
  // The finite test refuses NaN and infinity; zero is allowed.
  return std::isfinite(value) && value >= 0.0f;
}

// State of one motion through transforms, shared between the call that starts it and the step
// function that runs it.
struct TransformRoute {
  engine::Transform* object = nullptr;
  std::vector<engine::Ref<engine::GameObject>> waypoints;
  std::vector<Vec3> positions;  // read in every step, reused
  Vec3 start{0.0f};
  bool smooth = false;
  bool face = false;
  // Lets a step stop its own tween when a waypoint is gone.
  Tween self;
  bool ended = false;
};

void PlaceOnTransforms(TransformRoute& route, float u) {
  if (route.ended) return;
  // All positions are read before the object is moved, so a lost waypoint leaves it where the last
  // step put it.
  for (std::size_t i = 0; i < route.waypoints.size(); ++i) {
    engine::GameObject* w = route.waypoints[i].Get();
    if (!w) {
      // Never read a destroyed waypoint: the motion ends here, unfinished.
      Log::Warning(kLog, "waypoint {} of the motion of '{}' was destroyed; the motion stops", i,
                   route.object->gameObject().name());
      route.ended = true;
      route.self.Kill();
      return;
    }
    route.positions[i] = w->transform().position();
  }
  // Each segment takes an equal share of u, whatever its length. With three waypoints, u = 0.75
  // scales to 1.5, halfway between the second and the third.
  const Vec3 p = route.smooth ? MotionUtils::SmoothPoint(route.positions, u)
                              : MotionUtils::StraightPoint(route.positions, u);
  route.object->SetPosition(p);
  // Looks along the line from the starting position, not along the current segment.
  if (route.face) Face(*route.object, p - route.start);
}

}  // namespace

Tween MotionUtils::MoveThroughTransforms(engine::Transform& object,
                                         std::span<engine::Transform* const> waypoints,
                                         float duration, engine::Ease ease, bool smooth, bool loop,
                                         float face, Completion onComplete) {
  if (waypoints.size() < 2) {
    Log::Warning(kLog, "a motion of '{}' through {} waypoints needs at least two",
                 object.gameObject().name(), waypoints.size());
    return {};
  }
  if (!ValidTime(duration)) {
    Log::Warning(kLog, "a motion of '{}' needs a duration of 0 or more, not {}",
                 object.gameObject().name(), duration);
    return {};
  }
  auto route = std::make_shared<TransformRoute>();
  for (engine::Transform* w : waypoints) {
    if (!w) {
      Log::Warning(kLog, "a motion of '{}' has a missing waypoint", object.gameObject().name());
      return {};
    }
    // Held as a reference to the object, so that a step can notice its destruction.
    route->waypoints.emplace_back(&w->gameObject());
  }
  route->object = &object;
  // Sized once here, since the steps assign by index.
  route->positions.resize(waypoints.size());
  route->start = object.position();
  route->smooth = smooth;
  route->face = face > 0.0f;
  // The value is the fraction of the route covered, so it ends at 1.
  route->self = StartMotion(object, 1.0f, duration, ease, loop, std::move(onComplete),
                            [route](const float& u) { PlaceOnTransforms(*route, u); });
  return route->self;
}

Tween MotionUtils::MoveAlongPath(engine::Transform& object, std::span<const Vec3> points,
                                 float speed, engine::Ease ease, bool smooth, bool loop,
                                 float lookAhead, Completion onComplete) {
  if (points.size() < 2) {
    Log::Warning(kLog, "a path of '{}' through {} points needs at least two",
                 object.gameObject().name(), points.size());
    return {};
  }
  // Written as a negated comparison so that NaN is refused too; the speed is a divisor below.
  if (!(speed > 0.0f) || !std::isfinite(speed)) {
    Log::Warning(kLog, "a path of '{}' needs a speed above 0, not {}", object.gameObject().name(),
                 speed);
    return {};
  }
  engine::Transform* moved = &object;
  // The step function runs after this call returns, when the caller's points may be gone.
  std::vector<Vec3> route(points.begin(), points.end());
  const bool turn = lookAhead > 0.0f;
  if (smooth) {
    // The speed is an average on a curve: a length of 12 at speed 3 takes 4 seconds, but u gives
    // each segment the same share, so longer segments are crossed faster.
    const float length = PathLength(route, kPathSamples);
    const Vec3 start = object.position();
    return StartMotion(object, 1.0f, length / speed, ease, loop, std::move(onComplete),
                       [moved, route = std::move(route), start, turn](const float& u) {
                         const Vec3 p = SmoothPoint(route, u);
                         moved->SetPosition(p);
                         if (turn) Face(*moved, p - start);
                       });
  }
  RouteLengths lengths = CumulativeLengths(route);
  // Taken before the lengths are moved into the step function.
  const float total = lengths.total;
  // Here the value is the distance itself, so a linear ease keeps the speed even across segments
  // of different length. For points at 0, 4 and 10 on a line, d = 7 falls in the second segment at
  // (7 - 4) / 6 = 0.5.
  return StartMotion(
      object, total, total / speed, ease, loop, std::move(onComplete),
      [moved, route = std::move(route), cumulative = std::move(lengths.cumulative), total,
       lookAhead, turn](const float& d) {
        const Vec3 p = PointAtDistance(route, cumulative, d);
        moved->SetPosition(p);
        if (!turn) return;
        // The point ahead stops at the route's end. Within the last 0.01 units the direction is
        // too short for Face, and the object keeps its last rotation.
        Face(*moved, PointAtDistance(route, cumulative, std::fmin(d + lookAhead, total)) - p);
      });
}

}  // namespace gameplay
