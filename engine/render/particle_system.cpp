/*
 * Runs a particle emitter as one step per frame: Update passes the frame time to Simulate, which
 * ages and moves the living particles first and then emits new ones. Two flags hold the state:
 * emitting_ means new particles are due, playing_ also covers the time while the last ones die
 * out. The public controls gather their target systems through Targets and apply the change to
 * each. The renderer part builds its box from the same particle list.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), settings_(other.settings_) {}

void ParticleSystem::SetDuration(float seconds) {
  // The lower limit also keeps the divisor of the fmod in Simulate above zero.
  settings_.duration = std::max(0.05f, seconds);
}
void ParticleSystem::SetStartLifetime(float seconds) {
  settings_.startLifetime = std::max(0.0f, seconds);
}
void ParticleSystem::SetMaxParticles(int n) {
  settings_.maxParticles = std::max(0, n);
}
void ParticleSystem::SetEmissionRate(float perSecond) {
  settings_.emissionRate = std::max(0.0f, perSecond);
}
void ParticleSystem::SetBurstCount(int n) {
  settings_.burstCount = std::max(0, n);
}
void ParticleSystem::SetShapeAngle(float degrees) {
  settings_.shapeAngle = Clamp(degrees, 0.0f, 180.0f);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleSystem*> all = gameObject().GetComponentsInChildren<ParticleSystem>();
  // The search result may leave this system out; it is then put in front, so a call always reaches
  // the system it was made on.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
  return all;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* s : Targets(withChildren)) s->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* s : Targets(withChildren)) s->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : Targets(withChildren)) {
    s->particles_.clear();
    // A system that is still emitting plays on and fills up again; one that was only waiting for
    // its last particles is finished now.
    if (!s->emitting_) s->playing_ = false;
  }
}

void ParticleSystem::PlaySelf() {
  // Playing again during emission changes nothing. After a Stop, with particles still in the air,
  // a new cycle starts and the old particles stay.
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  Emit(settings_.burstCount);
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  // Particles beyond maxParticles are dropped, not saved up: with 998 of 1000 alive, Emit(5) adds
  // 2.
  for (int i = 0; i < count && particleCount() < settings_.maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Vec3 local;
  // From 90 degrees on the tangent no longer describes a cone, so directions cover the whole
  // sphere. Below that, 25 degrees gives a disc of radius 0.47 at distance 1.
  if (settings_.shapeAngle >= 90.0f) {
    local = Random::OnUnitSphere();
  } else {
    const Vec2 spread = Random::InsideUnitCircle() * std::tan(settings_.shapeAngle * kDeg2Rad);
    local = glm::normalize(Vec3(spread, 1.0f));
  }
  Particle p;
  // Position and velocity are stored in world space, so particles already born do not follow the
  // object when it moves or turns.
  p.position = transform().position();
  p.velocity = (transform().rotation() * local) * settings_.startSpeed;
  p.color = settings_.startColor;
  p.size = settings_.startSize;
  p.startLifetime = settings_.startLifetime;
  p.remainingLifetime = settings_.startLifetime;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(deltaTime > 0.0f)) return;
  const Vec3 gravity(0.0f, -kGravity * settings_.gravityModifier, 0.0f);
  for (Particle& p : particles_) {
    p.remainingLifetime -= deltaTime;
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
  }
  // Removing the dead before emission frees their places under maxParticles, and new particles
  // start with their full lifetime.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

  if (playing_ && emitting_) {
    time_ += deltaTime;
    float emitTime = deltaTime;
    bool cycleEnded = false;
    if (time_ >= settings_.duration) {
      if (settings_.loop) {
        time_ = std::fmod(time_, settings_.duration);
        cycleEnded = true;
      } else {
        // Only the part of the step inside the cycle emits: with duration 5, time 4.9 and a step
        // of 0.2, emitTime becomes 0.1.
        emitTime -= time_ - settings_.duration;
        time_ = settings_.duration;
        emitting_ = false;
      }
    }
    // The fraction is carried between steps: at 10 per second and 0.016 s each step adds 0.16, so
    // the seventh reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += settings_.emissionRate * std::max(0.0f, emitTime);
    const auto due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    Emit(due);
    // The first cycle's burst comes from PlaySelf; this one opens a repeated cycle.
    if (cycleEnded) Emit(settings_.burstCount);
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::OnEnable() {
  if (settings_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  StopSelf(ParticleStopBehavior::StopEmittingAndClear);
  time_ = 0.0f;
}

Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return {transform().position(), Vec3(0.0f)};
  const auto& ps = system->particles();
  Bounds b{ps.front().position, Vec3(0.0f)};
  float size = 0.0f;
  for (const Particle& p : ps) {
    b.Encapsulate(p.position);
    size = std::max(size, p.size);
  }
  // Positions are particle centres, so the box grows by half the largest size on each side.
  b.extents += Vec3(size * 0.5f);
  return b;
}

}  // namespace engine
