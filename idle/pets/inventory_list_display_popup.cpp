/*
 * Keeps the bag as two linked views: a map of stacks that holds the counts, and a list of buttons
 * that each point at the stack whose unit they show. Filled buttons come first, up to
 * m_usedButtons, and the leading SlotCount() positions are the equip slots, so moving a button in
 * the list also changes its slot. AddPet and RemovePets change stacks and buttons together, while
 * SetEquipped changes the equip flag, the equipped count, the multiplier and the assigner in one
 * step. The equip, unequip, craft and delete handlers combine these and end with SelectButton,
 * which redraws the info zone.
 */
#include "idle/pets/inventory_list_display_popup.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "frame/toast/ui_notify.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

namespace {

constexpr int kTopRarity = 4;
constexpr std::string_view kAnimatedNameFormat = "<rainb>{}</rainb>";

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

void SetButtonShown(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(on);
}

}  // namespace

void InventoryListDisplayPopup::HookButtons() {
  // The callbacks capture this, so they must not outlive the popup; their connections are kept
  // together in connections_. A button the scene leaves out is skipped.
  const auto hook = [this](const engine::Ref<engine::Button>& button, void (InventoryListDisplayPopup::*handler)()) {
    if (engine::Button* b = button.Get()) connections_.Add(b->onClick().Connect([this, handler] { (this->*handler)(); }));
  };
  hook(m_equipButton, &InventoryListDisplayPopup::OnEquipClicked);
  hook(m_unequipButton, &InventoryListDisplayPopup::OnUnequipClicked);
  hook(m_craftButton, &InventoryListDisplayPopup::OnCraftClicked);
  hook(m_equipBestButton, &InventoryListDisplayPopup::OnEquipBestClicked);
  hook(m_deleteButton, &InventoryListDisplayPopup::OnDeleteClicked);
  hook(m_lockButton, &InventoryListDisplayPopup::OnLockClicked);
}

void InventoryListDisplayPopup::BuildList() {
  // Without a template the saved counts still load into the stacks; the button list stays empty,
  // so the loops over the slots run zero times.
  if (!m_buttonTemplate) {
    engine::Log::Error(gameObject().name(), "no button template: the bag has no buttons");
  } else {
    engine::Runtime& runtime = gameObject().runtime();
    engine::Transform* parent = m_contentTransform ? &m_contentTransform->transform() : nullptr;
    for (int i = 0; i < kBagSize; ++i) {
      engine::GameObject& go = runtime.Instantiate(m_buttonTemplate, parent, "Pet" + std::to_string(i));
      auto* button = go.GetComponent<InventoryPetButton>();
      if (!button) {
        engine::Log::Error(gameObject().name(), "the button template has no pet button");
        runtime.Destroy(go);
        // Each copy comes from the same template, so the next one would lack the component too;
        // stopping here logs the error once.
        break;
      }
      button->Setup(nullptr);
      button->m_currentIndex = i;
      connections_.Add(button->ButtonSelectedAction.Connect(
          [this](InventoryPetButton& selected) { SelectButton(&selected); }));
      m_buttonList.emplace_back(button);
    }
  }
  if (const IdleProgressManager* progress = IdleProgressManager::Instance()) {
    for (int pet = 0; pet < progress->PetCount(); ++pet) {
      const PetItem* item = progress->GetPet(pet);
      for (int level = 0; level < kPetLevels; ++level) {
        const int count = progress->GetPetCount(pet, level);
        // save is false because this count has just been read from the progress manager.
        if (item && count > 0) AddPet(*item, level, false, count);
      }
    }
  } else {
    engine::Log::Error(gameObject().name(), "no idle progress: the bag starts empty");
  }
  m_currentEmptySlot = 0;
  // Has to follow the loading loop: AddPet fills buttons in load order and equips nothing, so the
  // sort and the first equips happen here.
  EquipBest();
  SelectButton(nullptr);
  ShowCounts();
}

void InventoryListDisplayPopup::ShowItem(const frame::DisplayItem* item) {
  ListDisplayPopup::ShowItem(item);
}

void InventoryListDisplayPopup::Show() {
  ListDisplayPopup::Show();
  SetRedDot(false);
}

// Limits the slots to the buttons that exist, so loops over slots can use ButtonAt without a range
// check: 3 slots with 2 buttons give 2.
int InventoryListDisplayPopup::SlotCount() const {
  return std::min(m_equipSlotsCount, static_cast<int>(m_buttonList.size()));
}

InventoryPetButton* InventoryListDisplayPopup::ButtonAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_buttonList.size())) return nullptr;
  return m_buttonList[static_cast<std::size_t>(index)].Get();
}

// Positions change with each sort, swap or removal, so callers look the index up when they need it
// instead of keeping it.
int InventoryListDisplayPopup::IndexOf(const InventoryPetButton* button) const {
  for (std::size_t i = 0; i < m_buttonList.size(); ++i) {
    if (m_buttonList[i].Get() == button) return static_cast<int>(i);
  }
  return -1;
}

// Shows the toast as a side effect, so call it when a pet is about to be added, not as a plain
// query. With no buttons built it also answers true, since 0 used is not below 0.
bool InventoryListDisplayPopup::IsBagFull() {
  if (m_usedButtons < static_cast<int>(m_buttonList.size())) return false;
  if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowBagFull();
  return true;
}

const InventoryPetItem* InventoryListDisplayPopup::FindStack(const PetItem& pet, int level) const {
  const auto it = m_petItemDict.find(PetItemStruct{&pet, level});
  return it == m_petItemDict.end() ? nullptr : &it->second;
}

// Equips and sorts nothing: new units take the first free buttons, and a caller that wants them
// ranked runs EquipBest afterwards.
void InventoryListDisplayPopup::AddPet(const PetItem& pet, int level, bool save, int amount) {
  if (level < 0 || level > kMaxPetLevel || amount <= 0) {
    engine::Log::Error(gameObject().name(), "{} x {} at level {}: nothing added", amount,
                       pet.m_itemName, level);
    return;
  }
  // A new stack starts at 0 so that the addition below serves new and existing stacks alike.
  // Buttons keep a pointer to the stack; std::map does not move its elements on insertion, and
  // stacks that reach 0 stay in the map, so that pointer remains valid.
  auto [it, created] = m_petItemDict.try_emplace(PetItemStruct{&pet, level}, pet, level, 0);
  InventoryPetItem& stack = it->second;
  stack.m_amount += amount;
  // With 58 of 60 buttons used and amount 5, two units get buttons and m_usedButtons ends at 60,
  // while the stack still grows by 5.
  for (int unit = 0; unit < amount && m_usedButtons < static_cast<int>(m_buttonList.size()); ++unit) {
    if (InventoryPetButton* button = ButtonAt(m_usedButtons)) button->SetStack(&stack);
    ++m_usedButtons;
  }
  ShowCounts();
  SetRedDot(true);
  if (save) {
    if (IdleProgressManager* progress = IdleProgressManager::Instance()) {
      // Passes the stack's new total, not the amount added.
      progress->SetPetCount(pet, level, stack.m_amount);
    }
  }
}

// Works in three steps: lower the stack's count, choose the buttons to give up, then empty each
// one and move it to the end of the list. Equipped pets can be taken as well and later buttons
// move down a place, so the craft and delete handlers run EquipBest afterwards.
void InventoryListDisplayPopup::RemovePets(const PetItem& pet, int level, int amount) {
  const auto it = m_petItemDict.find(PetItemStruct{&pet, level});
  if (it == m_petItemDict.end() || amount <= 0) {
    engine::Log::Error(gameObject().name(), "no {} x {} at level {} to remove", amount,
                       pet.m_itemName, level);
    return;
  }
  InventoryPetItem& stack = it->second;
  stack.m_amount -= amount;
  if (stack.m_amount < 0) {
    // Adding amount back restores the earlier count for the message: a stack of 2 minus 3 is -1,
    // and -1 + 3 gives 2.
    engine::Log::Error(gameObject().name(), "{} x {} at level {} removed from a stack of {}: it stays at 0",
                       amount, pet.m_itemName, level, stack.m_amount + amount);
    stack.m_amount = 0;
  }
  // Unlocked units go first, so that a lock keeps its pet where it can.
  std::vector<InventoryPetButton*> taken;
  for (const bool locked : {false, true}) {
    for (int i = 0; i < m_usedButtons && static_cast<int>(taken.size()) < amount; ++i) {
      InventoryPetButton* button = ButtonAt(i);
      if (button && button->m_petItemData == &stack && button->m_isLocked == locked) taken.push_back(button);
    }
  }
  for (InventoryPetButton* button : taken) {
    // Looked up for each button because earlier removals shift the list: after taking position 1,
    // the button from position 4 is at 3.
    const int index = IndexOf(button);
    if (button->m_isEquipped) {
      m_currentEmptySlot = index;
      // Must come before SetStack(nullptr), because SetEquipped reads the multiplier to subtract
      // from the button's stack.
      SetEquipped(index, false);
    }
    button->SetStack(nullptr);
    // SetStack leaves the lock flag alone, so it is cleared here; otherwise the next pet given
    // this button would start out locked.
    if (button->m_isLocked) button->ToggleLocked();
    m_buttonList.erase(m_buttonList.begin() + index);
    // The emptied button is reused, not destroyed: the list keeps its length and the filled
    // buttons stay together at the front.
    m_buttonList.emplace_back(button);
    button->transform().SetAsLastSibling();
    --m_usedButtons;
  }
  ResetSlotIndices();
  ShowCounts();
  if (IdleProgressManager* progress = IdleProgressManager::Instance()) {
    progress->SetPetCount(pet, level, stack.m_amount);
  }
}

void InventoryListDisplayPopup::ResetSlotIndices() {
  for (std::size_t i = 0; i < m_buttonList.size(); ++i) {
    if (InventoryPetButton* button = m_buttonList[i].Get()) button->SetSlotIndex(static_cast<int>(i));
  }
}

// Positions before start and the empty buttons at the end keep their places. The sort is stable,
// so equal multipliers keep their order, and level alone does not decide: base 1.5 at level 0
// (1.5) comes before base 1.0 at level 2 (1.4).
void InventoryListDisplayPopup::SortFrom(int start) {
  const int end = std::min(m_usedButtons, static_cast<int>(m_buttonList.size()));
  if (start < end) {
    std::stable_sort(m_buttonList.begin() + start, m_buttonList.begin() + end,
                     [](const engine::Ref<InventoryPetButton>& a, const engine::Ref<InventoryPetButton>& b) {
                       const double ma = a && a->m_petItemData ? a->m_petItemData->m_currentMultiplier : 0.0;
                       const double mb = b && b->m_petItemData ? b->m_petItemData->m_currentMultiplier : 0.0;
                       return ma > mb;
                     });
  }
  ResetSlotIndices();
}

// Finds the lowest free slot, counting a slot whose button is empty as free: with two pets
// equipped in slots 0 and 1 of three the result is 2, with all three equipped it is -1.
void InventoryListDisplayPopup::RecomputeEmptySlot() {
  m_currentEmptySlot = -1;
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (!ButtonAt(slot)->m_isEquipped) {
      m_currentEmptySlot = slot;
      return;
    }
  }
}

void InventoryListDisplayPopup::EquipBest() {
  for (int slot = 0; slot < SlotCount(); ++slot) {
    // The slots are cleared before sorting because SetEquipped works by position; after the sort
    // the same position may hold another button.
    if (ButtonAt(slot)->m_isEquipped) SetEquipped(slot, false);
  }
  SortFrom(0);
  const int equip = std::min(m_usedButtons, SlotCount());
  for (int slot = 0; slot < equip; ++slot) SetEquipped(slot, true);
  RecomputeEmptySlot();
}

// Acts on the button that is at this position now, so callers that move buttons must unequip
// before the move and equip after it.
void InventoryListDisplayPopup::SetEquipped(int slot, bool on) {
  InventoryPetButton* button = ButtonAt(slot);
  if (!button || (on && button->IsEmpty())) {
    engine::Log::Error(gameObject().name(), "slot {} has no pet to equip", slot);
    return;
  }
  // Stops a repeated call from counting the pet or adding its multiplier twice.
  if (button->m_isEquipped == on) {
    engine::Log::Debug(gameObject().name(), "slot {} is already {}", slot, on ? "equipped" : "free");
    return;
  }
  m_equippedCount += on ? 1 : -1;
  button->m_isEquipped = on;
  const double multiplier = button->m_petItemData ? button->m_petItemData->m_currentMultiplier : 0.0;
  if (m_petMultiplySetter) {
    // Unequipping adds the negative of the same value, so the stack's multiplier must not change
    // while one of its pets is equipped.
    m_petMultiplySetter->AddMultiplier(on ? multiplier : -multiplier);
  } else {
    engine::Log::Debug(gameObject().name(), "no multiplier target: the pet raises nothing");
  }
  if (PetAssigner* assigner = m_petAssigner.Get()) {
    assigner->SetSlot(slot, on && button->m_petItemData ? button->m_petItemData->m_petItem : nullptr);
  }
  button->RefreshEquipped();
  ShowCounts();
}

void InventoryListDisplayPopup::ShowCounts() {
  if (engine::Text* text = m_equippedAmount.Get()) {
    text->SetText(fmt::format("{}/{}", m_equippedCount, m_equipSlotsCount));
  }
  if (engine::Text* text = m_numOfPets.Get()) {
    // Counts filled buttons, not units: 62 owned units show as 60/60.
    text->SetText(fmt::format("{}/{}", m_usedButtons, m_buttonList.size()));
  }
}

void InventoryListDisplayPopup::SetRedDot(bool on) { SetActive(m_redDot, on); }

// Fills the info zone once from the button's present state, so it has to be called again after an
// equip, unequip or removal for the zone to match.
void InventoryListDisplayPopup::SelectButton(InventoryPetButton* button) {
  m_selectedButton = engine::Ref<InventoryPetButton>(button);
  const InventoryPetItem* stack = button ? button->m_petItemData : nullptr;
  m_currentButtonEmpty = stack == nullptr;
  ShowItem(stack);
  if (engine::Image* bg = m_previewBackground.Get()) {
    const engine::Image* own = button ? button->m_bg.Get() : nullptr;
    bg->SetSprite(own ? own->sprite() : std::string());
  }
  if (!stack) {
    SetActive(m_infoZone, false);
    return;
  }
  const PetItem& pet = *stack->m_petItem;
  // Falls back to the plain name when the scene has no name animator, whatever the rarity.
  const bool animated = pet.m_rarityIndex >= kTopRarity && m_nameAnimator.Get();
  if (animated) {
    m_nameAnimator->SetText(fmt::format(fmt::runtime(kAnimatedNameFormat), pet.m_itemName));
  } else if (engine::Text* name = m_name.Get()) {
    name->SetText(pet.m_itemName);
  }
  SetActive(m_infoZone, true);
  SetButtonShown(m_equipButton, !button->m_isEquipped);
  SetButtonShown(m_unequipButton, button->m_isEquipped);
  if (engine::Text* text = m_multiplierText.Get()) {
    text->SetText(fmt::format("x{:.1f}", stack->m_currentMultiplier));
  }
  if (engine::Text* text = m_craftText.Get()) {
    // The first number is the whole stack, so it can exceed the second: 5 units show as 5/3.
    text->SetText(fmt::format("{}/{}", stack->m_amount, kCraftAmount));
  }
  SetActive(m_lockObject, button->m_isLocked);
  SetActive(m_unlockObject, !button->m_isLocked);
  if (engine::Image* level = m_level.Get()) {
    const engine::Image* badge = button->m_levelGraphic.Get();
    level->gameObject().SetActive(stack->m_level > 0);
    if (badge) level->SetSprite(badge->sprite());
  }
}

// Puts the selected pet into the free slot, or into the slot of the weakest equipped pet when none
// is free, by swapping the two buttons in the list.
void InventoryListDisplayPopup::OnEquipClicked() {
  InventoryPetButton* selected = m_selectedButton.Get();
  if (!selected || selected->IsEmpty() || selected->m_isEquipped) return;
  int slot = m_currentEmptySlot;
  if (slot < 0) {
    // The weakest equipped pet gives up its slot (the first on ties).
    for (int i = 0; i < SlotCount(); ++i) {
      const InventoryPetButton* b = ButtonAt(i);
      if (!b->m_isEquipped || !b->m_petItemData) continue;
      // The slot < 0 test accepts the first candidate and keeps ButtonAt(slot) from being used
      // with -1. Multipliers 2.0, 1.2 and 1.4 choose slot 1.
      if (slot < 0 || b->m_petItemData->m_currentMultiplier <
                          ButtonAt(slot)->m_petItemData->m_currentMultiplier) {
        slot = i;
      }
    }
    if (slot < 0) return;
    // Done before the swap, while the pet giving way is still at this position.
    SetEquipped(slot, false);
  }
  const int from = IndexOf(selected);
  std::swap(m_buttonList[static_cast<std::size_t>(from)], m_buttonList[static_cast<std::size_t>(slot)]);
  ButtonAt(from)->SetSlotIndex(from);
  selected->SetSlotIndex(slot);
  SetEquipped(slot, true);
  RecomputeEmptySlot();
  // Starts behind the slots, so the pet that gave way is ranked among the rest and the equipped
  // ones stay where they are.
  SortFrom(SlotCount());
  SelectButton(selected);
}

void InventoryListDisplayPopup::OnUnequipClicked() {
  InventoryPetButton* selected = m_selectedButton.Get();
  if (!selected || !selected->m_isEquipped) return;
  const int index = IndexOf(selected);
  // The pet keeps its position and only loses its equipped state; the next equip uses this slot,
  // even if a lower one is free.
  m_currentEmptySlot = index;
  SetEquipped(index, false);
  SelectButton(selected);
}

void InventoryListDisplayPopup::OnCraftClicked() {
  InventoryPetButton* selected = m_selectedButton.Get();
  if (!selected || selected->IsEmpty()) return;
  const InventoryPetItem& stack = *selected->m_petItemData;
  if (stack.m_amount < kCraftAmount || stack.m_level >= kMaxPetLevel) return;
  const PetItem& pet = *stack.m_petItem;
  // Copied before RemovePets, which empties the buttons it takes, possibly including the selected
  // one.
  const int level = stack.m_level;
  RemovePets(pet, level, kCraftAmount);
  AddPet(pet, level + 1, true, 1);
  EquipBest();
  SelectButton(ButtonAt(m_usedButtons - 1));
}

void InventoryListDisplayPopup::OnDeleteClicked() {
  InventoryPetButton* selected = m_selectedButton.Get();
  if (!selected || selected->IsEmpty()) return;
  if (selected->m_isLocked) {
    if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowNotify(kLockedPetText);
    return;
  }
  const InventoryPetItem& stack = *selected->m_petItemData;
  // Takes the first unlocked unit of the stack in list order. The selected unit is unlocked, so
  // there is one to find and no locked unit is used up.
  RemovePets(*stack.m_petItem, stack.m_level, 1);
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (ButtonAt(slot)->m_isEquipped) SetEquipped(slot, false);
  }
  EquipBest();
  SelectButton(ButtonAt(0));
}

void InventoryListDisplayPopup::OnLockClicked() {
  InventoryPetButton* selected = m_selectedButton.Get();
  if (!selected || selected->IsEmpty()) return;
  selected->ToggleLocked();
  SetActive(m_lockObject, selected->m_isLocked);
  SetActive(m_unlockObject, !selected->m_isLocked);
}

}  // namespace idle
