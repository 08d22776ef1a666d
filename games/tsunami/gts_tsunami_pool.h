#pragma once
// The pools of waves, one per kind, made from the listed templates when the
// pool is created (no instance made ahead: a dry pool makes a new one under
// the pool's object). It keeps the waves now travelling in launch order,
// which the bots read to keep clear of them.
//
// Return is the one way back: it ends the wave's travel tween, so a wave
// that the end zone returns early is not moved on and returned a second
// time when its tween ends; a wave that is not travelling (returned
// already, or never launched) is ignored.

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "frame/pool/base_pool_manager.h"
#include "frame/pool/component_pool.h"
#include "games/tsunami/gts_tsunami.h"

namespace tsunami {

class GTS_TsunamiPool : public frame::BasePoolManager {
 public:
  static GTS_TsunamiPool* Instance();

  GTS_TsunamiPool() = default;
  GTS_TsunamiPool(const GTS_TsunamiPool&) = delete;
  GTS_TsunamiPool& operator=(const GTS_TsunamiPool&) = delete;

  // Scene data: one template per kind (a later one of a kind replaces it).
  std::vector<engine::Ref<GTS_Tsunami>> _listTsunami;

  // An inactive wave of that kind, or none when the kind has no template.
  GTS_Tsunami* Take(GTS_TsunamiType kind);
  bool HasType(GTS_TsunamiType kind) const { return pools_.contains(kind); }
  // Notes a launched wave as travelling (appended to the active list).
  void AddActive(GTS_Tsunami& wave);
  // Ends a travelling wave's tween and gives it back to its kind's pool;
  // ignored for a wave that is not travelling.
  void Return(GTS_Tsunami& wave);

  // The travelling waves, in launch order.
  const std::vector<engine::Ref<GTS_Tsunami>>& ActiveTsunamis() const { return active_; }
  // Free waves of a kind (0 without a template).
  std::size_t FreeCount(GTS_TsunamiType kind) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<std::unique_ptr<frame::ComponentPool<GTS_Tsunami>>> owned_;
  std::map<GTS_TsunamiType, frame::ComponentPool<GTS_Tsunami>*> pools_;
  std::vector<engine::Ref<GTS_Tsunami>> active_;
};

}  // namespace tsunami
