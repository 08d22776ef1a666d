/*
 * Serves the frame clock from one process-wide TimeState, which State() exposes for writing.
 * During a fixed step deltaTime() and time() return the fixed values, so the same game code works
 * in both kinds of update; the unscaled and real-time readings do not switch.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {
TimeState g_time;
}

TimeState& Time::State() { return g_time; }
float Time::deltaTime() { return g_time.inFixedTimeStep ? g_time.fixedDeltaTime : g_time.deltaTime; }
float Time::unscaledDeltaTime() { return g_time.unscaledDeltaTime; }
// The clock is kept in double and narrowed only on return. Near 100,000 seconds neighbouring
// floats are about 0.008 s apart, so small differences need timeAsDouble().
float Time::time() { return static_cast<float>(g_time.inFixedTimeStep ? g_time.fixedTime : g_time.time); }
double Time::timeAsDouble() { return g_time.inFixedTimeStep ? g_time.fixedTime : g_time.time; }
float Time::unscaledTime() { return static_cast<float>(g_time.unscaledTime); }
double Time::unscaledTimeAsDouble() { return g_time.unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(g_time.realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return g_time.realtimeSinceStartup; }
float Time::fixedTime() { return static_cast<float>(g_time.fixedTime); }
float Time::fixedDeltaTime() { return g_time.fixedDeltaTime; }
// The floor keeps the step positive: a request for 0 gives 0.0001 s.
void Time::SetFixedDeltaTime(float seconds) { g_time.fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::timeScale() { return g_time.timeScale; }
void Time::SetTimeScale(float scale) { g_time.timeScale = std::max(scale, 0.0f); }
std::int64_t Time::frameCount() { return g_time.frameCount; }
bool Time::inFixedTimeStep() { return g_time.inFixedTimeStep; }

}  // namespace engine
