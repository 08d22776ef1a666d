#pragma once
// One shared wait per duration, so that timed sequences do not make a new
// wait for every pause:
//
//   co_await WaitCache::Get(0.5f);
//
// Durations are compared exactly. References stay valid for the whole run.
// Main thread only.

#include <unordered_map>

#include "engine/core/routine.h"

namespace frame {

class WaitCache {
 public:
  static const engine::WaitForSeconds& Get(float seconds);

 private:
  static inline std::unordered_map<float, engine::WaitForSeconds> waits_;
};

}  // namespace frame
