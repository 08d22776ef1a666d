#pragma once
// The scene's walkable surface. Bake() collects the static colliders on the
// layer mask (see nav_source_geometry.h: boxes, spheres and capsules
// tessellated, mesh colliders' own triangles; triggers, rigid bodies,
// characters and agents left out) and bakes them into the runtime's one nav
// mesh, in tiles of `tileSize` cells, replacing the mesh there was. A scene
// builder bakes once, after building its static geometry. Destroying the
// surface that baked the mesh removes the mesh.

#include "engine/core/component.h"
#include "engine/nav/nav_bake.h"
#include "engine/physics/layers.h"

namespace engine {

class NavMeshSurface : public Component {
 public:
  struct Settings : NavBakeSettings {
    LayerMask layerMask = kAllLayers;  // the colliders that count
    bool operator==(const Settings&) const = default;
  };

  NavMeshSurface() = default;
  NavMeshSurface(const NavMeshSurface& other) : Component(other), settings_(other.settings_) {}

  const Settings& settings() const { return settings_; }
  void SetSettings(const Settings& settings) { settings_ = settings; }

  // True when a mesh was made (it may be empty when nothing is walkable);
  // false, with a log line, when the settings or the geometry are refused,
  // and then the previous mesh stays.
  bool Bake();

  void OnDestroy() override;

 private:
  Settings settings_;
};

}  // namespace engine
