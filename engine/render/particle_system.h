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
  ParticleSystem() = default;
  // Copies the settings; the copy starts with no particles, not playing.
  ParticleSystem(const ParticleSystem& other);

  // Settings.
  float duration() const { return duration_; }
  void SetDuration(float seconds);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  float startLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds);
  float startSpeed() const { return startSpeed_; }
  void SetStartSpeed(float speed) { startSpeed_ = speed; }
  float startSize() const { return startSize_; }
  void SetStartSize(float size) { startSize_ = size; }
  const Color& startColor() const { return startColor_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  float gravityModifier() const { return gravityModifier_; }
  void SetGravityModifier(float g) { gravityModifier_ = g; }
  int maxParticles() const { return maxParticles_; }
  void SetMaxParticles(int n);
  float emissionRate() const { return emissionRate_; }
  void SetEmissionRate(float perSecond);
  int burstCount() const { return burstCount_; }
  void SetBurstCount(int n);
  float shapeAngle() const { return shapeAngle_; }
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

  float duration_ = 5.0f;
  bool loop_ = true;
  bool playOnAwake_ = true;
  float startLifetime_ = 5.0f;
  float startSpeed_ = 5.0f;
  float startSize_ = 1.0f;
  Color startColor_ = Color::White();
  float gravityModifier_ = 0.0f;
  int maxParticles_ = 1000;
  float emissionRate_ = 10.0f;
  int burstCount_ = 0;
  float shapeAngle_ = 25.0f;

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
