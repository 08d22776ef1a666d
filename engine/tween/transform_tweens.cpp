/*
 * Builds the transform tweens in two ways. Plain moves, scales and quaternion turns go through
 * Make with a getter and a setter, while Euler rotations, punches, shakes and paths use
 * TweenDriver classes of their own. A driver records the transform's starting value in Startup,
 * and Apply then writes the value for eased progress e, so Startup has to come before Apply.
 * Getters, setters and drivers hold a bare Transform pointer, which is why each tween made here
 * gets the transform as its target.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace engine::tween {
namespace {

// The callbacks passed in capture a bare pointer to t. Setting the target ties the tween to the
// transform's lifetime, so a tween built without this step could call them after the transform is
// gone.
template <typename T>
Tween Make(Transform& t, std::function<T()> get, std::function<void(const T&)> set, const T& end,
           float duration) {
  return tween::To<T>(std::move(get), std::move(set), end, duration).SetTarget(t);
}

Tween Axis(Transform& t, bool local, int axis, float end, float duration) {
  Transform* p = &t;
  if (local) {
    return Make<float>(
        t, [p, axis] { return p->localPosition()[axis]; },
        [p, axis](const float& v) {
          // Reads the position afresh on each write and replaces one component, so tweens on other
          // axes of the same transform can run at the same time without undoing each other.
          glm::vec3 pos = p->localPosition();
          pos[axis] = v;
          p->SetLocalPosition(pos);
        },
        end, duration);
  }
  return Make<float>(
      t, [p, axis] { return p->position()[axis]; },
      [p, axis](const float& v) {
        glm::vec3 pos = p->position();
        pos[axis] = v;
        p->SetPosition(pos);
      },
      end, duration);
}

Tween ScaleAxis(Transform& t, int axis, float end, float duration) {
  Transform* p = &t;
  return Make<float>(
      t, [p, axis] { return p->localScale()[axis]; },
      [p, axis](const float& v) {
        // As with positions, the other two components are taken from the current scale, so ScaleX
        // and ScaleY can overlap.
        glm::vec3 s = p->localScale();
        s[axis] = v;
        p->SetLocalScale(s);
      },
      end, duration);
}

// Rotation to Euler targets; Fast goes the shorter way, FastBeyond360
// interpolates the angles themselves.
class EulerDriver : public TweenDriver {
 public:
  EulerDriver(Transform& t, bool local, const glm::vec3& end, RotateMode mode)
      : t_(&t), local_(local), end_(end), mode_(mode) {}
  // Meant to run once: a relative end is added to end_ in place, so a second run would add the
  // start again. The change is kept both as angles and as a quaternion, and the mode picks one. If
  // y starts at 350 and ends at 10, FastBeyond360 turns back through 340 degrees, while Fast goes
  // forward through 20.
  void Startup(bool relative) override {
    startQ_ = Read();
    startEuler_ = EulerAngles(startQ_);
    if (relative) end_ += startEuler_;
    endQ_ = Euler(end_);
    change_ = end_ - startEuler_;
    changeQ_ = TweenValueTraits<glm::quat>::Change(startQ_, endQ_);
  }
  float Distance() const override {
    // Length of the angle change in degrees, not the arc really turned: a change of (30, 40, 0)
    // counts as 50.
    if (mode_ == RotateMode::FastBeyond360) return glm::length(change_);
    return TweenValueTraits<glm::quat>::Distance(changeQ_);
  }
  void Apply(float e, int cycle) override {
    if (mode_ == RotateMode::FastBeyond360) {
      // Whole cycles add up as angles, so turns are not lost: with a change of 90 degrees, cycle 2
      // at e = 0.5 stands 225 degrees past the start.
      Write(Euler(startEuler_ + change_ * (static_cast<float>(cycle) + e)));
    } else {
      using Q = TweenValueTraits<glm::quat>;
      Write(Q::At(Q::Offset(startQ_, changeQ_, cycle), changeQ_, e));
    }
  }

 private:
  glm::quat Read() const { return local_ ? t_->localRotation() : t_->rotation(); }
  void Write(const glm::quat& q) const { local_ ? t_->SetLocalRotation(q) : t_->SetRotation(q); }

  Transform* t_;
  bool local_;
  glm::vec3 end_;
  RotateMode mode_;
  glm::quat startQ_{1, 0, 0, 0}, endQ_{1, 0, 0, 0}, changeQ_{1, 0, 0, 0};
  glm::vec3 startEuler_{0.0f}, change_{0.0f};
};

enum class Channel { LocalPosition, LocalRotation, LocalScale };

// Rotation has no vector form here and yields zero; OffsetDriver keeps it as a quaternion in
// startQ_ instead.
glm::vec3 ReadChannel(const Transform& t, Channel c) {
  switch (c) {
    case Channel::LocalPosition:
      return t.localPosition();
    case Channel::LocalScale:
      return t.localScale();
    case Channel::LocalRotation:
      break;
  }
  return glm::vec3(0.0f);
}

// Punches and shakes: an offset from the value at start that returns to 0.
class OffsetDriver : public TweenDriver {
 public:
  OffsetDriver(Transform& t, Channel channel) : t_(&t), channel_(channel) {}
  // The relative flag is ignored, since an offset is relative by nature. The start is read here
  // and not in the constructor, so changes made to the transform before the tween starts are kept.
  void Startup(bool) override {
    start_ = ReadChannel(*t_, channel_);
    startQ_ = t_->localRotation();
  }
  void Apply(float e, int) override {
    glm::vec3 offset = Offset(e);
    switch (channel_) {
      case Channel::LocalPosition:
        t_->SetLocalPosition(start_ + offset);
        break;
      case Channel::LocalScale:
        t_->SetLocalScale(start_ + offset);
        break;
      case Channel::LocalRotation:
        // The offset is multiplied on the right, so it turns about the axes of the start rotation,
        // not those of the parent.
        t_->SetLocalRotation(startQ_ * Euler(offset));
        break;
    }
  }

 protected:
  // Has to return zero at e = 1, because nothing else brings the value back to its start.
  virtual glm::vec3 Offset(float e) const = 0;

 private:
  Transform* t_;
  Channel channel_;
  glm::vec3 start_{0.0f};
  glm::quat startQ_{1, 0, 0, 0};
};

class PunchDriver : public OffsetDriver {
 public:
  PunchDriver(Transform& t, Channel c, const glm::vec3& punch, int vibrato, float elasticity)
      : OffsetDriver(t, c),
        punch_(punch),
        vibrato_(static_cast<float>(std::max(1, vibrato))),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

 protected:
  // A sine with `vibrato` half swings under a linear decay; negative halves are scaled by
  // elasticity. With vibrato 10 and elasticity 0.5, e = 0.05 gives 1 * 0.95 = 0.95 of the punch,
  // and e = 0.15 gives -0.5 * 0.85 = -0.425.
  glm::vec3 Offset(float e) const override {
    // Beyond 1 the decay factor would turn negative and start a new swing, so an ease that
    // overshoots is held at zero.
    if (e >= 1.0f) return glm::vec3(0.0f);
    float swing = std::sin(e * vibrato_ * std::numbers::pi_v<float>);
    if (swing < 0.0f) swing *= elasticity_;
    return punch_ * (swing * (1.0f - e));
  }

 private:
  glm::vec3 punch_;
  float vibrato_;
  float elasticity_;
};

class ShakeDriver : public OffsetDriver {
 public:
  ShakeDriver(Transform& t, Channel c, float duration, const glm::vec3& strength, int vibrato,
              float randomness, bool fadeOut, std::uint32_t seed)
      : OffsetDriver(t, c) {
    // One key per step plus one, with the first and last left at zero so that the shake starts and
    // ends at rest. A duration of 0.5 with vibrato 10 gives 5 steps and 6 keys, 4 of them random.
    // The minimum of 2 steps leaves at least one random key even for a very short shake or a
    // vibrato of zero or less.
    const int steps = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    // All keys are drawn in the constructor, so Offset is a pure function of e and replaying the
    // tween repeats the same shake.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float spread = glm::radians(std::clamp(randomness, 0.0f, 180.0f));
    keys_.assign(static_cast<std::size_t>(steps) + 1, glm::vec3(0.0f));
    glm::vec3 previous(0.0f);
    for (int i = 1; i < steps; ++i) {
      glm::vec3 dir;
      if (i == 1) {
        // With z uniform in [-1, 1] and a uniform angle around it, the direction is spread evenly
        // over the sphere.
        float z = unit(rng) * 2.0f - 1.0f;
        float phi = unit(rng) * 2.0f * std::numbers::pi_v<float>;
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {r * std::cos(phi), r * std::sin(phi), z};
      } else {
        // Within `spread` of the opposite of the previous direction.
        glm::vec3 axis = -previous;
        // The helper must not be parallel to axis, or the cross product would be near zero and
        // normalizing it would fail; when axis is close to y, x is used.
        glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        glm::vec3 u = glm::normalize(glm::cross(axis, helper));
        glm::vec3 v = glm::cross(axis, u);
        // A spread of zero reverses the direction exactly at each key, giving a shake along one
        // line.
        float theta = unit(rng) * spread;
        float phi = unit(rng) * 2.0f * std::numbers::pi_v<float>;
        dir = axis * std::cos(theta) + (u * std::cos(phi) + v * std::sin(phi)) * std::sin(theta);
      }
      // previous stays a unit vector, without strength or fade, because the next key builds its
      // axes from it. A strength of zero on some axis therefore flattens the shake but does not
      // disturb the directions.
      previous = glm::normalize(dir);
      // With 5 steps, key 3 is scaled by 1 - 3 / 5 = 0.4.
      const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps) : 1.0f;
      keys_[static_cast<std::size_t>(i)] = previous * strength * fade;
    }
  }

 protected:
  glm::vec3 Offset(float e) const override {
    const float f = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(keys_.size() - 1);
    // Capped so that i + 1 stays a valid key: with 6 keys, e = 1 gives f = 5 and i = 4, and the
    // blend weight of 1 lands on the last key.
    const auto i = std::min(static_cast<std::size_t>(f), keys_.size() - 2);
    return glm::mix(keys_[i], keys_[i + 1], f - static_cast<float>(i));
  }

 private:
  std::vector<glm::vec3> keys_;
};

class PathDriver : public TweenDriver {
 public:
  PathDriver(Transform& t, std::vector<glm::vec3> points, const PathOptions& options)
      : t_(&t), points_(std::move(points)), options_(options) {}
  // Meant to run once, as it changes points_ in place. Relative points are shifted before the
  // start is put in front, so the start itself is not shifted. lengths_ then holds the distance
  // from the start to each point along the path: segments of 2 and 3 units give 0, 2, 5.
  void Startup(bool relative) override {
    glm::vec3 start = options_.local ? t_->localPosition() : t_->position();
    if (relative) {
      for (auto& p : points_) p += start;
    }
    points_.insert(points_.begin(), start);
    if (options_.closed) points_.push_back(start);
    lengths_.assign(points_.size(), 0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i) {
      lengths_[i] = lengths_[i - 1] + glm::length(points_[i] - points_[i - 1]);
    }
  }
  float Distance() const override { return lengths_.empty() ? 0.0f : lengths_.back(); }
  void Apply(float e, int) override {
    if (points_.empty()) return;
    const float total = Distance();
    // Progress is measured in distance, not in points, so long and short segments are crossed at
    // the same speed. Clamping holds an ease that overshoots at the ends of the path.
    const float d = std::clamp(e, 0.0f, 1.0f) * total;
    const glm::vec3 p = PointAt(d);
    options_.local ? t_->SetLocalPosition(p) : t_->SetPosition(p);
    if (options_.lookAhead >= 0.0f && total > 0.0f) {
      glm::vec3 ahead = PointAt(std::min(d + options_.lookAhead * total, total));
      // At the end of the path, the point ahead falls on the current one and gives no direction,
      // so the last facing is kept.
      if (glm::dot(ahead - p, ahead - p) > 1e-8f) {
        // The path is in the parent's space here, while LookAt is given a world point.
        if (options_.local && t_->parent()) ahead = t_->parent()->TransformPoint(ahead);
        t_->LookAt(ahead, options_.up);
      }
    }
  }

 private:
  // Finds the segment holding distance d by binary search. With lengths 0, 2, 5 and d = 3, the
  // first length above d is at index 2, so the result lies (3 - 2) / 3, a third of the way, from
  // point 1 to point 2.
  glm::vec3 PointAt(float d) const {
    if (points_.size() == 1) return points_[0];
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    std::size_t i = it == lengths_.begin() ? 1 : static_cast<std::size_t>(it - lengths_.begin());
    // At the full length no entry is greater than d and the search ends past the last point, so
    // the index is pulled back to the last segment.
    i = std::min(i, points_.size() - 1);
    const float segment = lengths_[i] - lengths_[i - 1];
    // Repeated points make a segment of length zero; its end point is taken instead of dividing by
    // zero.
    const float f = segment > 0.0f ? (d - lengths_[i - 1]) / segment : 1.0f;
    return glm::mix(points_[i - 1], points_[i], std::clamp(f, 0.0f, 1.0f));
  }

  Transform* t_;
  std::vector<glm::vec3> points_;
  std::vector<float> lengths_;
  PathOptions options_;
};

// Draws from the manager's generator, so successive shakes get different seeds. Without a manager
// the seed is a constant 1 and such shakes share one random sequence.
std::uint32_t NextSeed() {
  TweenManager* m = Manager();
  return m ? static_cast<std::uint32_t>(m->random()()) : 1u;
}

// Shared by punches and shakes. Their drivers shape the motion over time themselves, so the ease
// is set to Linear; the default OutQuad would crowd the swings into the early part of the
// duration.
Tween Offset(Transform& t, std::unique_ptr<TweenDriver> driver, float duration) {
  return Create(std::move(driver), duration).SetTarget(t).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Transform& t, const glm::vec3& end, float duration) {
  Transform* p = &t;
  return Make<glm::vec3>(
      t, [p] { return p->position(); }, [p](const glm::vec3& v) { p->SetPosition(v); }, end,
      duration);
}
Tween MoveX(Transform& t, float end, float duration) {
  return Axis(t, false, 0, end, duration);
}
Tween MoveY(Transform& t, float end, float duration) {
  return Axis(t, false, 1, end, duration);
}
Tween MoveZ(Transform& t, float end, float duration) {
  return Axis(t, false, 2, end, duration);
}

Tween LocalMove(Transform& t, const glm::vec3& end, float duration) {
  Transform* p = &t;
  return Make<glm::vec3>(
      t, [p] { return p->localPosition(); }, [p](const glm::vec3& v) { p->SetLocalPosition(v); },
      end, duration);
}
Tween LocalMoveX(Transform& t, float end, float duration) {
  return Axis(t, true, 0, end, duration);
}
Tween LocalMoveY(Transform& t, float end, float duration) {
  return Axis(t, true, 1, end, duration);
}
Tween LocalMoveZ(Transform& t, float end, float duration) {
  return Axis(t, true, 2, end, duration);
}

// The end is handed over as angles and not as a quaternion, since FastBeyond360 needs whole turns
// that a quaternion cannot hold.
Tween Rotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
  return Create(std::make_unique<EulerDriver>(t, false, endEuler, mode), duration).SetTarget(t);
}
Tween LocalRotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
  return Create(std::make_unique<EulerDriver>(t, true, endEuler, mode), duration).SetTarget(t);
}
Tween RotateQuaternion(Transform& t, const glm::quat& end, float duration) {
  Transform* p = &t;
  return Make<glm::quat>(
      t, [p] { return p->rotation(); }, [p](const glm::quat& q) { p->SetRotation(q); }, end,
      duration);
}
Tween LocalRotateQuaternion(Transform& t, const glm::quat& end, float duration) {
  Transform* p = &t;
  return Make<glm::quat>(
      t, [p] { return p->localRotation(); }, [p](const glm::quat& q) { p->SetLocalRotation(q); },
      end, duration);
}

Tween Scale(Transform& t, const glm::vec3& end, float duration) {
  Transform* p = &t;
  return Make<glm::vec3>(
      t, [p] { return p->localScale(); }, [p](const glm::vec3& v) { p->SetLocalScale(v); }, end,
      duration);
}
Tween Scale(Transform& t, float end, float duration) {
  return Scale(t, glm::vec3(end), duration);
}
Tween ScaleX(Transform& t, float end, float duration) {
  return ScaleAxis(t, 0, end, duration);
}
Tween ScaleY(Transform& t, float end, float duration) {
  return ScaleAxis(t, 1, end, duration);
}
Tween ScaleZ(Transform& t, float end, float duration) {
  return ScaleAxis(t, 2, end, duration);
}

Tween PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                    float elasticity) {
  return Offset(
      t, std::make_unique<PunchDriver>(t, Channel::LocalPosition, punch, vibrato, elasticity),
      duration);
}
Tween PunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                    float elasticity) {
  return Offset(
      t, std::make_unique<PunchDriver>(t, Channel::LocalRotation, punch, vibrato, elasticity),
      duration);
}
Tween PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                 float elasticity) {
  return Offset(t,
                std::make_unique<PunchDriver>(t, Channel::LocalScale, punch, vibrato, elasticity),
                duration);
}

Tween ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                    float randomness, bool fadeOut) {
  return Offset(t,
                std::make_unique<ShakeDriver>(t, Channel::LocalPosition, duration, strength,
                                              vibrato, randomness, fadeOut, NextSeed()),
                duration);
}
Tween ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
  // One strength for all three axes, so the shake moves in depth too; pass a vector with a zero
  // component to keep an axis still.
  return ShakePosition(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                    float randomness, bool fadeOut) {
  return Offset(t,
                std::make_unique<ShakeDriver>(t, Channel::LocalRotation, duration, strength,
                                              vibrato, randomness, fadeOut, NextSeed()),
                duration);
}
Tween ShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                 float randomness, bool fadeOut) {
  return Offset(t,
                std::make_unique<ShakeDriver>(t, Channel::LocalScale, duration, strength, vibrato,
                                              randomness, fadeOut, NextSeed()),
                duration);
}

Tween MovePath(Transform& t, std::vector<glm::vec3> points, float duration,
               const PathOptions& options) {
  // The driver takes over the list because Startup adds the start point to it.
  return Create(std::make_unique<PathDriver>(t, std::move(points), options), duration).SetTarget(t);
}

}  // namespace engine::tween
