/*
 * Hands out waves by kind and takes them back. Awake builds one pool for each valid template; a
 * launcher then calls Take and AddActive, and the wave comes back through Return. The active list
 * decides whether a Return counts, so a wave launched without AddActive would not get back to its
 * pool.
 */
#include "games/tsunami/gts_tsunami_pool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace tsunami {

GTS_TsunamiPool* GTS_TsunamiPool::Instance() { return engine::InstanceSlot<GTS_TsunamiPool>::Get(); }

void GTS_TsunamiPool::Awake() {
  if (!engine::InstanceSlot<GTS_TsunamiPool>::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second wave pool was removed");
    gameObject().runtime().Destroy(*this);
    return;
  }
  for (const engine::Ref<GTS_Tsunami>& ref : _listTsunami) {
    GTS_Tsunami* wave = ref.Get();
    if (!wave) continue;
    auto pool = std::make_unique<frame::ComponentPool<GTS_Tsunami>>();
    pool->Configure(wave, 0);
    AddComponentPool(*pool);
    // The map only points at the pool that owned_ keeps alive; when two templates share a kind,
    // the later one takes the entry.
    pools_[wave->_type] = pool.get();
    owned_.push_back(std::move(pool));
  }
}

void GTS_TsunamiPool::OnDestroy() { engine::InstanceSlot<GTS_TsunamiPool>::Release(this); }

GTS_Tsunami* GTS_TsunamiPool::Take(GTS_TsunamiType kind) {
  auto it = pools_.find(kind);
  if (it == pools_.end()) return nullptr;
  return it->second->TakeRegistered(&transform(), instanceToPool_);
}

void GTS_TsunamiPool::AddActive(GTS_Tsunami& wave) { active_.emplace_back(&wave); }

void GTS_TsunamiPool::Return(GTS_Tsunami& wave) {
  // Waves destroyed while travelling leave empty references behind, which are cleared here.
  std::erase_if(active_, [](const engine::Ref<GTS_Tsunami>& w) { return !w; });
  auto at = std::find(active_.begin(), active_.end(), &wave);
  if (at == active_.end()) {
    engine::Log::Debug(wave.gameObject().name(), "returned while not travelling; ignored");
    return;
  }
  active_.erase(at);
  wave.m_travel.Kill();
  wave.m_travel = {};
  // The key is the wave's present _type, so it must not change during travel.
  auto it = pools_.find(wave._type);
  if (it != pools_.end()) it->second->Return(wave);
}

std::size_t GTS_TsunamiPool::FreeCount(GTS_TsunamiType kind) const {
  auto it = pools_.find(kind);
  return it == pools_.end() ? 0 : it->second->freeCount();
}

}  // namespace tsunami
