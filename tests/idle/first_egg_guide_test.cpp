// The first-egg guide: a watched state's end with 200 coins shows the line
// to the first egg stand, walking into that stand then ends the guide for
// good; the state comes through FirstEggGuideStateLink.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "idle/zones/first_egg_guide.h"
#include "tests/idle/zone_fixture.h"

namespace idle::testing {
namespace {

// A character state that only announces itself.
class AnnouncingState : public engine::Component, public IStateChangeNotifier {
 public:
  // The test drives this event itself: Enter raises true and Exit raises false, so a listener sees
  // the start and the end of the state as one bool.
  engine::Event<bool>& OnStateChanged() override { return changed_; }
  void Enter() { changed_.Raise(true); }
  void Exit() { changed_.Raise(false); }

 private:
  engine::Event<bool> changed_;
};

// SetUp makes the state, the egg stand and the line once; MakeGuide then adds the guide, so a test
// can set things up before the guide exists or make a second one later.
class FirstEggGuideTest : public ZoneFixture {
 protected:
  void SetUp() override {
    ZoneFixture::SetUp();
    Build([&] {
      state_ = &player_->gameObject().AddComponent<AnnouncingState>();
      egg_ = &MakeZone<EggZone>("FirstEgg", nullptr, {10, 0, 0});
      engine::GameObject& line = Create("GuideLine");
      line_ = &line.AddComponentWith<gameplay::GuideLine>([&](gameplay::GuideLine& g) {
        g.m_line = engine::Ref<engine::LineRenderer>(&line.AddComponent<engine::LineRenderer>());
      });
      // The line starts inactive, so LineShown turns true only when something activates its
      // object.
      line.SetActive(false);
      from_ = &Create("From");
      to_ = &Create("To");
    });
  }

  // The guide with the link handing it the state, as a scene would build it.
  FirstEggGuide* MakeGuide() {
    FirstEggGuide* made = nullptr;
    Build([&] {
      engine::GameObject& go = Create("FirstEggGuide");
      made = &go.AddComponentWith<FirstEggGuide>([&](FirstEggGuide& g) {
        g.m_coins = engine::Ref<frame::MoneyController>(coins_);
        g.m_firstEgg = engine::Ref<EggZone>(egg_);
        g.m_guideLine = engine::Ref<gameplay::GuideLine>(line_);
        g.m_target1 = engine::Ref<engine::GameObject>(from_);
        g.m_target2 = engine::Ref<engine::GameObject>(to_);
      });
      go.AddComponentWith<FirstEggGuideStateLink>(
          [&](FirstEggGuideStateLink& l) { l.m_slideState = state_; });
    });
    // The guide can remove its own object, so it is kept as a Ref, which then reads as empty. A
    // raw pointer would dangle after that.
    guide_ = engine::Ref<FirstEggGuide>(made);
    // One frame lets the guide start; with the finished flag already saved it is gone after this
    // frame, and the return value is null.
    Frames(1);
    return guide_.Get();
  }
  bool LineShown() const { return line_->gameObject().activeSelf(); }

  AnnouncingState* state_ = nullptr;
  EggZone* egg_ = nullptr;
  gameplay::GuideLine* line_ = nullptr;
  engine::GameObject* from_ = nullptr;
  engine::GameObject* to_ = nullptr;
  engine::Ref<FirstEggGuide> guide_;
};

TEST_F(FirstEggGuideTest, TwoHundredCoinsAtTheEndOfTheStateShowTheLine) {
  FirstEggGuide* guide = MakeGuide();
  ASSERT_NE(guide, nullptr);
  // One coin short of the 200 needed, so this full enter and exit must leave the line hidden. The
  // same round with exactly 200 shows that the bound is inclusive.
  coins_->m_totalMoney = 199;
  state_->Enter();
  state_->Exit();
  EXPECT_FALSE(LineShown());
  EXPECT_FALSE(guide->shown());

  coins_->m_totalMoney = 200;
  state_->Enter();
  EXPECT_FALSE(LineShown()) << "a start does nothing";
  state_->Exit();
  EXPECT_TRUE(LineShown());
  EXPECT_TRUE(guide->shown());
  EXPECT_EQ(line_->m_start.Get(), from_);
  EXPECT_EQ(line_->m_end.Get(), to_);
  EXPECT_FALSE(line_->m_fixedY);
}

TEST_F(FirstEggGuideTest, TheFirstEggStandEndsTheGuideOnlyOnceTheLineShows) {
  MakeGuide();
  // The line has not been shown yet, so this visit must neither save the tutorial as done nor
  // remove the guide.
  Walk(*egg_);
  WalkOut();
  EXPECT_TRUE(guide_);
  EXPECT_FALSE(IdleProgressManager::IsTutorialDone());

  coins_->m_totalMoney = 250;
  // The guide acts on the end alone, so no Enter is needed before this.
  state_->Exit();
  ASSERT_TRUE(LineShown());
  Walk(*egg_);
  EXPECT_FALSE(LineShown());
  EXPECT_TRUE(IdleProgressManager::IsTutorialDone());
  EXPECT_FALSE(guide_) << "the guide removed its object";

  // The next start with the flag saved removes the guide at once.
  line_->gameObject().SetActive(false);
  // The return value is ignored because the guide is expected to be gone by the time MakeGuide
  // returns.
  MakeGuide();
  EXPECT_FALSE(guide_);
  // The state outlives the guide, so its event must no longer lead to the removed guide.
  state_->Exit();
  EXPECT_FALSE(LineShown());
}

TEST_F(FirstEggGuideTest, AStateHandedOverLaterIsWatchedFromThen) {
  FirstEggGuide* guide = nullptr;
  Build([&] {
    // Built without the link component, so no state reaches the guide until SetState is called.
    guide = &Create("Guide").AddComponentWith<FirstEggGuide>([&](FirstEggGuide& g) {
      g.m_coins = engine::Ref<frame::MoneyController>(coins_);
      g.m_firstEgg = engine::Ref<EggZone>(egg_);
      g.m_guideLine = engine::Ref<gameplay::GuideLine>(line_);
      g.m_target1 = engine::Ref<engine::GameObject>(from_);
      g.m_target2 = engine::Ref<engine::GameObject>(to_);
    });
  });
  Frames(1);
  coins_->m_totalMoney = 300;
  // The coins already suffice at 300, so the missing state is what keeps the line hidden here.
  state_->Exit();
  EXPECT_FALSE(LineShown());
  guide->SetState(state_);
  state_->Exit();
  EXPECT_TRUE(LineShown());
}

}  // namespace
}  // namespace idle::testing
