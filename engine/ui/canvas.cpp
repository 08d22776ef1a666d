/*
 * Holds a canvas's settings and fits root canvases to the screen. Setters report through Changed,
 * which notifies the UiSystem and refits a root at once; before OnEnable has stored the system it
 * does nothing, and enabling then applies the settings. Nested canvases take their scale factor,
 * camera and render mode from the root, found by walking up the parents.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

bool Near(const Vec3& a, const Vec3& b) {
  // The tolerance grows with the size of a: 1e-5 up to length 1, 0.01 at length 1000.
  const float tolerance = 1e-5f * std::max(1.0f, glm::length(a));
  return glm::length(a - b) <= tolerance;
}

bool Near(const Quat& a, const Quat& b) {
  // The absolute value is needed because q and -q are the same rotation.
  return std::abs(glm::dot(a, b)) >= 1.0f - 1e-6f;
}

}  // namespace

// Registration is not copied: the copy adds itself to the system in its own OnEnable.
Canvas::Canvas(const Canvas& other)
    : Component(other), settings_(other.settings_), worldCamera_(other.worldCamera_) {}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == settings_.renderMode) return;
  settings_.renderMode = mode;
  Changed();
}

void Canvas::SetSortingOrder(int order) {
  if (order == settings_.sortingOrder) return;
  settings_.sortingOrder = order;
  Changed();
}

void Canvas::SetOverrideSorting(bool value) {
  if (value == settings_.overrideSorting) return;
  settings_.overrideSorting = value;
  Changed();
}

void Canvas::SetPlaneDistance(float distance) {
  if (distance == settings_.planeDistance) return;
  settings_.planeDistance = distance;
  Changed();
}

void Canvas::SetWorldCamera(std::shared_ptr<UiCamera> camera) {
  // Unlike the other setters, this one reports a change even for the same camera.
  worldCamera_ = std::move(camera);
  Changed();
}

void Canvas::SetScaleFactor(float factor) {
  if (factor == settings_.manualScaleFactor) return;
  settings_.manualScaleFactor = factor;
  Changed();
}

float Canvas::scaleFactor() const {
  return rootCanvas().scaleFactor_;
}

Canvas* Canvas::parentCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  while (Canvas* parent = root->parentCanvas()) root = parent;
  return *root;
}

const Canvas& Canvas::rootCanvas() const {
  return const_cast<Canvas*>(this)->rootCanvas();
}

// Climbs to the nearest canvas that overrides sorting, or else the root. A nested canvas with
// order 5 but no override, under a root of order 2, sorts at 2.
int Canvas::EffectiveSortingOrder() const {
  if (settings_.overrideSorting) return settings_.sortingOrder;
  const Canvas* parent = parentCanvas();
  return parent ? parent->EffectiveSortingOrder() : settings_.sortingOrder;
}

const UiCamera* Canvas::EventCamera() const {
  const Canvas& root = rootCanvas();
  if (root.settings_.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return UsableCamera(root.worldCamera_);
}

bool Canvas::IsScreenOverlay() const {
  const Canvas& root = rootCanvas();
  if (root.settings_.renderMode == RenderMode::ScreenSpaceOverlay) return true;
  // A camera canvas without a usable camera counts as an overlay; a world-space one never does.
  return root.settings_.renderMode == RenderMode::ScreenSpaceCamera &&
         !UsableCamera(root.worldCamera_);
}

RectTransform& Canvas::rectTransform() {
  return RectTransform::Require(gameObject());
}

void Canvas::ForceUpdateCanvases() {
  if (UiSystem* system = UiSystem::Current()) system->UpdateCanvases();
}

void Canvas::Awake() {
  RectTransform::Require(gameObject());
}

void Canvas::OnEnable() {
  system_ = &gameObject().runtime().Service<UiSystem>();
  system_->canvases().Add(this, registrySlot_);
  system_->CanvasesChanged();
  if (isRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() {
  if (!system_) return;
  system_->canvases().Remove(registrySlot_);
  system_->CanvasesChanged();
}

void Canvas::Changed() {
  // system_ stays set after OnDisable, so the enabled state is checked as well.
  if (!system_ || !isActiveAndEnabled()) return;
  system_->CanvasesChanged();
  if (isRootCanvas()) FitToScreen();
}

void Canvas::FitToScreen() {
  // A world-space canvas keeps its own size and placement.
  if (settings_.renderMode == RenderMode::WorldSpace) {
    scaleFactor_ = 1.0f;
    return;
  }
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  float scale = (scaler && scaler->isActiveAndEnabled()) ? scaler->ComputeScaleFactor(screen)
                                                         : settings_.manualScaleFactor;
  // Rejects zero, negative, NaN and infinite scales, since the screen size is divided by this
  // value.
  if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
  scaleFactor_ = scale;

  RectTransform& rt = rectTransform();
  rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rt.SetPivot({0.5f, 0.5f});
  // With both anchors at one point the size delta is the size itself: a 1920x1080 screen at scale
  // 2 gives a 960x540 rect, which the transform's scale enlarges back to the full screen.
  rt.SetSizeDelta(screen / scale);

  Vec3 position(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
  Quat rotation = QuatIdentity;
  float worldScale = scale;
  if (const UiCamera* camera = settings_.renderMode == RenderMode::ScreenSpaceCamera
                                   ? UsableCamera(worldCamera_)
                                   : nullptr) {
    // The plane planeDistance in front of the camera, one screen pixel per
    // reference pixel times the scale.
    const float d = settings_.planeDistance;
    const Vec3 centre = camera->ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, d});
    // Projecting a point one pixel to the right, and below one pixel up, gives the canvas axes and
    // the world size of a pixel at that distance.
    const Vec3 right =
        camera->ScreenToWorldPoint({screen.x * 0.5f + 1.0f, screen.y * 0.5f, d}) - centre;
    const Vec3 up =
        camera->ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f + 1.0f, d}) - centre;
    const float pixel = glm::length(right);
    // If either step has no length, the overlay placement set above stays, which avoids dividing
    // by zero.
    if (pixel > 0.0f && glm::length(up) > 0.0f) {
      const Vec3 r = right / pixel;
      const Vec3 u = glm::normalize(up);
      position = centre;
      // The cross product supplies the third axis of a right-handed basis, as the conversion to a
      // quaternion needs a pure rotation.
      rotation = glm::quat_cast(glm::mat3(r, u, glm::cross(r, u)));
      worldScale = pixel * scale;
    }
  }
  Transform& t = transform();
  // Writing only real differences leaves the transform's rotation, scale and position alone when a
  // refit changes nothing.
  if (!Near(t.rotation(), rotation)) t.SetRotation(rotation);
  if (!Near(t.localScale(), Vec3(worldScale))) t.SetLocalScale(Vec3(worldScale));
  if (!Near(t.position(), position)) t.SetPosition(position);
}

}  // namespace engine
