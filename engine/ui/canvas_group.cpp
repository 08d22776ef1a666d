/*
 * Answers three questions about an object by walking from it up to its root on every call, with
 * nothing cached, so a change to a group counts from the next query.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

const CanvasGroup* GroupOn(const GameObject& go) {
  const CanvasGroup* group = go.GetComponent<CanvasGroup>();
  return group && group->isActiveAndEnabled() ? group : nullptr;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = alpha >= 0.0f ? (alpha > 1.0f ? 1.0f : alpha) : 0.0f;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    const CanvasGroup* group = GroupOn(t->gameObject());
    if (!group) continue;
    // The group's own flag is tested before ignoreParentGroups, so a group that ignores its
    // parents can still refuse input itself.
    if (!group->interactable_) return false;
    if (group->ignoreParentGroups_) return true;
  }
  return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    const GameObject& at = t->gameObject();
    if (const CanvasGroup* group = GroupOn(at)) {
      if (!group->blocksRaycasts_) return false;
      if (group->ignoreParentGroups_) return true;
    }
    // Checked after the group on the same object, so a group beside the overriding canvas still
    // counts and only those above are skipped.
    const Canvas* canvas = at.GetComponent<Canvas>();
    if (canvas && canvas->overrideSorting()) return true;
  }
  return true;
}

float CanvasGroup::InheritedAlpha(const GameObject& go) {
  float alpha = 1.0f;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    const CanvasGroup* group = GroupOn(t->gameObject());
    if (!group) continue;
    // Multiplied before the break, so an ignoring group adds its own alpha: 0.5 under 0.5 gives
    // 0.25, or 0.5 if the lower one ignores parents.
    alpha *= group->alpha_;
    if (group->ignoreParentGroups_) break;
  }
  return alpha;
}

}  // namespace engine
