#pragma once
// A simple particle emitter, simulated every frame on game time so that a
// renderer can draw its particles (and tests can count them). Particles are
// born at the system's position, fly off inside a cone of shapeAngle
// degrees around its forward axis at startSpeed, fall with
// gravityModifier times standard gravity and die after startLifetime.
//
// Playing: Play starts emission (burstCount at once, then emissionRate per
// second) for `duration` seconds, again and again when looping. Stop ends
// emission; the system stays playing until its last particle dies (or
// clears them at once with StopEmittingAndClear). Emit adds particles
// whether or not the system plays. With playOnAwake the system plays
// whenever its object becomes active; deactivating clears it.
// Play, Stop and Clear act on the systems of active child objects too
// unless withChildren is false.

#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/renderer.h"

namespace engine {

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  Color color = Color::White();
  float size = 1.0f;
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
 public:
  struct Settings {
    float duration = 5.0f;  // s, at least 0.05
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;  // s
    float startSpeed = 5.0f;     // units/s
    float startSize = 1.0f;      // units
    Color startColor = Color::White();
    float gravityModifier = 0.0f;  // x standard gravity
    int maxParticles = 1000;
    float emissionRate = 10.0f;  // particles/s
    int burstCount = 0;          // particles at the start of each cycle
    float shapeAngle = 25.0f;    // cone half-angle, degrees, 0..180
    bool operator==(const Settings&) const = default;
  };

  ParticleSystem() = default;
  // Copies the settings; the copy starts with no particles, not playing.
  ParticleSystem(const ParticleSystem& other);

  // No mutable access: the setters keep each value in its range.
  const Settings& settings() const { return settings_; }
  float duration() const { return settings_.duration; }
  void SetDuration(float seconds);
  bool loop() const { return settings_.loop; }
  void SetLoop(bool loop) { settings_.loop = loop; }
  bool playOnAwake() const { return settings_.playOnAwake; }
  void SetPlayOnAwake(bool play) { settings_.playOnAwake = play; }
  float startLifetime() const { return settings_.startLifetime; }
  void SetStartLifetime(float seconds);
  float startSpeed() const { return settings_.startSpeed; }
  void SetStartSpeed(float speed) { settings_.startSpeed = speed; }
  float startSize() const { return settings_.startSize; }
  void SetStartSize(float size) { settings_.startSize = size; }
  const Color& startColor() const { return settings_.startColor; }
  void SetStartColor(const Color& c) { settings_.startColor = c; }
  float gravityModifier() const { return settings_.gravityModifier; }
  void SetGravityModifier(float g) { settings_.gravityModifier = g; }
  int maxParticles() const { return settings_.maxParticles; }
  void SetMaxParticles(int n);
  float emissionRate() const { return settings_.emissionRate; }
  void SetEmissionRate(float perSecond);
  int burstCount() const { return settings_.burstCount; }
  void SetBurstCount(int n);
  float shapeAngle() const { return settings_.shapeAngle; }
  void SetShapeAngle(float degrees);

  // Control.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances the simulation; Update calls it with the frame time.
  void Simulate(float deltaTime);

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<ParticleSystem*> Targets(bool withChildren);
  void PlaySelf();
  void StopSelf(ParticleStopBehavior behavior);
  void EmitOne();

  Settings settings_;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;
};

// Draws the particles of the ParticleSystem on its object.
class ParticleSystemRenderer : public Renderer {
 public:
  Bounds bounds() const override;
};

}  // namespace engine
