#pragma once
// An interactable of the escape games: the player walking into its trigger
// box lights its outlines and offers the scene's interact button; walking
// out (or interacting) takes them away. Subclasses add their action after
// the base Interact.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/outline.h"
#include "frame/util/trigger_relay.h"

namespace gameplay {

class G4_InteractObj : public engine::Component {
 public:
  engine::Ref<frame::TriggerRelay> _triggerBox;
  std::vector<engine::Ref<engine::Outline>> _outlines;
  std::string actionName = "Interact";
  // Where the button attaches; the own object when not set.
  engine::Ref<engine::GameObject> indicatorTransform;

  void Awake() override;
  void Start() override;

  virtual void OnPlayerEnter(engine::Collider& other);
  virtual void OnPlayerExit(engine::Collider& other);
  virtual void Interact();
  void SetOutlines(bool on);

  bool playerInside() const { return playerInside_; }
  const std::function<void()>& G4InteractAction() const { return interactAction_; }

 private:
  bool playerInside_ = false;
  std::function<void()> interactAction_;
};

// A key lying in the level: interacting picks it up (entry 0 of the item
// catalogue) and hides it.
class G4_Key : public G4_InteractObj {
 public:
  void Interact() override;
};

}  // namespace gameplay
