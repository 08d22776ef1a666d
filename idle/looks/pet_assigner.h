#pragma once
// The models of the player's equipped pets, one per equip slot; all start
// hidden.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "idle/looks/pet_model.h"

namespace idle {

class PetAssigner : public engine::Component {
 public:
  std::vector<engine::Ref<PetModel>> m_renderer;

  // None hides the slot's model; a pet shows it. A slot without a model is
  // logged and skipped.
  void SetSlot(int slot, const PetItem* pet);

  void Awake() override;
};

}  // namespace idle
