#pragma once
// The lucky spin wheel: one reward per slot, each with its percent weight.
// The spin button uses one saved spin (none left: a toast, nothing used);
// the free-spin button spins without one; the get-more button buys ten
// spins for m_gemCost gems (only when the gems were spent: a shortfall is
// the gem wallet's purchase failure). A spin draws r in [0, 100), takes the
// first slot whose weight is above what is left of r, and turns the wheel 3
// or 4 whole turns plus the slot's angle over 4 to 5 s; then the board pays
// the slot's reward. Hiding is ignored while the wheel turns.
//
// Slot i sits at -(360 / slots) x i degrees (integer division) from the
// top, so the slot's +angle turn brings it under the pointer. A slot without
// an entry in the reward list stays empty and is never drawn.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "frame/popup/base_popup.h"
#include "idle/rewards/reward_info.h"
#include "idle/rewards/reward_item_manager.h"
#include "idle/rewards/spin_wheel_ticker.h"

namespace idle {

// The slot a draw r (0-99) wins: the first slot i whose weight is above r,
// r lowered by each weight passed; 0 when none is. Slots without an entry
// weigh 0.
int PickWheelSlot(const RewardItemData_SO* rewards, int slots, int r);
// The wheel's end angle in degrees: turns x 360 + (360 / slots) x slot.
int WheelTargetAngle(int slots, int slot, int turns);

class LuckySpin : public frame::BasePopup {
 public:
  static constexpr int kDrawRange = 100;
  static constexpr int kSpinsBought = 10;
  static constexpr float kMinSeconds = 4.0f;
  static constexpr float kMaxSeconds = 5.0f;
  static constexpr std::string_view kNoSpinsText = "No spins left!";

  // Scene data.
  int m_slotAmounts = 0;
  const RewardItemData_SO* m_rewardData = nullptr;
  std::vector<engine::Ref<engine::Image>> m_rewards;       // slot images
  std::vector<engine::Ref<engine::Text>> m_amountDisplays;  // slot texts
  engine::Ref<engine::GameObject> m_spinPanel;              // the wheel
  engine::Tween m_anim;
  engine::Ref<RewardItemManager> m_rewardPopup;
  float m_textDistance = 150.0f;
  float m_imageDistance = 230.0f;
  engine::Ref<engine::Button> m_spin;
  engine::Ref<engine::Button> m_freeSpin;
  engine::Ref<engine::Button> m_getMoreSpins;
  int m_gemCost = 50;
  engine::Ref<engine::Text> m_gemCostDisplay;
  frame::MoneyController* m_gemController = nullptr;
  engine::Ref<engine::Text> m_amountLeftText;
  engine::Ref<SpinWheelTicker> m_arrow;

  // The draw of a spin (0-99); empty: engine::Random.
  std::function<int()> m_drawSource;

  void OnCreate() override;
  // Fills the slots and the texts.
  void OnFirstFrame() override;
  void Hide() override;
  void OnDispose() override;

  void OnSpinClicked();
  void OnFreeSpinClicked();
  void OnGetMoreClicked();
  // Places the slot images and texts around the wheel's centre.
  void ArrangeSlots();

  bool spinning() const { return spinning_; }
  int chosenSlot() const { return chosen_; }
  // The wheel's z angle in degrees, as the last spin left it or as it turns.
  float wheelAngle() const { return wheelAngle_; }

 private:
  void Spin();
  void OnSpinEnd();
  void SetWheelAngle(float degrees);
  void ShowSpinsLeft();

  bool spinning_ = false;
  int chosen_ = 0;
  float wheelAngle_ = 0.0f;
  engine::ConnectionSet connections_;
};

}  // namespace idle
