/*
 * Keeps canvases and layouts up to date and finds which graphics lie under a screen point. Once a
 * frame, after late update, a hook syncs the rects, fits the root canvases and runs the layout
 * controllers; other code can ask for the same pass earlier. A raycast tests each registered
 * graphic against a cached quad, filters the hits by raycast settings and viewports, and sorts
 * them topmost first. The hierarchy comparison breaks ties there and is shared with other UI code.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Inside a convex quad (either winding), edges included; false for a quad
// without area.
template <typename Quad>
bool InsideQuad(Vec2 p, const Quad& q) {
  // The cross product of the diagonals is twice the signed area: for the unit square (0,0), (0,1),
  // (1,1), (1,0) it is -2. A flat quad has to be refused here, since points on its line would give
  // no side of either sign.
  const float area = Cross(q[2] - q[0], q[3] - q[1]);
  if (area == 0.0f) return false;
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 4; ++i) {
    // A point inside lies on the same side of all four edges, whichever way the quad winds. A
    // value of 0 is on the edge line and sets neither flag.
    const float side = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
    negative |= side < 0.0f;
    positive |= side > 0.0f;
    if (negative && positive) return false;
  }
  return true;
}

// Where the line through origin along direction meets the plane of the
// corners; false when it runs along the plane.
bool IntersectPlane(const std::array<Vec3, 4>& corners, const Vec3& origin, const Vec3& direction,
                    Vec3& hit) {
  const Vec3 normal = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
  const float denominator = glm::dot(normal, direction);
  if (denominator == 0.0f) return false;
  const float t = glm::dot(normal, corners[0] - origin) / denominator;
  hit = origin + direction * t;
  return true;
}

// Orders roots of different scenes, whose sibling indices cannot be compared: active scene first,
// then persistent, then the rest.
int SceneRank(const GameObject& go) {
  const Runtime& runtime = go.scene().runtime();
  if (&go.scene() == &runtime.activeScene()) return 0;
  if (&go.scene() == &runtime.persistentScene()) return 1;
  return 2;
}

}  // namespace

// Negative when a comes before b in a depth-first walk, positive when after. Both chains are
// followed down from the root to the first difference, where the sibling index decides: children 0
// and 1 of one parent give -1.
int CompareHierarchyOrder(const Transform& a, const Transform& b) {
  if (&a == &b) return 0;
  // Chains from the root down.
  thread_local std::vector<const Transform*> chainA;
  thread_local std::vector<const Transform*> chainB;
  chainA.clear();
  chainB.clear();
  for (const Transform* t = &a; t; t = t->parent()) chainA.push_back(t);
  for (const Transform* t = &b; t; t = t->parent()) chainB.push_back(t);
  std::reverse(chainA.begin(), chainA.end());
  std::reverse(chainB.begin(), chainB.end());
  const std::size_t common = std::min(chainA.size(), chainB.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (chainA[i] == chainB[i]) continue;
    if (i == 0) {
      const int rankA = SceneRank(chainA[0]->gameObject());
      const int rankB = SceneRank(chainB[0]->gameObject());
      if (rankA != rankB) return rankA < rankB ? -1 : 1;
    }
    return chainA[i]->GetSiblingIndex() < chainB[i]->GetSiblingIndex() ? -1 : 1;
  }
  // One is an ancestor of the other: the ancestor comes first.
  return chainA.size() < chainB.size() ? -1 : 1;
}

UiSystem::UiSystem(Runtime& runtime) : runtime_(&runtime) {
  hook_ = runtime.AddHook(FramePhase::AfterLateUpdate, [this] { UpdateCanvases(); });
  PointerReceiverSlot::Install(runtime, &pointerReceiver_);
}

UiSystem::~UiSystem() {
  // The slot holds a pointer to a member and the hook captures this, so both must be withdrawn
  // before the object goes away.
  PointerReceiverSlot::Uninstall(*runtime_, &pointerReceiver_);
  runtime_->RemoveHook(hook_);
}

UiSystem* UiSystem::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Service<UiSystem>() : nullptr;
}

void UiSystem::UpdateCanvases() {
  // An index with the size read again on each pass stays usable if a Sync adds to or removes from
  // the list, where iterators could be invalidated.
  for (std::size_t i = 0; i < rects_.items().size(); ++i) rects_.items()[i]->Sync();
  FitCanvases();
  RunLayouts();
}

void UiSystem::FitCanvases() {
  for (std::size_t i = 0; i < canvases_.items().size(); ++i) {
    Canvas* canvas = canvases_.items()[i];
    if (canvas->isRootCanvas()) canvas->FitToScreen();
  }
}

void UiSystem::RunLayouts() {
  if (layouts_.size() == 0) return;
  layoutOrder_.clear();
  for (UiLayoutController* controller : layouts_.items()) {
    int depth = 0;
    for (const Transform* t = controller->LayoutTransform().parent(); t; t = t->parent()) ++depth;
    layoutOrder_.emplace_back(depth, controller);
  }
  // Deepest first, so that the sizes of nested groups are set before the groups around them.
  // Positions then run in reverse, parents before children: depths 1, 3, 2 are sized as 3, 2, 1
  // and placed as 1, 2, 3.
  std::stable_sort(layoutOrder_.begin(), layoutOrder_.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // Copies: a controller may switch objects on or off while it lays out.
  const std::vector<std::pair<int, UiLayoutController*>> order = layoutOrder_;
  for (const auto& entry : order) entry.second->SetLayoutSize();
  for (auto it = order.rbegin(); it != order.rend(); ++it) it->second->SetLayoutPositions();
}

// True when a is drawn over b. Graphics lying directly on the screen (rank 1) beat those seen
// through a camera (rank 0), then the higher sorting order wins. Under different root canvases
// seen through a camera the nearer hit wins, and what is still tied goes to the later one in the
// hierarchy.
bool UiSystem::Above(const Hit& a, const Hit& b) const {
  if (a.rank != b.rank) return a.rank > b.rank;
  if (a.order != b.order) return a.order > b.order;
  const int hierarchy = CompareHierarchyOrder(a.graphic->transform(), b.graphic->transform());
  if (a.root != b.root && a.rank == 0 && a.distance != b.distance) return a.distance < b.distance;
  return hierarchy > 0;
}

// Fills the cache with what does not depend on the camera: the nearest canvas, the outermost one,
// the world corners and their bounds in x and y. An invalid result is stored too, so a graphic
// without a usable canvas is not worked out again at each raycast.
void UiSystem::Recompute(const Graphic& graphic, GraphicHitCache& c) const {
  c.transform = &graphic.transform();
  c.epoch = canvasEpoch_;
  c.canvas = nullptr;
  c.root = nullptr;
  for (const Transform* t = c.transform; t; t = t->parent()) {
    if (Canvas* canvas = t->gameObject().GetComponent<Canvas>()) {
      if (!c.canvas) c.canvas = canvas;
      c.root = canvas;
    }
  }
  const RectTransform* rt = RectTransform::Of(graphic.gameObject());
  c.valid = rt && c.canvas && c.canvas->isActiveAndEnabled();
  if (c.valid) {
    rt->GetWorldCorners(c.world);
    c.overlay = c.root->renderMode() == RenderMode::ScreenSpaceOverlay;
    c.min = Vec2(kInfinity);
    c.max = Vec2(-kInfinity);
    for (std::size_t i = 0; i < 4; ++i) {
      c.quad[i] = {c.world[i].x, c.world[i].y};
      c.min = glm::min(c.min, c.quad[i]);
      c.max = glm::max(c.max, c.quad[i]);
    }
  }
  c.version = c.transform->version();
}

void UiSystem::Raycast(Vec2 screen, std::vector<RaycastResult>& out) {
  out.clear();
  // Canvases are refitted here but layouts are not run; a caller that has just changed the UI
  // calls UpdateCanvases first, as UiDriver does.
  FitCanvases();
  hits_.clear();
  const std::vector<Graphic*>& graphics = graphics_.items();
  std::vector<GraphicHitCache>& caches = graphics_.payloads();
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    GraphicHitCache& c = caches[i];
    // Refilled when it was never filled, when the transform's version has moved on, or when the
    // canvas epoch differs from the recorded one.
    if (!c.transform || c.transform->version() != c.version || c.epoch != canvasEpoch_) {
      Recompute(*graphics[i], c);
    }
    if (!c.valid) continue;
    const UiCamera* camera = nullptr;
    if (c.overlay) {
      // The bounds reject most points cheaply; the exact test below is still needed for rotated
      // rects, whose bounds are larger than the quad.
      if (screen.x < c.min.x || screen.x > c.max.x || screen.y < c.min.y || screen.y > c.max.y) {
        continue;
      }
      if (!InsideQuad(screen, c.quad)) continue;
    } else {
      // Seen through a camera: projected at each test, as the camera moves.
      camera = UsableCamera(c.root->worldCamera());
      // A world-space canvas has no place on the screen without a camera, while a camera canvas
      // falls back to its x and y as screen pixels.
      if (!camera && c.root->renderMode() == RenderMode::WorldSpace) continue;
      Vec2 quad[4];
      bool behind = false;
      for (std::size_t k = 0; k < 4; ++k) {
        if (camera) {
          const Vec3 p = camera->WorldToScreenPoint(c.world[k]);
          // One corner at or behind the camera drops the graphic, as its projection would not be a
          // meaningful quad. Written as a negation so that a NaN depth counts as behind.
          behind |= !(p.z > 0.0f);
          quad[k] = {p.x, p.y};
        } else {
          quad[k] = c.quad[k];  // a camera canvas without camera lies on the screen
        }
      }
      if (behind || !InsideQuad(screen, quad)) continue;
    }
    Graphic* graphic = graphics[i];
    if (!graphic->raycastTarget()) continue;
    if (!CanvasGroup::AllowsRaycasts(graphic->gameObject())) continue;
    if (!ScrollRect::InsideViewports(graphic->gameObject(), screen)) continue;

    Hit hit{graphic, c.canvas,          c.root, camera ? 0 : 1, c.canvas->EffectiveSortingOrder(),
            0.0f,    Vec3(screen, 0.0f)};
    if (camera) {
      // The points at depth 0 and 1 under the pixel give the view ray; where it meets the
      // graphic's plane is the world hit, and the depth of that hit is the sorting distance.
      const Vec3 origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
      const Vec3 direction = camera->ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - origin;
      if (IntersectPlane(c.world, origin, direction, hit.world)) {
        hit.distance = camera->WorldToScreenPoint(hit.world).z;
      }
    } else {
      // Looks straight along z, which finds the depth on a tilted rect. If the plane is edge-on,
      // hit.world keeps the screen point with z 0.
      IntersectPlane(c.world, Vec3(screen, 0.0f), Vec3(0.0f, 0.0f, 1.0f), hit.world);
    }
    hits_.push_back(hit);
  }
  std::stable_sort(hits_.begin(), hits_.end(),
                   [this](const Hit& a, const Hit& b) { return Above(a, b); });
  out.reserve(hits_.size());
  for (const Hit& hit : hits_) {
    RaycastResult r;
    r.gameObject = &hit.graphic->gameObject();
    r.graphic = hit.graphic;
    r.canvas = hit.canvas;
    r.screenPosition = screen;
    r.worldPosition = hit.world;
    r.distance = hit.distance;
    r.sortingOrder = hit.order;
    out.push_back(std::move(r));
  }
}

RaycastResult UiSystem::RaycastTop(Vec2 screen) {
  // The buffer is reused between calls to save allocations. The first result is copied out before
  // the clear, which lets go of the refs but keeps the capacity.
  thread_local std::vector<RaycastResult> results;
  Raycast(screen, results);
  RaycastResult top = results.empty() ? RaycastResult{} : results.front();
  results.clear();
  return top;
}

const UiCamera* RaycastResult::eventCamera() const {
  const Canvas* c = canvas.Get();
  return c ? c->EventCamera() : nullptr;
}

}  // namespace engine
