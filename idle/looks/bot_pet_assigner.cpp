/*
 * Collects the pet list and the bots' pet displays, then gives each display a random set. Init has
 * to run before AssignRandomPets, which does nothing without a list or with an empty one; running
 * Init again rebuilds the displays.
 */
#include "idle/looks/bot_pet_assigner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

void BotPetAssigner::Init() {
  const IdleProgressManager* manager = IdleProgressManager::Instance();
  pets_ = manager ? manager->m_petData : nullptr;
  petCount_ = manager ? manager->PetCount() : 0;
  if (petCount_ == 0) engine::Log::Warning(name(), "no pets to give the bots");
  m_ais.clear();
  for (auto* display : gameObject().GetComponentsInChildren<BotPetDisplay>(true)) {
    m_ais.emplace_back(display);
  }
}

void BotPetAssigner::AssignRandomPets() {
  if (!pets_ || petCount_ == 0) return;
  for (auto& display : m_ais) {
    if (!display) continue;
    // One buffer serves the bots in turn, so it must be emptied or the next bot would be handed
    // the previous bot's pets first.
    m_assigns.clear();
    for (int k = 0; k < kPetsPerBot; ++k) {
      // Stores a pointer into the pet list, not a copy, so that list must stay in place while the
      // buffer is used.
      m_assigns.push_back(&pets_->m_petItems[static_cast<std::size_t>(engine::Random::Range(0, petCount_))]);
    }
    display->ShowPets(m_assigns);
  }
}

}  // namespace idle
