/*
 * Walks the binder's object tree once, in Awake, and gives the users found there the address of a
 * static controller. PlayerWingAssigner, for one, reads that pointer in Start.
 */
#include "idle/looks/skin_controller_binder.h"

#include "engine/core/game_object.h"
#include "frame/settings/game_settings.h"
#include "idle/looks/skin_controller_user.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

int BindSkinControllerUsers(engine::GameObject& root, frame::SkinController& controller) {
  int bound = 0;
  for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
    // The interface is not a component type, so the search collects plain components and the cast
    // picks out the users.
    if (auto* user = dynamic_cast<ISkinControllerUser*>(c)) {
      user->SetSkinController(&controller);
      ++bound;
    }
  }
  return bound;
}

void HomeSkinControllerBinder::Awake() {
  BindSkinControllerUsers(gameObject(), frame::GameSettings::CubraSkinController);
}

void IdleSkinControllerBinder::Awake() {
  BindSkinControllerUsers(gameObject(), IdleProgressManager::CubraSkinController);
}

}  // namespace idle
