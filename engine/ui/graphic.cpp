#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

Graphic::Graphic(const Graphic& other)
    : Component(other), color_(other.color_), raycastTarget_(other.raycastTarget_) {}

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
  return color_.a * CanvasGroup::InheritedAlpha(gameObject());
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

const Graphic::HitGeometry& Graphic::Geometry(std::uint64_t canvasEpoch) {
  HitGeometry& g = geometry_;
  const RectTransform* rt = rect_.Get();
  if (!rt) rt = &rectTransform();
  const std::uint64_t version = transform().version();
  if (g.rect == rt && g.transformVersion == version && g.rectVersion == rt->geometryVersion() &&
      g.canvasEpoch == canvasEpoch) {
    return g;
  }
  g.rect = rt;
  g.transformVersion = version;
  g.rectVersion = rt->geometryVersion();
  g.canvasEpoch = canvasEpoch;
  g.canvas = nullptr;
  g.root = nullptr;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
      if (!g.canvas) g.canvas = c;
      g.root = c;
    }
  }
  rt->GetWorldCorners(g.world);
  return g;
}

}  // namespace engine
