#pragma once
// Base of the games' map controllers: the map's zone managers and its
// racing bots (read by the race progress bar).
//
// The egg, pet and skin zone managers are types of the idle layer, above
// this one; the controller holds them as weak references to their
// component base, and the idle code reads them back with their own type:
//   auto* eggs = BaseMapController::As<EggZoneManager>(map.eggManager);

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "gameplay/bots/pelmo_bot_ai.h"

namespace gameplay {

class BaseMapController : public engine::Component {
 public:
  engine::Ref<engine::Component> eggManager;
  engine::Ref<engine::Component> petManager;
  engine::Ref<engine::Component> skinManager;
  std::vector<engine::Ref<Pelmo_BotAI>> ais;

  // The manager as its own type; nullptr when absent or of another type.
  template <typename T>
  static T* As(const engine::Ref<engine::Component>& manager) {
    return dynamic_cast<T*>(manager.Get());
  }
};

}  // namespace gameplay
