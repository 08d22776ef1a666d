/*
 * Sources hand impulses to a per-runtime system that stamps them with the game time, and listeners
 * ask it for the summed displacement at their camera's position. Nothing is simulated between
 * queries: each displacement is computed from the impulse's age alone. Expired entries are dropped
 * whenever the system is raised, counted or sampled.
 */
#include "engine/camera/camera_impulse.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

void CameraImpulseSystem::Raise(const CameraImpulseDefinition& definition, const Vec3& position,
                                const Vec3& velocity) {
  Prune(Time::timeAsDouble());
  impulses_.push_back({definition, position, velocity, Time::timeAsDouble()});
}

void CameraImpulseSystem::Prune(double now) {
  std::erase_if(impulses_, [now](const Impulse& i) {
    // The default definition lasts 0.1 + 0.5 seconds, so it goes once its age reaches 0.6.
    return now - i.startTime >= static_cast<double>(i.definition.duration());
  });
}

std::size_t CameraImpulseSystem::activeCount() {
  Prune(Time::timeAsDouble());
  return impulses_.size();
}

Vec3 CameraImpulseSystem::DisplacementAt(const Vec3& listener) {
  const double now = Time::timeAsDouble();
  Prune(now);
  Vec3 sum(0.0f);
  for (const Impulse& i : impulses_) {
    const CameraImpulseDefinition& d = i.definition;
    const auto t = static_cast<float>(now - i.startTime);
    float envelope = 1.0f;
    if (t > d.sustainTime) {
      // With the default times, an age of 0.35 gives 1 - 0.25 / 0.5 = 0.5. A decay time of zero
      // cuts the shake off right after the sustain and avoids the division.
      envelope = d.decayTime > 0.0f ? Clamp01(1.0f - (t - d.sustainTime) / d.decayTime) : 0.0f;
    }
    float reach = 1.0f;
    // A dissipation distance of zero or less turns the distance fade off, so the impulse is felt
    // equally everywhere.
    if (d.dissipationDistance > 0.0f) {
      reach = Clamp01(1.0f - Distance(listener, i.position) / d.dissipationDistance);
    }
    // The cosine is 1 at age zero, so the camera is at full displacement at once rather than
    // building up to it.
    const float wave = std::cos(2.0f * kPi * d.frequency * t);
    sum += i.velocity * (d.amplitudeGain * envelope * reach * wave);
  }
  return sum;
}

void CameraImpulseSource::GenerateImpulse(float force) {
  GenerateImpulseAt(transform().position(), defaultVelocity_ * force);
}

void CameraImpulseSource::GenerateImpulse(const Vec3& velocity) {
  GenerateImpulseAt(transform().position(), velocity);
}

void CameraImpulseSource::GenerateImpulseAt(const Vec3& position, const Vec3& velocity) {
  gameObject().runtime().Service<CameraImpulseSystem>().Raise(definition_, position, velocity);
}

void CameraImpulseListener::PostProcess(VirtualCameraBase& vcam, CameraState& state,
                                        float /*deltaTime*/) {
  auto* system = vcam.gameObject().runtime().FindService<CameraImpulseSystem>();
  if (!system) return;
  // Samples at the position as earlier extensions left it, and adds to it, so several listeners
  // accumulate.
  state.position += system->DisplacementAt(state.position) * gain_;
}

}  // namespace engine
