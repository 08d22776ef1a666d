/*
 * Ties a graphic to the UI around it: the RectTransform is looked up once and kept, the canvas is
 * searched for on each call, and the UiSystem's registry holds the graphic from OnEnable to
 * OnDisable.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

// The cached rect and the registry slot stay at their defaults, so the copy can't act on the
// original's.
Graphic::Graphic(const Graphic& other) : Component(other), settings_(other.settings_) {}

RectTransform& Graphic::rectTransform() {
  if (RectTransform* rt = rect_.Get()) return *rt;
  RectTransform& rt = RectTransform::Require(gameObject());
  rect_ = &rt;
  return rt;
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

float Graphic::InheritedAlpha() const {
  return settings_.color.a * CanvasGroup::InheritedAlpha(gameObject());
}

void Graphic::Awake() {
  rectTransform();
}

void Graphic::OnEnable() {
  system_ = &gameObject().runtime().Service<UiSystem>();
  system_->graphics().Add(this, registrySlot_);
}

void Graphic::OnDisable() {
  if (system_) system_->graphics().Remove(registrySlot_);
}

}  // namespace engine
