#pragma once
// The end trigger of a lane set: an enemy that reaches it goes back to the
// spawn line (local z 0, x and y kept) and into its pool.

#include "engine/core/component.h"

namespace g67 {

class G67_EnemyDespawnZone : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace g67
