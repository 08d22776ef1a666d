#pragma once
// The pets of a bot: model i shows pet i and stands at idle point i, or at
// rotate point i while the bot climbs.

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/game_object.h"
#include "idle/looks/pet_model.h"

namespace idle {

class BotPetDisplay : public engine::Component {
 public:
  std::vector<engine::Ref<PetModel>> m_ren;
  std::vector<engine::Ref<engine::GameObject>> m_idlePos;
  std::vector<engine::Ref<engine::GameObject>> m_rotPos;

  // Each model (a child of this object) takes its point's position in this
  // object's space as its local position and copies the point's rotation; a
  // model without a point stays.
  void SetRotating(bool on);
  void ShowPets(std::span<const PetItem* const> pets);
};

}  // namespace idle
