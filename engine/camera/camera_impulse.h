#pragma once
// Impulse shake: a source raises an impulse (a hit, a landing); every
// listener on a virtual camera within reach adds a decaying shake to its
// camera. An impulse displaces the camera along its velocity, oscillating at
// `frequency` Hz; its strength stays full for `sustainTime`, then falls
// linearly to zero over `decayTime`, and fades linearly with the listener's
// distance from where it was raised, reaching zero at dissipationDistance.
// Impulses run on game time.

#include <vector>

#include "engine/camera/virtual_camera_base.h"
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/math/math.h"

namespace engine {

struct CameraImpulseDefinition {
  float amplitudeGain = 1.0f;
  float frequency = 8.0f;
  float sustainTime = 0.1f;
  float decayTime = 0.5f;
  float dissipationDistance = 100.0f;

  float duration() const { return sustainTime + decayTime; }
};

// The impulses in flight, per runtime.
class CameraImpulseSystem : public RuntimeService {
 public:
  explicit CameraImpulseSystem(Runtime& /*runtime*/) {}

  void Raise(const CameraImpulseDefinition& definition, const Vec3& position, const Vec3& velocity);
  // Sum of the displacements of every impulse at `listener`, now.
  Vec3 DisplacementAt(const Vec3& listener);
  std::size_t activeCount();

 private:
  struct Impulse {
    CameraImpulseDefinition definition;
    Vec3 position;
    Vec3 velocity;
    double startTime;
  };
  void Prune(double now);

  std::vector<Impulse> impulses_;
};

class CameraImpulseSource : public Component {
 public:
  CameraImpulseDefinition& definition() { return definition_; }
  const Vec3& defaultVelocity() const { return defaultVelocity_; }
  void SetDefaultVelocity(const Vec3& v) { defaultVelocity_ = v; }

  // At the source's position, with the default velocity (times force).
  void GenerateImpulse(float force = 1.0f);
  void GenerateImpulse(const Vec3& velocity);
  void GenerateImpulseAt(const Vec3& position, const Vec3& velocity);

 private:
  CameraImpulseDefinition definition_;
  Vec3 defaultVelocity_{0.0f, -1.0f, 0.0f};
};

// On a virtual camera's object: adds the impulses' shake to the camera.
class CameraImpulseListener : public Component, public CameraExtension {
 public:
  float gain() const { return gain_; }
  void SetGain(float gain) { gain_ = gain; }

  void PostProcess(VirtualCameraBase& vcam, CameraState& state, float deltaTime) override;

 private:
  float gain_ = 1.0f;
};

}  // namespace engine
