#pragma once
// What a tween animates. The TweenManager owns the timing (delay, loops,
// ease, callbacks); a driver turns eased progress into a value and writes it.
// Shortcut helpers (transform, UI, audio, camera, material) build on
// tween::To with a getter and a setter; a driver subclass is needed only for
// motions that are not a plain interpolation (paths, punch, shake).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/math/color.h"

namespace engine {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // Called once when the tween first starts (after its delay): read the start
  // value from the target. relative: the end value is an offset.
  virtual void Startup(bool relative) { (void)relative; }
  // Distance from start to end, for speed-based tweens (after Startup).
  virtual float Distance() const { return 0.0f; }
  // Writes the value at eased progress e (0 start, 1 end) of cycle `cycle`
  // (cycle > 0 only for incremental loops: the value continues from the end
  // of the previous cycle).
  virtual void Apply(float e, int cycle) = 0;
  // From(): swap the given end value with the target's value at start.
  virtual void SetFromCurrent() {}
  // From(value): start from value (applied at once); false when the type differs.
  virtual bool SetStartValue(const void* value, const std::type_info& type) {
    (void)value;
    (void)type;
    return false;
  }
};

// How a value type interpolates. Arithmetic types (float, glm vectors and any
// type with +, - and * float) use the primary template; quaternions
// interpolate along the shorter arc; colours per component.
template <typename T>
struct TweenValueTraits {
  static T Change(const T& start, const T& end) { return end - start; }
  static T At(const T& start, const T& change, float e) { return start + change * e; }
  static T Offset(const T& start, const T& change, int cycles) {
    return start + change * static_cast<float>(cycles);
  }
  static T Add(const T& start, const T& by) { return start + by; }
  static float Distance(const T& change) {
    if constexpr (std::is_arithmetic_v<T>) {
      return std::abs(static_cast<float>(change));
    } else if constexpr (requires { glm::length(change); }) {
      return glm::length(change);
    } else {
      return 0.0f;
    }
  }
};

template <>
struct TweenValueTraits<glm::quat> {
  // The change is the rotation from start to end (end = start * change).
  static glm::quat Change(const glm::quat& start, const glm::quat& end) {
    glm::quat c = glm::inverse(start) * end;
    return c.w < 0.0f ? -c : c;  // the shorter arc
  }
  static glm::quat At(const glm::quat& start, const glm::quat& change, float e) {
    return glm::normalize(start * glm::slerp(glm::quat(1, 0, 0, 0), change, e));
  }
  static glm::quat Offset(const glm::quat& start, const glm::quat& change, int cycles) {
    glm::quat q = start;
    for (int i = 0; i < cycles; ++i) q = q * change;
    return glm::normalize(q);
  }
  static glm::quat Add(const glm::quat& start, const glm::quat& by) { return start * by; }
  static float Distance(const glm::quat& change) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(change.w))));
  }
};

template <>
struct TweenValueTraits<Color> {
  static Color Change(const Color& s, const Color& e) {
    return {e.r - s.r, e.g - s.g, e.b - s.b, e.a - s.a};
  }
  static Color At(const Color& s, const Color& c, float e) {
    return {s.r + c.r * e, s.g + c.g * e, s.b + c.b * e, s.a + c.a * e};
  }
  static Color Offset(const Color& s, const Color& c, int cycles) {
    return At(s, c, static_cast<float>(cycles));
  }
  static Color Add(const Color& s, const Color& by) { return At(s, by, 1.0f); }
  static float Distance(const Color& c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
  }
};

// A value read through a getter and written through a setter.
template <typename T>
class ValueDriver : public TweenDriver {
 public:
  using Traits = TweenValueTraits<T>;
  ValueDriver(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Startup(bool relative) override {
    T current = getter_ ? getter_() : end_;
    if (fromMode_ == FromMode::Swap) {
      // From(): start at the given value, end at the current one.
      start_ = relative ? Traits::Add(current, end_) : end_;
      end_ = current;
    } else {
      if (fromMode_ == FromMode::None) start_ = current;
      if (relative) end_ = Traits::Add(start_, end_);
    }
    change_ = Traits::Change(start_, end_);
  }
  float Distance() const override { return Traits::Distance(change_); }
  void Apply(float e, int cycle) override {
    if (!setter_) return;
    if (cycle > 0) {
      setter_(Traits::At(Traits::Offset(start_, change_, cycle), change_, e));
    } else {
      setter_(Traits::At(start_, change_, e));
    }
  }
  void SetFromCurrent() override { fromMode_ = FromMode::Swap; }
  bool SetStartValue(const void* value, const std::type_info& type) override {
    if (type != typeid(T)) return false;
    start_ = *static_cast<const T*>(value);
    fromMode_ = FromMode::Given;
    if (setter_) setter_(start_);
    return true;
  }

 private:
  enum class FromMode { None, Swap, Given };
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T end_;
  T start_{};
  T change_{};
  FromMode fromMode_ = FromMode::None;
};

}  // namespace engine
