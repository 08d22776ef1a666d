/*
 * Hands the inventory its multiplier target from a binder's Awake. Equipping adds to the target
 * only at that moment, so it must be set before the first pet is equipped. The inventory keeps a
 * plain pointer, so the target must outlive its use there.
 */
#include "idle/pets/pet_multiplier_binder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "idle/pets/inventory_list_display_popup.h"

namespace idle {

bool BindPetMultiplierTarget(engine::Component& binder, frame::IMultiplierTarget* target) {
  engine::Runtime& runtime = binder.gameObject().runtime();
  auto* inventory = runtime.FindObjectOfType<InventoryListDisplayPopup>(true);
  bool bound = false;
  if (!inventory) {
    engine::Log::Error(binder.gameObject().name(), "no pet inventory in the scene: no multiplier target set");
  } else if (!target) {
    engine::Log::Error(binder.gameObject().name(), "no multiplier target to set");
  } else {
    inventory->m_petMultiplySetter = target;
    bound = true;
  }
  // Runs on failure too, so each binder makes one attempt.
  runtime.Destroy(binder);
  return bound;
}

void PetMultiplierWalletBinder::Awake() { BindPetMultiplierTarget(*this, m_moneyController); }

void PetMultiplierPunchWallBinder::Awake() { BindPetMultiplierTarget(*this, m_punchWall); }

}  // namespace idle
