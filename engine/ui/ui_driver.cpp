/*
 * Turns an object, a path or a label into a screen point and plays pointer events there. The tap
 * calls narrow down to one another: a label resolves to its clickable object, a path to its
 * object, and an object to the centre of its rect, where the press and release are sent. Canvases
 * are updated before positions are read, and the object under the point is recorded before the
 * events go out. Lookups that fail log a warning and return an empty result.
 */
#include "engine/ui/ui_driver.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

constexpr const char* kContext = "UiDriver";

GameObject* ClickTarget(GameObject& go) {
  return ExecuteEvents::GetEventHandler<IPointerClickHandler>(&go);
}

// Accepts either direction, because a hit may be a child of the widget (an icon on a button) or a
// parent of it (the button behind a label).
bool Related(const GameObject& a, const GameObject& b) {
  return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

}  // namespace

bool TapResult::landed() const {
  // Both refs are read at the time of the call, so a null one gives false.
  const GameObject* t = target.Get();
  const GameObject* h = hit.Get();
  return t && h && Related(*t, *h);
}

GameObject* UiDriver::FindByPath(std::string_view path) {
  Runtime* runtime = Runtime::Current();
  if (!runtime) return nullptr;
  if (GameObject* go = runtime->activeScene().FindByPath(path)) return go;
  return runtime->persistentScene().FindByPath(path);
}

std::string UiDriver::PathOf(const GameObject& go) {
  std::string path = go.name();
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) {
    path = t->gameObject().name() + "/" + path;
  }
  return path;
}

bool UiDriver::ScreenCenter(const GameObject& go, Vec2& out) {
  const RectTransform* rt = RectTransform::Of(go);
  if (!rt) {
    out = Vec2(0.0f);
    return false;
  }
  out = RectTransformUtility::ScreenCenter(*rt);
  return true;
}

Text* UiDriver::FindLabel(std::string_view label) {
  UiSystem* ui = UiSystem::Current();
  if (!ui) return nullptr;
  // Layout has to be current, as the loop below hit-tests the centre of each match.
  ui->UpdateCanvases();
  std::vector<Text*> matches;
  for (Graphic* graphic : ui->graphics().items()) {
    auto* text = dynamic_cast<Text*>(graphic);
    if (text && (text->parsedText() == label || text->text() == label)) matches.push_back(text);
  }
  if (matches.empty()) return nullptr;
  // Topmost (last in hierarchy order) first, so the choice does not depend
  // on the order the texts were enabled in.
  std::sort(matches.begin(), matches.end(), [](const Text* a, const Text* b) {
    return CompareHierarchyOrder(a->transform(), b->transform()) > 0;
  });
  // Tries the point that TapLabel would use: the centre of the clickable object above the text, or
  // of the text itself. A match covered by something unrelated is passed over for the next one.
  for (Text* text : matches) {
    GameObject& widget =
        ClickTarget(text->gameObject()) ? *ClickTarget(text->gameObject()) : text->gameObject();
    Vec2 centre;
    if (!ScreenCenter(widget, centre)) continue;
    const RaycastResult top = ui->RaycastTop(centre);
    if (top.gameObject && Related(*top.gameObject, widget)) return text;
  }
  // No match can be reached, so the topmost one is returned anyway; a tap on it then reports what
  // covers it.
  return matches.front();
}

TapResult UiDriver::TapAt(Vec2 screen) {
  TapResult result;
  result.screen = screen;
  EventSystem* events = EventSystem::Current();
  if (!events) {
    Log::Warning(kContext, "no runtime to tap in");
    return result;
  }
  UiSystem& ui = events->ui();
  ui.UpdateCanvases();
  const RaycastResult top = ui.RaycastTop(screen);
  result.hit = top.gameObject;
  // Worked out before the press, because the handlers may move, disable or destroy what is under
  // the point.
  if (GameObject* hit = top.gameObject.Get()) result.clicked = ClickTarget(*hit);
  events->PointerDown(screen, kPointerId);
  events->PointerUp(screen, kPointerId);
  return result;
}

TapResult UiDriver::Tap(GameObject& widget) {
  TapResult result;
  result.found = true;
  result.target = &widget;
  if (!widget.activeInHierarchy()) {
    Log::Warning(kContext, "{} is inactive; not tapped", PathOf(widget));
    return result;
  }
  if (UiSystem* ui = UiSystem::Current()) ui->UpdateCanvases();
  Vec2 centre;
  if (!ScreenCenter(widget, centre)) {
    Log::Warning(kContext, "{} has no RectTransform; not tapped", PathOf(widget));
    return result;
  }
  // The widget may be destroyed by its own click: keep the ref, read names first.
  const std::string path = PathOf(widget);
  TapResult tap = TapAt(centre);
  // TapAt knows just the point, so the widget is filled in here; landed() below depends on target.
  tap.found = true;
  tap.target = result.target;
  if (!tap.landed()) {
    const GameObject* hit = tap.hit.Get();
    Log::Info(kContext, "tap on {} landed on {}", path,
              hit ? PathOf(*hit) : std::string("nothing"));
  }
  return tap;
}

TapResult UiDriver::Tap(std::string_view path) {
  GameObject* go = FindByPath(path);
  if (!go) {
    Log::Warning(kContext, "no object at {}", path);
    return {};
  }
  return Tap(*go);
}

TapResult UiDriver::TapLabel(std::string_view label) {
  Text* text = FindLabel(label);
  if (!text) {
    Log::Warning(kContext, "no active label \"{}\"", label);
    return {};
  }
  GameObject* clickable = ClickTarget(text->gameObject());
  return Tap(clickable ? *clickable : text->gameObject());
}

void UiDriver::Drag(Vec2 from, Vec2 to, int steps) {
  EventSystem* events = EventSystem::Current();
  if (!events) {
    Log::Warning(kContext, "no runtime to drag in");
    return;
  }
  events->ui().UpdateCanvases();
  // With 0 or fewer steps the loop would not run and the drag would have no move between press and
  // release.
  steps = std::max(steps, 1);
  events->PointerDown(from, kPointerId);
  for (int i = 1; i <= steps; ++i) {
    // From x 0 to x 100 in 5 steps this moves to 20, 40, 60, 80 and 100, so the pointer has
    // already arrived when it is released.
    events->PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)),
                        kPointerId);
  }
  events->PointerUp(to, kPointerId);
}

}  // namespace engine
