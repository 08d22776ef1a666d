#pragma once
// One button of the pet inventory, showing one unit of a stack (or hidden
// while empty): the rarity's button sprite, the level, the multiplier, the
// level badge from level 1, the selected image and tick while equipped and
// the lock graphic while locked. A click raises ButtonSelectedAction.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "idle/pets/inventory_pet_item.h"
#include "idle/shop/list_item_button.h"

namespace idle {

class InventoryPetButton : public ListItemButton {
 public:
  // Scene data.
  InventoryPetItem* m_petItemData = nullptr;
  engine::Ref<engine::Text> m_levelText;
  engine::Ref<engine::Text> m_multiplierText;
  int m_currentIndex = 0;
  bool m_isEquipped = false;
  engine::Event<InventoryPetButton&> ButtonSelectedAction;
  engine::Ref<engine::GameObject> m_selectedImage;
  engine::Ref<engine::GameObject> m_selectedTick;
  engine::Ref<engine::Image> m_bg;
  bool m_isLocked = false;
  engine::Ref<engine::GameObject> m_lockedGraphic;
  engine::Ref<engine::Image> m_levelGraphic;
  std::vector<std::string> m_levelSprites;  // per level

  // Shows the item and binds the select button to ButtonSelectedAction.
  void Setup(const frame::DisplayItem* item) override;
  // None hides the button and clears its stack; the button's own stack is
  // shown again; any other item is logged and changes nothing (stacks are
  // handed over with SetStack).
  void SetItem(const frame::DisplayItem* item) override;
  // None hides the button; a stack shows the rarity's button sprite, the
  // level, the multiplier and the level badge (from level 1).
  void SetStack(InventoryPetItem* stack);
  virtual void RefreshMultiplier();

  void ToggleLocked();
  // The list position, also the place among the siblings.
  void SetSlotIndex(int index);
  void RefreshEquipped();
  bool IsEmpty() const { return m_petItemData == nullptr; }

 protected:
  void OnSelectClicked() override;
};

}  // namespace idle
