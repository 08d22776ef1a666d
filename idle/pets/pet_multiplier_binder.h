#pragma once
// One-shot components that give the scene's pet inventory its multiplier
// target when they are created, then remove themselves: the coin wallet
// (PetMultiplierWalletBinder) or a game's own target that the scene sets
// (PetMultiplierPunchWallBinder, so this layer needs no game).

#include "engine/core/component.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/multiplier_target.h"

namespace idle {

// Sets the target of the scene's one inventory; false (logged) without one.
bool BindPetMultiplierTarget(engine::Component& binder, frame::IMultiplierTarget* target);

class PetMultiplierWalletBinder : public engine::Component {
 public:
  frame::MoneyController* m_moneyController = nullptr;
  void Awake() override;
};

class PetMultiplierPunchWallBinder : public engine::Component {
 public:
  frame::IMultiplierTarget* m_punchWall = nullptr;
  void Awake() override;
};

}  // namespace idle
