#pragma once
// Random pets for the bots: three pets per bot pet display among the
// children, drawn with repetition from the whole pet list of the scene's
// progress manager.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "idle/looks/bot_pet_display.h"
#include "idle/records/pet_data.h"

namespace idle {

class BotPetAssigner : public engine::Component {
 public:
  static constexpr int kPetsPerBot = 3;

  std::vector<engine::Ref<BotPetDisplay>> m_ais;
  // The three pets of the bot being dressed (reused).
  std::vector<const PetItem*> m_assigns;

  // The pet list of IdleProgressManager and the displays among the children.
  void Init();
  void AssignRandomPets();

 private:
  const SO_PetItemDataV2* pets_ = nullptr;
  int petCount_ = 0;
};

}  // namespace idle
