/*
 * Draws the nav mesh from a cached copy of its triangles, which is replaced when the world or its
 * mesh version changes.
 */
#include "engine/window/nav_mesh_overlay.h"

#include "engine/core/runtime.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/window/gl_renderer.h"

namespace engine {

void NavMeshOverlay::Draw(Runtime& runtime, GlRenderer& gl) {
  if (!visible_) return;
  const NavMeshWorld* world = runtime.FindService<NavMeshWorld>();
  if (!world) return;
  // The triangles are read again only when the mesh changed.
  if (world != world_ || world->meshVersion() != version_) {
    world_ = world;
    version_ = world->meshVersion();
    triangles_ = world->Triangles();
    // Raised once per fresh copy, so the lift does not add up over frames.
    for (Vec3& p : triangles_) p.y += kLift;
  }
  gl.DrawTriangles(triangles_, kFill);
}

}  // namespace engine
