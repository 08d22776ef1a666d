/*
 * Draws a slot for each owned record and sends clicks back to the inventory. Rebuild discards the
 * old slots and makes new ones in the order given, while Refresh only switches highlights on slots
 * that exist, so it has to follow Rebuild for new slots to show their state.
 */
#include "gameplay/items/inventory_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "gameplay/items/inventory_manager.h"

namespace gameplay {

void G4_InventorySlotUI::Setup(const G3_ItemInfo* record) {
  item_ = record;
  if (!record) return;
  if (engine::Image* image = icon.Get()) image->SetSprite(record->icon);
  if (engine::Text* text = itemNameText.Get()) text->SetText(record->itemName);
  if (engine::Button* button = btn.Get()) {
    // Captures the record rather than the slot and looks the inventory up at click time, so a
    // click without an inventory does nothing.
    click_ = button->onClick().Connect([record] {
      if (G4_InventoryManager* inventory = G4_InventoryManager::Instance()) {
        inventory->UseItem(record);
      }
    });
  }
}

bool G4_InventorySlotUI::highlighted() const {
  const engine::Image* image = highlight.Get();
  return image && image->enabled();
}

void G4_InventoryUI::Rebuild(const std::vector<const G3_ItemInfo*>& owned) {
  for (engine::Ref<G4_InventorySlotUI>& slot : slots_) {
    if (G4_InventorySlotUI* s = slot.Get()) gameObject().runtime().Destroy(s->gameObject());
  }
  slots_.clear();
  if (!slotTemplate) {
    // With nothing owned there is nothing to show, so a missing template is reported only when
    // items would go undrawn.
    if (!owned.empty()) engine::Log::Warning(gameObject().name(), "no slot template: no slots shown");
    return;
  }
  engine::GameObject* parent = slotParent.Get();
  engine::Transform* parentTransform = parent ? &parent->transform() : &transform();
  for (const G3_ItemInfo* record : owned) {
    engine::GameObject& object =
        gameObject().runtime().Instantiate(slotTemplate, parentTransform, "Slot " + record->itemName);
    auto* slot = object.GetComponent<G4_InventorySlotUI>();
    if (!slot) {
      engine::Log::Error(gameObject().name(), "the slot template makes no G4_InventorySlotUI");
      gameObject().runtime().Destroy(object);
      continue;
    }
    slot->Setup(record);
    slots_.emplace_back(slot);
  }
}

void G4_InventoryUI::Refresh(const G3_ItemInfo* held,
                             const std::function<bool(const G3_ItemInfo&)>& buffActive) {
  for (engine::Ref<G4_InventorySlotUI>& ref : slots_) {
    G4_InventorySlotUI* slot = ref.Get();
    if (!slot || !slot->item()) continue;
    const G3_ItemInfo& record = *slot->item();
    // Several buffs can be on together, so each is asked through the callback; other types compare
    // addresses with the one held record, and a null held lights none of them.
    const bool on = record.itemType == G4_ItemType::Buff ? buffActive(record) : &record == held;
    if (engine::Image* image = slot->highlight.Get()) image->SetEnabled(on);
  }
}

void G4_InventoryUI::RemoveSlot(const G3_ItemInfo* record) {
  const auto it = std::find_if(slots_.begin(), slots_.end(), [record](const auto& ref) {
    // Skips empty references, so the slot found can be dereferenced below.
    return ref && ref->item() == record;
  });
  if (it == slots_.end()) return;
  // Destroyed before the erase, which invalidates the iterator.
  gameObject().runtime().Destroy((*it)->gameObject());
  slots_.erase(it);
}

}  // namespace gameplay
