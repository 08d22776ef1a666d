#pragma once
// The rendering camera: a pose (its transform; scale is ignored) and a
// lens. Projections follow the engine's axes: the camera looks along its +z,
// x to the right, y up. Viewport points run from (0, 0) at the bottom-left
// to (1, 1) at the top-right of the screen; screen points are viewport
// points times the screen size in pixels. The z of a viewport or screen
// point is the distance in front of the camera along its forward axis.
//
// Camera::Main() is the first enabled camera on an active object tagged
// "MainCamera".

#include <string_view>

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace engine {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

class Camera : public Component {
 public:
  static Camera* Main();

  float fieldOfView() const { return lens_.fieldOfView; }
  void SetFieldOfView(float degrees);
  float nearClipPlane() const { return lens_.nearClipPlane; }
  float farClipPlane() const { return lens_.farClipPlane; }
  // Keeps 0 < near < far.
  void SetClipPlanes(float nearPlane, float farPlane);
  bool orthographic() const { return lens_.orthographic; }
  void SetOrthographic(bool orthographic) { lens_.orthographic = orthographic; }
  float orthographicSize() const { return lens_.orthographicSize; }
  void SetOrthographicSize(float halfHeight);
  const CameraLens& lens() const { return lens_; }
  void SetLens(const CameraLens& lens);

  // Width over height of the screen.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  // Rays start on the near plane.
  Ray ViewportPointToRay(const Vec2& viewport) const;
  Ray ScreenPointToRay(const Vec2& screen) const;

  // Inward-facing planes: left, right, bottom, top, near, far.
  FrustumPlanes CalculateFrustumPlanes() const;
  // World to camera space (camera space keeps +z forward).
  Mat4 worldToCameraMatrix() const;
  // Camera space to clip space, depth in [-1, 1] from near to far.
  Mat4 projectionMatrix() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 CameraToWorld(const Vec3& local) const;
  Vec3 WorldToCamera(const Vec3& world) const;
  // Half the view size at distance 1 (perspective) or in world units
  // (orthographic).
  Vec2 HalfExtent() const;

  CameraLens lens_;
};

}  // namespace engine
