// The playtime reward board: the schedule over the saved seconds left, the
// count of play time in this scene, claims and the reset after the last,
// the red dot, and GrantReward for the four kinds of reward.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "frame/save/minigame_save_store.h"
#include "idle/progress/idle_progress_manager.h"
#include "tests/idle/reward_fixture.h"
#include "tests/support/log_capture.h"

namespace idle::testing {
namespace {

using Save = frame::MinigameSaveStore;

class RewardBoardTest : public RewardFixture {};

TEST_F(RewardBoardTest, TheScheduleFollowsTheSavedSecondsLeft) {
  struct Case {
    const char* name;
    int secondsLeft;
    int readyCells;  // cells 0..readyCells-1 are ready
    std::vector<std::pair<int, std::string>> counting;  // cell, countdown text
  };
  const std::vector<Case> cases = {
      {"fresh", 3600, 1, {{1, "2:30"}, {2, "5:00"}, {11, "60:00"}}},
      {"2000 left", 2000, 8, {{8, "3:20"}, {9, "13:20"}, {11, "33:20"}}},
      {"budget spent", 0, 12, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save::SetPlaytimeRewardTimeLeft(c.secondsLeft);
    Save::SetPlaytimeRewardStates(std::string(65, '0'));
    RewardItemManager& board = MakeBoard();
    EXPECT_EQ(board.readyCount(), c.readyCells);
    EXPECT_EQ(board.unclaimedCount(), 12);
    const std::string saved = Save::GetPlaytimeRewardStates();
    for (int i = 0; i < 12; ++i) {
      const bool ready = i < c.readyCells;
      EXPECT_EQ(Cell(i).m_canClick, ready) << "cell " << i;
      EXPECT_EQ(saved[static_cast<std::size_t>(i)], ready ? '1' : '0') << "cell " << i;
      if (ready) {
        EXPECT_EQ(CellText(i), RewardItemCell::kReadyText) << "cell " << i;
      }
    }
    for (const auto& [cell, text] : c.counting) EXPECT_EQ(CellText(cell), text) << "cell " << cell;
    if (c.secondsLeft == 2000) {
      EXPECT_EQ(board.m_times[8], 200);
      EXPECT_EQ(board.m_times[9], 800);
    }
    runtime().DestroyImmediate(boardPopup_->transform().parent()->gameObject());
  }
}

TEST_F(RewardBoardTest, OnlyTimeInThisSceneCountsAndALongFrameCountsOneSecond) {
  // 100 s in the hub or another mini-game before the scene's board exists.
  Seconds(100.0f);
  RewardItemManager& board = MakeBoard();
  board.Show();
  EXPECT_GE(board.m_trueInverseTime, 3599) << "time before the scene is not play time";
  EXPECT_EQ(CellText(1), "2:30");

  const int before = board.m_trueInverseTime;
  const float cap = engine::Time::State().maximumDeltaTime;
  engine::Time::State().maximumDeltaTime = 20.0f;
  Step(1, 10.0f);  // one frame of 10 s
  engine::Time::State().maximumDeltaTime = cap;
  EXPECT_EQ(board.m_trueInverseTime, before - 1);
  // Showing again catches up on the rest.
  board.Show();
  const int shownAt = static_cast<int>(std::ceil(engine::Time::timeAsDouble()));
  EXPECT_EQ(board.m_nextTime, shownAt);
  EXPECT_LE(board.m_trueInverseTime, before - 9);

  // While shown, the count goes on with the frames until cell 1 is ready.
  StepUntil([&] { return Cell(1).m_canClick; }, 200.0f);
  EXPECT_TRUE(Cell(1).m_canClick);
  EXPECT_EQ(Save::GetPlaytimeRewardStates().substr(0, 3), "110");
  // Deactivating saves the seconds left.
  const int left = board.m_trueInverseTime;
  board.gameObject().SetActive(false);
  EXPECT_EQ(Save::GetPlaytimeRewardTimeLeft(), left);
  EXPECT_LE(left, 3600 - 150);
}

TEST_F(RewardBoardTest, ClaimsPayReadyCellsOnlyAndTheLastResetsTheSavedBoard) {
  MakeBoard();
  ClickCell(1);  // still counting
  EXPECT_DOUBLE_EQ(gem_->m_totalMoney, 0.0);
  EXPECT_EQ(Save::GetPlaytimeRewardStates()[1], '0');

  ClickCell(0);
  EXPECT_DOUBLE_EQ(coin_->m_totalMoney, 100.0);
  EXPECT_TRUE(Cell(0).m_received);
  EXPECT_TRUE(Cell(0).m_tickImage->activeSelf());
  EXPECT_EQ(Save::GetPlaytimeRewardStates()[0], '2');
  ClickCell(0);  // claimed already
  EXPECT_DOUBLE_EQ(coin_->m_totalMoney, 100.0);
  runtime().DestroyImmediate(boardPopup_->transform().parent()->gameObject());

  // Eleven claimed, the twelfth ready: its claim starts the saved board again.
  Save::SetPlaytimeRewardStates(std::string(11, '2') + "1");
  Save::SetPlaytimeRewardTimeLeft(0);
  RewardItemManager& last = MakeBoard();
  EXPECT_EQ(last.unclaimedCount(), 1);
  ClickCell(11);
  EXPECT_DOUBLE_EQ(gem_->m_totalMoney, 1200.0);
  EXPECT_EQ(Save::GetPlaytimeRewardStates(), std::string(50, '0'));
  EXPECT_EQ(Save::GetPlaytimeRewardTimeLeft(), 3600);
  EXPECT_FALSE(last.counting());
  // The reset board counts nothing more in this scene, shown or not.
  last.Show();
  Seconds(5.0f);
  last.gameObject().SetActive(false);
  EXPECT_EQ(Save::GetPlaytimeRewardTimeLeft(), 3600);
  EXPECT_TRUE(Cell(11).m_received) << "the cells keep their looks until the next scene";
  runtime().DestroyImmediate(boardPopup_->transform().parent()->gameObject());

  // All claimed when the scene starts: reset at once.
  Save::SetPlaytimeRewardStates(std::string(12, '2'));
  Save::SetPlaytimeRewardTimeLeft(100);
  MakeBoard();
  EXPECT_EQ(Save::GetPlaytimeRewardStates(), std::string(50, '0'));
  EXPECT_EQ(Save::GetPlaytimeRewardTimeLeft(), 3600);
}

TEST_F(RewardBoardTest, TheRedDotShowsAReadyCellAndComesBackForTheNext) {
  RewardItemManager& board = MakeBoard();
  EXPECT_TRUE(dot_->shown()) << "cell 0 is ready at once";
  ClickCell(0);
  board.gameObject().SetActive(false);
  EXPECT_FALSE(dot_->shown());
  EXPECT_TRUE(board.redDotPending());
  Seconds(149.0f);
  EXPECT_FALSE(dot_->shown());
  Seconds(1.5f);
  EXPECT_TRUE(dot_->shown()) << "after cell 1's 150 s";
  // Showing the board stops a pending dot; hiding schedules it again.
  board.gameObject().SetActive(true);
  board.gameObject().SetActive(false);
  EXPECT_TRUE(board.redDotPending());
  board.Show();
  EXPECT_FALSE(board.redDotPending());
}

TEST_F(RewardBoardTest, AShortRewardListHidesTheCellsWithoutAnEntry) {
  RewardItemData_SO five;
  five.m_rewards.assign(board_.m_rewards.begin(), board_.m_rewards.begin() + 5);
  engine::testing::LogCapture logs;
  Save::SetPlaytimeRewardTimeLeft(0);  // all would be ready
  RewardItemManager& board = MakeBoard(&five);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error, "board entries"), 1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Cell(i).gameObject().activeSelf(), i < 5) << "cell " << i;
  EXPECT_EQ(board.unclaimedCount(), 5);
  EXPECT_EQ(board.readyCount(), 5);
  board.Claim(7);  // no entry: nothing
  for (int i = 0; i < 5; ++i) ClickCell(i);
  EXPECT_EQ(Save::GetPlaytimeRewardStates(), std::string(50, '0')) << "the five claimed reset the board";

  // No list at all (a bad file): no cells shown, nothing claimable.
  runtime().DestroyImmediate(boardPopup_->transform().parent()->gameObject());
  RewardItemData_SO none;
  RewardItemManager& empty = MakeBoard(&none);
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(Cell(i).gameObject().activeSelf());
  const double coins = coin_->m_totalMoney;
  empty.Claim(0);
  EXPECT_DOUBLE_EQ(coin_->m_totalMoney, coins);
}

TEST_F(RewardBoardTest, GrantRewardPaysEachKind) {
  RewardItemManager& board = MakeBoard();
  struct Case {
    RewardInfo reward;
    double coins, gems, cups;
    std::string cupText;
    bool confetti;
    int petCount;  // of pet 4, level 0
  };
  const std::vector<Case> cases = {
      {Reward(RewardType::COIN, 250), 250, 0, 0, "", true, 0},
      {Reward(RewardType::GEM, 12), 250, 12, 0, "", true, 0},
      {Reward(RewardType::CUP, 7), 250, 12, 7, "7", true, 0},
      {Reward(RewardType::PET, 1, 4), 250, 12, 7, "7", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(RewardTypeName(c.reward.type())));
    confetti_->Stop();
    confetti_->Clear();
    audio_->played.clear();
    board.GrantReward(c.reward);
    EXPECT_DOUBLE_EQ(coin_->m_totalMoney, c.coins);
    EXPECT_DOUBLE_EQ(gem_->m_totalMoney, c.gems);
    EXPECT_DOUBLE_EQ(cup_->m_totalMoney, c.cups);
    EXPECT_EQ(cupText_->text(), c.cupText);
    EXPECT_EQ(confetti_->isPlaying(), c.confetti);
    EXPECT_EQ(IdleProgressManager::Instance()->GetPetCount(4, 0), c.petCount);
    if (c.reward.type() == RewardType::PET) {
      EXPECT_GE(audio_->Count("congrats"), 1);
      EXPECT_TRUE(hatch_->gameObject().activeSelf()) << "the hatch popup reveals the pet";
    }
  }
}

}  // namespace
}  // namespace idle::testing
