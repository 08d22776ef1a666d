#pragma once
// The playtime reward board and the one way every reward is paid out.
//
// Twelve cells become claimable after 0, 150, 300, 450, 600, 900, 1200,
// 1500, 1800, 2400, 3000 and 3600 s of play in this mini-game. The board
// keeps the seconds left of its 3600 s budget (saved whenever the board is
// deactivated) and one state character per cell ('0' counting, '1' ready,
// '2' claimed; saved at every change). Play time is game time spent in this
// scene: while the board is shown it counts at most one second per frame,
// and showing it catches up on the time since the last count. After the
// twelfth claim the saved board starts again (fifty '0' and 3600 s), seen
// from the next scene start.
//
// GrantReward pays any reward: coins and gems through their fly effects,
// cups straight into the cup wallet (each with the confetti), a pet through
// the hatch popup (with the congratulations sound).
//
// A reward list shorter than the twelve cells hides the cells without an
// entry (one error line); they take no part in the board.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_fly_effect.h"
#include "frame/popup/base_popup.h"
#include "idle/pets/hatch_egg_popup.h"
#include "idle/rewards/reward_info.h"
#include "idle/rewards/reward_item_cell.h"
#include "idle/shop/scene_initializer.h"

namespace idle {

class RewardItemManager : public frame::BasePopup, public IInitable {
 public:
  static constexpr int kCells = 12;
  static constexpr int kBudgetSeconds = 3600;
  static constexpr int kResetStateLength = 50;
  static constexpr std::array<int, kCells> kReadyTimes = {0,    150,  300,  450,  600,  900,
                                                          1200, 1500, 1800, 2400, 3000, 3600};
  static constexpr char kCounting = '0';
  static constexpr char kReady = '1';
  static constexpr char kClaimed = '2';

  // Scene data.
  engine::Prefab m_itemAddonTemplate;  // builds a cell (a RewardItemCell)
  engine::Ref<engine::GameObject> m_contentTransform;
  const RewardItemData_SO* m_rewardData = nullptr;
  engine::Ref<frame::MoneyController> m_coin;
  engine::Ref<frame::MoneyController> m_gem;
  engine::Ref<frame::MoneyController> m_cup;
  engine::Ref<frame::MoneyFlyEffect> m_coinAnim;
  engine::Ref<frame::MoneyFlyEffect> m_gemAnim;
  engine::Ref<HatchEggPopup> m_petPopup;
  engine::Ref<RewardRedDot> m_counter;

  // The board.
  int m_nextTime = 0;  // the next whole second of game time to count
  float m_currentTimeFloat = 0.0f;
  float m_timeOffset = 0.0f;  // not read
  std::array<int, kCells> m_times{};  // seconds left per cell
  std::array<engine::Ref<RewardItemCell>, kCells> m_items{};
  int m_trueInverseTime = kBudgetSeconds;  // seconds left of the budget
  std::string m_rewardState;

  // Builds the cells and reads the saved board (once).
  void Init() override;
  void Show() override;
  void Update() override;
  // Saves the seconds left and refreshes the red dot.
  void OnDeactivate() override;
  void OnDispose() override;

  // A cell's click: only a ready cell not yet claimed counts.
  void Claim(int index);
  void GrantReward(const RewardInfo& reward);

  int unclaimedCount() const { return unclaimed_; }
  int readyCount() const { return ready_; }
  int nextCountingCell() const { return next_; }
  bool counting() const { return counting_; }
  // A red dot waits to come back.
  bool redDotPending() const { return redDot_.IsActive(); }

 private:
  bool HasEntry(int index) const;
  RewardItemCell* Cell(int index) const;
  void ScheduleCountdowns();
  void UpdateCell(int index, int remaining);
  // Lowers the seconds left and every cell's time by seconds.
  void CountDown(int seconds);
  void ResetBoard();
  void RefreshRedDot();
  void SaveState();

  bool initialized_ = false;
  int unclaimed_ = kCells;
  int ready_ = 0;
  bool counting_ = true;
  int next_ = -1;
  engine::Tween redDot_;
  engine::ConnectionSet connections_;
};

}  // namespace idle
