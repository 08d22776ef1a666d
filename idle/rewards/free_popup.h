#pragma once
// The free popup: coins (offer 0) or gems (offer 1) for a rewarded
// advertisement (rw_free), offered when a purchase fails for lack of them.
// The coin offer grows with the game: above a best total money of 1,000,000
// it is a tenth of it. The reward is paid through the playtime board's
// GrantReward when a board is set, else through the coin fly effect.
//
//   popup.SetupOpen(FreePopup::kCoinOffer);
//   popup.Show();

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_fly_effect.h"
#include "frame/popup/base_popup.h"
#include "idle/rewards/reward_info.h"
#include "idle/rewards/reward_item_manager.h"

namespace idle {

class FreePopup : public frame::BasePopup {
 public:
  static constexpr int kCoinOffer = 0;
  static constexpr int kGemOffer = 1;
  static constexpr double kRichThreshold = 1000000.0;
  static constexpr double kRichShare = 0.1;
  static constexpr std::string_view kCoinTitle = "Free Coins";
  static constexpr std::string_view kGemTitle = "Free Gems";
  // {0} the abbreviated offer, {1} its suffix.
  static constexpr std::string_view kAmountFormat = "+{0:g}{1}";
  // The analytics event: the prefix and the currency word.
  static constexpr std::string_view kEventPrefix = "rw_free_";
  static constexpr std::string_view kCoinWord = "coin";
  static constexpr std::string_view kGemWord = "gem";

  // Scene data.
  std::vector<RewardInfo> m_availableRewards;  // the coin offer, the gem offer
  engine::Ref<engine::Button> m_acceptButton;
  engine::Ref<engine::Text> m_amountText;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Image> m_typeImage;  // optional
  engine::Ref<engine::GameObject> m_iconGems;
  engine::Ref<engine::GameObject> m_iconCoins;
  std::string m_namePopup;  // title override
  engine::Ref<frame::MoneyFlyEffect> m_animator;  // of the coins
  engine::Ref<RewardItemManager> m_rewardManager;  // optional
  frame::MoneyController* m_coinController = nullptr;
  int m_currentId = -1;

  // Takes the coin wallet from the board, else from the fly effect.
  void Init() override;
  void OnCreate() override;
  // The medium rectangle shows while open.
  void Show() override;
  // Also requests the interstitial inter_close_popup.
  void Hide() override;

  // Prepares offer id; the current one again changes nothing. The caller
  // shows the popup.
  void SetupOpen(int id);
  // The advertisement's reward: logs, pays the offer and hides.
  void OnRewarded();

  double offeredAmount() const { return amount_; }

 private:
  void OnAcceptClicked();

  double amount_ = 0.0;
  engine::ScopedConnection accept_;
};

}  // namespace idle
