#pragma once
// The space launch's wallet: the highest point of the current space jump
// turns into potential money (height / m_heightPerMoney), kept when the
// jump falls back, refreshed every physics step while the jump lasts. A new
// jump starts from nothing again.
//
// m_spaceJumpState is the space jump state: a character state that
// announces its start and end (IStateChangeNotifier); its height is its
// motor's.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "frame/economy/money_controller.h"
#include "template/character/character_state.h"

namespace idle {

class SpaceMoneyController : public frame::MoneyController {
 public:
  engine::Ref<tmpl::CharacterState> m_spaceJumpState;
  float m_heightPerMoney = 10.0f;

  void Start() override;
  void FixedUpdate() override;
  double ComputeBasePotential() override;

  bool jumping() const { return jumping_; }
  float highestHeight() const { return highestHeight_; }

 private:
  bool jumping_ = false;
  float highestHeight_ = -1.0f;
  double highestMoney_ = 0.0;
  engine::ConnectionSet connections_;
};

}  // namespace idle
