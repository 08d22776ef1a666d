#pragma once
// Keeps a virtual camera out of walls: on the virtual camera's object, it
// casts a sphere from the follow target (plus an offset, the point the
// camera looks at) toward the camera's wished position against the colliders
// of `collideAgainst` (triggers never count). When something is in the way
// the camera moves in along that line to just before the hit, at once; when
// the way clears it eases back out to the full distance over `easeOutTime`.
// The camera keeps its rotation: it stays on the line it looked along.
// Without a follow target, or before the physics world exists, the camera
// is left where it wished to be.

#include "engine/camera/virtual_camera_base.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/physics/layers.h"

namespace engine {

struct CameraColliderSettings {
  // Layers that block the camera: the static world, not the characters.
  LayerMask collideAgainst = kAllLayers;
  // Added to the follow target's position: where the cast starts (metres).
  Vec3 targetOffset{0.0f};
  // Radius of the cast sphere: how far the camera keeps from surfaces (m).
  float radius = 0.25f;
  // Extra gap left in front of the hit (m).
  float margin = 0.1f;
  // The camera never comes closer to the target than this (m).
  float minimumDistance = 0.5f;
  // Seconds to go from a pulled-in distance back out to the full one.
  float easeOutTime = 0.4f;
};

class CameraCollider : public Component, public CameraExtension {
 public:
  CameraColliderSettings& settings() { return settings_; }
  const CameraColliderSettings& settings() const { return settings_; }
  void SetSettings(const CameraColliderSettings& settings) { settings_ = settings; }

  // Distance from the cast origin to the camera after the last update (m);
  // negative before the first.
  float currentDistance() const { return distance_; }
  // True when the last update found something in the way.
  bool isObstructed() const { return obstructed_; }

  void PostProcess(VirtualCameraBase& vcam, CameraState& state, float deltaTime) override;

 private:
  CameraColliderSettings settings_;
  float distance_ = -1.0f;
  bool obstructed_ = false;
};

}  // namespace engine
