/*
 * Fills a chance row; Setup sets the sprite and percent without touching visibility, so
 * SetDiscovered must also be called to choose between image and question mark.
 */
#include "idle/pets/pet_chance_row.h"

#include <fmt/format.h>

namespace idle {

void PetChanceRow::SetDiscovered(bool discovered) {
  discovered_ = discovered;
  if (engine::Image* image = m_petImage.Get()) image->gameObject().SetActive(discovered);
  if (engine::GameObject* mark = m_questionMark.Get()) mark->SetActive(!discovered);
}

void PetChanceRow::Setup(const std::string& sprite, int percent) {
  if (engine::Image* image = m_petImage.Get()) image->SetSprite(sprite);
  if (engine::Text* chance = m_petChance.Get()) chance->SetText(fmt::format("{}%", percent));
}

}  // namespace idle
