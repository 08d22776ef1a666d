/*
 * Ties a select button to the item it stands for.
 */
#include "idle/shop/list_item_button.h"

#include "engine/core/game_object.h"

namespace idle {

void ListItemButton::Setup(const frame::DisplayItem* item) {
  SetItem(item);
  if (engine::Button* button = m_selectButton.Get()) {
    // The handler reads m_displayItemData at the click, so a later SetItem changes what is raised
    // without connecting again.
    click_ = button->onClick().Connect([this] { OnSelectClicked(); });
  }
}

void ListItemButton::SetItem(const frame::DisplayItem* item) {
  m_displayItemData = item;
  engine::Image* image = m_displayImage.Get();
  if (!image) return;
  image->gameObject().SetActive(item != nullptr);
  if (item) image->SetSprite(item->m_displayIcon);
}

void ListItemButton::OnSelectClicked() { OnClickAction.Raise(m_displayItemData); }

}  // namespace idle
