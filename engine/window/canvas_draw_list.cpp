/*
 * Turns the registered graphics into a list sorted for painting from bottom to top. Each visible
 * graphic is copied into a Keyed entry with its corners, alpha and sort keys, the entries are
 * sorted with Below, and the bare items are handed out.
 */
#include "engine/window/canvas_draw_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

struct Keyed {
  CanvasDrawItem item;
  int order = 0;
  float distance = 0.0f;  // of the root canvas, for canvases in the world
};

// True when a is painted before b. The screen flag is compared first, so a world canvas with order
// 5 still lies below an overlay with order 0.
bool Below(const Keyed& a, const Keyed& b) {
  if (a.item.screen != b.item.screen) return !a.item.screen;
  if (a.order != b.order) return a.order < b.order;
  if (!a.item.screen && a.distance != b.distance) return a.distance > b.distance;
  return CompareHierarchyOrder(a.item.graphic->transform(), b.item.graphic->transform()) < 0;
}

}  // namespace

void CollectCanvasDrawList(UiSystem& ui, const Vec3& viewer, std::vector<CanvasDrawItem>& out) {
  out.clear();
  // Keeps its capacity between calls to save allocations, hence the clear before use.
  thread_local std::vector<Keyed> keyed;
  keyed.clear();
  for (Graphic* graphic : ui.graphics().items()) {
    if (!graphic || !graphic->isActiveAndEnabled()) continue;
    const RectTransform* rect = RectTransform::Of(graphic->gameObject());
    Canvas* canvas = graphic->canvas();
    if (!rect || !canvas || !canvas->isActiveAndEnabled()) continue;
    Keyed k;
    k.item.graphic = graphic;
    k.item.canvas = canvas;
    k.item.root = &canvas->rootCanvas();
    k.item.screen = canvas->IsScreenOverlay();
    k.item.groupAlpha = CanvasGroup::InheritedAlpha(graphic->gameObject());
    if (k.item.groupAlpha <= 0.0f) continue;
    rect->GetWorldCorners(k.item.corners);
    k.order = canvas->EffectiveSortingOrder();
    if (!k.item.screen) {
      // Whole canvases are ordered by distance, so that one canvas never
      // interleaves with another.
      std::array<Vec3, 4> root{};
      k.item.root->rectTransform().GetWorldCorners(root);
      // Corners 0 and 2 are opposite, so half their sum is the centre. Using the root's rectangle
      // gives graphics under one root the same distance.
      k.distance = glm::length((root[0] + root[2]) * 0.5f - viewer);
    }
    keyed.push_back(k);
  }
  std::stable_sort(keyed.begin(), keyed.end(), Below);
  out.reserve(keyed.size());
  for (const Keyed& k : keyed) out.push_back(k.item);
}

}  // namespace engine
