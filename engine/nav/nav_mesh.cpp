/*
 * Forwards static navigation queries to the current NavMeshWorld, looked up on each call, and
 * answers with an empty or invalid result when there is none, so callers need no check of their
 * own.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/nav/nav_mesh_world.h"

namespace engine {

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vec3& point, float maxDistance,
                                                  int areaMask) {
  const NavMeshWorld* world = NavMeshWorld::Find();
  return world ? world->SamplePosition(point, maxDistance, areaMask) : std::nullopt;
}

NavMeshPathStatus NavMesh::CalculatePath(const Vec3& from, const Vec3& to, int areaMask,
                                         NavMeshPath& path) {
  const NavMeshWorld* world = NavMeshWorld::Find();
  if (!world) {
    // Clears corners left from an earlier query, so a reused path does not show an old route.
    path.ClearCorners();
    return NavMeshPathStatus::PathInvalid;
  }
  return world->CalculatePath(from, to, areaMask, path);
}

bool NavMesh::HasMesh() {
  const NavMeshWorld* world = NavMeshWorld::Find();
  return world && world->HasMesh();
}

std::vector<Vec3> NavMesh::Triangles() {
  const NavMeshWorld* world = NavMeshWorld::Find();
  return world ? world->Triangles() : std::vector<Vec3>{};
}

}  // namespace engine
