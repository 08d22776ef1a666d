/*
 * Keeps one object's transform and one crowd slot in step, with the world calling in around each
 * crowd update. Enabling registers the agent, and JoinAt trades a position for a slot number in
 * handle_, where -1 means off the mesh. BeforeCrowdStep turns outside moves into a rejoin and
 * sends changed limits; AfterCrowdStep copies the walked position back and checks arrival. The
 * world also writes handle_, through crowdHandle(), when the mesh goes or the agent is
 * unregistered.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/nav/nav_mesh_world.h"

namespace engine {
namespace {

constexpr const char* kLog = "NavMeshAgent";
// Slower than this (m/s) the agent keeps its heading.
constexpr float kTurnSpeed = 0.05f;

bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A value that is not finite or below zero is refused: the old one stays.
bool Accept(float value, std::string_view name, const GameObject& object) {
  if (std::isfinite(value) && value >= 0.0f) return true;
  Log::Warning(kLog, "{}: {} {} refused (must be finite and not negative)", object.name(), name, value);
  return false;
}

}  // namespace

// Only the settings and the stopped flag carry over. The slot number and world pointer stay at
// their defaults, so two agents never try to free the same crowd slot.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other), settings_(other.settings_), isStopped_(other.isStopped_) {}

NavMeshAgent::~NavMeshAgent() {
  if (world_) world_->Unregister(*this);
}

// All or nothing: one refused value keeps the whole old set, so a new radius sent with speed -1 is
// dropped too. Radius 0 passes, height 0 does not.
void NavMeshAgent::SetSettings(const Settings& settings) {
  const float values[] = {settings.speed,  settings.angularSpeed, settings.acceleration,
                          settings.stoppingDistance, settings.radius, settings.height};
  for (float v : values) {
    if (!Accept(v, "a setting", gameObject())) return;
  }
  if (settings.height <= 0.0f) {
    Log::Warning(kLog, "{}: height 0 refused", gameObject().name());
    return;
  }
  settings_ = settings;
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
  if (Accept(metresPerSecond, "speed", gameObject())) settings_.speed = metresPerSecond;
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
  if (Accept(degreesPerSecond, "angularSpeed", gameObject())) settings_.angularSpeed = degreesPerSecond;
}

void NavMeshAgent::SetAcceleration(float metresPerSecond2) {
  if (Accept(metresPerSecond2, "acceleration", gameObject())) settings_.acceleration = metresPerSecond2;
}

void NavMeshAgent::SetStoppingDistance(float metres) {
  if (Accept(metres, "stoppingDistance", gameObject())) settings_.stoppingDistance = metres;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  isStopped_ = stopped;
  if (stopped && world_) world_->Halt(handle_);
}

Vec3 NavMeshAgent::queryHalfExtents() const {
  return Vec3(settings_.radius * 2.0f, settings_.height * 1.5f, settings_.radius * 2.0f);
}

// Standing still is a top speed of 0, which leaves the path in the crowd untouched. With radius
// 0.5 avoidance ends under 1 m from the goal, with radius 0.8 under 1.6 m.
NavCrowdParams NavMeshAgent::CrowdParams() const {
  NavCrowdParams p;
  p.radius = settings_.radius;
  p.height = settings_.height;
  p.acceleration = settings_.acceleration;
  p.maxSpeed = (isStopped_ || halted_) ? 0.0f : settings_.speed;
  const float approach = std::max(1.0f, settings_.radius * kApproachRadii);
  p.avoidance = !(hasPath_ && remaining_ < approach);
  return p;
}

// Join overwrites handle_ without freeing it, so the old slot must be released, or its crowd gone,
// before this is called. Either outcome drops the path.
bool NavMeshAgent::JoinAt(NavMeshWorld& world, const Vec3& position, bool logFailure) {
  const NavCrowdParams params = CrowdParams();
  const std::optional<Vec3> at = world.Join(handle_, position, queryHalfExtents(), params);
  joinPending_ = false;
  hasPath_ = false;
  halted_ = false;
  remaining_ = 0.0f;
  if (!at) {
    if (logFailure && world.HasMesh()) {
      Log::Warning(kLog, "{}: ({:.2f}, {:.2f}, {:.2f}) is not near the nav mesh; the agent is off it",
                   gameObject().name(), position.x, position.y, position.z);
    }
    // Remembering the failed place keeps BeforeCrowdStep from trying, and logging, again each
    // frame until the object moves.
    placed_ = transform().position();
    return false;
  }
  crowdSpeed_ = params.maxSpeed;
  crowdAvoidance_ = params.avoidance;
  transform().SetPosition(*at);
  // Read back from the transform, not taken from *at: BeforeCrowdStep compares exactly, so a
  // rounding difference would count as a move.
  placed_ = transform().position();
  return true;
}

void NavMeshAgent::OnEnable() {
  world_ = &gameObject().runtime().Service<NavMeshWorld>();
  world_->Register(*this);
  joinPending_ = true;
  if (world_->HasMesh()) JoinAt(*world_, transform().position(), true);
}

void NavMeshAgent::OnDisable() {
  if (world_) world_->Unregister(*this);
  world_ = nullptr;
  handle_ = -1;
  hasPath_ = false;
  halted_ = false;
  remaining_ = 0.0f;
}

void NavMeshAgent::OnMeshReplaced(NavMeshWorld& world) {
  JoinAt(world, transform().position(), true);
}

void NavMeshAgent::OnMeshCleared() {
  handle_ = -1;
  hasPath_ = false;
  halted_ = false;
  remaining_ = 0.0f;
  joinPending_ = true;
}

bool NavMeshAgent::SetDestination(const Vec3& point) {
  if (!Finite(point)) {
    Log::Warning(kLog, "{}: SetDestination refused a point that is not finite", gameObject().name());
    ResetPath();
    return false;
  }
  if (!world_ || handle_ < 0) {
    Log::Warning(kLog, "{}: SetDestination on an agent that is not on the nav mesh",
                 gameObject().name());
    hasPath_ = false;
    return false;
  }
  const NavMeshPathStatus status = world_->SetPath(handle_, point, queryHalfExtents());
  if (status == NavMeshPathStatus::PathInvalid) {
    hasPath_ = false;
    halted_ = false;
    remaining_ = 0.0f;
    return false;
  }
  destination_ = point;
  hasPath_ = true;
  pathStatus_ = status;
  // Cleared first so that UpdateArrival halts the agent again when the new goal is already within
  // stoppingDistance.
  halted_ = false;
  UpdateArrival(*world_);
  return true;
}

void NavMeshAgent::ResetPath() {
  if (world_) world_->ResetPath(handle_);
  hasPath_ = false;
  halted_ = false;
  remaining_ = 0.0f;
}

bool NavMeshAgent::Warp(const Vec3& point) {
  if (!Finite(point)) {
    Log::Warning(kLog, "{}: Warp refused a point that is not finite", gameObject().name());
    return false;
  }
  if (!world_ || !world_->HasMesh()) return false;
  // Joins under a second slot and gives up the old one only on success, so a failed warp leaves
  // position and path as they were.
  int fresh = -1;
  const std::optional<Vec3> at = world_->Join(fresh, point, queryHalfExtents(), CrowdParams());
  if (!at) return false;
  world_->Leave(handle_);
  handle_ = fresh;
  hasPath_ = false;
  halted_ = false;
  remaining_ = 0.0f;
  crowdSpeed_ = CrowdParams().maxSpeed;
  crowdAvoidance_ = CrowdParams().avoidance;
  transform().SetPosition(*at);
  placed_ = transform().position();
  return true;
}

Vec3 NavMeshAgent::velocity() const {
  return world_ ? world_->Velocity(handle_) : Vec3(0.0f);
}

void NavMeshAgent::UpdateArrival(NavMeshWorld& world) {
  remaining_ = world.RemainingDistance(handle_);
  // Snapping makes arrival reachable with stoppingDistance 0: 0.04 m left becomes 0, and 0 <= 0
  // holds.
  if (remaining_ < kArrivalTolerance) remaining_ = 0.0f;
  const bool arrived = remaining_ <= settings_.stoppingDistance;
  // Velocity is cleared only on the change to arrived. If others push the agent out of range,
  // halted_ falls back to false and it walks again.
  if (arrived && !halted_) world.Halt(handle_);
  halted_ = arrived;
}

void NavMeshAgent::BeforeCrowdStep(NavMeshWorld& world) {
  const Vec3 now = transform().position();
  const bool moved = now != placed_;
  if (handle_ < 0) {
    // A pending join fails silently; only a place the object was moved to is worth a log line.
    if ((moved || joinPending_) && world.HasMesh()) JoinAt(world, now, moved);
    return;
  }
  if (moved) {
    // Moved by code since the last step: a warp to the new place.
    world.Leave(handle_);
    JoinAt(world, now, true);
    if (handle_ < 0) return;
  }
  const NavCrowdParams params = CrowdParams();
  if (params.maxSpeed != crowdSpeed_ || params.avoidance != crowdAvoidance_) {
    world.SetParams(handle_, params);
    crowdSpeed_ = params.maxSpeed;
    crowdAvoidance_ = params.avoidance;
  }
}

void NavMeshAgent::AfterCrowdStep(NavMeshWorld& world, float dt) {
  if (handle_ < 0) return;
  transform().SetPosition(world.Position(handle_));
  if (settings_.updateRotation && dt > 0.0f) {
    const Vec3 flat = Horizontal(world.Velocity(handle_));
    if (glm::length(flat) > kTurnSpeed) {
      transform().SetRotation(RotateTowards(transform().rotation(), LookRotation(flat),
                                            settings_.angularSpeed * dt));
    }
  }
  // Without this the agent's own walking would look like an outside move, and the next step would
  // rejoin it and lose its path.
  placed_ = transform().position();
  if (hasPath_) UpdateArrival(world);
}

}  // namespace engine
