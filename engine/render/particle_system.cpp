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
    : Component(other),
      duration_(other.duration_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      startLifetime_(other.startLifetime_),
      startSpeed_(other.startSpeed_),
      startSize_(other.startSize_),
      startColor_(other.startColor_),
      gravityModifier_(other.gravityModifier_),
      maxParticles_(other.maxParticles_),
      emissionRate_(other.emissionRate_),
      burstCount_(other.burstCount_),
      shapeAngle_(other.shapeAngle_) {}

void ParticleSystem::SetDuration(float seconds) {
  duration_ = std::max(0.05f, seconds);
}
void ParticleSystem::SetStartLifetime(float seconds) {
  startLifetime_ = std::max(0.0f, seconds);
}
void ParticleSystem::SetMaxParticles(int n) {
  maxParticles_ = std::max(0, n);
}
void ParticleSystem::SetEmissionRate(float perSecond) {
  emissionRate_ = std::max(0.0f, perSecond);
}
void ParticleSystem::SetBurstCount(int n) {
  burstCount_ = std::max(0, n);
}
void ParticleSystem::SetShapeAngle(float degrees) {
  shapeAngle_ = Clamp(degrees, 0.0f, 180.0f);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleSystem*> all = gameObject().GetComponentsInChildren<ParticleSystem>();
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
    if (!s->emitting_) s->playing_ = false;
  }
}

void ParticleSystem::PlaySelf() {
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  Emit(burstCount_);
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && particleCount() < maxParticles_; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Vec3 local;
  if (shapeAngle_ >= 90.0f) {
    local = Random::OnUnitSphere();
  } else {
    const Vec2 spread = Random::InsideUnitCircle() * std::tan(shapeAngle_ * kDeg2Rad);
    local = glm::normalize(Vec3(spread, 1.0f));
  }
  Particle p;
  p.position = transform().position();
  p.velocity = (transform().rotation() * local) * startSpeed_;
  p.color = startColor_;
  p.size = startSize_;
  p.startLifetime = startLifetime_;
  p.remainingLifetime = startLifetime_;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime) {
  if (!(deltaTime > 0.0f)) return;
  const Vec3 gravity(0.0f, -kGravity * gravityModifier_, 0.0f);
  for (Particle& p : particles_) {
    p.remainingLifetime -= deltaTime;
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

  if (playing_ && emitting_) {
    time_ += deltaTime;
    float emitTime = deltaTime;
    bool cycleEnded = false;
    if (time_ >= duration_) {
      if (loop_) {
        time_ = std::fmod(time_, duration_);
        cycleEnded = true;
      } else {
        emitTime -= time_ - duration_;
        time_ = duration_;
        emitting_ = false;
      }
    }
    emitCarry_ += emissionRate_ * std::max(0.0f, emitTime);
    const auto due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    Emit(due);
    if (cycleEnded) Emit(burstCount_);
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) PlaySelf();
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
  b.extents += Vec3(size * 0.5f);
  return b;
}

}  // namespace engine
