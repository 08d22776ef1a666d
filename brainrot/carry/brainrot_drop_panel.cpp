/*
 * Keeps the drop button and the tool bar opposite to each other, following the equip event of the
 * player's stack gear. Init finds the player, connects both events and sets the starting state. A
 * click only asks the carrier to drop; the display switches back through the unequip that follows.
 */
#include "brainrot/carry/brainrot_drop_panel.h"

#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/carry/brainrot_users.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace brainrot {

void BrainrotDropPanel::Init() {
  if (!m_player) m_player = engine::Ref<BrainrotCarrier>(BrainrotUsers::Player());
  BrainrotCarrier* player = m_player.Get();
  BrainrotStackGear* stack = player ? player->stackGear() : nullptr;
  if (!stack) {
    engine::Log::Warning("BrainrotDropPanel", "{}: no player stack gear; the drop button stays hidden",
                         gameObject().name());
    Refresh(false);
    return;
  }
  equip_ = stack->OnEquipState.Connect([this](bool worn) { Refresh(worn); });
  if (engine::Button* button = m_button.Get()) {
    click_ = button->onClick().Connect([this] {
      if (BrainrotCarrier* p = m_player.Get()) p->DropStackIfCarrying();
    });
  }
  // The event tells only of changes, so the present state is applied once by hand.
  Refresh(stack->IsEquipped());
}

void BrainrotDropPanel::Refresh(bool carrying) {
  if (engine::Button* button = m_button.Get()) button->gameObject().SetActive(carrying);
  if (engine::GameObject* toolbar = m_toolbar.Get()) toolbar->SetActive(!carrying);
}

}  // namespace brainrot
