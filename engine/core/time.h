#pragma once
// Frame time as game code reads it. The runtime writes these values once per
// frame (and per physics step); everything here is main-thread only.

#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;          // scaled frame time
  float unscaledDeltaTime = 0.0f;  // real frame time (capped)
  double time = 0.0;               // scaled time since start
  double unscaledTime = 0.0;       // real time since start, advanced per frame
  double realtimeSinceStartup = 0.0;
  double fixedTime = 0.0;          // scaled time at the current physics step
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::int64_t frameCount = 0;
  bool inFixedTimeStep = false;
};

class Time {
 public:
  // Inside FixedUpdate and physics callbacks this is the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float fixedTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  // Negative values are clamped to 0.
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
  static bool inFixedTimeStep();

  // The runtime's view; tests may read it.
  static TimeState& State();
};

}  // namespace engine
