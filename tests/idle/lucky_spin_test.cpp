// The lucky spin wheel: the weighted pick, the end angle, the spin, free
// and get-more buttons, the pointer ticking while the wheel turns, and the
// shipped reward lists.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "engine/data/data_assets.h"
#include "frame/save/minigame_save_store.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/rewards/lucky_spin.h"
#include "idle/rewards/spin_wheel_ticker.h"
#include "tests/idle/reward_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace idle::testing {
namespace {

// Slot i pays 100 * (i + 1) coins, so the amount paid shows which slot won: 100 for slot 0, 200
// for slot 1. The slot's chance is the only part a caller chooses.
RewardItemData_SO Weights(const std::vector<int>& chances) {
  RewardItemData_SO data;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    data.m_rewards.push_back(Reward(RewardType::COIN, 100 * static_cast<std::int64_t>(i + 1), 0, chances[i]));
  }
  return data;
}

// The pick adds up the weights and stops at the first running sum above the draw. For 50, 30, 20
// the sums are 50, 80 and 100, so 49 gives slot 0, 50 and 79 give slot 1, and 80 gives slot 2.
TEST(LuckySpinPick, TheDrawTakesTheFirstSlotItIsBelow) {
  struct Case {
    std::vector<int> chances;
    int slots, r, slot;
  };
  // The last three rows are the edges. Weights 10 and 10 reach only 20, so a draw of 50 is below
  // no sum and falls back to slot 0. With 0 and 100, a draw of 0 is not below 0 and moves on to
  // slot 1. One entry of 50 for three slots leaves the sum at 50, so 70 falls back too.
  const std::vector<Case> cases = {
      {{50, 30, 20}, 3, 0, 0},   {{50, 30, 20}, 3, 49, 0}, {{50, 30, 20}, 3, 50, 1},
      {{50, 30, 20}, 3, 79, 1},  {{50, 30, 20}, 3, 80, 2}, {{50, 30, 20}, 3, 99, 2},
      {{10, 10}, 2, 50, 0},      // weights short of 100: slot 0
      {{0, 100}, 2, 0, 1},       // a zero weight is never drawn
      {{50}, 3, 70, 0},          // slots without an entry weigh 0
  };
  for (const Case& c : cases) {
    const RewardItemData_SO data = Weights(c.chances);
    EXPECT_EQ(PickWheelSlot(&data, c.slots, c.r), c.slot) << "r " << c.r;
  }
  // A missing list takes the same fallback, slot 0, whatever the draw.
  EXPECT_EQ(PickWheelSlot(nullptr, 4, 10), 0);
  // Each slot wins exactly its weight of the hundred draws.
  const RewardItemData_SO data = Weights({50, 30, 20});
  std::vector<int> wins(3, 0);
  for (int r = 0; r < 100; ++r) ++wins[static_cast<std::size_t>(PickWheelSlot(&data, 3, r))];
  EXPECT_EQ(wins, (std::vector<int>{50, 30, 20}));
}

// The angle is the slot times the step plus 360 per whole turn: slot 3 of 4 is 3 * 90 = 270, and
// three turns add 1080. The step is an integer division, so with 7 slots the fraction of 51.4 is
// dropped and slot 2 lies at 102. Zero slots leave just the turns and do not divide.
TEST(LuckySpinPick, TheEndAngleUsesTheWholeStep) {
  EXPECT_EQ(WheelTargetAngle(4, 3, 3), 270 + 1080);
  EXPECT_EQ(WheelTargetAngle(4, 3, 4), 270 + 1440);
  EXPECT_EQ(WheelTargetAngle(7, 2, 3), 1080 + 102);  // 360 / 7 = 51
  EXPECT_EQ(WheelTargetAngle(0, 2, 3), 1080);
}

// Tests set the saved spin count first, then build a wheel with MakeWheel, choose the outcome
// through draw_ and raise the buttons' click events as a player would.
class LuckySpinTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    // Equal weights split the hundred draws into quarters: 0 to 24 is slot 0, 25 to 49 slot 1, 50
    // to 74 slot 2 and 75 to 99 slot 3.
    wheel_ = Weights({25, 25, 25, 25});
    // Slot 3 pays gems at an unchanged weight, so a win there shows up in a different wallet from
    // the coin slots.
    wheel_.m_rewards[3] = Reward(RewardType::GEM, 40, 0, 25);
    board = &MakeBoard();
  }

  // The wheel keeps a pointer to the list, so a list passed in must outlive it. Without one, the
  // fixture's own list is used.
  LuckySpin& MakeWheel(int slots = 4, const RewardItemData_SO* data = nullptr) {
    Build([&] {
      engine::GameObject& go = Create("Wheel");
      engine::GameObject& panel = Create("Panel", &go.transform());
      engine::GameObject& pointer = Create("Pointer", &go.transform());
      pointer.transform().SetLocalPosition({0.0f, 260.0f, 0.0f});
      spinButton_ = &Create("Spin", &go.transform()).AddComponent<engine::Button>();
      freeButton_ = &Create("Free", &go.transform()).AddComponent<engine::Button>();
      moreButton_ = &Create("More", &go.transform()).AddComponent<engine::Button>();
      left_ = &Create("Left", &go.transform()).AddComponent<engine::Text>();
      std::vector<engine::Ref<engine::GameObject>> items;
      // The ticker is made before the spin component, whose set-up below fills the ticker's slot
      // list and links it as the arrow.
      ticker_ = &pointer.AddComponentWith<SpinWheelTicker>([&](SpinWheelTicker&) {});
      spin_ = &go.AddComponentWith<LuckySpin>([&](LuckySpin& s) {
        for (int i = 0; i < slots; ++i) {
          // Slots and amounts hang from the panel, which is the part handed over for spinning. The
          // pointer hangs from the wheel's root, so it does not turn with them.
          engine::GameObject& slot = Create("Slot" + std::to_string(i), &panel.transform());
          s.m_rewards.emplace_back(&slot.AddComponent<engine::Image>());
          s.m_amountDisplays.emplace_back(&Create("Amount" + std::to_string(i), &panel.transform()).AddComponent<engine::Text>());
          ticker_->m_tfs.emplace_back(&slot);
        }
        s.m_rewardData = data ? data : &wheel_;
        s.m_spinPanel = engine::Ref<engine::GameObject>(&panel);
        s.m_rewardPopup = engine::Ref<RewardItemManager>(board);
        s.m_spin = engine::Ref<engine::Button>(spinButton_);
        s.m_freeSpin = engine::Ref<engine::Button>(freeButton_);
        s.m_getMoreSpins = engine::Ref<engine::Button>(moreButton_);
        s.m_gemCost = 50;
        s.m_gemController = gem_;
        s.m_amountLeftText = engine::Ref<engine::Text>(left_);
        s.m_arrow = engine::Ref<SpinWheelTicker>(ticker_);
        // The source reads draw_ when it is called, so a test can change the draw between spins of
        // the same wheel.
        s.m_drawSource = [this] { return draw_; };
      });
      // The slots can be arranged only once the lists above are filled, so this call follows the
      // component's set-up.
      spin_->ArrangeSlots();
    });
    Frames(1);
    return *spin_;
  }

  RewardItemData_SO wheel_;
  RewardItemManager* board = nullptr;
  LuckySpin* spin_ = nullptr;
  SpinWheelTicker* ticker_ = nullptr;
  engine::Button* spinButton_ = nullptr;
  engine::Button* freeButton_ = nullptr;
  engine::Button* moreButton_ = nullptr;
  engine::Text* left_ = nullptr;
  int draw_ = 0;
};

TEST_F(LuckySpinTest, ASpinUsesASpinTurnsToTheDrawnSlotAndPaysIt) {
  IdleProgressManager::SetSpinCount(2);
  LuckySpin& spin = MakeWheel();
  EXPECT_EQ(left_->text(), "2");
  EXPECT_EQ(spin.m_amountDisplays[1]->text(), "200");
  draw_ = 80;  // slot 3
  spinButton_->onClick().Raise();
  EXPECT_TRUE(spin.spinning());
  EXPECT_EQ(spin.chosenSlot(), 3);
  // The spin is used up as the wheel starts, not when it lands, and the label follows at once.
  EXPECT_EQ(frame::MinigameSaveStore::GetLuckySpinCount(), 1);
  EXPECT_EQ(left_->text(), "1");
  EXPECT_EQ(audio_->Count("lucky_spin"), 1);
  // Were this press to count, the saved spins would fall from 1 to 0.
  spinButton_->onClick().Raise();  // ignored while spinning
  freeButton_->onClick().Raise();
  EXPECT_EQ(frame::MinigameSaveStore::GetLuckySpinCount(), 1);
  spin.Hide();  // ignored while spinning
  EXPECT_TRUE(spin.isShow || spin.gameObject().activeSelf());

  Seconds(2.0f);
  EXPECT_GT(ticker_->tickCount(), 0) << "the pointer ticks while the wheel turns";
  EXPECT_TRUE(ticker_->enabled());
  StepUntil([&] { return !spin.spinning(); }, 10.0f);
  EXPECT_FALSE(spin.spinning());
  // The number of whole turns is 3 or 4, so slot 3 ends at 270 + 1080 = 1350 or 270 + 1440 = 1710.
  // Either one shows the same slot.
  EXPECT_TRUE(spin.wheelAngle() == 1350.0f || spin.wheelAngle() == 1710.0f) << spin.wheelAngle();
  // The wheel pays on landing: 40 gems is slot 3's prize, paid once.
  EXPECT_DOUBLE_EQ(gem_->m_totalMoney, 40.0);
  EXPECT_FALSE(ticker_->enabled());
  const int ticks = ticker_->tickCount();
  // 3 or 4 whole turns of 4 items pass the pointer at least 12 times.
  EXPECT_GE(ticks, 12);
  Seconds(1.0f);
  EXPECT_EQ(ticker_->tickCount(), ticks) << "the pointer stops with the wheel";

  // The free spin turns the wheel without using a spin.
  draw_ = 30;  // slot 1
  // A draw of 30 is past slot 0's 25 and below the running sum of 50, so slot 1 wins and pays 200
  // coins.
  freeButton_->onClick().Raise();
  EXPECT_TRUE(spin.spinning());
  StepUntil([&] { return !spin.spinning(); }, 10.0f);
  EXPECT_EQ(frame::MinigameSaveStore::GetLuckySpinCount(), 1);
  EXPECT_DOUBLE_EQ(coin_->m_totalMoney, 200.0);
  const float angle = spin.wheelAngle();
  // The angle is measured from zero for each spin and is not added to the last resting angle: slot
  // 1 is 90 + 1080 = 1170 or 90 + 1440 = 1530.
  EXPECT_TRUE(angle == 1170.0f || angle == 1530.0f) << angle;
}

TEST_F(LuckySpinTest, NoSpinsLeftToastsAndGetMoreBuysOnlyWithTheGems) {
  IdleProgressManager::SetSpinCount(0);
  MakeWheel();
  // The count is taken after the wheel is built, so the check below sees only toasts raised by the
  // press.
  const std::size_t toasts = Toasts().size();
  spinButton_->onClick().Raise();
  EXPECT_FALSE(spin_->spinning());
  EXPECT_EQ(frame::MinigameSaveStore::GetLuckySpinCount(), 0);
  ASSERT_GT(Toasts().size(), toasts);
  EXPECT_EQ(Toasts().back(), LuckySpin::kNoSpinsText);

  struct Case {
    double gems;
    double gemsAfter;
    int spinsAfter;
  };
  int failures = 0;
  gem_->OnPurchaseFailure.Subscribe([&] { ++failures; });
  // Both cases run on one wheel, in this order. Ten gems cannot meet the price of 50, so nothing
  // changes. With 120 the price leaves 70, and the spins go from 0 to 10.
  for (const Case& c : {Case{10, 10, 0}, Case{120, 70, 10}}) {
    gem_->m_totalMoney = c.gems;
    moreButton_->onClick().Raise();
    EXPECT_DOUBLE_EQ(gem_->m_totalMoney, c.gemsAfter);
    EXPECT_EQ(frame::MinigameSaveStore::GetLuckySpinCount(), c.spinsAfter);
    EXPECT_EQ(left_->text(), std::to_string(c.spinsAfter));
  }
  EXPECT_EQ(failures, 1) << "the shortfall is the gem wallet's purchase failure";
}

TEST_F(LuckySpinTest, SlotsWithoutAnEntryStayEmptyWithOneErrorLine) {
  RewardItemData_SO two = Weights({0, 100});
  // The capture starts before the wheel is built, because the error is logged during the build.
  engine::testing::LogCapture logs;
  LuckySpin& spin = MakeWheel(4, &two);
  // Two slots lack an entry, yet the line is logged once for the wheel and not once per slot.
  EXPECT_EQ(logs.Count(engine::LogLevel::Error, "slots"), 1);
  EXPECT_TRUE(spin.m_rewards[1]->gameObject().activeSelf());
  EXPECT_FALSE(spin.m_rewards[2]->gameObject().activeSelf());
  EXPECT_EQ(spin.m_amountDisplays[3]->text(), "");
  // The weights are 0 and 100 and the empty slots add nothing, so 99 still lands on slot 1 and
  // pays its 200 coins.
  draw_ = 99;
  freeButton_->onClick().Raise();
  StepUntil([&] { return !spin.spinning(); }, 10.0f);
  EXPECT_EQ(spin.chosenSlot(), 1);
  EXPECT_DOUBLE_EQ(coin_->m_totalMoney, 200.0);
}

// Slots run clockwise from the top, the opposite way to a positive turn. Turning the panel by i
// steps therefore brings slot i to the top, which is what the end angle of i * step relies on.
TEST_F(LuckySpinTest, TheLayoutPutsSlotIAtMinusIStepsFromTheTop) {
  MakeWheel();
  const float d = spin_->m_imageDistance;
  const glm::vec3 expected[] = {{0, d, 0}, {d, 0, 0}, {0, -d, 0}, {-d, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 p = spin_->m_rewards[static_cast<std::size_t>(i)]->transform().localPosition();
    EXPECT_NEAR(p.x, expected[i].x, 1e-3f) << "slot " << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-3f) << "slot " << i;
  }
}

TEST(RewardLists, TheShippedListsReadAndABadOneIsLoggedAndAbsent) {
  const RewardItemData_SO* board = LoadRewardItemData(kPlaytimeBoardPath);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->m_rewards.size(), 12u);
  const RewardItemData_SO* wheel = LoadRewardItemData(kLuckySpinPath);
  ASSERT_NE(wheel, nullptr);
  // The draw is out of 100, so a list adding up to less would hand the shortfall to slot 0.
  int total = 0;
  for (const RewardInfo& r : wheel->m_rewards) total += r.m_chance;
  EXPECT_EQ(total, 100);
  const RewardItemData_SO* offers = LoadRewardItemData(kFreeOffersPath);
  ASSERT_NE(offers, nullptr);
  ASSERT_EQ(offers->m_rewards.size(), 2u);
  EXPECT_EQ(offers->m_rewards[0].type(), RewardType::COIN);
  EXPECT_EQ(offers->m_rewards[1].type(), RewardType::GEM);
  // The kinds are looked up by the enum's value, so each one must report the type it was asked for
  // and carry a label.
  for (int t = 0; t < kRewardTypeCount; ++t) {
    const RewardInfoType_SO& kind = RewardKind(static_cast<RewardType>(t));
    EXPECT_EQ(kind.m_type, static_cast<RewardType>(t));
    EXPECT_FALSE(kind.m_label.empty());
  }

  engine::testing::TempDir dir;
  engine::testing::LogCapture logs;
  // The bad list sits at the same relative path as the shipped one. Its first entry is valid, so a
  // null result shows that one unknown type refuses the whole list.
  std::filesystem::create_directories(dir.File("idle/rewards"));
  std::ofstream(dir.File("idle/rewards/lucky_spin.json"))
      << R"({"m_rewards": [{"m_type": "coin", "m_amount": 5}, {"m_type": "diamond", "m_amount": 1}]})";
  // The same path was read successfully above, so the load after the root changes must read the
  // new file and not return the earlier list. The root is put back straight after that one load.
  engine::DataAssets::SetRoot(dir.path());
  const RewardItemData_SO* bad = LoadRewardItemData(kLuckySpinPath);
  engine::DataAssets::SetRoot("");
  EXPECT_EQ(bad, nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "diamond"));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no reward list"));
}

}  // namespace
}  // namespace idle::testing
