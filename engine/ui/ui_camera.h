#pragma once
// What the UI needs of a camera: screen-space-camera canvases are placed in
// front of it, and world-space canvases are hit-tested through it. A camera
// module provides an implementation; tests build one from two functions.
//
// Screen points are in pixels, origin at the bottom left. The z of a screen
// point is the depth along the camera's view direction in world units
// (positive in front of the camera).

#include <functional>
#include <memory>

#include "engine/math/math.h"

namespace engine {

class UiCamera {
 public:
  virtual ~UiCamera() = default;
  // False when the camera behind this view is gone; canvases then act as
  // if they had no camera.
  virtual bool Available() const { return true; }
  virtual Vec3 WorldToScreenPoint(const Vec3& world) const = 0;
  virtual Vec3 ScreenToWorldPoint(const Vec3& screenWithDepth) const = 0;
};

// A camera view made of two functions.
class FunctionUiCamera final : public UiCamera {
 public:
  using Projection = std::function<Vec3(const Vec3&)>;
  FunctionUiCamera(Projection worldToScreen, Projection screenToWorld)
      : worldToScreen_(std::move(worldToScreen)), screenToWorld_(std::move(screenToWorld)) {}

  bool Available() const override { return worldToScreen_ && screenToWorld_; }
  Vec3 WorldToScreenPoint(const Vec3& world) const override { return worldToScreen_(world); }
  Vec3 ScreenToWorldPoint(const Vec3& screen) const override { return screenToWorld_(screen); }

 private:
  Projection worldToScreen_;
  Projection screenToWorld_;
};

inline std::shared_ptr<UiCamera> MakeUiCamera(FunctionUiCamera::Projection worldToScreen,
                                              FunctionUiCamera::Projection screenToWorld) {
  return std::make_shared<FunctionUiCamera>(std::move(worldToScreen), std::move(screenToWorld));
}

// A camera usable right now, or nullptr.
inline const UiCamera* UsableCamera(const std::shared_ptr<UiCamera>& camera) {
  return camera && camera->Available() ? camera.get() : nullptr;
}

}  // namespace engine
