/*
 * Walks the active scene and then the persistent one depth first, and writes a line for each
 * object that passes the visibility test. Canvases are updated first, so the states are read from
 * a UI that is laid out. Whether an object is listed is decided separately from whether its
 * children are visited.
 */
#include "engine/ui/ui_dump.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Each canvas from the object up to the root must be enabled, and there must be at least one: a
// disabled outer canvas hides an enabled nested one.
bool OnEnabledCanvas(const GameObject& go) {
  bool any = false;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>()) {
      if (!canvas->enabled()) return false;
      any = true;
    }
  }
  return any;
}

std::string Describe(const GameObject& go) {
  std::string states;
  auto add = [&](const std::string& s) { states += (states.empty() ? "" : " ") + s; };
  const Graphic* graphic = go.GetComponent<Graphic>();
  const Selectable* selectable = go.GetComponent<Selectable>();
  if (const auto* text = dynamic_cast<const Text*>(graphic)) {
    add(fmt::format("text \"{}\"", text->parsedText()));
  }
  // The cast gives null when there is no graphic or it is another type. The raw amount is
  // compared, not the rounded one, so 0.999 still prints as "fill 1.00".
  if (const auto* image = dynamic_cast<const Image*>(graphic);
      image && image->type() == Image::Type::Filled && image->fillAmount() < 1.0f) {
    add(fmt::format("fill {:.2f}", image->fillAmount()));
  }
  if (go.GetComponent<Button>()) add("button");
  if (const Toggle* toggle = go.GetComponent<Toggle>())
    add(toggle->isOn() ? "toggle on" : "toggle off");
  if (const Slider* slider = go.GetComponent<Slider>())
    add(fmt::format("slider {:.2f}", slider->value()));
  if (selectable && !selectable->IsInteractable()) add("disabled");
  return states;
}

void Visit(const GameObject& go, std::string& out) {
  // An inactive object ends the walk for its whole subtree.
  if (!go.activeInHierarchy()) return;
  const Graphic* graphic = go.GetComponent<Graphic>();
  const Selectable* selectable = go.GetComponent<Selectable>();
  const bool widget = (graphic && graphic->enabled()) || (selectable && selectable->enabled());
  if (widget && OnEnabledCanvas(go) && CanvasGroup::InheritedAlpha(go) > 0.0f &&
      (!graphic || graphic->alpha() > 0.0f)) {
    const std::string states = Describe(go);
    out += UiDriver::PathOf(go);
    if (!states.empty()) out += " " + states;
    out += "\n";
  }
  // Reached even when the object itself got no line: a plain container, or a parent whose own
  // graphic is transparent, can still hold visible widgets.
  for (const Transform* child : go.transform().children()) Visit(child->gameObject(), out);
}

}  // namespace

std::string UiDump::VisibleTree() {
  std::string out;
  Runtime* runtime = Runtime::Current();
  if (!runtime) return out;
  if (UiSystem* ui = UiSystem::Current()) ui->UpdateCanvases();
  for (const Scene* scene : {&runtime->activeScene(), &runtime->persistentScene()}) {
    for (const GameObject* root : scene->rootObjects()) Visit(*root, out);
  }
  return out;
}

}  // namespace engine
