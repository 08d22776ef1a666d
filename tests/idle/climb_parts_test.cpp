// The climb bot on a small course, and the climb HUD's small parts: the
// auto-climb button, the HUD's popup buttons, the on/off switcher, the
// transform snapshot and the punch rotation loop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/rigidbody.h"
#include "frame/popup/base_popup.h"
#include "idle/climb/auto_climb_button.h"
#include "idle/climb/caj_bot_ai.h"
#include "idle/climb/idle_hud_buttons.h"
#include "idle/climb/small_components.h"
#include "tests/idle/climb_fixture.h"

namespace idle::testing {
namespace {

using engine::Vec3;

// The bot is never left to wander into the tower: tests call OnTriggerEnter themselves, so the
// moment of contact is fixed and doesn't depend on the points it happens to pick.
class ClimbBotTest : public ClimbFixture {
 protected:
  // A bot standing on the ground 5 in front of the tower's front face,
  // wandering in a small sphere there.
  CAJ_BotAI& SpawnBot(float climbSpeed) {
    CAJ_BotAI* bot = nullptr;
    // The bot gets its zone, its collider and its settings in one Build. The pointer is filled in
    // by the lambda, so it is usable only after Build returns.
    Build([&] {
      engine::GameObject& zone = Create("WanderZone");
      zone.transform().SetPosition({0, 0, 2});
      auto& sphere = zone.AddComponentWith<SphereMarker>([](SphereMarker& s) { s.Radius = 1.0f; });
      engine::GameObject& go = Create("Bot1");
      go.transform().SetPosition({0, 0, 2});
      go.AddComponent<engine::CapsuleCollider>();
      go.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
      bot = &go.AddComponentWith<CAJ_BotAI>([&](CAJ_BotAI& b) {
        b.m_trussCollider = engine::Ref<engine::BoxCollider>(tower_);
        b.m_wanderSphere = engine::Ref<SphereMarker>(&sphere);
        b.m_climbSpeed = climbSpeed;
      });
    });
    // Restart runs after the build, when the sphere, the truss collider and the speed are in
    // place.
    bot->Restart();
    return *bot;
  }
  // Dereferenced without a check, so it relies on the capsule that SpawnBot adds before the bot
  // itself.
  engine::Collider& Own(CAJ_BotAI& bot) { return *bot.gameObject().GetComponent<engine::Collider>(); }
};

TEST_F(ClimbBotTest, ContactClimbsToTheCapFallsToZeroAndWandersAgainAfterASecond) {
  CAJ_BotAI& bot = SpawnBot(1000.0f);
  EXPECT_TRUE(bot.m_isWandering);
  bot.OnTriggerEnter(*tower_);
  // Off its collider, 0.5 in front of the nearest point, facing the tower.
  EXPECT_FALSE(bot.m_isWandering);
  EXPECT_FALSE(Own(bot).enabled());
  // With the face at z 7, five beyond the start at z 2, contact puts the bot at z 6.5.
  const Vec3 p = bot.transform().position();
  EXPECT_NEAR(p.z, kTowerFrontZ - 0.5f, 1e-4f);
  EXPECT_NEAR(bot.facingTarget().z, 1.0f, 1e-4f);

  float highest = 0.0f;
  // The condition also records the height on each call, so the peak is caught even though the loop
  // stops only once the bot is falling. A result above 0 is taken as the condition being met
  // within the step budget.
  ASSERT_GT(StepUntil(1000, [&] {
              highest = std::max(highest, bot.transform().position().y);
              return bot.falling();
            }),
            0);
  EXPECT_FLOAT_EQ(highest, CAJ_BotAI::kHeightCap);  // whatever the tower's height
  // The half unit of the contact gap and the unit back add up to 1.5, so with the face at z 7 the
  // new home is at 5.5. Wandering from there doesn't begin right at the wall.
  EXPECT_NEAR(bot.homePosition().z, kTowerFrontZ - 1.5f, 1e-3f);  // a unit back
  ASSERT_GT(StepUntil(2000, [&] { return !bot.falling(); }), 0);
  EXPECT_EQ(bot.transform().position().y, 0.0f);
  Steps(45);  // 0.9 s of the landed pause
  EXPECT_FALSE(Own(bot).enabled());
  EXPECT_FALSE(bot.m_isWandering);
  // 45 and 10 steps make 1.1 s, so the two sets of checks lie on either side of the one-second
  // pause. The collider and the wander flag have to come back together.
  Steps(10);
  EXPECT_TRUE(Own(bot).enabled());
  EXPECT_TRUE(bot.m_isWandering);
}

TEST_F(ClimbBotTest, AClimbSpeedOfZeroStaysOnTheTower) {
  CAJ_BotAI& bot = SpawnBot(0.0f);
  bot.OnTriggerEnter(*tower_);
  // Read after the contact, because the contact itself moves the bot. The 250 steps that follow
  // are 5 s, in which neither a climb nor a fall may begin.
  const float y = bot.transform().position().y;
  Steps(250);
  EXPECT_TRUE(bot.climbing());
  EXPECT_FALSE(bot.falling());
  EXPECT_FLOAT_EQ(bot.transform().position().y, y);
}

TEST_F(ClimbBotTest, ARestartMidClimbWandersFromTheNewHome) {
  CAJ_BotAI& bot = SpawnBot(50.0f);
  bot.OnTriggerEnter(*tower_);
  Steps(50);
  // Makes sure the bot is well off the ground, so that the height of 0.1 checked later can only
  // come from the restart.
  ASSERT_GT(bot.transform().position().y, 10.0f);
  // The home is moved and the zone removed before Restart, so the restarted bot has only its new
  // home to go by.
  bot.SetHomePosition({20.0f, 0.1f, -20.0f});
  bot.m_wanderSphere = {};
  bot.Restart();
  // The contact had switched the collider off and ended the wandering. The restart must undo both
  // at once, without waiting for a landing.
  EXPECT_TRUE(Own(bot).enabled());
  EXPECT_TRUE(bot.m_isWandering);
  Steps(100);
  EXPECT_FALSE(bot.climbing());
  EXPECT_FLOAT_EQ(bot.transform().position().y, 0.1f);
  EXPECT_NEAR(bot.transform().position().x, 20.0f, 1e-3f);  // no zone: stays home
}

TEST_F(ClimbBotTest, AWanderLegEndsAfterItsTimeReachedOrNot) {
  CAJ_BotAI& bot = SpawnBot(10.0f);
  // In a leg of 3 s this speed covers 0.03 units, so a leg has to end by its time limit.
  bot.m_moveSpeed = 0.01f;  // never reaches a point of the sphere in time
  bot.Restart();
  int legs = 0;
  bool moving = true;
  for (int i = 0; i < 500; ++i) {
    Steps(1);
    const bool now = glm::length(bot.velocity()) > 0.0f;
    // A leg is counted on the step where the speed drops from above zero to zero, so a long pause
    // isn't counted again on each of its steps.
    if (moving && !now) ++legs;
    moving = now;
  }
  // Even at the longest, the first leg ends by 3 s and the second by 3 + 2 + 3 = 8 s, which leaves
  // 2 s to spare.
  EXPECT_GE(legs, 2);  // 10 s: legs of at most 3 s with pauses of at most 2 s
}

class ClimbHudTest : public ClimbFixture {};

TEST_F(ClimbHudTest, AutoClimbFirstPressHidesTheAdMarkAndLeavingTheClimbSwitchesOff) {
  AutoClimbButton* button = nullptr;
  engine::GameObject* ad = nullptr;
  engine::Button* press = nullptr;
  Build([&] {
    engine::GameObject& holder = Create("AutoClimb");
    engine::GameObject& b = Create("Button", &holder.transform());
    press = &b.AddComponent<engine::Button>();
    ad = &Create("Ad", &b.transform());
    engine::GameObject& off = Create("Off", &b.transform());
    engine::GameObject& on = Create("On", &b.transform());
    // The component sits on the holder and not on the Button object, which is itself switched off
    // outside a climb.
    button = &holder.AddComponentWith<AutoClimbButton>([&](AutoClimbButton& a) {
      a.m_autoClimbButton = engine::Ref<engine::Button>(press);
      a.m_adIcon = engine::Ref<engine::GameObject>(ad);
      a.m_hasNotClimbed = engine::Ref<engine::GameObject>(&off);
      a.m_climbed = engine::Ref<engine::GameObject>(&on);
    });
  });
  // The link goes on the player and joins the button to that player's own stamina state, which
  // SpawnPlayer has already added when this callback runs.
  ClimbPlayer p = SpawnPlayer({0, 0, 4}, [&](engine::GameObject& go) {
    go.AddComponentWith<AutoClimbButtonLink>([&](AutoClimbButtonLink& l) {
      l.m_button = engine::Ref<AutoClimbButton>(button);
      l.m_autoState = engine::Ref<StaminaClimbState>(go.GetComponent<StaminaClimbState>());
    });
  });
  Steps(1);
  EXPECT_FALSE(press->gameObject().activeSelf());  // shown only while climbing
  p.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(100, [&] { return p.current() == p.climb; }), 0);
  EXPECT_TRUE(press->gameObject().activeSelf());

  press->onClick().Raise();
  EXPECT_FALSE(ad->activeSelf());
  EXPECT_TRUE(button->on());
  EXPECT_EQ(p.climb->autoClimb(), 1);
  press->onClick().Raise();  // later presses toggle
  EXPECT_FALSE(button->on());
  EXPECT_EQ(p.climb->autoClimb(), 0);
  // An odd number of presses leaves auto climb on, which the rest of the test needs once the stick
  // is released.
  press->onClick().Raise();
  EXPECT_EQ(p.climb->autoClimb(), 1);

  // Released, the auto climb goes on to the top; leaving switches it off.
  p.input().MoveInput = {0, 0, 0};
  ASSERT_GT(StepUntil(2000, [&] { return p.current() != p.climb; }), 0);
  EXPECT_GT(p.motor->transform().position().y, kTowerTop);
  EXPECT_FALSE(button->on());
  EXPECT_EQ(p.climb->autoClimb(), 0);
  EXPECT_FALSE(press->gameObject().activeSelf());
  // The end of the climb switches the button off but doesn't bring the ad mark back: the effect of
  // the first press outlasts the climb.
  EXPECT_FALSE(ad->activeSelf());
}

// Show is replaced without calling the base, so a press opens nothing and leaves only a count.
class CountingPopup : public frame::BasePopup {
 public:
  int shows = 0;
  void Show() override { ++shows; }
};

TEST_F(ClimbHudTest, HudButtonsBindOnlyWhatTheirRuleAllows) {
  struct Case {
    bool withPopups;
    std::vector<int> shows;  // skin, shop, inventory, rewards
  };
  for (const Case& c : {Case{true, {1, 1, 1, 1}}, Case{false, {0, 0, 0, 0}}}) {
    std::vector<engine::Button*> buttons;
    std::vector<CountingPopup*> popups;
    Build([&] {
      for (int i = 0; i < 4; ++i) {
        buttons.push_back(&Create("Button").AddComponent<engine::Button>());
        // The popups exist in both cases. In the second they are just not linked, so a count of 0
        // shows that the button had nothing bound.
        popups.push_back(&Create("Popup").AddComponent<CountingPopup>());
      }
      Create("Hud").AddComponentWith<IdleHudButtons>([&](IdleHudButtons& h) {
        h.m_skin = engine::Ref<engine::Button>(buttons[0]);
        h.m_shop = engine::Ref<engine::Button>(buttons[1]);
        h.m_inventory = engine::Ref<engine::Button>(buttons[2]);
        h.m_rewards = engine::Ref<engine::Button>(buttons[3]);
        if (c.withPopups) {
          h.m_skinPopup = engine::Ref<frame::BasePopup>(popups[0]);
          h.m_shopPopup = engine::Ref<frame::BasePopup>(popups[1]);
          h.m_inventoryPopup = engine::Ref<frame::BasePopup>(popups[2]);
          h.m_rewardsPopup = engine::Ref<frame::BasePopup>(popups[3]);
        }
      });
    });
    for (engine::Button* b : buttons) b->onClick().Raise();  // none crashes without a popup
    std::vector<int> shows;
    for (CountingPopup* p : popups) shows.push_back(p->shows);
    // The counts must match exactly, so a button bound twice would show up as a 2.
    EXPECT_EQ(shows, c.shows);
  }
}

TEST_F(ClimbHudTest, OnOffSwitcherShowsOneSide) {
  engine::GameObject& off = Create("Off");
  engine::GameObject& on = Create("On");
  auto& s = Create("Switch").AddComponentWith<OnOffSwitcher>([&](OnOffSwitcher& o) {
    o.m_offObj = engine::Ref<engine::GameObject>(&off);
    o.m_onObj = engine::Ref<engine::GameObject>(&on);
  });
  // True comes again after false, so the switch is seen to work in both directions.
  for (const bool value : {true, false, true}) {
    s.Set(value);
    EXPECT_EQ(on.activeSelf(), value);
    EXPECT_EQ(off.activeSelf(), !value);
  }
}

TEST_F(ClimbHudTest, TransformSnapshotRestoresTheWholeHierarchyByIndex) {
  engine::GameObject& root = Create("Root");
  engine::GameObject& a = Create("A", &root.transform());
  engine::GameObject& b = Create("B", &a.transform());
  root.transform().SetLocalPosition({1, 2, 3});
  b.transform().SetLocalPosition({4, 5, 6});
  b.transform().SetLocalRotation(engine::AngleAxis(30.0f, engine::Vec3Up));
  auto& snapshot = root.AddComponent<TransformSnapshot>();
  snapshot.Save();
  // Root, A and B give three entries: the list includes the snapshot's own object and goes down to
  // grandchildren.
  ASSERT_EQ(snapshot.m_savedPos.size(), 3u);
  root.transform().SetLocalPosition({0, 0, 0});
  b.transform().SetLocalPosition({0, 0, 0});
  b.transform().SetLocalRotation(engine::QuatIdentity);
  snapshot.Restore();
  EXPECT_EQ(root.transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(b.transform().localPosition(), Vec3(4, 5, 6));
  // For 30 degrees w is cos 15, about 0.966, against 1 for the identity set above, so a rotation
  // that wasn't restored can't pass.
  EXPECT_NEAR(b.transform().localRotation().w, engine::AngleAxis(30.0f, engine::Vec3Up).w, 1e-6f);
  snapshot.Save();  // a second save replaces the lists
  // Lists that were appended to would hold 6 entries here, and the indexes used by a restore would
  // no longer match the hierarchy.
  EXPECT_EQ(snapshot.m_savedPos.size(), 3u);
}

// One round is a delay of 1 s and a punch of 0.5 s. The punches therefore run from 1.0 to 1.5 s
// and from 2.5 to 3.0 s, and the step counts below are chosen around those times.
TEST_F(ClimbHudTest, PunchRotationLoopHoldsStillDuringEachDelay) {
  PunchRotationLoop* loop = nullptr;
  Build([&] {
    loop = &Create("Sign").AddComponentWith<PunchRotationLoop>([](PunchRotationLoop& l) {
      l.m_endValue = 20.0f;
      l.m_duration = 0.5f;
      l.m_delay = 1.0f;
    });
  });
  const auto still = [&] {
    // w is the cosine of half the angle, so this limit allows about half a degree. The absolute
    // value is needed because a quaternion and its negative are the same rotation.
    return std::abs(loop->transform().localRotation().w) > 0.99999f;
  };
  bool movedInDelay = false;
  for (int i = 0; i < 45; ++i) {  // 0.9 s: the first delay
    Steps(1);
    movedInDelay = movedInDelay || !still();
  }
  EXPECT_FALSE(movedInDelay);
  EXPECT_EQ(loop->loops(), 0);
  bool moved = false;
  for (int i = 0; i < 25; ++i) {  // into the punch
    Steps(1);
    moved = moved || !still();
  }
  EXPECT_TRUE(moved);
  // At 1.4 s the first punch is still running, so loops() counts a punch from its start and not
  // from its end.
  EXPECT_EQ(loop->loops(), 1);
  // Now at 1.9 s, 0.4 s after the punch ended. The 30 steps that follow reach 2.5 s, where the
  // next punch is due.
  Steps(25);  // the punch ends at the start and the next delay holds it
  EXPECT_TRUE(still());
  movedInDelay = false;
  for (int i = 0; i < 30; ++i) {
    Steps(1);
    movedInDelay = movedInDelay || !still();
  }
  EXPECT_FALSE(movedInDelay);
  // At 3.3 s the second punch is over and the third isn't due until 4.0 s.
  Steps(40);
  EXPECT_EQ(loop->loops(), 2);
}

}  // namespace
}  // namespace idle::testing
