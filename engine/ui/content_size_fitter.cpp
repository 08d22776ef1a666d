/*
 * Registers with the UI system's layout list while enabled, and on SetLayoutSize copies the layout
 * group's preferred size onto the object's rectangle, for the axes that ask for it.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::Awake() {
  RectTransform::Require(gameObject());
}

void ContentSizeFitter::OnEnable() {
  system_ = &gameObject().runtime().Service<UiSystem>();
  system_->layouts().Add(this, registrySlot_);
}

void ContentSizeFitter::OnDisable() {
  if (system_) system_->layouts().Remove(registrySlot_);
}

void ContentSizeFitter::SetLayoutSize() {
  const LayoutGroup* group = gameObject().GetComponent<LayoutGroup>();
  // Without an active group the rectangle keeps its last size.
  if (!group || !group->isActiveAndEnabled()) return;
  // Read once before either axis is written, so resizing the width cannot alter the height used
  // below.
  const Vec2 preferred = group->PreferredSize();
  RectTransform& rt = RectTransform::Require(gameObject());
  if (settings_.horizontalFit == FitMode::PreferredSize) {
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  }
  if (settings_.verticalFit == FitMode::PreferredSize) {
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
  }
}

}  // namespace engine
