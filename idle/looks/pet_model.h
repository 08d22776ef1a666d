#pragma once
// One shown pet: its body, its trail and, for rarities above 2, its
// particle object.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "idle/records/pet_data.h"

namespace idle {

// Rarities above this one show the pet's particle.
inline constexpr int kParticleRarityAbove = 2;

class PetModel : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> m_renderer;
  engine::Ref<engine::MeshFilter> m_filter;
  engine::Ref<engine::TrailRenderer> m_trail;
  engine::Ref<engine::GameObject> m_particle;  // optional

  void Show(const PetItem& pet);
};

}  // namespace idle
