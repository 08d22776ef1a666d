// The VIP area: its trigger opens the unlock popup, an advertisement takes
// the barriers down until the scene is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tsunami/tb_vip_zone_trigger.h"
#include "games/tsunami/unlock_vip_popup.h"
#include "tests/games/tsunami/speed_shop_fixture.h"

namespace tsunami::testing {
namespace {

// Builds a small VIP area and drives it from the player's entry to the fall of its barriers.
// OnPlayerEnter on the trigger opens the popup and hands it the barriers; the unlock button then
// plays an advertisement, and the reward deactivates the barriers and closes the popup.
// GrantUnlock gives the same result without the advertisement. VipArea holds plain pointers into
// the scene, so they are valid only until those objects are destroyed.
struct VipArea {
  UnlockVIPPopup* popup = nullptr;
  TB_VipZoneTrigger* trigger = nullptr;
  std::vector<engine::GameObject*> barriers;
};

class VipZoneTest : public TsunamiUiFixture {
 protected:
  // The area as a scene builds it: two barriers, the trigger and the popup.
  VipArea MakeArea() {
    VipArea area;
    Build([&] {
      area.popup = &BuildUnlockVIPPopup(*canvas_);
      engine::GameObject& zone = Create("VipZone");
      for (int i = 0; i < 2; ++i) area.barriers.push_back(&Create("Barrier" + std::to_string(i), &zone.transform()));
      area.trigger = &zone.AddComponentWith<TB_VipZoneTrigger>([&](TB_VipZoneTrigger& t) {
        t.m_popup = engine::Ref<UnlockVIPPopup>(area.popup);
        // The trigger owns the list of barriers, and the popup receives them only when the player
        // enters.
        for (engine::GameObject* b : area.barriers) t.m_safeZones.emplace_back(b);
      });
    });
    Register({area.popup});
    return area;
  }
  // One fallen barrier is enough for false. An area without barriers would count as standing, but
  // MakeArea creates two.
  static bool Standing(const VipArea& area) {
    for (const engine::GameObject* b : area.barriers) {
      if (!b->activeSelf()) return false;
    }
    return true;
  }
};

TEST_F(VipZoneTest, AWatchedAdvertisementTakesTheBarriersDownAndClosesThePopup) {
  StartAds();
  MakeToasts();
  MakePlayer();
  VipArea area = MakeArea();
  area.trigger->OnPlayerEnter();
  Frames(3);
  ASSERT_TRUE(area.popup->isShow);
  EXPECT_EQ(area.popup->m_blockers.size(), 2u);

  // The capture starts before the click so that the line logged by the unlock falls inside it.
  frame::testing::TraceCapture trace;
  area.popup->m_unlockButton->onClick().Raise();
  WatchToTheEnd();
  EXPECT_EQ(Param(LastEvent(UnlockVIPPopup::kUnlockEvent), "minigame_index"), LogName());
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_unlocked_vip_zone");
  EXPECT_FALSE(area.barriers[0]->activeSelf());
  EXPECT_FALSE(area.barriers[1]->activeSelf());
  EXPECT_FALSE(area.popup->isShow);
  EXPECT_TRUE(HasLine(trace, "vip_unlocked"));

  // Entering again reopens the popup; a second unlock is harmless.
  area.trigger->OnPlayerEnter();
  Frames(3);
  EXPECT_TRUE(area.popup->isShow);
  area.popup->m_unlockButton->onClick().Raise();
  WatchToTheEnd();
  // The event is sent for each completed unlock, even when the barriers are already down, so the
  // total is 2.
  EXPECT_EQ(CountEvent(UnlockVIPPopup::kUnlockEvent), 2);
  EXPECT_FALSE(area.barriers[0]->activeSelf());
  EXPECT_FALSE(area.popup->isShow);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(VipZoneTest, TheUnlockIsNotSavedSoTheNextSceneHasItsBarriers) {
  StartAds();
  MakePlayer();
  VipArea first = MakeArea();
  first.trigger->OnPlayerEnter();
  // The reward is granted directly, since only its lifetime matters here and not the way it was
  // earned.
  first.popup->GrantUnlock();
  ASSERT_FALSE(Standing(first));
  // The scene started again: a fresh area with the same save.
  runtime().Destroy(first.trigger->gameObject());
  runtime().Destroy(first.popup->gameObject());
  // The barriers are children of the trigger's object and go with it. The frame lets the
  // destruction finish before a second area is built under the same names.
  Frames(1);
  VipArea second = MakeArea();
  Frames(1);
  EXPECT_TRUE(Standing(second));
  EXPECT_FALSE(second.popup->isShow);
}

TEST_F(VipZoneTest, WithRewardButtonsOffTheUnlockButtonIsHidden) {
  // The flag is turned off before the popup is built and opened, so both steps already see it.
  frame::Utils_UIController::on_off_reward_button = false;
  MakePlayer();
  VipArea area = MakeArea();
  area.trigger->OnPlayerEnter();
  Frames(1);
  EXPECT_FALSE(area.popup->m_unlockButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace tsunami::testing
