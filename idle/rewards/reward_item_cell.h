#pragma once
// One cell of the playtime board: the reward's picture and amount, and
// either the time left ("3:20"), the ready text or the claimed tick. A click
// raises OnRewardClicked with the cell's index; the board decides whether it
// counts. RewardRedDot is the notice on the button that opens the board.

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "idle/rewards/reward_info.h"

namespace idle {

class RewardItemCell : public engine::Component {
 public:
  static constexpr std::string_view kReadyText = "Claim!";
  static constexpr std::string_view kClaimedText = "Claimed";
  // Minutes and seconds of the time left.
  static constexpr std::string_view kCountdownFormat = "{}:{:02}";

  // Scene data.
  RewardType m_type = RewardType::COIN;
  engine::Ref<engine::Image> m_rewardImage;
  engine::Ref<engine::Text> m_amountText;
  engine::Ref<engine::Text> m_countdownText;
  std::int64_t m_amount = 0;
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::GameObject> m_tickImage;
  engine::Ref<engine::Text> m_kindLabel;  // optional: the stand-in's letter

  engine::Event<int> OnRewardClicked;
  bool m_canClick = false;
  bool m_received = false;
  int m_id = -1;

  void Awake() override;

  // Shows reward as cell id.
  void Setup(int id, const RewardInfo& reward);
  // Counting: the time left as minutes and seconds.
  void ShowCountdown(int remainingSeconds);
  void ShowReady();
  void ShowClaimed();

 private:
  engine::ScopedConnection click_;
};

class RewardRedDot : public engine::Component {
 public:
  engine::Ref<engine::GameObject> m_redNotice;

  void Show(bool on);
  bool shown() const;
};

}  // namespace idle
