#pragma once
// The pet inventory: 60 buttons, one pet unit per button, of which the
// first three are the equip slots (the button index is the PetAssigner
// slot). Each equipped pet adds its current multiplier to the scene's
// multiplier target (set by a binder, normally the coin wallet). Three units
// of one pet and level craft into one of the next level, up to level 2.
//
// The contents are rebuilt from the saved counts (IdleProgressManager) when
// the list is built at scene initialisation; equipping and locks are not
// saved, EquipBest runs at the start. The saved count of (pet, level) always
// equals its stack's amount; units beyond 60 stay counted in their stack
// without a button.
//
// Derived popups override, in this order: BuildList, HookButtons, ShowItem,
// Show (the bases'), then SetEquipped and SelectButton (added here).

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/multiplier_target.h"
#include "idle/looks/pet_assigner.h"
#include "idle/pets/inventory_pet_button.h"
#include "idle/pets/inventory_pet_item.h"
#include "idle/shop/list_display_popup.h"

namespace idle {

class InventoryListDisplayPopup : public ListDisplayPopup {
 public:
  static constexpr int kBagSize = 60;
  static constexpr int kCraftAmount = 3;
  static constexpr std::string_view kLockedPetText = "This pet is locked!";

  std::map<PetItemStruct, InventoryPetItem> m_petItemDict;
  std::vector<engine::Ref<InventoryPetButton>> m_buttonList;  // display order
  engine::Ref<InventoryPetButton> m_selectedButton;
  // Scene data. Builds one button; the object must carry an InventoryPetButton.
  engine::Prefab m_buttonTemplate;
  int m_usedButtons = 0;
  int m_equipSlotsCount = 3;
  int m_currentEmptySlot = -1;  // -1: none
  bool m_currentButtonEmpty = true;
  engine::Ref<engine::Button> m_equipButton;
  engine::Ref<engine::Button> m_unequipButton;
  engine::Ref<engine::Button> m_craftButton;
  engine::Ref<engine::Button> m_equipBestButton;
  engine::Ref<engine::Button> m_deleteButton;
  engine::Ref<engine::Button> m_lockButton;
  engine::Ref<engine::GameObject> m_infoZone;
  engine::Ref<engine::Text> m_craftText;
  engine::Ref<PetAssigner> m_petAssigner;
  frame::IMultiplierTarget* m_petMultiplySetter = nullptr;
  engine::Ref<engine::Text> m_multiplierText;
  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Image> m_previewBackground;
  engine::Ref<engine::Text> m_numOfPets;
  engine::Ref<engine::Text> m_equippedAmount;
  engine::Ref<engine::GameObject> m_lockObject;
  engine::Ref<engine::GameObject> m_unlockObject;
  engine::Ref<engine::Image> m_level;
  engine::Ref<engine::GameObject> m_redDot;
  engine::Ref<engine::AnimatedText> m_nameAnimator;
  int m_equippedCount = 0;

  void BuildList() override;
  void HookButtons() override;
  void ShowItem(const frame::DisplayItem* item) override;
  // Shows the popup and switches the red dot off.
  void Show() override;
  // Equips or unequips the button of slot; a button already in that state
  // only logs.
  virtual void SetEquipped(int slot, bool on);
  // Shows the button's stack in the info zone (none or an empty button
  // hides it).
  virtual void SelectButton(InventoryPetButton* button);

  // True (with the bag-full toast) when every button is used.
  bool IsBagFull();
  // Adds amount units of (pet, level); saves the stack's amount when save.
  void AddPet(const PetItem& pet, int level, bool save, int amount);
  // Takes amount units of (pet, level) off its stack and its buttons
  // (unlocked buttons first) and saves the stack's amount. More than the
  // stack holds is logged and leaves 0.
  void RemovePets(const PetItem& pet, int level, int amount);
  // The three highest multipliers into the slots.
  void EquipBest();
  void SetRedDot(bool on);

  // Button handlers, acting on the selected button.
  void OnEquipClicked();
  void OnUnequipClicked();
  void OnCraftClicked();
  void OnEquipBestClicked() { EquipBest(); }
  void OnDeleteClicked();
  void OnLockClicked();

  // The stack of (pet, level), or nullptr.
  const InventoryPetItem* FindStack(const PetItem& pet, int level) const;
  InventoryPetButton* ButtonAt(int index) const;

 private:
  int SlotCount() const;
  // Buttons from start to the used count by multiplier, highest first;
  // then every button's slot index is its list position.
  void SortFrom(int start);
  void ResetSlotIndices();
  void RecomputeEmptySlot();
  void ShowCounts();
  int IndexOf(const InventoryPetButton* button) const;

  engine::ConnectionSet connections_;
};

}  // namespace idle
