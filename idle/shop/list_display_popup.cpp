/*
 * Guards the one-time setup of a list popup and drives its preview image.
 */
#include "idle/shop/list_display_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace idle {

void ListDisplayPopup::Init() {
  if (initialised_) {
    engine::Log::Debug(gameObject().name(), "initialised already: the list is kept as it is");
    return;
  }
  // Set before the virtual hooks run, so an Init reached from inside them returns early.
  initialised_ = true;
  BasePopup::Init();
  HookButtons();
  BuildList();
}

void ListDisplayPopup::ShowItem(const frame::DisplayItem* item) {
  engine::Image* preview = m_previewImage.Get();
  if (!preview) return;
  preview->SetEnabled(item != nullptr);
  if (item) preview->SetSprite(item->m_displayIcon);
}

}  // namespace idle
