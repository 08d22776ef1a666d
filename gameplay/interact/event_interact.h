#pragma once
// An interactable whose interaction, enter and exit are actions set by the
// scene. On enter it shows the shared button at `posIndicator` (its own
// transform when unset) with `nameIndicator`, unless its enter action
// cleared `UpdateText` after setting the button's names and sub-buttons
// itself; on exit it hides and detaches the button and runs its exit action.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "gameplay/interact/base_interact.h"
#include "gameplay/interact/interact_action.h"

namespace gameplay {

struct EventInteractSettings {
  std::string nameIndicator = "Interact";
  engine::Ref<engine::GameObject> posIndicator;  // none: the own object
  float m_xOffset = 0.0f;  // local x of the button
  bool m_hasAds = false;   // the button shows the advertisement icon
};

class EventInteract : public BaseInteract, public EventInteractSettings, public IInteractAction {
 public:
  EventInteract() = default;
  EventInteract(const EventInteract& other)
      : BaseInteract(other), EventInteractSettings(other), IInteractAction() {}

  std::function<void()> OnEnterAction;
  std::function<void()> OnExitAction;
  std::function<bool()> CheckCanEnter;  // optional
  bool UpdateText = true;

  const std::function<void()>& InteractAction() const override { return interactAction_; }
  void SetInteractAction(std::function<void()> action) override {
    interactAction_ = std::move(action);
  }
  bool hasAds() const { return m_hasAds; }
  void SetHasAds(bool value) { m_hasAds = value; }

  bool CanEnter() const override { return CheckCanEnter ? CheckCanEnter() : true; }
  void OnInteract() override;
  void OnEnter() override;
  void OnExit() override;

 protected:
  engine::Transform& IndicatorPoint() const override;

 private:
  std::function<void()> interactAction_;
};

}  // namespace gameplay
