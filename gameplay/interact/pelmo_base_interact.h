#pragma once
// Base of the interactables picked by a focus ray (the dig and school run
// games) rather than by distance: focus shows the outline when interaction
// is allowed, losing focus hides it, Interact runs OnInteract or shows a
// toast while `canInteract` is off.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class Outline;
}

namespace gameplay {

struct Pelmo_BaseInteractSettings {
  engine::Ref<engine::Outline> outlineObj;
  bool canInteract = true;
};

class Pelmo_BaseInteract : public engine::Component, public Pelmo_BaseInteractSettings {
 public:
  static constexpr const char* kCannotInteractText = "You can't use this yet!";

  Pelmo_BaseInteract() = default;
  Pelmo_BaseInteract(const Pelmo_BaseInteract& other)
      : Component(other), Pelmo_BaseInteractSettings(other) {}

  virtual void OnEnter();
  virtual void OnExit();
  virtual void Interact();
  virtual void OnInteract() {}

  bool CanInteract() const { return canInteract; }
  void SetCanInteract(bool value) { canInteract = value; }
  void Show() { gameObject().SetActive(true); }
  void SetPosition(const engine::Vec3& p);
  // Switches the outline without touching the focused flag.
  void SetOutline(bool on);
  bool isFocused() const { return focused_; }

 private:
  bool focused_ = false;
};

}  // namespace gameplay
