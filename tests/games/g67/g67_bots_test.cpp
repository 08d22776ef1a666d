// The 67 bots on the lane: a waypoint loop, two hide spots, the pickups and
// three bots, with scripted draws.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "brainrot/slap/slap_gear.h"
#include "brainrot/slap/slap_hitbox.h"
#include "brainrot/slap/slappable.h"
#include "brainrot/slap/slappable_registry.h"
#include "games/g67/g67_bot_ai_states.h"
#include "games/g67/g67_bot_brain.h"
#include "games/g67/g67_bot_heal.h"
#include "games/g67/g67_bot_speed.h"
#include "games/g67/g67_enemy.h"
#include "games/g67/g67_player_slap.h"
#include "games/g67/g67_slap_attack_ai_state.h"
#include "games/g67/g67_tags.h"
#include "template/course/template_bot.h"
#include "template/gear/gear_slot.h"
#include "template/shield/shield_component.h"
#include "tests/games/g67/g67_progress_fixture.h"

namespace g67::testing {
namespace {

// Scripted draws; unscripted, the brain's 0..9 draws fail (9) and every
// other draw gives its minimum.
class BotRandom : public ScriptedRandom {
 public:
  // Picks a draw in three steps: a queue for exactly this range, then the default if the shared
  // script is empty, then the shared script. An exhausted queue falls through to the next step.
  // The two early returns record the range themselves, since they never reach the base class.
  int Range(int min, int maxExclusive) override {
    auto queue = byRange.find({min, maxExclusive});
    if (queue != byRange.end() && !queue->second.empty()) {
      intRanges.emplace_back(min, maxExclusive);
      const int v = queue->second.front();
      queue->second.pop_front();
      return v;
    }
    if (ints.empty()) {
      intRanges.emplace_back(min, maxExclusive);
      // With nothing scripted, Range(0, 10) gives 9 while Range(20, 150) gives 20 and Range(200,
      // 1000) gives 200.
      return (min == 0 && maxExclusive == 10) ? brainDefault : min;
    }
    return ScriptedRandom::Range(min, maxExclusive);
  }
  // Declaring the int overload hides the base's float one from name lookup, so it is forwarded
  // here.
  float Range(float min, float max) override { return ScriptedRandom::Range(min, max); }
  int brainDefault = 9;
  // Draws for one range only, taken before the shared script.
  std::map<std::pair<int, int>, std::deque<int>> byRange;
};

// Plain pointers to the parts of one spawned bot. It owns nothing, so a copy refers to the same
// components and is valid only while the scene objects live.
struct Bot {
  tmpl::TemplateBot t;
  G67_BotBrain* brain = nullptr;
  SlapAttackAIState* attack = nullptr;
  G67_FollowPlayerAIState* follow = nullptr;
  G67_LootCashAIState* loot = nullptr;
  G67_HideAIState* hide = nullptr;
  G67_EnemyDetector* detector = nullptr;
  G67_BotHeal* heal = nullptr;
  G67_BotSpeed* speed = nullptr;
  brainrot::SlapGear* gear = nullptr;
  brainrot::SlapHitbox* hitbox = nullptr;
  tmpl::GearController* gears = nullptr;
  engine::GameObject* graphic = nullptr;
  tmpl::AIState* behaviour() const { return t.behaviour(); }
};

class G67BotsTest : public G67ProgressFixture {
 protected:
  void SetUp() override {
    G67ProgressFixture::SetUp();
    // Has to come before the bots: MakeBot copies the pickups in p_ into each loot state, and
    // likewise needs the waypoints and hide spots built below.
    p_ = BuildProgress(/*withSave=*/false, slappablePlayer_);
    Build([&] {
      Create("SlapRegistry").AddComponent<brainrot::SlappableRegistry>();
      // A loop of two nodes down the lane: the walk never finishes.
      engine::GameObject& a = Create("WaypointA");
      a.transform().SetPosition(kLaneStart + glm::vec3(0.0f, 0.0f, 5.0f));
      engine::GameObject& b = Create("WaypointB");
      b.transform().SetPosition(kLaneStart + glm::vec3(0.0f, 0.0f, 25.0f));
      wpA_ = &a.AddComponent<tmpl::Waypoint>();
      wpB_ = &b.AddComponent<tmpl::Waypoint>();
      wpA_->AddNextWaypoint(b);
      wpB_->AddNextWaypoint(a);
      for (const glm::vec3& at : {glm::vec3(-40.0f, 0.5f, -10.0f), glm::vec3(-20.0f, 0.5f, 0.0f)}) {
        engine::GameObject& spot = Create("HideSpot" + std::to_string(spots_.size()));
        spot.transform().SetPosition(at);
        spots_.push_back(&spot.AddComponentWith<G67_HideSpot>([](G67_HideSpot& s) { s.radius = 0.0f; }));
      }
    });
    // An empty script means that the draws made while the bots are created take their defaults,
    // such as speed level 20.
    botRandom_.ints = {};
    for (int i = 0; i < 3; ++i) {
      bots_.push_back(MakeBot("Bot" + std::to_string(i + 1), kLaneStart + glm::vec3(2.0f * i, 0.5f, 5.0f)));
    }
    // The player's map handler (which respawns everybody) runs after the
    // bots' handlers have picked their checkpoints, as in the scene.
    player_.heal->SetEnabled(false);
    player_.heal->SetEnabled(true);
    // Tests begin with the bots already walking; the first one asserts the waypoint state without
    // running a frame of its own.
    Frames(2);
  }

  // Spawns the template character, then adds the 67 parts in dependency order: gear and detector,
  // the AI states, speed and heal, and last the brain, which refers to nearly all of them. Call it
  // only once wpA_, spots_ and p_ are filled.
  Bot MakeBot(const std::string& name, const glm::vec3& at) {
    Bot bot;
    tmpl::TemplateBotOptions options;
    options.name = name;
    options.position = at;
    options.trussLayer = course_.trussLayer;
    options.interpolate = false;
    options.visible = false;
    options.parkour = true;
    options.startWaypoint = wpA_;
    bot.t = tmpl::SpawnTemplateBot(runtime(), options);
    engine::GameObject& go = *bot.t.character.object;
    go.SetTag(std::string(kBotTag));
    Build([&] {
      bot.graphic = &Create("Graphic", &go.transform());
      engine::GameObject& blood = Create("Blood", &go.transform());
      blood.SetActive(false);
      engine::GameObject& gearsObject = Create("Gears", &go.transform());
      gearsObject.AddComponent<tmpl::GearSlot>();
      bot.gears = &gearsObject.AddComponent<tmpl::GearController>();
      engine::GameObject& gearObject = Create("SlapGear", &gearsObject.transform());
      // Starts disabled. The tests report touches by calling the hitbox's OnTriggerEnter
      // themselves, so they do not depend on physics contacts.
      auto& trigger = gearObject.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.SetTrigger(true);
        c.SetEnabled(false);
      });
      bot.hitbox = &gearObject.AddComponentWith<brainrot::SlapHitbox>(
          [&](brainrot::SlapHitbox& h) { h.Hitbox = engine::Ref<engine::Collider>(&trigger); });
      bot.gear = &gearObject.AddComponentWith<brainrot::SlapGear>(
          [&](brainrot::SlapGear& g) { g.m_hitbox = engine::Ref<brainrot::SlapHitbox>(bot.hitbox); });
      engine::GameObject& eye = Create("EnemyDetector", &go.transform());
      // Three units in front of the bot and parented to it, so the threat point moves and turns
      // with the bot unless a test detaches it.
      eye.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 3.0f));
      bot.detector = &eye.AddComponent<G67_EnemyDetector>();
      // No reaction time and margins of 100 put the player in reach from where the bots stand, so
      // the slap follows one frame after the transition. The tests' frame counts rely on this.
      bot.attack = &go.AddComponentWith<SlapAttackAIState>([&](SlapAttackAIState& s) {
        s.m_player = engine::Ref<engine::GameObject>(player_.character.object);
        s.m_movementReactionTime = 0.0f;
        s.margins = 100.0f;
        s.yMargins = 100.0f;
      });
      bot.follow = &go.AddComponentWith<G67_FollowPlayerAIState>(
          [&](G67_FollowPlayerAIState& s) { s.m_player = engine::Ref<engine::GameObject>(player_.character.object); });
      bot.loot = &go.AddComponentWith<G67_LootCashAIState>([&](G67_LootCashAIState& s) {
        s.m_user = engine::Ref<engine::GameObject>(&go);
        // The list is copied once, so pickups added to p_ later would be unknown to this bot.
        for (G67_DollarPickup* d : p_.pickups) s.listCash.emplace_back(d);
      });
      bot.hide = &go.AddComponentWith<G67_HideAIState>([&](G67_HideAIState& s) {
        s.m_user = engine::Ref<engine::GameObject>(&go);
        s._CheckEnemy = engine::Ref<G67_EnemyDetector>(bot.detector);
        for (G67_HideSpot* spot : spots_) s._placesCanHide.emplace_back(spot);
        s.random = &botRandom_;
      });
      bot.speed = &go.AddComponentWith<G67_BotSpeed>([&](G67_BotSpeed& s) {
        s._normalMovement = engine::Ref<tmpl::NormalMovementState>(bot.t.character.normal);
        s.random = &botRandom_;
      });
      bot.heal = &go.AddComponentWith<G67_BotHeal>([&](G67_BotHeal& h) {
        // The bots share the player's checkpoint manager, so a map change reaches them through the
        // same object.
        h._checkpointManager = engine::Ref<tmpl::Parkour_CheckpointManager>(player_.checkpoints);
        h._graphic = engine::Ref<engine::GameObject>(bot.graphic);
        h._bloodPartical = engine::Ref<engine::GameObject>(&blood);
        h._data = engine::Ref<tmpl::CheckpointParticipant>(bot.t.character.participant);
        h.random = &botRandom_;
      });
      bot.brain = &go.AddComponentWith<G67_BotBrain>([&](G67_BotBrain& b) {
        b.StateController = engine::Ref<tmpl::AIStateController>(bot.t.ai);
        b.m_followWaypoint = engine::Ref<tmpl::FollowWaypointsAIState>(bot.t.followWaypoints);
        b.m_gearController = engine::Ref<tmpl::GearController>(bot.gears);
        b.slapGear = engine::Ref<brainrot::SlapGear>(bot.gear);
        b._player = engine::Ref<engine::GameObject>(player_.character.object);
        b._bot = engine::Ref<engine::GameObject>(&go);
        b.m_attackState = engine::Ref<SlapAttackAIState>(bot.attack);
        b.m_followPlayer = engine::Ref<G67_FollowPlayerAIState>(bot.follow);
        b.m_lootItemState = engine::Ref<G67_LootCashAIState>(bot.loot);
        b.m_hideState = engine::Ref<G67_HideAIState>(bot.hide);
        b._CheckEnemy = engine::Ref<G67_EnemyDetector>(bot.detector);
        b.random = &botRandom_;
      });
    });
    // Registered as the manager does at its start for the bots listed then.
    tmpl::CheckpointParticipant& record = *bot.t.character.participant;
    player_.checkpoints->m_bots.emplace_back(&record);
    // Collected once from what the bot carries now, so this has to follow the Build block that
    // adds its components.
    for (tmpl::ICheckpointAction* action : go.GetComponents<tmpl::ICheckpointAction>()) {
      record.m_checkpointActions.push_back(action);
    }
    return bot;
  }

  // A draw of 9 fails the brain's checks. This sets only the default: numbers left in ints are
  // still used first.
  void NoLuck() { botRandom_.brainDefault = 9; }
  // Only this bot may attack, follow or loot.
  void OnlyActive(const Bot& active) {
    // The bot is recognised by its address, so pass a reference to an element of bots_. A copy
    // would match none and switch off all three.
    for (Bot& b : bots_) {
      if (&b == &active) continue;
      b.attack->m_canAttack = false;
      b.follow->canFollow = false;
      b.loot->canLoot = false;
    }
  }

  bool slappablePlayer_ = false;  // set before SetUp
  // One source serves every bot's brain, hide, speed and heal, so a number in ints goes to whoever
  // draws first. Use byRange, or OnlyActive, when a draw must reach a particular user.
  BotRandom botRandom_;
  Progress p_;
  tmpl::Waypoint* wpA_ = nullptr;
  tmpl::Waypoint* wpB_ = nullptr;
  std::vector<G67_HideSpot*> spots_;
  // Filled only in SetUp, so the references to elements that tests hold stay valid.
  std::vector<Bot> bots_;
};

TEST_F(G67BotsTest, AttackComesOnADrawBelowTwoThenCoolsTwentySeconds) {
  frame::testing::TraceCapture trace;
  brainrot::Slappable* playerSlappable = nullptr;
  Build([&] {
    // This fixture leaves slappablePlayer_ false, so the test puts a Slappable on the player
    // itself and ties it to the motor's capsule.
    playerSlappable = &player_.character.object->AddComponentWith<brainrot::Slappable>(
        [&](brainrot::Slappable& s) { s.m_collider = engine::Ref<engine::Collider>(player_.character.motor->capsule()); });
  });
  std::vector<engine::Vec3> slaps;
  auto slapped = playerSlappable->OnAttempSlapped.Connect([&](engine::Vec3 f) { slaps.push_back(f); });
  NoLuck();
  Bot& bot = bots_[0];
  OnlyActive(bot);
  ASSERT_EQ(bot.behaviour(), bot.t.followWaypoints);
  ASSERT_TRUE(bot.attack->m_canAttack);
  // Draw table: 2 and above keep walking, below 2 attacks.
  for (int draw : {5, 2}) {
    botRandom_.ints = {draw};
    EXPECT_FALSE(bot.brain->CanAttack()) << draw;
  }
  botRandom_.ints = {1};
  EXPECT_TRUE(bot.brain->CanAttack());

  // Asking CanAttack takes a draw, so the frame that makes the transition needs a 1 of its own.
  botRandom_.ints = {1};
  Frames(1);  // the transition
  ASSERT_EQ(bot.behaviour(), bot.attack);
  Frames(1);  // within reach: slaps
  EXPECT_TRUE(bot.attack->attacked);
  EXPECT_FALSE(bot.attack->m_canAttack);
  EXPECT_TRUE(bot.gear->IsEquipped());
  EXPECT_TRUE(bot.gear->HitboxOn);
  EXPECT_EQ(bot.hitbox->Owner.Get(), bot.t.character.motor->capsule());
  // The open hitbox touching the player slaps it, and never the bot itself.
  bot.hitbox->OnTriggerEnter(*bot.t.character.motor->capsule());
  bot.hitbox->OnTriggerEnter(*player_.character.motor->capsule());
  EXPECT_EQ(slaps.size(), 1u);
  EXPECT_NE(trace.Text().find("game slap Player attacker=Bot1"), std::string::npos) << trace.Text();
  Frames(1);
  EXPECT_EQ(bot.behaviour(), bot.t.followWaypoints);
  // Not again within the cooldown, whatever the draw.
  botRandom_.brainDefault = 0;
  // A default of 0 is below 2 and would pass the draw, so only the cooldown flag can refuse here.
  EXPECT_FALSE(bot.brain->CanAttack());
  // 156 steps of 0.125 s stop just short of the 20 s cooldown. The further second below takes the
  // total to 20.5 s, past its end.
  StepSeconds(19.5f, 0.125f);
  EXPECT_FALSE(bot.attack->m_canAttack);
  EXPECT_FALSE(bot.gear->IsEquipped()) << "the gear comes off 2 s after the attack";
  // No attack draws from here, so that a bot that happens to be within reach
  // when the cooldown ends does not spend the attack again at once.
  NoLuck();
  StepSeconds(1.0f, 0.125f);
  EXPECT_TRUE(bot.attack->m_canAttack);
}

TEST_F(G67BotsTest, FollowLastsTwoSecondsAndAFarPickupIsGivenUp) {
  NoLuck();
  Bot& bot = bots_[1];
  OnlyActive(bot);
  // With attack off, the scripted 0, which would also pass the attack draw, is left for the
  // follow.
  bot.attack->m_canAttack = false;
  botRandom_.ints = {0};  // follow
  Frames(1);
  ASSERT_EQ(bot.behaviour(), bot.follow);
  // The nearest pickup is 3 away: looting gives it up at once.
  p_.pickups[0]->transform().SetPosition(bot.t.character.object->transform().position() +
                                          glm::vec3(3.0f, 0.0f, 0.0f));
  botRandom_.ints = {0};  // loot
  Frames(1);
  ASSERT_EQ(bot.behaviour(), bot.loot);
  EXPECT_EQ(bot.loot->target.Get(), &p_.pickups[0]->gameObject());
  Frames(1);
  // The state counts as finished although the pickup was never reached, which lets the brain move
  // on in the next frame.
  EXPECT_TRUE(bot.loot->looted);
  EXPECT_FALSE(bot.loot->canLoot) << "the loot cooldown restarts";
  Frames(1);
  EXPECT_EQ(bot.behaviour(), bot.follow);
  // Re-entered, the follow starts a new 2 s routine; the first one still
  // ends 2 s after the first entry.
  StepSeconds(1.625f, 0.125f);
  // Shows that the first routine ended the follow: the re-entry was only about 1.625 s ago, so a
  // routine begun there would have some 0.375 s left.
  EXPECT_TRUE(bot.follow->done) << "2 s after the follow began";
  EXPECT_FALSE(bot.follow->canFollow);
  Frames(1);
  // With done set and canFollow off, the brain falls back to the waypoints.
  EXPECT_EQ(bot.behaviour(), bot.t.followWaypoints);
}

TEST_F(G67BotsTest, HideTakesTheBestSpotAndWaitsFourSeconds) {
  NoLuck();
  Bot& bot = bots_[2];
  bot.attack->m_canAttack = false;
  bot.follow->canFollow = false;
  // The threat stays put while the bot turns. Spot 0 lies straight on from
  // the threat through the bot and is skipped; spot 1 beside the bot
  // qualifies.
  bot.detector->transform().SetParent(nullptr);
  const glm::vec3 at = bot.t.character.object->transform().position();
  // Unit direction on the ground from the threat to the bot; height is dropped so that the spots
  // stay level with the bot.
  const glm::vec3 away = glm::normalize(engine::Horizontal(at - bot.detector->transform().position()));
  // The same direction turned a quarter circle on the ground: away (0, 0, -1) gives side (1, 0,
  // 0).
  const glm::vec3 side(-away.z, 0.0f, away.x);
  spots_[0]->transform().SetPosition(at + away * 6.0f);
  // Nearer than spot 0 as well, but what matters is the angle: seen from the bot it lies square to
  // the line from the threat.
  spots_[1]->transform().SetPosition(at + side * 2.0f);
  // Set by hand in place of a real contact; the brain reads it in the next frame.
  bot.detector->detected = true;
  Frames(1);
  ASSERT_EQ(bot.behaviour(), bot.hide);
  EXPECT_EQ(bot.hide->currentHide.Get(), spots_[1]);
  // Capped at 40 frames, so a bot that never arrives fails the assertion below instead of looping
  // for ever.
  for (int i = 0; i < 40 && !bot.hide->isWaiting; ++i) Frames(1);  // walks there
  ASSERT_TRUE(bot.hide->isWaiting);
  StepSeconds(3.0f, 0.125f);
  EXPECT_TRUE(bot.detector->detected) << "only the end of the wait clears it";
  // Together with the 3 s above this makes 4.25 s, just over the 4 s wait.
  StepSeconds(1.25f, 0.125f);
  EXPECT_FALSE(bot.detector->detected);
  EXPECT_TRUE(bot.hide->continueMove);
}

TEST_F(G67BotsTest, NoSpotAwayFromTheThreatEndsTheHideAtOnce) {
  NoLuck();
  Bot& bot = bots_[2];
  bot.attack->m_canAttack = false;
  bot.follow->canFollow = false;
  const glm::vec3 at = bot.t.character.object->transform().position();
  // Three units behind the bot along z, so straight on from the threat is +z, where both spots are
  // put.
  bot.detector->transform().SetPosition(at + glm::vec3(0.0f, 0.0f, -3.0f));
  // The lane lies within 50 of the origin, where an unqualified target stays.
  bot.hide->maxHideDistance = 20.0f;
  // Both spots lie straight on from the threat through the bot.
  spots_[0]->transform().SetPosition(at + glm::vec3(0.0f, 0.0f, 4.0f));
  spots_[1]->transform().SetPosition(at + glm::vec3(0.0f, 0.0f, 8.0f));
  bot.detector->detected = true;
  Frames(1);
  ASSERT_EQ(bot.behaviour(), bot.hide);
  // Nothing qualifies, so the reference stays empty and the target stays at the origin. That is
  // beyond the 20 allowed above, which makes the first update give up.
  EXPECT_EQ(bot.hide->currentHide.Get(), nullptr);
  Frames(1);  // the first update ends it
  EXPECT_TRUE(bot.hide->continueMove);
  Frames(1);
  // continueMove hands control back to the brain, which returns to the waypoints one frame later.
  EXPECT_EQ(bot.behaviour(), bot.t.followWaypoints);
}

TEST_F(G67BotsTest, BotAtZeroLivesOnAndTheNextHitKillsOnceThenRespawns) {
  frame::testing::TraceCapture trace;
  Bot& bot = bots_[0];
  bot.heal->currentHealth = 5;
  // 5 - 5 leaves exactly 0, which is not yet death. It takes another hit at 0, here of 1, to kill.
  bot.heal->ChangeHealth(-5);
  EXPECT_EQ(bot.heal->currentHealth, 0);
  EXPECT_FALSE(bot.heal->IsDead());
  bot.heal->ChangeHealth(-1);
  EXPECT_TRUE(bot.heal->IsDead());
  EXPECT_FALSE(bot.graphic->activeSelf());
  // Hits during the 2 s death wait start no second death.
  StepSeconds(1.0f, 0.125f);
  bot.heal->ChangeHealth(-50);
  // A dead bot ignores the hit: health stays at 0 and does not go to -50.
  EXPECT_EQ(bot.heal->currentHealth, 0);
  // Queued for this range alone, so the level drawn at the respawn is 100 whatever else draws
  // before it.
  botRandom_.byRange[{20, 150}] = {100};  // the new speed level
  // Brings the time since death to 2.125 s, just past the 2 s wait.
  StepSeconds(1.125f, 0.125f);
  EXPECT_FALSE(bot.heal->IsDead());
  EXPECT_TRUE(bot.graphic->activeSelf());
  EXPECT_EQ(bot.heal->currentHealth, bot.heal->_maxHeal);
  EXPECT_EQ(bot.speed->_currentSpeed, 100);
  // The move speed is 0.3 times the level: 100 gives 30, as the default level 20 gives 6.
  EXPECT_FLOAT_EQ(bot.t.character.normal->MaxStableMoveSpeed, 30.0f);
  EXPECT_EQ(bot.t.character.participant->CurrentCheckpointId, 0) << "map 1 - 1";
  const std::string text = trace.Text();
  EXPECT_NE(text.find("game death enemy bot=Bot1"), std::string::npos) << text;
  EXPECT_NE(text.find("game respawn bot=Bot1"), std::string::npos) << text;
  std::size_t deaths = 0;
  // Restarting one character past each match counts every death line in the trace. Two hits landed
  // once health was at 0, yet only the first may log one.
  for (std::size_t at = text.find("game death enemy bot=Bot1"); at != std::string::npos;
       at = text.find("game death enemy bot=Bot1", at + 1)) {
    ++deaths;
  }
  EXPECT_EQ(deaths, 1u);
  StepSeconds(5.0f, 0.125f);
  EXPECT_EQ(bot.t.character.participant->CurrentCheckpointId, 0);
}

TEST_F(G67BotsTest, EnemyTouchKnocksBackFifteenAndSixteenAndHurtsOncePerWindow) {
  Bot& bot = bots_[0];
  G67_Enemy* enemy = nullptr;
  Build([&] {
    engine::GameObject& go = Create("Enemy");
    go.SetTag(std::string(kEnemyTag));
    go.transform().SetPosition(bot.t.character.object->transform().position() + glm::vec3(0.0f, 0.0f, -2.0f));
    go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetTrigger(true); });
    // The fraction is there to show the rounding: 12.7 takes 12 health, not 13.
    enemy = &go.AddComponentWith<G67_Enemy>([](G67_Enemy& e) { e._damage = 12.7f; });
  });
  // The offset (0, 5, 1) has length sqrt(26), about 5.1, so z becomes 1 / 5.1 * 15, about 2.94.
  // The upward part is then replaced by a fixed 16. Flattening first would have given a z of 15.
  const glm::vec3 push = bot.heal->Knockback(glm::vec3(0.0f, 5.0f, 1.0f), glm::vec3(0.0f));
  EXPECT_NEAR(push.x, 0.0f, 1e-4f);
  EXPECT_NEAR(push.y, 16.0f, 1e-4f);
  EXPECT_NEAR(push.z, 15.0f / std::sqrt(26.0f), 1e-4f) << "normalised, then flattened";
  const int before = bot.heal->currentHealth;
  engine::Collider& touch = *enemy->gameObject().GetComponent<engine::Collider>();
  bot.heal->OnTriggerEnter(touch);
  EXPECT_EQ(bot.heal->currentHealth, before - 12);
  EXPECT_TRUE(bot.heal->isHurt);
  // isHurt is still set from the first touch, so the same collider does no damage a second time.
  bot.heal->OnTriggerEnter(touch);  // within the hurt window
  EXPECT_EQ(bot.heal->currentHealth, before - 12);
}

TEST_F(G67BotsTest, HealthAndSpeedDrawsKeepTheirRanges) {
  for (const Bot& bot : bots_) {
    EXPECT_EQ(bot.heal->currentHealth, bot.heal->_maxHeal);
    // Unscripted draws give the minimum, so each bot has level 20, and 20 * 0.3 is 6.
    EXPECT_FLOAT_EQ(bot.t.character.normal->MaxStableMoveSpeed, 6.0f);
  }
  // The draw was made while SetUp created the bots. The upper bound is exclusive, so 1000 itself
  // cannot come up.
  EXPECT_NE(std::find(botRandom_.intRanges.begin(), botRandom_.intRanges.end(), std::make_pair(200, 1000)),
            botRandom_.intRanges.end());
  const float air = bots_[0].t.character.normal->MaxAirMoveSpeed;
  bots_[0].speed->RandomizeSpeed();
  // The script is empty, so BotRandom has recorded the range itself and the latest entry is the
  // speed draw.
  EXPECT_EQ(botRandom_.intRanges.back(), std::make_pair(20, 150));
  // Only the ground speed follows the level; the air speed must keep its value.
  EXPECT_FLOAT_EQ(bots_[0].t.character.normal->MaxAirMoveSpeed, air);
}

TEST_F(G67BotsTest, MapTwoGivesEveryBotCheckpointOneOrNineToFourteen) {
  p_.rebirth->currentRebirths = 2;
  // Bot1: r = 0 gives 1; Bot2 and Bot3: r != 0 then 9 and 14.
  botRandom_.byRange[{0, 5}] = {0, 3, 1};
  // Two entries for three bots, since Bot1's 0 settles on checkpoint 1 without a second draw. The
  // queues are used in the order in which the bots act, so 9 goes to Bot2 and 14 to Bot3.
  botRandom_.byRange[{9, 15}] = {9, 14};
  ASSERT_TRUE(p_.world->SelectMap2());
  const std::vector<int> expected = {1, 9, 14};
  for (std::size_t i = 0; i < bots_.size(); ++i) {
    EXPECT_EQ(bots_[i].t.character.participant->CurrentCheckpointId, expected[i]) << i;
  }
  // Lets the respawn move the bots before their positions are compared.
  Frames(2);
  // The lane has two checkpoints: every bot comes back at the last one (the
  // three arrive on one spot and push each other a few metres apart).
  for (const Bot& bot : bots_) {
    EXPECT_LT(glm::distance(bot.t.character.object->transform().position(), kCheckpoint1), 6.0f)
        << bot.t.character.object->name();
  }
}

// The 67 player with its slap wiring.
class G67PlayerSlapTest : public G67BotsTest {
 protected:
  // Set in the constructor because googletest calls SetUp only afterwards, and SetUp passes the
  // flag on while building the player.
  G67PlayerSlapTest() { slappablePlayer_ = true; }

  // Bot 1 attacks: its hitbox is open. The player is slapped by handing its
  // capsule to the hitbox, wherever the crowd happens to stand.
  Bot& Attack() {
    NoLuck();
    Bot& bot = bots_[0];
    OnlyActive(bot);
    // OnlyActive has barred the other bots from attacking, so this single low draw serves Bot1's
    // attack.
    botRandom_.ints = {1};
    Frames(2);  // the transition, then the swing
    // EXPECT rather than ASSERT, since googletest's fatal assertions return void and cannot be
    // used in a function that returns a reference.
    EXPECT_TRUE(bot.attack->attacked);
    EXPECT_TRUE(bot.gear->HitboxOn);
    return bot;
  }
  tmpl::CharacterState* PlayerState() const { return player_.character.current(); }
};

TEST_F(G67PlayerSlapTest, BotSlapThrowsThePlayerAndItWalksAgainAfterTwoSeconds) {
  frame::testing::TraceCapture trace;
  const G67_PlayerSlap& slap = player_.slap;
  ASSERT_NE(slap.setup, nullptr);
  ASSERT_EQ(PlayerState(), player_.character.normal);
  Bot& bot = Attack();
  bot.hitbox->OnTriggerEnter(*player_.character.motor->capsule());
  EXPECT_NE(trace.Text().find("game slap Player attacker=Bot1"), std::string::npos) << trace.Text();
  EXPECT_TRUE(slap.ragdoll->IsRagdolled);
  // The slap sets IsRagdolled at once, but the character changes state only on its next frame.
  Frames(1);
  ASSERT_EQ(PlayerState(), slap.ragdoll);
  EXPECT_FALSE(slap.body->isKinematic()) << "the body flies";
  // Motor and capsule are off while the body is simulated, so the walking controller does not hold
  // the player in place during the throw.
  EXPECT_FALSE(player_.character.motor->enabled());
  EXPECT_FALSE(player_.character.motor->capsule()->enabled());
  // The push has an upward part: the body leaves the ground.
  EXPECT_GT(slap.ragdoll->m_launchForce.y, 0.0f);

  // Taken one frame into the throw, as the starting point for the distance check below.
  const glm::vec3 slappedAt = PlayerPosition();
  // 16 steps of 0.125 s cover the throw. The flag drops first, and the frame after it brings back
  // walking.
  StepSeconds(2.0f, 0.125f);
  EXPECT_FALSE(slap.ragdoll->IsRagdolled);
  Frames(1);
  EXPECT_EQ(PlayerState(), player_.character.normal);
  EXPECT_TRUE(player_.character.motor->enabled());
  EXPECT_TRUE(player_.character.motor->capsule()->enabled());
  EXPECT_TRUE(slap.body->isKinematic());
  // The body's transform sits 1 above the player's position, so that offset is taken off before
  // comparing.
  EXPECT_LT(glm::length(slap.body->transform().position() - PlayerPosition() - glm::vec3(0.0f, 1.0f, 0.0f)), 0.01f)
      << "the body is back under the player";
  EXPECT_GT(glm::length(engine::Horizontal(PlayerPosition() - slappedAt)), 1.0f)
      << "the player stands up where the throw left it";
  // Being thrown is not a death: no respawn is involved in getting up.
  EXPECT_FALSE(slap.setup->IsDead());
}

TEST_F(G67PlayerSlapTest, DeathDuringTheThrowWinsAndTheRespawnWalksAgain) {
  const G67_PlayerSlap& slap = player_.slap;
  Bot& bot = Attack();
  bot.hitbox->OnTriggerEnter(*player_.character.motor->capsule());
  Frames(2);
  ASSERT_EQ(PlayerState(), slap.ragdoll);
  // Killed in the middle of the throw, well before its 2 s are over, so both states want the
  // character at once.
  slap.deathEvent->Kill();
  Frames(1);
  EXPECT_EQ(PlayerState(), player_.character.death) << "death overrides the ragdoll";
  // Leaving the ragdoll early still has to hand the body back to the character, as at a normal
  // end.
  EXPECT_TRUE(slap.body->isKinematic());
  // Waits for the respawn for at most 40 frames, so a player stuck in death fails the check below.
  for (int i = 0; i < 40 && PlayerState() != player_.character.normal; ++i) Frames(1);
  EXPECT_EQ(PlayerState(), player_.character.normal) << "the checkpoint respawn clears the death";
  EXPECT_FALSE(slap.setup->IsDead());
}

TEST_F(G67PlayerSlapTest, ShieldedPlayerIsNotThrown) {
  tmpl::ShieldComponent* shield = nullptr;
  // The shield is on an object of its own, made after the player, and still protects it.
  Build([&] { shield = &Create("Shield").AddComponent<tmpl::ShieldComponent>(); });
  shield->SetShield(true);
  Bot& bot = Attack();
  bot.hitbox->OnTriggerEnter(*player_.character.motor->capsule());
  // A throw would show one frame after the slap, so several frames are checked to catch a late
  // change as well.
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    EXPECT_EQ(PlayerState(), player_.character.normal) << i;
  }
  EXPECT_FALSE(player_.slap.ragdoll->IsRagdolled);
  EXPECT_TRUE(player_.slap.body->isKinematic());
  shield->SetShield(false);
}

}  // namespace
}  // namespace g67::testing
