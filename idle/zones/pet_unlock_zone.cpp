/*
 * Dresses a stand from the pet record that its id selects in the progress manager. Refresh has to
 * be called again after the id changes, because SetId only stores the number.
 */
#include "idle/zones/pet_unlock_zone.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "idle/looks/skin_applier.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

// Rarities up to 2 give tier 0, rarity 3 gives tier 1, and 4 or more gives tier 2.
int PetUnlockZone::RingTierOfRarity(int rarityIndex) {
  return std::clamp(rarityIndex - kRingRarityOffset, 0, kMaxRingTier);
}

void PetUnlockZone::Refresh() {
  const IdleProgressManager* progress = IdleProgressManager::Instance();
  const PetItem* pet = progress ? progress->GetPet(m_petIndex) : nullptr;
  if (!pet) {
    engine::Log::Error(gameObject().name(), "pet {} is none of the pet list: the stand is unchanged",
                       m_petIndex);
    return;
  }
  SkinApplier::SetMaterials(m_renderer.Get(), pet->m_mats);
  SkinApplier::SetMesh(m_meshFilter.Get(), pet->m_mesh);
  SetName(pet->m_itemName);
  m_totalAdAmount = pet->m_itemAdAmount;
  SetRingTier(RingTierOfRarity(pet->m_rarityIndex));
  // Pet 25 has no badge and pet 26 has one; the text and its animator follow the same flag, and
  // either may be absent.
  const bool badge = m_petIndex > kBadgeAbovePetId;
  if (engine::Text* text = m_opText.Get()) text->gameObject().SetActive(badge);
  if (engine::Animator* animator = m_opAnimator.Get()) animator->SetEnabled(badge);
}

bool PetUnlockZone::badgeShown() const {
  const engine::Text* text = m_opText.Get();
  return text && text->gameObject().activeSelf();
}

}  // namespace idle
