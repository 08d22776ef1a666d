#pragma once
// The digging of the terrain test course: on E (or the Dig button) a
// rounded-cube hole is dug where the main camera aims, as the dig game
// digs (size 4, opacity 50, texture 4, pushed `digOffset` past the hit);
// R (or Reset) deletes the saved digging and puts the ground back; P (or
// Save) saves it. The HUD line says how many digs are done and whether
// the ground was saved since; a red ball marks where the aim meets the
// ground.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"
#include "engine/terrain/voxel_terrain.h"
#include "engine/ui/text.h"

namespace tmpl {

struct TerrainCourseDiggerSettings {
  float digRange = 16.0f;  // metres along the aim
  float digOffset = 0.5f;  // metres past the hit point
  float size = 4.0f;       // the brush's full extent (metres)
  float opacity = 50.0f;   // edge hardness, 0..100
  int textureIndex = 4;
  engine::LayerMask aimMask = engine::kAllLayers;  // what the aim ray meets
  engine::Vec3 resetCentre{32.0f, 8.0f, 32.0f};    // world
  float resetSize = 100.0f;
  friend bool operator==(const TerrainCourseDiggerSettings&,
                         const TerrainCourseDiggerSettings&) = default;
};

class TerrainCourseDigger : public engine::Component {
 public:
  void Update() override;

  // Digs where the main camera aims; false when the aim meets no terrain
  // within range.
  bool DigAtAim();
  void ResetGround();
  void SaveGround();

  int digsDone() const { return digsDone_; }

  TerrainCourseDiggerSettings settings;
  engine::Ref<engine::VoxelTerrain> terrain;
  engine::Ref<engine::Text> status;
  engine::Ref<engine::GameObject> aimMarker;  // shown where a dig would land

 private:
  void ShowStatus();
  // Where the main camera's aim meets the terrain within range.
  bool Aim(engine::Vec3& point, engine::Vec3& direction) const;

  int digsDone_ = 0;
  bool saved_ = false;
  std::string note_;
};

}  // namespace tmpl
