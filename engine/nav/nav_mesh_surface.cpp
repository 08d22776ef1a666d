/*
 * Collects the scene's colliders, bakes them into tiles and hands the result to the runtime's
 * NavMeshWorld, naming itself as the owner.
 */
#include "engine/nav/nav_mesh_surface.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/nav/nav_source_geometry.h"

namespace engine {

bool NavMeshSurface::Bake() {
  Runtime& rt = gameObject().runtime();
  const NavSourceGeometry geometry = CollectNavSources(rt, settings_.layerMask);
  std::optional<NavBakeResult> baked = BakeNavTiles(geometry, settings_);
  if (!baked) return false;
  NavMeshWorld& world = rt.Service<NavMeshWorld>();
  Log::Debug("NavMeshSurface", "{}: baked {} triangles into {} tiles", gameObject().name(),
             geometry.triangleCount(), baked->tiles.size());
  // Moves baked away, so the log line reads it first.
  world.SetMesh(std::move(*baked), this);
  return true;
}

// A mesh since baked by another surface stays, because ClearMesh compares owners.
void NavMeshSurface::OnDestroy() {
  if (NavMeshWorld* world = gameObject().runtime().FindService<NavMeshWorld>()) world->ClearMesh(this);
}

}  // namespace engine
