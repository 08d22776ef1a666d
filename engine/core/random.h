#pragma once
// Process-wide random numbers for game code. Every draw comes from one
// replaceable source: by default a seedable xoshiro128** generator seeded
// from the device at start-up; tests either seed it (InitState) or install
// a scripted source (SetSource). Each operation takes a fixed number of
// draws from the source (an empty range or list takes none), so a seed or a
// script reproduces a run exactly. Main thread only.

#include "engine/math/math.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class RandomSource {
 public:
  virtual ~RandomSource();
  // Uniform over the full 32-bit range.
  virtual std::uint32_t NextU32() = 0;
};

// xoshiro128** with its state expanded from a 64-bit seed by splitmix64.
class DefaultRandomSource final : public RandomSource {
 public:
  explicit DefaultRandomSource(std::uint64_t seed = 0);
  void Seed(std::uint64_t seed);
  std::uint32_t NextU32() override;

 private:
  std::uint32_t state_[4];
};

class Random {
 public:
  // Reseeds the default generator (also when a custom source is installed:
  // it takes effect once the default is back).
  static void InitState(std::uint64_t seed);
  // Draws from source (not owned; it must outlive its use) until ResetSource.
  static void SetSource(RandomSource* source);
  static void ResetSource();

  // Integer in [min, maxExclusive); min when the range is empty or inverted.
  // One draw; the bias toward lower values is at most range / 2^32.
  static int Range(int min, int maxExclusive);
  // Float between min and max, both ends included. An inverted range is
  // taken as [max, min]; min == max gives min.
  static float Range(float min, float max);
  // Float in [0, 1], both ends included.
  static float Value();
  // True with the given probability (<= 0 never, >= 1 always, NaN never).
  // Always takes one draw.
  static bool Chance(float probability);

  // Uniform over the disk / ball of radius 1 and over the sphere surface.
  static Vec2 InsideUnitCircle();
  static Vec3 InsideUnitSphere();
  static Vec3 OnUnitSphere();
  // Uniformly distributed rotation.
  static Quat RotationUniform();

  // A uniformly chosen element, or nullptr for an empty list.
  template <typename T>
  static const T* Pick(const std::vector<T>& items) {
    if (items.empty()) return nullptr;
    return &items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
  }
  template <typename T>
  static T* Pick(std::vector<T>& items) {
    if (items.empty()) return nullptr;
    return &items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
  }

  // Fisher-Yates shuffle: every permutation equally likely; n - 1 draws.
  template <typename T>
  static void Shuffle(std::span<T> items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
      using std::swap;
      swap(items[i - 1], items[j]);
    }
  }
  template <typename T>
  static void Shuffle(std::vector<T>& items) {
    Shuffle(std::span<T>(items));
  }

 private:
  static std::uint32_t NextU32();
};

}  // namespace engine
