#pragma once
// Hands a skin controller to every ISkinControllerUser among the binder's
// children (inactive ones included) when the binder is created: the home
// scenes give the settings profile's global controller, the idle scenes the
// progress manager's.

#include "engine/core/component.h"
#include "frame/settings/skin_controller.h"

namespace idle {

// Gives controller to every user in the object's children; returns how many.
int BindSkinControllerUsers(engine::GameObject& root, frame::SkinController& controller);

class HomeSkinControllerBinder : public engine::Component {
 public:
  void Awake() override;
};

class IdleSkinControllerBinder : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace idle
