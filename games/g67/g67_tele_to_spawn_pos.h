#pragma once
// The 67 goal. The player reaching it is sent to the goal's checkpoint
// (currentSpawnPos, 2 unless the scene sets another), wins a cup (the
// take-cup event, whose map parameter is the idle progress' current map)
// and rewardMultiplier x per-goal reward x map factor dollars (1 on map 1,
// 3 on map 2), computed in single precision and saturated at
// 2,147,483,647, paid into the scene's wallet (G67_DollarWallet), which
// cuts it to the rebirth price, with a green notice and confetti. A bot reaching it is sent to the same checkpoint and
// earns nothing.

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace g67 {

class G67_DollarsManager;
class G67_NotifyManager;
class G67_Rebirth;

class G67_TeleToSpawnPos : public engine::Component {
 public:
  static constexpr std::string_view kRewardFormat = "+{}$";
  static constexpr std::string_view kMapParam = "map";

  // Scene data; the managers are taken from their instances before the
  // first frame when not set.
  engine::Ref<G67_DollarsManager> _dollarsManager;  // the per-goal reward
  engine::Ref<G67_NotifyManager> _notifyManager;
  engine::Ref<G67_Rebirth> _rebirth;
  engine::Ref<tmpl::Parkour_CheckpointManager> _checkpointManager;
  int currentSpawnPos = 2;
  int mapFactor = 1;

  // What a goal pays now, before the wallet's cap.
  std::int32_t Reward();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void PlayerReached();
};

}  // namespace g67
