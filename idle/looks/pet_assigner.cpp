/*
 * Shows and hides the player's pet models slot by slot; Awake hides them, so a model appears once
 * SetSlot gives it a pet.
 */
#include "idle/looks/pet_assigner.h"

#include "engine/core/log.h"

namespace idle {

void PetAssigner::Awake() {
  for (auto& model : m_renderer) {
    if (model) model->gameObject().SetActive(false);
  }
}

void PetAssigner::SetSlot(int slot, const PetItem* pet) {
  // The range tests must come before the element access: with three models, slot 3 stops at the
  // second test.
  if (slot < 0 || slot >= static_cast<int>(m_renderer.size()) ||
      !m_renderer[static_cast<std::size_t>(slot)]) {
    engine::Log::Error(name(), "SetSlot: no pet model for slot {}", slot);
    return;
  }
  PetModel& model = *m_renderer[static_cast<std::size_t>(slot)];
  if (!pet) {
    model.gameObject().SetActive(false);
    return;
  }
  model.gameObject().SetActive(true);
  model.Show(*pet);
}

}  // namespace idle
