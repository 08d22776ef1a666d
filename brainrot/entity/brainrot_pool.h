#pragma once
// The scene's pool of brainrot objects (80 made when it is created; it grows
// only when all are in use) and of their effect objects: one pool of 10 per
// mutation with an effect and per distinct kind effect template.
//
// Taking a brainrot activates it and turns its stat panel to the camera;
// returning it deactivates it, stops turning the panel, raises the
// brainrot's OnReturned and gives back its mutation effect, forgetting the
// mutation (so a brainrot taken again and given the same mutation gets its
// price, label, effect and material in full).

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/model/brainrot_types.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "frame/pool/base_pool_manager.h"
#include "gameplay/indicators/billboard_registry.h"

namespace brainrot {

class Brainrot_Pool : public frame::BasePoolManager {
 public:
  static constexpr int kEffectPoolSize = 10;

  static Brainrot_Pool* Instance();

  frame::ComponentPool<BrainrotMeshView> Pool;
  // Builds one brainrot object; the standard template when unset
  // (brainrot/entity/brainrot_template.h).
  engine::Prefab m_dataPrefab;
  engine::Ref<gameplay::BillboardRegistry> m_lookat;  // none: the registry's instance
  std::array<std::unique_ptr<frame::Pool>, kMutationCount> m_effectPool;  // by mutation value
  std::map<std::size_t, std::unique_ptr<frame::Pool>> m_brainrotParticlePool;  // by template hash
  int countInit = 80;

  void Awake() override;
  void OnDestroy() override;
  // The pools are filled when they are made.
  void PrewarmAll() override {}
  void ReturnAll() override { Pool.ReturnAll(); }

  // A brainrot from the pool, active, its stat panel registered.
  BrainrotMeshView* Take();
  void Return(BrainrotMeshView& view) { Pool.Return(view); }

  void CreateMutationEffectPool(const Mutation_DataSO& mutation);
  void CreateBrainrotParticlePools(const Brainrot_DataSO& data);
  // An inactive effect from the template's pool; nullptr without a pool.
  engine::GameObject* SpawnBrainrotParticle(const std::string& effectTemplate);
  engine::GameObject* SpawnMutationEffect(Brainrot_Mutation mutation);

  static std::size_t TemplateHash(const std::string& effectTemplate);

 private:
  std::unique_ptr<frame::Pool> MakeEffectPool(const std::string& effectTemplate);
  void RegisterPanel(Brainrot& brainrot, bool add);
};

}  // namespace brainrot
