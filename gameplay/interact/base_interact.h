#pragma once
// A proximity interactable watched by InteractDistanceService: it registers
// while enabled, is told when the player enters and leaves its radius
// (`_disIndicator`, 5 by default) and runs OnInteract when its button is
// pressed, or shows a toast while `canInteract` is off.
//
// Switched off or destroyed while the player is inside, it is no longer
// inside, and when the shared button is attached to it the button is hidden
// and detached, so the next interactable can show it. Leaving one
// interactable never hides the button that another, entered later, shows.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "gameplay/interact/distance_interactable.h"

namespace engine {
class Outline;
class Transform;
}  // namespace engine

namespace gameplay {

class IndicatorController;

struct BaseInteractSettings {
  engine::Ref<engine::Outline> outlineObj;  // optional highlight
  bool canInteract = true;
  float _disIndicator = 5.0f;  // world units: the radius
};

class BaseInteract : public engine::Component,
                     public BaseInteractSettings,
                     public IDistanceInteractable {
 public:
  static constexpr const char* kCannotInteractText = "You can't use this yet!";

  BaseInteract() = default;
  BaseInteract(const BaseInteract& other) : Component(other), BaseInteractSettings(other) {}

  // Runs Interact; built when the object is created.
  std::function<void()> BaseInteractAction;
  bool m_isInside = false;

  bool IsEnabled() const override { return true; }
  bool IsInside() const override { return m_isInside; }
  float Radius() const override { return _disIndicator; }
  engine::Vec3 Position() const override;
  void AddDistance() override;
  void RemoveDistance() override;
  bool CanEnter() const override { return true; }
  void OnEnter() override;
  void OnExit() override;

  virtual void OutlineOn();
  virtual void OutlineOff();
  virtual void OnInteract() = 0;

  void Interact();
  void SetCanInteract(bool value) { canInteract = value; }
  void Show() { gameObject().SetActive(true); }
  void SetPosition(const engine::Vec3& p);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Where the shared button is attached: the own transform here.
  virtual engine::Transform& IndicatorPoint() const;
  // Whether the shared button is this interactable's to hide: attached to it
  // (or below it), or to nothing. Another interactable entered later owns it.
  bool OwnsButton(const IndicatorController& controller) const;
};

}  // namespace gameplay
