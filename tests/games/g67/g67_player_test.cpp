// The 67 player's touches, health, death, revive and respawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template/shield/shield_component.h"
#include "tests/games/g67/g67_fixture.h"

namespace g67::testing {
namespace {

// The lane gets an empty list of enemy kinds and no wave manager, so an enemy comes into play only
// when a test takes one from the pool.
class G67PlayerTest : public G67Fixture {
 protected:
  void SetUp() override {
    G67Fixture::SetUp();
    BuildLane({}, /*withManager=*/false);
    player_ = SpawnPlayer();
  }
  // An enemy of the lane placed at a point, active but not moving.
  G67_Enemy& EnemyAt(const glm::vec3& position, float damage = 10.0f) {
    G67_Enemy* e = lane_.pool->Take(G67_EnemyType::_67);
    e->gameObject().SetActive(true);
    // Damage is a float here, though health is counted in whole points.
    e->_damage = damage;
    e->transform().SetPosition(position);
    return *e;
  }
  // Calls the trigger handler directly, without physics, so a touch lands at an exact moment and
  // can be repeated without the enemy leaving first.
  void Touch(G67_Enemy& enemy) {
    player_.touch->OnTriggerEnter(*enemy.gameObject().GetComponent<engine::Collider>());
  }
  glm::vec3 PlayerPosition() const { return player_.character.object->transform().position(); }
  // Matches by prefix, whatever the suffix, and counts all events since the log was last cleared.
  static int DeathEvents() {
    int n = 0;
    for (const auto& e : Events()) n += e.name.starts_with("player_dead_game_") ? 1 : 0;
    return n;
  }

  Player player_;
};

TEST_F(G67PlayerTest, KnockbackNormalisesBeforeDroppingTheVerticalPart) {
  struct Case {
    const char* name;
    glm::vec3 enemy;  // relative to the player
    glm::vec3 push;
  };
  // For an enemy at (0, -1, 1) the direction away is (0, 0.707, -0.707). Dropping the vertical
  // part afterwards leaves -0.707 * 5 = -3.54 along z; dropping it first would give the full -5.
  const float s = 5.0f / std::sqrt(2.0f);
  // The upward push is 3 in each case. An enemy straight above gives no sideways push, and one on
  // the same spot has no direction at all, which must yield zero and not NaN.
  const std::vector<Case> cases = {
      {"beside, at the same height", {-2, 0, 0}, {5, 3, 0}},
      {"straight above", {0, 4, 0}, {0, 3, 0}},
      {"on the same spot", {0, 0, 0}, {0, 3, 0}},
      {"45 degrees below and behind", {0, -1, 1}, {0, 3, -s}},
  };
  for (const Case& c : cases) {
    const glm::vec3 push = player_.touch->Knockback({0, 0, 0}, c.enemy);
    EXPECT_NEAR(push.x, c.push.x, 1e-4f) << c.name;
    EXPECT_NEAR(push.y, c.push.y, 1e-4f) << c.name;
    EXPECT_NEAR(push.z, c.push.z, 1e-4f) << c.name;
  }
}

TEST_F(G67PlayerTest, AnEnemyTouchHurtsPushesAndShakes) {
  frame::testing::TraceCapture trace;
  G67_Enemy& enemy = EnemyAt(PlayerPosition() + glm::vec3(-1, 0, 0), 12.7f);
  // Cleared so that the velocity read below is the knockback alone.
  player_.character.motor->SetBaseVelocity({0, 0, 0});
  Touch(enemy);
  EXPECT_EQ(player_.heal->GetHealth(), 88);  // 12.7 truncated
  EXPECT_TRUE(player_.heal->IsHurt());
  EXPECT_TRUE(player_.blood->activeSelf());
  const glm::vec3 v = player_.character.motor->baseVelocity();
  EXPECT_NEAR(v.x, 5.0f, 1e-3f);
  EXPECT_NEAR(v.y, 3.0f, 1e-3f);
  EXPECT_TRUE(player_.character.motor->MustUnground());
  EXPECT_EQ(Gains(*player_.camera), (std::vector<float>{5, 5, 5}));
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game hit 12 health=88"}));
  // The shake still runs at 0.875 s and is over at 1.125 s.
  Seconds(0.875f);
  EXPECT_EQ(Gains(*player_.camera), (std::vector<float>{5, 5, 5}));
  Seconds(0.25f);
  EXPECT_EQ(Gains(*player_.camera), (std::vector<float>{0, 0, 0}));
  // 0.875 + 0.25 + 1.0 = 2.125 s since the touch.
  Seconds(1.0f);  // the hurt window is over after 2 s
  EXPECT_FALSE(player_.heal->IsHurt());
  EXPECT_FALSE(player_.blood->activeSelf());
  // The same enemy can hurt again once the window has passed: 88 - 12 = 76.
  Touch(enemy);
  EXPECT_EQ(player_.heal->GetHealth(), 76);
}

TEST_F(G67PlayerTest, AnEnemySlidingDownTheLaneHitsAPlayerStandingInIt) {
  frame::testing::TraceCapture trace;
  player_.character.motor->SetPosition(kLaneStart + glm::vec3(0.0f, 0.5f, 10.0f));
  Frames(2);
  G67_Enemy* enemy = lane_.pool->Take(G67_EnemyType::_67);
  enemy->gameObject().SetActive(true);
  enemy->isMoving = true;
  // No call to Touch here: the contact has to come from the enemy's own movement through the
  // physics. The single trace line shows that passing through the player costs health once, not on
  // each frame.
  Seconds(3.0f);
  EXPECT_EQ(player_.heal->GetHealth(), 90);
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game hit 10 health=90"}));
}

TEST_F(G67PlayerTest, TouchesAreIgnoredWhileHurtDeadShieldedOrUntagged) {
  struct Case {
    const char* name;
    std::function<void(G67_Enemy&)> before;
  };
  // Each entry puts the player or the enemy into one state that must block the touch. The 1.5 s
  // waits stay inside the 2 s hurt window, while 5 s lies beyond it but inside the 10 s death
  // wait, so there being dead alone must do the blocking.
  const std::vector<Case> cases = {
      {"in the hurt window", [this](G67_Enemy& e) { Touch(e); Seconds(1.5f); }},
      {"in the death wait's first 2 s", [this](G67_Enemy&) { player_.heal->ChangeHealth(-10000); Seconds(1.5f); }},
      {"later in the death wait", [this](G67_Enemy&) { player_.heal->ChangeHealth(-10000); Seconds(5.0f); }},
      {"with the shield on",
       [this](G67_Enemy&) {
         Build([&] { Create("Shield").AddComponent<tmpl::ShieldComponent>().SetShield(true); });
       }},
      {"an object without the enemy tag", [](G67_Enemy& e) { e.gameObject().SetTag("Untagged"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the player back from whatever the previous case did; the 3 s then let any hurt window
    // run out.
    player_.heal->RevivalNoADS();
    Seconds(3.0f);
    G67_Enemy& enemy = EnemyAt(PlayerPosition() + glm::vec3(-1, 0, 0));
    c.before(enemy);
    // Read after the case's preparation, which may itself have cost health.
    const int health = player_.heal->GetHealth();
    // Push and shake are zeroed too, so anything left by the preparation is not taken for an
    // effect of this touch.
    player_.character.motor->SetBaseVelocity({0, 0, 0});
    player_.shake->Shake(0.0f, 0.0f);
    Touch(enemy);
    EXPECT_EQ(player_.heal->GetHealth(), health);
    EXPECT_EQ(player_.character.motor->baseVelocity(), glm::vec3(0.0f));
    EXPECT_EQ(Gains(*player_.camera), (std::vector<float>{0, 0, 0}));
    // A shield left alive would also block the touches of the cases that follow.
    if (auto* shield = tmpl::ShieldComponent::Instance()) runtime().Destroy(shield->gameObject());
    lane_.pool->Release(enemy);
    Frames(1);
  }
}

TEST_F(G67PlayerTest, ALargeLossKillsOnceHoweverOftenItRepeats) {
  int shows = 0;
  // The event is shared by popups in general, so the callback looks at this popup's own state. The
  // connection ends with the scope, before the captured counter goes.
  engine::ScopedConnection watch = frame::BasePopup::OnVisibilityChanged.Connect([&] {
    if (player_.popup->isShow) ++shows;
  });
  player_.heal->ChangeHealth(-10000);
  // Health stops at 0 instead of going to -9900.
  EXPECT_EQ(player_.heal->GetHealth(), 0);
  EXPECT_EQ(DeathEvents(), 1);
  EXPECT_EQ(Param(Events().back(), "checkpoint_index"), "0");
  EXPECT_TRUE(player_.popup->isShow);
  EXPECT_FALSE(player_.graphic->activeSelf());
  EXPECT_FALSE(player_.character.motor->enabled());
  // 24 frames in 3 s are 0.125 s each. The loop outlasts the 2 s hurt window, so it is the dead
  // state that has to hold off a second death.
  for (int i = 0; i < 24; ++i) {  // the wave touches every frame for 3 s
    player_.heal->ChangeHealth(-10000);
    Frames(1);
  }
  EXPECT_EQ(player_.heal->GetHealth(), 0);
  EXPECT_EQ(DeathEvents(), 1);
  EXPECT_EQ(shows, 1);
}

// Killed while running: the hidden player's motor is off but keeps its last
// velocity, which the racer's stuck check must not take for a second death
// (with its own respawn at the lane checkpoint) during the death wait.
TEST_F(G67PlayerTest, ADeathWhileRunningIsNotTakenForBeingStuck) {
  // The racer's own death parts must be present, or the checks below would pass without testing
  // anything.
  ASSERT_NE(player_.character.deathEvent, nullptr);
  player_.character.input().MoveInput = {0.0f, 0.0f, 1.0f};
  // Gives the motor a running velocity to keep when it is switched off. The forward input also
  // stays set through the wait.
  Seconds(1.0f);
  player_.heal->ChangeHealth(-10000);
  Seconds(9.5f);
  EXPECT_EQ(DeathEvents(), 1);
  EXPECT_FALSE(player_.character.deathToggler->IsDead);
  EXPECT_FALSE(player_.graphic->activeSelf()) << "still in the death wait";
}

TEST_F(G67PlayerTest, TheWaitEndsAtTheCheckpointWithFullHealth) {
  // Starts well away from checkpoint 0, so that ending near it proves a respawn.
  player_.character.motor->SetPosition(kCheckpoint1 + glm::vec3(3, 0, 8));
  Frames(1);
  player_.heal->ChangeHealth(-10000);
  // The checks at 9.75 s and 10.25 s lie either side of the 10 s wait.
  Seconds(9.75f);
  EXPECT_FALSE(player_.graphic->activeSelf());
  Seconds(0.5f);
  EXPECT_TRUE(player_.graphic->activeSelf());
  EXPECT_TRUE(player_.character.motor->enabled());
  EXPECT_EQ(player_.heal->GetHealth(), 100);
  EXPECT_LT(glm::distance(PlayerPosition(), kCheckpoint0), 3.5f);  // checkpoint 0: no map switch
  EXPECT_FALSE(player_.heal->IsDead());
}

TEST_F(G67PlayerTest, ARewardedReviveRestoresThePlayerWhereItLies) {
  StartAds();
  MakeToasts();
  const glm::vec3 where = kCheckpoint1 + glm::vec3(3, 0, 8);
  player_.character.motor->SetPosition(where);
  Frames(2);
  player_.heal->ChangeHealth(-10000);
  Seconds(2.0f);
  // Stands for a tap on the reward button; the revival is checked only after the advertisement has
  // closed.
  player_.popup->buttonReward->onClick().Raise();
  UntilClosed();
  EXPECT_EQ(player_.heal->GetHealth(), 100);
  EXPECT_TRUE(player_.graphic->activeSelf());
  EXPECT_FALSE(player_.popup->isShow);
  EXPECT_EQ(Param(LastEvent(G67_CharacterHeal::kReviveEvent), "minigame_index"), "minigame_dig");
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_close_popup");
  // Together with the 2 s before the tap this goes past the 10 s mark, so a wait that was still
  // running would have pulled the player to the checkpoint.
  Seconds(12.0f);  // the first death's wait does not move the player back
  EXPECT_LT(glm::distance(PlayerPosition(), where), 1.5f);
}

TEST_F(G67PlayerTest, AFailedAdvertisementToastsAndTheWaitEndsAtTheCheckpoint) {
  auto& settings = Mediation().Settings();
  // With both fill rates at 0 neither kind of advertisement can be served, so the tap has to end
  // in the failure toast.
  settings.rewarded.fillRate = settings.interstitial.fillRate = 0;
  frame::AdsManager& ads = CreateAds();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(ads.adapter); }));
  Seconds(2.0f);
  MakeToasts();
  player_.character.motor->SetPosition(kCheckpoint1 + glm::vec3(3, 0, 8));
  Frames(1);
  player_.heal->ChangeHealth(-10000);
  Seconds(1.0f);
  player_.popup->buttonReward->onClick().Raise();
  Frames(2);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Watch video failed! Try again!"}));
  EXPECT_EQ(player_.heal->GetHealth(), 0);
  // 1 + 0.25 + 9.5 = 10.75 s after the death. The wait has ended on time; had the failed tap
  // restarted it, it would run until at least 11 s.
  Seconds(9.5f);
  EXPECT_EQ(player_.heal->GetHealth(), 100);
  EXPECT_LT(glm::distance(PlayerPosition(), kCheckpoint0), 3.5f);
}

TEST_F(G67PlayerTest, ASecondDeathSoonAfterARevivalGetsItsWholeOffer) {
  struct Case {
    const char* name;
    std::function<void(G67_CharacterHeal&)> revive;
  };
  const std::vector<Case> cases = {
      {"revived in place", [](G67_CharacterHeal& h) { h.ReviveHere(); }},
      {"revived without an advertisement", [](G67_CharacterHeal& h) { h.RevivalNoADS(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player_.heal->ChangeHealth(-10000);  // t = 0
    Seconds(3.0f);
    c.revive(*player_.heal);
    EXPECT_EQ(player_.heal->GetHealth(), 100);
    EXPECT_FALSE(player_.heal->deathRoutineRunning());
    Seconds(2.0f);
    player_.heal->ChangeHealth(-10000);  // t = 5
    // A first wait left running would have ended at t = 10 and cut this offer short. The second
    // death's own wait runs from 5 to 15, which the check at 15.5 confirms.
    Seconds(6.0f);                       // t = 11: the first wait is over
    EXPECT_TRUE(player_.heal->IsDead());
    EXPECT_TRUE(player_.popup->isShow);
    EXPECT_EQ(player_.heal->GetHealth(), 0);
    Seconds(4.5f);  // t = 15.5
    EXPECT_FALSE(player_.heal->IsDead());
    EXPECT_EQ(player_.heal->GetHealth(), 100);
    EXPECT_EQ(DeathEvents(), 2);
    // The event count is cumulative, so the next case needs an empty log to expect 2 again.
    device::DeviceServices::LocalAnalytics()->ClearEvents();
    Seconds(3.0f);
  }
}

TEST_F(G67PlayerTest, RevivalWithoutAdvertisementBringsThePlayerToTheCheckpointAtOnce) {
  player_.character.motor->SetPosition(kCheckpoint1 + glm::vec3(3, 0, 8));
  Frames(1);
  player_.heal->ChangeHealth(-10000);
  Seconds(2.0f);
  player_.heal->RevivalNoADS();
  Frames(1);
  EXPECT_EQ(player_.heal->GetHealth(), 100);
  EXPECT_FALSE(player_.popup->isShow);
  EXPECT_TRUE(player_.graphic->activeSelf());
  EXPECT_LT(glm::distance(PlayerPosition(), kCheckpoint0), 3.5f);
  // The player is moved off the checkpoint because a late respawn would go unnoticed if it were
  // still standing there.
  const glm::vec3 away = kCheckpoint1 + glm::vec3(-3, 0, 8);
  player_.character.motor->SetPosition(away);
  Seconds(10.0f);  // no respawn from the wait
  EXPECT_LT(glm::distance(PlayerPosition(), away), 1.5f);
}

}  // namespace
}  // namespace g67::testing
