/*
 * Tracks which catalogue records are owned, held or active, and drives the matching item objects
 * and the bar. AddItem looks the name up, makes the object, appends the record and then uses it.
 * Records are compared by address in owned_, spawned_, heldInfo_ and the slots, so they must stay
 * where they are in memory while the inventory refers to them. Changes to owned_ end in Rebuild,
 * which also refreshes the highlights.
 */
#include "gameplay/items/inventory_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "gameplay/items/player_holder.h"

namespace gameplay {

namespace {
bool Same(const engine::Ref<G4_ItemBase>& ref, const G4_ItemBase* object) {
  return ref.Get() == object;
}
}  // namespace

bool G4_InventoryManager::Owns(std::string_view name) const {
  return std::any_of(owned_.begin(), owned_.end(),
                     [name](const G3_ItemInfo* r) { return r->itemName == name; });
}

// Null for a record never picked up and also for one whose reference has become empty; in both
// cases Spawn makes an object.
G4_ItemBase* G4_InventoryManager::SpawnedObject(const G3_ItemInfo* record) const {
  const auto it = spawned_.find(record);
  return it == spawned_.end() ? nullptr : it->second.Get();
}

bool G4_InventoryManager::IsActive(const G4_ItemBase* buff) const {
  return buff && std::any_of(activeBuffs_.begin(), activeBuffs_.end(),
                             [buff](const auto& ref) { return Same(ref, buff); });
}

bool G4_InventoryManager::Spawn(const G3_ItemInfo& record) {
  if (SpawnedObject(&record)) return true;
  if (!record.itemTemplate) {
    engine::Log::Error("Inventory", "item '{}' has no template", record.itemName);
    return false;
  }
  engine::GameObject& object =
      gameObject().runtime().Instantiate(record.itemTemplate, nullptr, record.itemName);
  auto* item = object.GetComponent<G4_ItemBase>();
  if (!item) {
    engine::Log::Error("Inventory", "the template of item '{}' makes no item", record.itemName);
    gameObject().runtime().Destroy(object);
    return false;
  }
  // Kept inactive until the item is used. The assignment below also replaces an entry whose
  // reference is empty, which an insert would not do.
  object.SetActive(false);
  spawned_[&record] = item;
  return true;
}

void G4_InventoryManager::AddItem(std::string_view name) {
  const G3_ItemInfo* record = itemDatabase ? itemDatabase->Lookup(name) : nullptr;
  if (!itemDatabase) engine::Log::Warning("Inventory", "no item database; '{}' not added", name);
  // The owned check matters because UseItem toggles: without it, picking up a held item a second
  // time would put it away.
  if (!record || std::find(owned_.begin(), owned_.end(), record) != owned_.end()) return;
  if (!Spawn(*record)) return;
  owned_.push_back(record);
  Rebuild();
  // Comes after Rebuild, so the new slot already exists when the toggle refreshes the highlights.
  UseItem(record);
  OnItemAdded.Raise(*record);
}

void G4_InventoryManager::UseItem(const G3_ItemInfo* record) {
  if (!record) return;
  if (record->itemType == G4_ItemType::Buff) {
    ToggleBuff(*record);
  } else {
    ToggleHandItem(*record);
  }
}

void G4_InventoryManager::ToggleHandItem(const G3_ItemInfo& record) {
  if (heldInfo_ == &record) {
    UnequipHandItem();
    return;
  }
  // Keeps the hand to one item: with a lamp held, using a key unequips the lamp, then records and
  // equips the key.
  if (G4_ItemBase* previous = heldObject_.Get()) previous->Unequip();
  heldInfo_ = &record;
  heldObject_ = SpawnedObject(&record);
  if (G4_ItemBase* object = heldObject_.Get()) {
    if (G4_PlayerHolder* holder = G4_PlayerHolder::Instance()) {
      holder->Hold(*object);
    } else {
      object->Equip();
    }
  }
  Refresh();
}

void G4_InventoryManager::UnequipHandItem() {
  if (G4_ItemBase* held = heldObject_.Get()) held->Unequip();
  heldInfo_ = nullptr;
  heldObject_.Reset();
  Refresh();
}

void G4_InventoryManager::Deactivate(G4_ItemBase& buff) {
  buff.Unequip();
  buff.gameObject().SetActive(false);
  std::erase_if(activeBuffs_, [&buff](const auto& ref) { return Same(ref, &buff); });
}

void G4_InventoryManager::ToggleBuff(const G3_ItemInfo& record) {
  G4_ItemBase* object = SpawnedObject(&record);
  if (!object) return;
  if (IsActive(object)) {
    Deactivate(*object);
  } else {
    ActivateBuff(&record);
  }
  Refresh();
}

// Does nothing for an active buff, so Equip is not applied twice and activeBuffs_ holds no
// duplicate.
void G4_InventoryManager::ActivateBuff(const G3_ItemInfo* record) {
  G4_ItemBase* object = SpawnedObject(record);
  if (!object || IsActive(object)) return;
  object->gameObject().SetActive(true);
  object->Equip();
  activeBuffs_.emplace_back(object);
}

void G4_InventoryManager::RemoveItem(const G3_ItemInfo* record) {
  const auto it = std::find(owned_.begin(), owned_.end(), record);
  if (it == owned_.end()) return;
  // UnequipHandItem leaves owned_ alone, so the iterator found above is still valid for the erase
  // below.
  if (heldInfo_ == record) UnequipHandItem();
  G4_ItemBase* object = SpawnedObject(record);
  if (record->itemType == G4_ItemType::Buff && IsActive(object)) {
    object->Unequip();
    std::erase_if(activeBuffs_, [object](const auto& ref) { return Same(ref, object); });
  }
  owned_.erase(it);
  Rebuild();
}

void G4_InventoryManager::RemoveItemObject(const G4_ItemBase& object) {
  for (const auto& [record, ref] : spawned_) {
    if (Same(ref, &object)) {
      RemoveItem(record);
      return;
    }
  }
}

void G4_InventoryManager::ResetOnRespawn() {
  UnequipHandItem();
  // Does the work of Deactivate inline, because that method erases from activeBuffs_ and would
  // invalidate this loop; the list is cleared afterwards.
  for (engine::Ref<G4_ItemBase>& ref : activeBuffs_) {
    if (G4_ItemBase* buff = ref.Get()) {
      buff->Unequip();
      buff->gameObject().SetActive(false);
    }
  }
  activeBuffs_.clear();
  // spawned_ is not touched, so a hand item or buff picked up again reuses its object. Owning a
  // key, a lamp and a buff leaves just the key.
  std::erase_if(owned_, [](const G3_ItemInfo* r) { return r->itemType != G4_ItemType::Key; });
  Rebuild();
}

void G4_InventoryManager::Rebuild() {
  if (G4_InventoryUI* bar = ui.Get()) bar->Rebuild(owned_);
  Refresh();
}

void G4_InventoryManager::Refresh() {
  if (G4_InventoryUI* bar = ui.Get()) {
    bar->Refresh(heldInfo_, [this](const G3_ItemInfo& r) { return IsActive(SpawnedObject(&r)); });
  }
}

}  // namespace gameplay
