/*
 * Keeps brainrots and particle effects ready for reuse. Awake claims the single instance slot,
 * wires the callbacks and fills the brainrot pool; effect pools are added separately, by mutation
 * value or by a kind's particle template. Spawning an effect with no pool made for it gives
 * nullptr, which Brainrot accepts as no effect, so those pools have to be created before the
 * brainrots that use them are set up.
 */
#include "brainrot/entity/brainrot_pool.h"

#include <functional>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/render/particle_system.h"

namespace brainrot {

Brainrot_Pool* Brainrot_Pool::Instance() { return engine::InstanceSlot<Brainrot_Pool>::Get(); }

void Brainrot_Pool::Awake() {
  // Returning here leaves the duplicate's pool without callbacks or objects, and the first
  // instance stays in place.
  if (!engine::InstanceSlot<Brainrot_Pool>::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second brainrot pool was removed");
    gameObject().runtime().Destroy(*this);
    return;
  }
  if (!m_dataPrefab) m_dataPrefab = BuildBrainrotTemplate;
  Pool.prefab = m_dataPrefab;
  Pool.OnGet = [this](BrainrotMeshView& view) {
    view.gameObject().SetActive(true);
    if (Brainrot* b = view.brainrot()) RegisterPanel(*b, true);
  };
  Pool.OnReturned = [this](BrainrotMeshView& view) {
    view.gameObject().SetActive(false);
    Brainrot* b = view.brainrot();
    if (!b) return;
    RegisterPanel(*b, false);
    // Raised before the clearing, so listeners can still read the mutation and find the effects
    // attached.
    b->OnReturned.Raise(*b);
    b->ClearMutation();
    b->ClearKindEffect();
  };
  Pool.count = countInit;
  for (int i = 0; i < countInit; ++i) Pool.CreateOne(&transform());
}

void Brainrot_Pool::OnDestroy() { engine::InstanceSlot<Brainrot_Pool>::Release(this); }

BrainrotMeshView* Brainrot_Pool::Take() { return Pool.Get(&transform()); }

void Brainrot_Pool::RegisterPanel(Brainrot& brainrot, bool add) {
  engine::GameObject* panel = brainrot.m_statInfos.Get();
  if (!panel) return;
  gameplay::BillboardRegistry* registry = m_lookat.Get();
  // Taking and returning go through the same choice of registry, so a panel is removed from the
  // one it was added to as long as m_lookat stays the same.
  if (registry) {
    if (add) {
      registry->Register(panel->transform());
    } else {
      registry->Unregister(panel->transform());
    }
  } else if (add) {
    gameplay::BillboardRegistry::RegisterLabel(panel->transform());
  } else {
    gameplay::BillboardRegistry::UnregisterLabel(panel->transform());
  }
}

std::size_t Brainrot_Pool::TemplateHash(const std::string& effectTemplate) {
  return std::hash<std::string>{}(effectTemplate);
}

std::unique_ptr<frame::Pool> Brainrot_Pool::MakeEffectPool(const std::string& effectTemplate) {
  auto pool = std::make_unique<frame::Pool>(
      [effectTemplate](engine::GameObject& go) {
        go.SetName(effectTemplate);
        go.AddComponent<engine::ParticleSystem>();
      },
      kEffectPoolSize);
  // The pool lives on the heap, so its address stays the same when the unique_ptr moves to its
  // owner.
  AddPool(*pool);
  for (int i = 0; i < kEffectPoolSize; ++i) pool->CreateOne(&transform(), instanceToPool_);
  return pool;
}

void Brainrot_Pool::CreateMutationEffectPool(const Mutation_DataSO& mutation) {
  const int value = static_cast<int>(mutation.MutationEnum);
  // A negative value would turn into a huge index once cast to size_t, so the range is tested on
  // the int.
  if (value < 0 || value >= kMutationCount) return;
  auto& slot = m_effectPool[static_cast<std::size_t>(value)];
  if (slot) return;
  slot = MakeEffectPool(mutation.ParticlePrefab);
}

void Brainrot_Pool::CreateBrainrotParticlePools(const Brainrot_DataSO& data) {
  for (const TsunamiBrainrot_Data& kind : data.DataList) {
    if (!kind.Data.HasParticle) continue;
    const std::size_t hash = TemplateHash(kind.Data.m_particle);
    // Kinds that name the same template share one pool: two such kinds create it once.
    if (m_brainrotParticlePool.contains(hash)) continue;
    m_brainrotParticlePool[hash] = MakeEffectPool(kind.Data.m_particle);
  }
}

engine::GameObject* Brainrot_Pool::SpawnBrainrotParticle(const std::string& effectTemplate) {
  const auto it = m_brainrotParticlePool.find(TemplateHash(effectTemplate));
  if (it == m_brainrotParticlePool.end() || !it->second) return nullptr;
  return Spawn(*it->second);
}

engine::GameObject* Brainrot_Pool::SpawnMutationEffect(Brainrot_Mutation mutation) {
  const int value = static_cast<int>(mutation);
  if (value < 0 || value >= kMutationCount) return nullptr;
  frame::Pool* pool = m_effectPool[static_cast<std::size_t>(value)].get();
  return pool ? Spawn(*pool) : nullptr;
}

}  // namespace brainrot
