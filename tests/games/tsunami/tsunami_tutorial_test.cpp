// The round's tutorial: the six steps on the round's world, their graph and
// the saved progress across a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "brainrot/entity/brainrot.h"
#include "engine/core/log.h"
#include "games/tsunami/tb_tutor_step_buy_speed.h"
#include "games/tsunami/tb_tutor_step_collect_money.h"
#include "games/tsunami/tb_tutor_step_fetch_brainrot.h"
#include "games/tsunami/tb_tutor_step_place_brainrot.h"
#include "games/tsunami/tb_tutor_step_reach_money.h"
#include "tests/games/tsunami/tutor_fixture.h"

namespace tsunami::testing {
namespace {

using gameplay::TutorialProgress;
using gameplay::TutorialProgressStore;

class TsunamiTutorialTest : public TutorFixture {
 protected:
  // Whether b lies in the world list as a common brainrot.
  bool LiesAsCommon(const engine::GameObject* go) const {
    for (const engine::Ref<brainrot::Brainrot>& b : *round_->m_activeBrainrots) {
      if (b && &b->gameObject() == go) return b->Data && b->Data->RarityOrder == 0 && b->RemainingTime > 0;
    }
    return false;
  }
  // A graph that starts at `first` (a checkpoint) and follows the standard
  // graph from there.
  static TsunamiTutorialLayout From(const std::string& first) {
    TsunamiTutorialLayout layout = TsunamiTutorialLayout::Standard();
    auto at = std::find_if(layout.steps.begin(), layout.steps.end(),
                           [&](const TsunamiTutorialStepLayout& s) { return s.name == first; });
    layout.steps.erase(layout.steps.begin(), at);
    for (TsunamiTutorialStepLayout& s : layout.steps) {
      std::erase_if(s.next, [&](const std::string& n) {
        return std::none_of(layout.steps.begin(), layout.steps.end(),
                            [&](const TsunamiTutorialStepLayout& t) { return t.name == n; });
      });
    }
    layout.steps.front().checkpoint = true;
    return layout;
  }
};

// The whole tutorial, step by step, with the progress saved at each
// checkpoint and the trace of every step.
TEST_F(TsunamiTutorialTest, ANewPlayerIsLedFromTheFirstFetchToTheGift) {
  frame::testing::TraceCapture trace;
  MakeTutorial();
  Frames(1);
  EXPECT_FALSE(runner_->RunOnStart) << "the round runs it";
  ASSERT_EQ(CurrentName(), "FetchBrainrot");
  EXPECT_EQ(TutorialProgressStore::Load(), 0);
  EXPECT_EQ(runner_->m_tutorialText->text(), "Grab a common brainrot on the track 0/5");
  EXPECT_TRUE(LiesAsCommon(LineEnd()));

  FetchAndPlace(0);
  Frames(1);
  ASSERT_EQ(CurrentName(), "CollectMoney");
  EXPECT_EQ(TutorialProgressStore::Load(), 1);
  EXPECT_EQ(LineEnd(), nullptr) << "no line until the slot has earned";
  Seconds(1.5f);
  EXPECT_EQ(LineEnd(), &PlateOf(0).gameObject());
  playerBase_->Slot(0)->m_earned = 10;
  PlateOf(0).Collect();
  Frames(1);
  ASSERT_EQ(CurrentName(), "ReachMoney");
  EXPECT_EQ(LineEnd(), nullptr);

  wallet_->Add(static_cast<double>(TB_TutorStepReachMoney::kTarget), true);
  ASSERT_EQ(CurrentName(), "BuySpeed");
  EXPECT_EQ(TutorialProgressStore::Load(), 2);
  EXPECT_EQ(LineEnd(), shopZone_);
  gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance();
  ASSERT_NE(guide->m_pointGesture.Get(), nullptr);
  EXPECT_TRUE(guide->m_pointGesture->activeSelf());
  EXPECT_EQ(guide->m_pointGesture->transform().parent(), &shop_->_upgradeSpeedButton->transform());

  shop_->_upgradeSpeedButton->onClick().Raise();
  EXPECT_EQ(speed_->GetSpeedLevel(), 21.0f);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(TutorialProgress::Progress(), TutorialProgress::kFinished);
  EXPECT_EQ(TutorialProgressStore::Load(), TutorialProgress::kFinished);
  EXPECT_FALSE(guide->m_pointGesture->activeSelf());
  EXPECT_EQ(LineEnd(), nullptr);
  Seconds(1.5f);
  EXPECT_TRUE(gift_->isShow) << "the event step opens the gift";

  EXPECT_EQ(TutorialLines(trace), (std::vector<std::string>{
                                      "game tutorial_step FetchBrainrot",
                                      "game tutorial_step FetchBrainrot passed=true next=0",
                                      "game tutorial_step PlaceBrainrot",
                                      "game tutorial_step PlaceBrainrot passed=true next=0",
                                      "game tutorial_step CollectMoney",
                                      "game tutorial_step CollectMoney passed=true next=0",
                                      "game tutorial_step ReachMoney",
                                      "game tutorial_step ReachMoney passed=true next=0",
                                      "game tutorial_step BuySpeed",
                                      "game tutorial_step BuySpeed passed=true next=0",
                                      "game tutorial_step OpenGift",
                                      "game tutorial_step OpenGift passed=true next=0",
                                      "game tutorial_done",
                                      "game tutorial done",
                                  }));
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

// How the pointed-at common brainrot can leave the world, and how many
// common brainrots its zone keeps: the line always goes on to one lying in
// the world, also when the step hears of the loss before the round refills
// the zone (the last common one expiring).
TEST_F(TsunamiTutorialTest, TheLineMovesToAnotherCommonBrainrotWhenItsTargetLeaves) {
  enum class Leaves { Expires, TakenByABot };
  struct Case {
    const char* name;
    int commons;
    Leaves how;
  };
  const Case cases[] = {
      {"expires among others", 3, Leaves::Expires},
      {"taken by a bot among others", 3, Leaves::TakenByABot},
      {"the last one expires", 1, Leaves::Expires},
      {"the last one is taken by a bot", 1, Leaves::TakenByABot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    RoundOptions options;
    options.limits[0] = c.commons;
    MakeTutorial(options);
    Frames(1);
    ASSERT_EQ(CurrentName(), "FetchBrainrot");
    auto& fetch = StepOf<TB_TutorStepFetchBrainrot>();
    brainrot::Brainrot* old = fetch.m_currentBrainrot.Get();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(LineEnd(), &old->gameObject());

    if (c.how == Leaves::Expires) {
      for (const engine::Ref<brainrot::Brainrot>& b : *round_->m_activeBrainrots) {
        if (b) b->RemainingTime = b.Get() == old ? 1 : 50;
      }
      Seconds(1.0f);
    } else {
      TakeInto(*old, rival_->UserId);
    }
    Frames(1);
    EXPECT_EQ(CurrentName(), "FetchBrainrot") << "a bot's pickup is not the player's";
    const brainrot::Brainrot* now = fetch.m_currentBrainrot.Get();
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(LiesAsCommon(&now->gameObject()));
    EXPECT_EQ(LineEnd(), &now->gameObject());
    if (c.commons > 1) {
      EXPECT_NE(now, old);
    }
    EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
  }
}

TEST_F(TsunamiTutorialTest, WithNoCommonBrainrotTheLineIsHiddenUntilOneLies) {
  RoundOptions options;
  options.limits[0] = 0;
  MakeTutorial(options);
  Frames(1);
  ASSERT_EQ(CurrentName(), "FetchBrainrot");
  Seconds(3.0f);
  auto& fetch = StepOf<TB_TutorStepFetchBrainrot>();
  EXPECT_EQ(fetch.m_currentBrainrot.Get(), nullptr);
  EXPECT_EQ(LineEnd(), nullptr);
  EXPECT_NE(FirstIn(1), nullptr) << "rarer ones lie there all along";

  round_->m_spawnZones[0].m_spawnLimit = 1;
  round_->SpawnInZone(0, 0, TB_RoundController::kRefillLifetime);
  Frames(1);
  ASSERT_NE(FirstIn(0), nullptr);
  EXPECT_EQ(fetch.m_currentBrainrot.Get(), FirstIn(0));
  EXPECT_EQ(LineEnd(), &FirstIn(0)->gameObject());
}

// The fetch step passes on any pickup of the player's, and is skipped by a
// player who has a hot-bar brainrot when it comes.
TEST_F(TsunamiTutorialTest, TheFetchStepEndsOnAnyPickupAndIsSkippedWithAHotBarBrainrot) {
  {
    SCOPED_TRACE("a rare pickup");
    MakeTutorial();
    Frames(1);
    TakeInto(*FirstIn(2), 0);
    EXPECT_EQ(CurrentName(), "PlaceBrainrot");
    EXPECT_TRUE(StepOf<TB_TutorStepFetchBrainrot>().HasPassed);
    EXPECT_EQ(LineEnd(), &playerBase_->Slot(0)->gameObject());
  }
  {
    SCOPED_TRACE("a saved hot-bar brainrot");
    Restart();
    frame::SaveStore::SaveHeldBrainrotRecord(0, 4, 0, 0, 0);
    frame::SaveStore::SetHeldBrainrotCount(1);
    frame::testing::TraceCapture trace;
    MakeTutorial();
    Frames(1);
    ASSERT_EQ(hero_->m_currentHoldingBrainrots.size(), 1u);
    EXPECT_EQ(CurrentName(), "PlaceBrainrot");
    const std::vector<std::string> lines = TutorialLines(trace);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "game tutorial_step FetchBrainrot passed=true next=0");
  }
}

TEST_F(TsunamiTutorialTest, ADropDuringThePlaceStepGoesBackToFetchingNotPassed) {
  MakeTutorial();
  Frames(1);
  TakeInto(*FirstIn(0), 0);
  ASSERT_EQ(CurrentName(), "PlaceBrainrot");
  frame::testing::TraceCapture trace;
  hero_->DropStack();
  auto& place = StepOf<TB_TutorStepPlaceBrainrot>();
  EXPECT_FALSE(place.HasPassed);
  EXPECT_EQ(CurrentName(), "FetchBrainrot");
  EXPECT_EQ(TutorialLines(trace), (std::vector<std::string>{"game tutorial_step PlaceBrainrot passed=false next=1",
                                                            "game tutorial_step FetchBrainrot"}));
  Frames(1);
  EXPECT_TRUE(LiesAsCommon(LineEnd())) << "the dropped one or another";

  FetchAndPlace(0);
  Frames(1);
  EXPECT_TRUE(place.HasPassed);
  EXPECT_EQ(CurrentName(), "CollectMoney");
}

// A player who comes back at the collect checkpoint with no brainrot on the
// base (sold or taken back): the step waits for a filled slot, and gives a
// plate up when its slot empties.
TEST_F(TsunamiTutorialTest, TheCollectStepBegunWithNoFilledSlotLooksEachTickUntilOneIs) {
  TutorialProgressStore::Save(1);
  MakeTutorial();
  Frames(1);
  ASSERT_EQ(CurrentName(), "CollectMoney");
  auto& collect = StepOf<TB_TutorStepCollectMoney>();
  Seconds(2.0f);
  EXPECT_EQ(collect.m_plate.Get(), nullptr);
  EXPECT_EQ(LineEnd(), nullptr);
  EXPECT_EQ(CurrentName(), "CollectMoney");

  FetchAndPlace(4);
  Frames(1);
  EXPECT_EQ(collect.m_plate.Get(), &PlateOf(4));
  Seconds(1.5f);
  EXPECT_TRUE(collect.Started);
  EXPECT_EQ(LineEnd(), &PlateOf(4).gameObject());

  playerBase_->Slot(4)->Interact(0);  // taken back into the hand
  ASSERT_TRUE(playerBase_->Slot(4)->isEmpty);
  Frames(1);
  EXPECT_EQ(collect.m_plate.Get(), nullptr);
  EXPECT_EQ(LineEnd(), nullptr);
  playerBase_->Slot(2)->Interact(0);
  ASSERT_FALSE(playerBase_->Slot(2)->isEmpty);
  Seconds(1.5f);
  EXPECT_EQ(LineEnd(), &PlateOf(2).gameObject());
  playerBase_->Slot(2)->m_earned = 10;
  PlateOf(2).Collect();
  Frames(1);
  EXPECT_TRUE(collect.HasPassed);
  EXPECT_EQ(CurrentName(), "ReachMoney");
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

struct ReachCase {
  double atBegin;
  double added;
  bool done;
};

class TsunamiReachMoneyTest : public TsunamiTutorialTest, public ::testing::WithParamInterface<ReachCase> {};

// The first speed price is 233: 232 is not enough, whether the wallet held
// it when the step came or reached it since.
TEST_P(TsunamiReachMoneyTest, TheStepIsDoneAtTheFirstSpeedPrice) {
  const ReachCase c = GetParam();
  MakeTutorial({}, From("ReachMoney"));
  wallet_->m_totalMoney = c.atBegin;
  Frames(1);
  if (c.added > 0) wallet_->Add(c.added, true);
  EXPECT_EQ(CurrentName(), c.done ? "BuySpeed" : "ReachMoney");
}

INSTANTIATE_TEST_SUITE_P(Totals, TsunamiReachMoneyTest,
                         ::testing::Values(ReachCase{232, 0, false}, ReachCase{233, 0, true},
                                           ReachCase{0, 232, false}, ReachCase{200, 33, true},
                                           ReachCase{232, 1, true}));

TEST_F(TsunamiTutorialTest, TheBuySpeedClickPassesEvenWhenTheWalletCannotPay) {
  MakeTutorial({}, From("BuySpeed"));
  frame::testing::TraceCapture trace;
  Frames(1);
  ASSERT_EQ(CurrentName(), "BuySpeed");
  ASSERT_EQ(wallet_->m_totalMoney, 0.0);
  shop_->_upgradeSpeedButton->onClick().Raise();
  EXPECT_EQ(speed_->GetSpeedLevel(), 20.0f) << "nothing bought";
  EXPECT_TRUE(StepOf<TB_TutorStepBuySpeed>().HasPassed);
  EXPECT_EQ(TutorialProgress::Progress(), TutorialProgress::kFinished);
  for (const std::string& line : trace.GameLines()) EXPECT_EQ(line.rfind("game speed_bought", 0), std::string::npos);
}

// Leaving at the buy-speed checkpoint and coming back resumes there, with
// the line and the pointer; a finished tutorial never runs again.
TEST_F(TsunamiTutorialTest, ARestartResumesAtTheBuySpeedCheckpoint) {
  MakeTutorial();
  Frames(1);
  FetchAndPlace(0);
  Seconds(1.5f);
  playerBase_->Slot(0)->m_earned = 10;
  PlateOf(0).Collect();
  Frames(1);
  wallet_->Add(static_cast<double>(TB_TutorStepReachMoney::kTarget), true);
  ASSERT_EQ(CurrentName(), "BuySpeed");

  Restart();
  {
    frame::testing::TraceCapture trace;
    MakeTutorial();
    Frames(1);
    EXPECT_EQ(TutorialProgressStore::Load(), 2);
    ASSERT_EQ(CurrentName(), "BuySpeed");
    EXPECT_EQ(TutorialLines(trace), (std::vector<std::string>{"game tutorial_step BuySpeed"}));
    EXPECT_EQ(LineEnd(), shopZone_);
    EXPECT_TRUE(gameplay::TutorialGuide::Instance()->m_pointGesture->activeSelf());
    shop_->_upgradeSpeedButton->onClick().Raise();
    EXPECT_EQ(TutorialProgressStore::Load(), TutorialProgress::kFinished);
  }

  Restart();
  frame::testing::TraceCapture trace;
  MakeTutorial();
  Frames(1);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_FALSE(runner_->gameObject().activeSelf());
  EXPECT_EQ(TutorialLines(trace), (std::vector<std::string>{"game tutorial done"}));
}

}  // namespace
}  // namespace tsunami::testing
