#pragma once
// An agent that walks its object on the nav mesh, one of the runtime's
// crowd: it keeps its distance from other agents and from the mesh's edges.
//
// SetDestination computes the path at once (pathPending() is always false),
// so hasPath() and remainingDistance() are right on the next line. Each
// frame after Update and the routines, the crowd takes a step of scaled
// time and the agent's transform is placed where it walked (turned toward
// its motion when updateRotation is on). Within stoppingDistance of the
// path's end, or while isStopped, the agent stands still and keeps its path.
//
// Placing: enabling the agent puts it on the nearest mesh point (within its
// query extents: twice its radius across, one and a half times its height up
// and down); a transform moved by code (or by a tween, or a parent) since the
// agent's last step is taken as a warp to the new place. A place off the
// mesh leaves the agent off it (isOnNavMesh() false, no path) until it is
// moved, warped or enabled onto the mesh again. When the mesh is baked again
// the agent stays where it is, on the new mesh, without a path; when the
// mesh goes, it stays where it is, without a path, until a mesh comes back.
// A disabled or destroyed agent leaves the crowd at once.

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/nav/nav_types.h"

namespace engine {

class NavMeshWorld;
struct NavCrowdParams;

class NavMeshAgent : public Component {
 public:
  struct Settings {
    float speed = 3.5f;             // top speed, m/s
    float angularSpeed = 120.0f;    // turn rate with updateRotation, degrees/s
    float acceleration = 8.0f;      // m/s^2
    float stoppingDistance = 0.0f;  // m before the path's end where it stops
    bool updateRotation = true;     // turn the transform toward the motion
    float radius = 0.5f;            // m, kept from other agents and walls
    float height = 2.0f;            // m
    bool operator==(const Settings&) const = default;
  };

  // Closer than this to the path's end counts as there (m).
  static constexpr float kArrivalTolerance = 0.05f;
  // On the last stretch of a path (this many radii, at least a metre) the
  // agent stops steering around others, which would also keep it a radius
  // from the mesh's edges and so short of a goal beside a wall; contact
  // still pushes agents apart.
  static constexpr float kApproachRadii = 2.0f;

  NavMeshAgent() = default;
  // Copies the settings; the copy joins the crowd on its own.
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  const Settings& settings() const { return settings_; }
  // Negative or non-finite values are refused with a log line.
  void SetSettings(const Settings& settings);
  float speed() const { return settings_.speed; }
  void SetSpeed(float metresPerSecond);
  float angularSpeed() const { return settings_.angularSpeed; }
  void SetAngularSpeed(float degreesPerSecond);
  float acceleration() const { return settings_.acceleration; }
  void SetAcceleration(float metresPerSecond2);
  float stoppingDistance() const { return settings_.stoppingDistance; }
  void SetStoppingDistance(float metres);
  bool updateRotation() const { return settings_.updateRotation; }
  void SetUpdateRotation(bool on) { settings_.updateRotation = on; }
  float radius() const { return settings_.radius; }
  float height() const { return settings_.height; }

  bool isStopped() const { return isStopped_; }
  // Stops (at once) or resumes walking the current path.
  void SetIsStopped(bool stopped);

  // Projects point onto the mesh within the query extents and computes the
  // path there. False, and no path, when the point is not finite, is not
  // near the mesh, or the agent is not on the mesh. A goal that cannot be
  // reached gives a partial path to the nearest reachable point (true).
  bool SetDestination(const Vec3& point);
  const Vec3& destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }
  NavMeshPathStatus pathStatus() const {
    return hasPath_ ? pathStatus_ : NavMeshPathStatus::PathInvalid;
  }
  // Metres along the path's corners to its end; 0 without a path.
  float remainingDistance() const { return hasPath_ ? remaining_ : 0.0f; }
  void ResetPath();
  // Moves the agent to the nearest mesh point of point (within the query
  // extents) without walking, dropping its path. False (and the agent
  // stays) when the point is not finite or not near the mesh.
  bool Warp(const Vec3& point);
  Vec3 velocity() const;
  bool isOnNavMesh() const { return handle_ >= 0; }
  Vec3 queryHalfExtents() const;

  void OnEnable() override;
  void OnDisable() override;

  // --- Called by NavMeshWorld.
  void BeforeCrowdStep(NavMeshWorld& world);
  void AfterCrowdStep(NavMeshWorld& world, float dt);
  void OnMeshReplaced(NavMeshWorld& world);
  void OnMeshCleared();
  int& crowdHandle() { return handle_; }

 private:
  NavCrowdParams CrowdParams() const;
  bool JoinAt(NavMeshWorld& world, const Vec3& position, bool logFailure);
  void UpdateArrival(NavMeshWorld& world);

  Settings settings_;
  bool isStopped_ = false;
  // Run state.
  NavMeshWorld* world_ = nullptr;
  int handle_ = -1;
  bool joinPending_ = false;
  bool hasPath_ = false;
  bool halted_ = false;
  NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
  Vec3 destination_{0.0f};
  float remaining_ = 0.0f;
  float crowdSpeed_ = -1.0f;  // what the crowd was last told
  bool crowdAvoidance_ = true;
  Vec3 placed_{0.0f};         // where the agent last put its transform
};

}  // namespace engine
