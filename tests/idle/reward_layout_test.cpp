// The reward popups laid out in code over the shipped reward lists: the
// board's twelve cells, the wheel's slots around the disc, the free popup's
// offers, working together under a scene initializer.
#include <gtest/gtest.h>

#include <string>

#include "frame/popup/ui_build.h"
#include "idle/rewards/reward_popup_layout.h"
#include "tests/idle/reward_fixture.h"

namespace idle::testing {
namespace {

// Builds the board, the wheel and the free popup from the shipped reward lists on one canvas and
// drives them through their own buttons in a single run. The board comes first because the other
// two builders take a pointer to it. The coin wallet is shared, so the wheel's expected total
// includes what the board cell paid before it.
class RewardLayoutTest : public RewardFixture {};

TEST_F(RewardLayoutTest, TheLaidOutPopupsShowAndPayTheShippedRewards) {
  const RewardItemData_SO* boardData = LoadRewardItemData(kPlaytimeBoardPath);
  const RewardItemData_SO* wheelData = LoadRewardItemData(kLuckySpinPath);
  const RewardItemData_SO* offers = LoadRewardItemData(kFreeOffersPath);
  // Stops here when a list fails to load, since the wheel's list is dereferenced further down.
  ASSERT_TRUE(boardData && wheelData && offers);
  RewardItemManager* board = nullptr;
  LuckySpin* wheel = nullptr;
  FreePopup* free = nullptr;
  Build([&] {
    engine::Canvas& canvas = frame::UiBuild::Canvas("Canvas", nullptr, 10);
    engine::Transform& c = canvas.transform();
    board = &BuildRewardBoardPopup(c, boardData);
    board->m_coin = engine::Ref<frame::MoneyController>(coin_);
    board->m_gem = engine::Ref<frame::MoneyController>(gem_);
    board->m_cup = engine::Ref<frame::MoneyController>(cup_);
    board->m_coinAnim = engine::Ref<frame::MoneyFlyEffect>(coinFly_);
    board->m_gemAnim = engine::Ref<frame::MoneyFlyEffect>(gemFly_);
    board->m_petPopup = engine::Ref<HatchEggPopup>(hatch_);
    wheel = &BuildLuckySpinPopup(c, wheelData, board);
    wheel->m_gemController = gem_;
    free = &BuildFreePopup(c, offers, board);
    // Added last, once the popups and their wallet, effect and hatching references are in place.
    canvas.gameObject().AddComponent<SceneInitializer>();
  });
  Frames(1);
  board->Show();
  Frames(1);
  for (int i = 0; i < RewardItemManager::kCells; ++i) {
    RewardItemCell* cell = board->m_items[static_cast<std::size_t>(i)].Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->gameObject().activeSelf());
  }
  EXPECT_TRUE(board->m_items[0]->m_canClick);
  EXPECT_EQ(board->m_items[1]->m_countdownText->text(), "2:30");
  board->m_items[0]->m_button->onClick().Raise();
  EXPECT_DOUBLE_EQ(coin_->m_totalMoney, 500.0);

  wheel->Show();
  Frames(1);
  // ASSERT, because the next line indexes slot 0.
  ASSERT_EQ(wheel->m_rewards.size(), wheelData->m_rewards.size());
  EXPECT_EQ(wheel->m_amountDisplays[0]->text(), "1000");
  wheel->m_drawSource = [] { return 10; };  // slot 0: 1000 coins
  wheel->m_freeSpin->onClick().Raise();
  StepUntil([&] { return !wheel->spinning(); }, 10.0f);
  // 500 from the board's first cell plus 1000 from slot 0; either payment missing or made twice
  // would change the sum.
  EXPECT_DOUBLE_EQ(coin_->m_totalMoney, 1500.0);

  free->SetupOpen(FreePopup::kGemOffer);
  EXPECT_EQ(free->m_titleText->text(), FreePopup::kGemTitle);
  EXPECT_EQ(free->m_amountText->text(), "+10");
}

}  // namespace
}  // namespace idle::testing
