#pragma once
// The escape games' inventory: the items the player owns (in pick-up
// order), one object per item made on first pick-up and kept, at most one
// hand item or key held, and any number of active buffs. The bar shows the
// owned items and highlights the held one and the active buffs.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "gameplay/items/inventory_ui.h"
#include "gameplay/items/item_base.h"
#include "gameplay/items/item_info.h"

namespace gameplay {

class G4_InventoryManager : public engine::SingletonComponent<G4_InventoryManager> {
 public:
  std::shared_ptr<const G4_ItemDatabase> itemDatabase;
  engine::Ref<G4_InventoryUI> ui;

  // Takes the item of that name: unknown names (a warning) and owned items
  // change nothing; a new item is held or activated at once.
  void AddItem(std::string_view name);
  // Hand items and keys: take in hand, or put away when held. Buffs: on or off.
  void UseItem(const G3_ItemInfo* record);
  void UnequipHandItem();
  // An item leaves the inventory: put away first when held; an active buff
  // loses its effect (its object stays active). Its object is kept.
  void RemoveItem(const G3_ItemInfo* record);
  void RemoveItemObject(const G4_ItemBase& object);
  // After a respawn: nothing held, no buff active, only keys still owned.
  void ResetOnRespawn();
  // Switches a buff on when it is off (the bar is not refreshed).
  void ActivateBuff(const G3_ItemInfo* record);

  const std::vector<const G3_ItemInfo*>& owned() const { return owned_; }
  bool Owns(std::string_view name) const;
  const G3_ItemInfo* heldInfo() const { return heldInfo_; }
  G4_ItemBase* heldObject() const { return heldObject_.Get(); }
  const std::vector<engine::Ref<G4_ItemBase>>& activeBuffs() const { return activeBuffs_; }
  // The item's object, once it was picked up (none before).
  G4_ItemBase* SpawnedObject(const G3_ItemInfo* record) const;
  bool IsActive(const G4_ItemBase* buff) const;

  // Raised after an item was added to the inventory.
  engine::Event<const G3_ItemInfo&> OnItemAdded;

 private:
  bool Spawn(const G3_ItemInfo& record);
  void ToggleHandItem(const G3_ItemInfo& record);
  void ToggleBuff(const G3_ItemInfo& record);
  void Deactivate(G4_ItemBase& buff);
  void Rebuild();
  void Refresh();

  std::vector<const G3_ItemInfo*> owned_;
  std::map<const G3_ItemInfo*, engine::Ref<G4_ItemBase>> spawned_;
  const G3_ItemInfo* heldInfo_ = nullptr;
  engine::Ref<G4_ItemBase> heldObject_;
  std::vector<engine::Ref<G4_ItemBase>> activeBuffs_;
};

}  // namespace gameplay
