#pragma once
// The runtime's navigation: the baked mesh, its queries, and the crowd that
// moves the agents on it. One per runtime (a service made on first use), so
// the active scene and the scene of objects kept across loads share it.
//
// Each frame, in the AfterUpdate hook (after Update and the routines), the
// crowd takes a step of scaled time and every agent's transform is placed
// where it walked. Detour's types stay inside the .cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/math.h"
#include "engine/nav/nav_bake.h"
#include "engine/nav/nav_types.h"

namespace engine {

class NavMeshAgent;

// What the crowd needs of one agent.
struct NavCrowdParams {
  float radius = 0.5f;
  float height = 2.0f;
  float maxSpeed = 3.5f;
  float acceleration = 8.0f;
  // Steering around other agents (and, with it, away from the mesh's edges).
  bool avoidance = true;
  bool operator==(const NavCrowdParams&) const = default;
};

class NavMeshWorld : public RuntimeService {
 public:
  // Agents that can walk at once; one more is refused with a warning.
  static constexpr int kMaxAgents = 1024;

  explicit NavMeshWorld(Runtime& runtime);
  ~NavMeshWorld() override;

  // The current runtime's navigation, or nullptr while none was made.
  static NavMeshWorld* Find();

  // Replaces the mesh with a baked one (owner: the surface that baked it).
  // Every agent leaves its path and is placed on the new mesh where it is.
  void SetMesh(NavBakeResult baked, const void* owner);
  // Drops the mesh when owner baked it: agents stay where they are, without
  // a path, until a mesh comes back.
  void ClearMesh(const void* owner);
  bool HasMesh() const;
  // Bumped by every change of the mesh.
  std::uint64_t meshVersion() const { return meshVersion_; }

  std::optional<NavMeshHit> SamplePosition(const Vec3& point, float maxDistance, int areaMask) const;
  NavMeshPathStatus CalculatePath(const Vec3& from, const Vec3& to, int areaMask,
                                  NavMeshPath& path) const;
  // The mesh's surface as triangles, three points each (for drawing).
  std::vector<Vec3> Triangles() const;
  int polygonCount() const;
  // Agents in the crowd now.
  int crowdSize() const;

  // --- The crowd, for NavMeshAgent. A handle is -1 when not in the crowd.
  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  // Joins at the nearest mesh point within halfExtents of position; that
  // point, or none (not on the mesh, no mesh, crowd full).
  std::optional<Vec3> Join(int& handle, const Vec3& position, const Vec3& halfExtents,
                           const NavCrowdParams& params);
  void Leave(int& handle);
  void SetParams(int handle, const NavCrowdParams& params);
  // Computes the path at once and gives it to the agent: the status
  // (invalid when the goal is not on the mesh within halfExtents).
  NavMeshPathStatus SetPath(int handle, const Vec3& goal, const Vec3& halfExtents);
  void ResetPath(int handle);
  // Stops the agent's motion at once (its path is kept).
  void Halt(int handle);
  Vec3 Position(int handle) const;
  Vec3 Velocity(int handle) const;
  // Metres along the corners from the agent to its path's end.
  float RemainingDistance(int handle) const;

  // One crowd step of dt seconds and the agents' transforms (the frame hook).
  void Step(float dt);

 private:
  struct Detour;
  void RebuildCrowd();

  Runtime& runtime_;
  std::unique_ptr<Detour> detour_;
  std::vector<NavMeshAgent*> agents_;
  const void* owner_ = nullptr;
  std::uint64_t meshVersion_ = 0;
  Runtime::HookId hook_ = 0;
};

}  // namespace engine
