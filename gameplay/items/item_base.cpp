/*
 * Shows an item in the hand or applies its buff, and undoes either. Equip in the base class
 * attaches the object to handParent, while the movement buff replaces both methods and remembers
 * in applied_ whether there is a change to undo.
 */
#include "gameplay/items/item_base.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "gameplay/items/inventory_manager.h"
#include "gameplay/items/player_holder.h"

namespace gameplay {

void G4_ItemBase::Equip() {
  if (isHolderItem) gameObject().SetActive(true);
  if (engine::GameObject* hand = handParent.Get()) {
    transform().SetParent(&hand->transform(), false);
  }
  // Set after parenting, so the pose is relative to the hand.
  transform().SetLocalPosition(localPos);
  transform().SetLocalRotation(engine::Euler(localRot));
}

void G4_ItemBase::Unequip() {
  if (isHolderItem) gameObject().SetActive(false);
}

void G4_ItemMovementBuff::Equip() {
  // A second Equip would save the raised value: 10 times 1.5 would be saved as 15, and Unequip
  // would restore 15.
  if (applied_) return;
  if (!normalMovement) {
    if (G4_PlayerHolder* holder = G4_PlayerHolder::Instance()) {
      normalMovement = holder->gameObject().GetComponentInChildren<tmpl::NormalMovementState>(true);
    }
  }
  tmpl::NormalMovementState* state = normalMovement.Get();
  if (!state) {
    engine::Log::Warning(gameObject().name(),
                         "no player movement below the player holder; the buff changes nothing");
    return;
  }
  float& value = Value(*state);
  saved_ = value;
  value *= Multiplier();
  applied_ = true;
  appliedTo_ = state;
}

void G4_ItemMovementBuff::Unequip() {
  if (!applied_) return;
  applied_ = false;
  // Uses the state that was changed, even if normalMovement has been pointed elsewhere since.
  if (tmpl::NormalMovementState* state = appliedTo_.Get()) Value(*state) = saved_;
  appliedTo_.Reset();
}

void G4_ItemKey::Use() {
  Unequip();
  if (G4_InventoryManager* inventory = G4_InventoryManager::Instance()) {
    inventory->UnequipHandItem();
    // Removal takes this very object, so it comes last.
    inventory->RemoveItemObject(*this);
  }
}

}  // namespace gameplay
