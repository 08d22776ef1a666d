/*
 * Adapts a rendering camera to the UI's camera interface through a weak reference, so a canvas can
 * hold the view without owning the camera.
 */
#include "engine/camera/camera_ui_view.h"

#include "engine/camera/camera.h"
#include "engine/core/object.h"

namespace engine {
namespace {

class CameraUiView final : public UiCamera {
 public:
  explicit CameraUiView(Camera& camera) : camera_(&camera) {}

  bool Available() const override { return static_cast<bool>(camera_); }
  Vec3 WorldToScreenPoint(const Vec3& world) const override {
    const Camera* c = camera_.Get();
    // Zero is also a valid point, so only Available() tells a caller that the camera is gone.
    return c ? c->WorldToScreenPoint(world) : Vec3(0.0f);
  }
  Vec3 ScreenToWorldPoint(const Vec3& screen) const override {
    const Camera* c = camera_.Get();
    return c ? c->ScreenToWorldPoint(screen) : Vec3(0.0f);
  }

 private:
  Ref<Camera> camera_;
};

}  // namespace

std::shared_ptr<UiCamera> UiCameraFor(Camera& camera) {
  return std::make_shared<CameraUiView>(camera);
}

}  // namespace engine
