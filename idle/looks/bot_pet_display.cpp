/*
 * Places a bot's pet models at one of two sets of points and gives them pets to show. Both methods
 * pair entries by index and stop at the shorter list, so with three models and two points the
 * third model is not moved.
 */
#include "idle/looks/bot_pet_display.h"

namespace idle {

void BotPetDisplay::SetRotating(bool on) {
  const auto& points = on ? m_rotPos : m_idlePos;
  for (std::size_t i = 0; i < m_ren.size() && i < points.size(); ++i) {
    PetModel* model = m_ren[i].Get();
    engine::GameObject* pointObject = points[i].Get();
    if (!model || !pointObject) continue;
    const engine::Transform* point = &pointObject->transform();
    engine::Transform& t = model->transform();
    // The point may have another parent, so its world position is converted first; its own local
    // position would be relative to the wrong object.
    t.SetLocalPosition(transform().InverseTransformPoint(point->position()));
    t.SetRotation(point->rotation());
  }
}

void BotPetDisplay::ShowPets(std::span<const PetItem* const> pets) {
  for (std::size_t i = 0; i < m_ren.size() && i < pets.size(); ++i) {
    if (m_ren[i] && pets[i]) m_ren[i]->Show(*pets[i]);
  }
}

}  // namespace idle
