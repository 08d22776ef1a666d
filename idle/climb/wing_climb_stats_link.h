#pragma once
// Gives the WingHolder on this object the climb-speed receiver through which
// the wing it shows sets the climb bonus (the climb player's stamina climb).

#include "engine/core/component.h"
#include "gameplay/widgets/interface_ref.h"
#include "idle/states/climb_speed_receiver.h"

namespace idle {

class WingClimbStatsLink : public engine::Component {
 public:
  gameplay::InterfaceRef<IClimbSpeedReceiver> m_climb;

  void Awake() override;
};

}  // namespace idle
