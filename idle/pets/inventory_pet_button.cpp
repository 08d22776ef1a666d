/*
 * Draws one stack unit on a button and keeps the button's own equipped and locked flags. Content
 * arrives through SetStack, while the inventory popup sets the flags and the list position
 * separately, so emptying a button does not reset them.
 */
#include "idle/pets/inventory_pet_button.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

void InventoryPetButton::Setup(const frame::DisplayItem* item) { ListItemButton::Setup(item); }

void InventoryPetButton::SetItem(const frame::DisplayItem* item) {
  if (!item) {
    SetStack(nullptr);
  } else if (item == m_petItemData) {
    // Passes the button's own pointer because item is const and of the base type, while SetStack
    // needs a changeable stack.
    SetStack(m_petItemData);
  } else {
    engine::Log::Warning(gameObject().name(), "an item of no pet stack of this button: ignored");
  }
}

void InventoryPetButton::SetStack(InventoryPetItem* stack) {
  // Calls the base version by name; this class's SetItem leads back to SetStack and would recurse
  // without end.
  ListItemButton::SetItem(stack);
  m_petItemData = stack;
  gameObject().SetActive(stack != nullptr);
  if (!stack) return;
  if (engine::Image* bg = m_bg.Get()) {
    const IdleProgressManager* progress = IdleProgressManager::Instance();
    const RarityColor* rarity =
        progress && stack->m_petItem ? progress->GetRarity(stack->m_petItem->m_rarityIndex) : nullptr;
    bg->SetSprite(rarity ? rarity->m_buttonSprite : std::string());
  }
  if (engine::Text* level = m_levelText.Get()) level->SetText(std::to_string(stack->m_level));
  RefreshMultiplier();
  if (engine::Image* badge = m_levelGraphic.Get()) {
    const bool shown = stack->m_level > 0;
    badge->gameObject().SetActive(shown);
    // Sprites are indexed by the level itself, so level 1 uses entry 1. A level beyond the list
    // keeps the sprite set before.
    if (shown && stack->m_level < static_cast<int>(m_levelSprites.size())) {
      badge->SetSprite(m_levelSprites[static_cast<std::size_t>(stack->m_level)]);
    }
  }
}

void InventoryPetButton::RefreshMultiplier() {
  engine::Text* text = m_multiplierText.Get();
  if (!text || !m_petItemData) return;
  text->SetText(fmt::format("x{:.1f}", m_petItemData->m_currentMultiplier));
}

void InventoryPetButton::ToggleLocked() {
  m_isLocked = !m_isLocked;
  if (engine::GameObject* g = m_lockedGraphic.Get()) g->SetActive(m_isLocked);
}

void InventoryPetButton::SetSlotIndex(int index) {
  m_currentIndex = index;
  transform().SetSiblingIndex(index);
}

void InventoryPetButton::RefreshEquipped() {
  if (engine::GameObject* g = m_selectedImage.Get()) g->SetActive(m_isEquipped);
  if (engine::GameObject* g = m_selectedTick.Get()) g->SetActive(m_isEquipped);
}

void InventoryPetButton::OnSelectClicked() { ButtonSelectedAction.Raise(*this); }

}  // namespace idle
