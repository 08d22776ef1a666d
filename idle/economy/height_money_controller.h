#pragma once
// The climb games' coin wallet: the height reached while climbing turns into
// potential money (shown above the player), which the landing banks. It is
// also the wallet that pays priced zones and priced shop items.
//
// One live wallet per scene: a second one removes its own object.
//
//   wallet.m_currentHeight = motorY;   // the climb add-on, every frame
//   wallet.RefreshPotential();         // multiplier x height x map / 10

#include <string_view>

#include "frame/economy/money_controller.h"

namespace idle {

class HeightMoneyController : public frame::MoneyController {
 public:
  // Heights below this pay nothing.
  static constexpr float kMinHeight = 0.89f;

  // Scene data.
  float m_heightPerMoney = 10.0f;
  // Set by the climb add-on.
  float m_currentHeight = 0.0f;
  // Set per map.
  float m_mapMultiplier = 1.0f;

  static HeightMoneyController* Instance();
  // The live wallet for a purchase; without one an error line naming who
  // asked is written and nullptr returned, so the purchase is refused.
  static HeightMoneyController* RequireForPurchase(std::string_view who);

  // 0 below kMinHeight, else height x map multiplier / height per money.
  double ComputeBasePotential() override;

  void Awake() override;
  void OnDestroy() override;

 private:
  bool live_ = false;
};

}  // namespace idle
