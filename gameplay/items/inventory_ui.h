#pragma once
// The inventory bar: one slot per owned item, in order; tapping a slot
// uses its item; the held item and the active buffs are highlighted.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/items/item_info.h"

namespace gameplay {

class G4_ItemBase;

class G4_InventorySlotUI : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> itemNameText;
  engine::Ref<engine::Image> highlight;
  engine::Ref<engine::Button> btn;

  // Shows the record and makes the button use it.
  void Setup(const G3_ItemInfo* record);
  const G3_ItemInfo* item() const { return item_; }
  bool highlighted() const;

 private:
  const G3_ItemInfo* item_ = nullptr;
  engine::ScopedConnection click_;
};

class G4_InventoryUI : public engine::Component {
 public:
  // Where the slots go, and the builder of one slot (an object with a
  // G4_InventorySlotUI whose parts are set).
  engine::Ref<engine::GameObject> slotParent;
  engine::Prefab slotTemplate;

  void Rebuild(const std::vector<const G3_ItemInfo*>& owned);
  // A slot is highlighted when its item is the held hand item or key, or a
  // buff whose object is active.
  void Refresh(const G3_ItemInfo* held, const std::function<bool(const G3_ItemInfo&)>& buffActive);
  void RemoveSlot(const G3_ItemInfo* record);

  const std::vector<engine::Ref<G4_InventorySlotUI>>& slots() const { return slots_; }

 private:
  std::vector<engine::Ref<G4_InventorySlotUI>> slots_;
};

}  // namespace gameplay
