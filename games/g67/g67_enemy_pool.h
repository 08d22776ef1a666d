#pragma once
// The pools of 67 enemies, one per enemy type, made from the listed
// templates before the pool's first frame (none created ahead: a dry pool
// makes a new instance, so the number of enemies is not bounded). New
// instances are children of the pool's transform, which the map switch
// moves to the current map's spawn point. A later template of a type
// replaces the pool of an earlier one.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "frame/pool/base_pool_manager.h"
#include "frame/pool/component_pool.h"
#include "games/g67/g67_enemy.h"

namespace g67 {

class G67_EnemyPool : public frame::BasePoolManager {
 public:
  static G67_EnemyPool* Instance();

  G67_EnemyPool() = default;
  G67_EnemyPool(const G67_EnemyPool&) = delete;
  G67_EnemyPool& operator=(const G67_EnemyPool&) = delete;

  // Scene data.
  std::vector<engine::Ref<G67_Enemy>> _listEnemy;

  // An inactive enemy of that type, or none when no template of it was listed.
  G67_Enemy* Take(G67_EnemyType type);
  // Back into the pool of its type (deactivated); ignored without one.
  void Release(G67_Enemy& enemy);
  bool HasType(G67_EnemyType type) const { return pools_.contains(type); }

  void Awake() override;
  void OnDestroy() override;
  void PrewarmAll() override;

 private:
  // Every pool made, replaced ones too (the manager's map still names them).
  std::vector<std::unique_ptr<frame::ComponentPool<G67_Enemy>>> owned_;
  std::map<G67_EnemyType, frame::ComponentPool<G67_Enemy>*> pools_;
};

}  // namespace g67
