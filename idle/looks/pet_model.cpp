/*
 * Puts a pet's look on one reusable model: body, trail and particle object.
 */
#include "idle/looks/pet_model.h"

#include "idle/looks/skin_applier.h"

namespace idle {

void PetModel::Show(const PetItem& pet) {
  SkinApplier::SetMaterials(m_renderer.Get(), pet.m_mats);
  SkinApplier::SetMesh(m_filter.Get(), pet.m_mesh);
  // A pet without a trail material leaves the trail with the material it had.
  if (engine::TrailRenderer* trail = m_trail.Get(); trail && !pet.m_trailMat.empty()) {
    trail->SetSharedMaterialsByName({pet.m_trailMat});
  }
  if (engine::GameObject* particle = m_particle.Get()) {
    // Set both ways, so a model going from rarity 3 to 2 turns its particle off again.
    particle->SetActive(pet.m_rarityIndex > kParticleRarityAbove);
  }
}

}  // namespace idle
