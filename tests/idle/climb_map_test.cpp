// The climb map controller on the climb scene: what a map load applies and
// in which order, layouts that do not fit, the saved map at start, the
// teleport popup's purchases and teleports, and the cup.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/primitive_colliders.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/save/minigame_save_store.h"
#include "gameplay/quests/quest_manager.h"
#include "idle/climb/caj_bot_ai.h"
#include "idle/climb/caj_state_machine_initializer.h"
#include "idle/climb/climb_cup.h"
#include "idle/climb/cup_reset_on_landing.h"
#include "idle/climb/stamina_climb_state.h"
#include "idle/economy/height_money_controller.h"
#include "tests/idle/climb_scene_fixture.h"
#include "tests/support/log_capture.h"

namespace idle::testing {
namespace {

using engine::Vec3;

// What a load had done when the punch wall's walls were rescaled, and when
// a resettable was reset.
struct LoadRecord {
  int wallCalls = 0;
  double wallMultiplier = 0.0;
  // The skin zones' ids as they were at the moment of the call. A load that rescaled the walls
  // before the skins would leave the old map's ids here.
  std::vector<int> skinIdsAtWalls;
  int resets = 0;
  // Written anew by each reset, as is the cup's position, so both describe the latest one.
  bool wallsBeforeReset = false;
  Vec3 cupAtReset{0.0f};
};
// Global because the walls and the probes write to it from outside the fixture; SetUp clears it
// for each test.
LoadRecord g_record;

// Takes the punch wall manager's place and notes what the load had already done. `skins` is read
// without a check, so it must be set before a load can reach this object.
class RecordingWalls : public gameplay::PunchWallWalls {
 public:
  SkinZoneManager* skins = nullptr;
  void ApplyWallMultiplier() override {
    ++g_record.wallCalls;
    g_record.wallMultiplier = gameplay::PunchWallHook::WallMultiplier();
    g_record.skinIdsAtWalls.clear();
    for (const auto& z : skins->m_skinZones) g_record.skinIdsAtWalls.push_back(z->Id());
  }
};
// Has static storage, so the lookup lambda can return its address without capturing anything.
RecordingWalls g_walls;

// A resettable that counts its resets and looks at the walls and the cup while the load is still
// running, which is how the order can be checked afterwards.
class ResetProbe : public engine::Component, public IResettable {
 public:
  engine::Ref<ClimbCup> cup;
  void ResetInit() override {
    ++g_record.resets;
    g_record.wallsBeforeReset = g_record.wallCalls > 0;
    if (cup) g_record.cupAtReset = cup->transform().position();
  }
};

class ClimbMapTest : public ClimbSceneFixture {
 protected:
  // The record is cleared after the base set-up, so nothing done there is counted in a test.
  void SetUp() override {
    ClimbSceneFixture::SetUp();
    g_record = LoadRecord{};
  }
  // Gives the zones' ids in list order with -1 for an inactive one, so a single comparison covers
  // order, id and visibility. Zones 4 and 5 with the second switched off give {4, -1}.
  template <typename Z>
  static std::vector<int> Ids(const std::vector<engine::Ref<Z>>& zones) {
    std::vector<int> ids;
    for (const auto& z : zones) ids.push_back(z->gameObject().activeSelf() ? z->Id() : -1);
    return ids;
  }
  // Two resettables under the wing manager's parent, one inactive, found
  // again as the controller finds them when it is created.
  void AddResetProbes() {
    engine::Transform* zones = scene_.maps->m_wingsManager->transform().parent();
    Build([&] {
      for (int i = 0; i < 2; ++i) {
        engine::GameObject& go = Create(i == 0 ? "Probe" : "InactiveProbe", zones);
        go.AddComponentWith<ResetProbe>([&](ResetProbe& p) { p.cup = engine::Ref<ClimbCup>(scene_.cup); });
        if (i == 1) go.SetActive(false);
      }
    });
    // The controller already exists when the probes are built, so its Awake is run by hand to make
    // it search again.
    scene_.maps->Awake();
  }
};

TEST_F(ClimbMapTest, StartLoadsTheOpenTowerWithItsStandsAndBots) {
  LoadClimb();
  EXPECT_EQ(scene_.maps->currentIndex(), 0);
  EXPECT_TRUE(Map(0).root->activeSelf());
  EXPECT_FALSE(Map(1).root->activeSelf());
  EXPECT_EQ(Ids(scene_.maps->m_petManager->m_petZones), (std::vector<int>{2, 4, 7}));
  EXPECT_EQ(scene_.cup->m_cupMultiplier, 5);
  EXPECT_EQ(scene_.maps->m_ais.size(), 6u);
}

// Each starting value is made to differ from what map 1 should give, then one switch is checked
// part by part. The order cannot be seen from the end state, so it is read from the record.
TEST_F(ClimbMapTest, SwitchingAppliesEveryPartOfTheMapInOrder) {
  LoadClimb();
  g_walls.skins = scene_.maps->m_skinManager.Get();
  // Must be in place before the switch, since the load asks for the wall manager through this
  // lookup.
  gameplay::PunchWallHook::SetWallManagerLookup([]() -> gameplay::PunchWallWalls* { return &g_walls; });
  AddResetProbes();
  scene_.cup->Collect();  // taken: a load moves it without bringing it back
  // Away from the start pose, so that x near 0 afterwards proves that the load moved the player.
  scene_.player->SetPosition({30.0f, 0.1f, 30.0f});

  scene_.maps->SwitchTo(Map(1));

  EXPECT_FALSE(Map(0).root->activeSelf());
  EXPECT_TRUE(Map(1).root->activeSelf());
  // Cup and multipliers.
  EXPECT_EQ(scene_.cup->transform().position(), Map(1).m_cupPos->position());
  EXPECT_FALSE(scene_.cup->available());
  EXPECT_EQ(scene_.cup->m_cupMultiplier, 10);
  EXPECT_FLOAT_EQ(scene_.coins->m_mapMultiplier, 3.0f);
  // The player at the start pose, facing -x, the camera at -90.
  EXPECT_NEAR(scene_.player->transform().position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(scene_.player->transform().forward().x, -1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(scene_.maps->m_cam->orbit().horizontalAxis.value, -90.0f);
  EXPECT_FLOAT_EQ(scene_.climb->m_currentGlobalMultiplier, 1.5f);
  // Eggs, pets, wings, skins.
  EXPECT_EQ(scene_.maps->m_eggManager->m_currentMapEggData, Map(1).m_eggsData);
  const auto& eggs = scene_.maps->m_eggManager->m_eggs;
  // Every egg is looked up in the layout by the same index, so this layout needs at least as many
  // egg positions as there are eggs.
  for (std::size_t i = 0; i < eggs.size(); ++i) {
    EXPECT_EQ(eggs[i]->transform().position(), Map(1).m_posHolder->m_eggPos[i]->position());
  }
  EXPECT_EQ(Ids(scene_.maps->m_petManager->m_petZones), (std::vector<int>{12, 14, 17}));
  EXPECT_EQ(Ids(scene_.maps->m_skinManager->m_skinZones), (std::vector<int>{4, 5, 6}));
  const auto& wings = scene_.maps->m_wingsManager->m_wingZones;
  EXPECT_EQ(wings[0]->transform().position(), Map(1).m_posHolder->m_wingPos[0]->position());
  // Every bot at 0.1 inside the spawn sphere, restarted with the multiplier.
  const SphereMarker& spawn = *scene_.maps->m_sphereVis;
  for (CAJ_BotAI* bot : scene_.bots) {
    const Vec3 p = bot->transform().position();
    EXPECT_FLOAT_EQ(p.y, 0.1f);
    const Vec3 d = p - spawn.transform().position();
    // Only x and z are measured, because y is fixed at 0.1 whatever the sphere's height. An offset
    // of 3 and 4 counts as a distance of 5; the small margin absorbs rounding.
    EXPECT_LE(std::hypot(d.x, d.z), spawn.Radius + 1e-3f);
    EXPECT_FLOAT_EQ(bot->m_currentGlobalMultiplier, 1.5f);
    EXPECT_TRUE(bot->m_isWandering);
  }
  // The punch wall's walls after the skins, then every resettable (the
  // inactive one too) after the walls.
  EXPECT_EQ(g_record.wallCalls, 1);
  EXPECT_DOUBLE_EQ(g_record.wallMultiplier, 1.5);
  // Already map 1's ids, so the skins were applied before the walls were rescaled.
  EXPECT_EQ(g_record.skinIdsAtWalls, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(g_record.resets, 2);
  EXPECT_TRUE(g_record.wallsBeforeReset);
  // The cup had reached its new place before the resettables were reset.
  EXPECT_EQ(g_record.cupAtReset, Map(1).m_cupPos->position());

  // The same map again loads nothing.
  scene_.maps->SwitchTo(Map(1));
  // Still the two resets of the first switch, one for each probe.
  EXPECT_EQ(g_record.resets, 2);
}

// Sets no lookup and relies on none being in force. The multiplier then stays at 1, although the
// same map hands the climb 1.5.
TEST_F(ClimbMapTest, WithoutTheWallManagerTheWallsAreLeftAlone) {
  LoadClimb();
  scene_.maps->SwitchTo(Map(1));
  EXPECT_EQ(g_record.wallCalls, 0);
  EXPECT_DOUBLE_EQ(gameplay::PunchWallHook::WallMultiplier(), 1.0);
}

TEST_F(ClimbMapTest, LayoutListsThatDoNotFitGoAsFarAsBothReachWithOneLineNamingTheMap) {
  LoadClimb();
  MapLayout& layout = *Map(1).m_posHolder;
  // One list is made too short and the other too long: one position for several eggs, and five ids
  // for three wing zones.
  layout.m_eggPos.resize(1);
  layout.m_wingsIds = {1, 2, 3, 4, 5};
  // Taken before the switch, because an egg without a position in the layout must stay where it
  // was.
  const Vec3 secondEgg = scene_.maps->m_eggManager->m_eggs[1]->transform().position();
  // Capturing starts after the first load, so only lines from the switch are counted.
  engine::testing::LogCapture log;
  scene_.maps->SwitchTo(Map(1));
  int mapLines = 0;
  for (const auto& line : log.lines()) {
    if (line.level == engine::LogLevel::Error && line.context == "ClimbMap Lava Tower") ++mapLines;
  }
  EXPECT_EQ(mapLines, 2);
  // The same number as the lines naming the map, one for each list, so the switch logged no other
  // error.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_EQ(scene_.maps->m_eggManager->m_eggs[0]->transform().position(), layout.m_eggPos[0]->position());
  EXPECT_EQ(scene_.maps->m_eggManager->m_eggs[1]->transform().position(), secondEgg);
  // The first three ids are used and the surplus 4 and 5 are dropped.
  EXPECT_EQ(Ids(scene_.maps->m_wingsManager->m_wingZones), (std::vector<int>{1, 2, 3}));
}

TEST_F(ClimbMapTest, SavedMapAtStart) {
  struct Case {
    int saved;
    int loaded;
    int errors;
  };
  // With two maps the valid indices are 0 and 1. A saved 1 is loaded as it is, while 7 and -3 lie
  // outside on either side and fall back to map 0 with one error each.
  for (const Case c : {Case{1, 1, 0}, Case{7, 0, 1}, Case{-3, 0, 1}}) {
    SCOPED_TRACE(c.saved);
    // Has to be stored before LoadClimb, as the saved index is read when the scene starts.
    frame::MinigameSaveStore::SetTeleportLocationIndex(c.saved);
    engine::testing::LogCapture log;
    LoadClimb();
    EXPECT_EQ(scene_.maps->currentIndex(), c.loaded);  // map 1 loads though it is locked
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not among the 2 maps"), c.errors);
  }
}

// Walks one entry through its life: too dear, bought, teleported to, and already current. The
// steps build on each other, so their order matters.
TEST_F(ClimbMapTest, TeleportPopupBuysWithCupsAndTeleportsToOpenTowers) {
  LoadClimb();
  TeleportPopup& popup = *scene_.teleport;
  ASSERT_EQ(popup.buttons().size(), 2u);
  EXPECT_TRUE(Entry(0).m_teleport->activeSelf());
  EXPECT_TRUE(Entry(1).m_buy->activeSelf());
  EXPECT_EQ(Entry(1).m_cupText->text(), "5 cups");
  int failures = 0;
  auto failed = Cups().OnPurchaseFailure.Connect([&] { ++failures; });
  popup.Show();

  // Too few cups: nothing but the failure.
  Cups().Add(4, false);
  // 4 cups against a price of 5: the balance must stay at 4, not go down to -1.
  popup.OnLocationClicked(Entry(1));
  EXPECT_EQ(failures, 1);
  EXPECT_DOUBLE_EQ(Cups().m_totalMoney, 4.0);
  EXPECT_TRUE(Entry(1).m_buy->activeSelf());
  EXPECT_FALSE(IdleProgressManager::IsMapUnlocked(1));

  // Enough: bought and saved, the popup stays open, no teleport.
  Cups().Add(1, false);
  // 4 + 1 is exactly the price, so an equal balance is enough and leaves 0.
  popup.OnLocationClicked(Entry(1));
  EXPECT_DOUBLE_EQ(Cups().m_totalMoney, 0.0);
  EXPECT_FALSE(Entry(1).m_buy->activeSelf());
  EXPECT_TRUE(Entry(1).m_teleport->activeSelf());
  EXPECT_TRUE(IdleProgressManager::IsMapUnlocked(1));
  EXPECT_TRUE(popup.isShow);
  EXPECT_EQ(scene_.maps->currentIndex(), 0);

  // An open tower: saved as current, loaded, the popup hides.
  popup.OnLocationClicked(Entry(1));
  EXPECT_EQ(scene_.maps->currentIndex(), 1);
  EXPECT_EQ(frame::MinigameSaveStore::GetTeleportLocationIndex(), 1);
  EXPECT_FALSE(popup.isShow);

  // The current tower: the popup hides without a load.
  popup.Show();
  // A load would put the player back at the start pose near x = 0, so finding it still at 30 shows
  // that none took place.
  scene_.player->SetPosition({30.0f, 0.1f, 30.0f});
  popup.OnLocationClicked(Entry(1));
  EXPECT_FALSE(popup.isShow);
  EXPECT_NEAR(scene_.player->transform().position().x, 30.0f, 1e-4f);
}

TEST_F(ClimbMapTest, CupPaysOncePerClimbByTouchOrCollect) {
  LoadClimb();
  ClimbCup& cup = *scene_.cup;
  engine::Collider& player = *scene_.player->gameObject().GetComponent<engine::Collider>();
  engine::GameObject& stranger = Create("Stranger");
  engine::Collider& strangerCollider = stranger.AddComponent<engine::BoxCollider>();
  const std::string event = frame::GameConstants::GetTakeCupEvent(frame::MiniGameRegistry::CurrentLogName());

  struct Case {
    gameplay::QuestType quest;
  };
  // Both quest types have to advance with a touch of the cup, so the whole sequence runs once for
  // each.
  for (const Case c : {Case{gameplay::QuestType::Win}, Case{gameplay::QuestType::Type1}}) {
    SCOPED_TRACE(static_cast<int>(c.quest));
    gameplay::SO_QuestDatabase quests;
    quests.quests.push_back(gameplay::SO_Quest{});
    quests.quests.back().questType = c.quest;
    // More than one cup, so the quest is still running after the first and its progress can be
    // read.
    quests.quests.back().amount = 5;
    gameplay::QuestManager* manager = gameplay::QuestManager::Instance();
    // The manager is created only if there is none yet; the second round finds the first one's and
    // stops its quests before starting its own.
    if (!manager) manager = &Create("Quests").AddComponent<gameplay::QuestManager>();
    manager->StopQuests();
    manager->StartQuests(nullptr, &quests, engine::TextAnchor::MiddleCenter);
    // The round before leaves the cup taken, so it is made available again first.
    cup.SetAvailable(true);
    // Money and logged events carry over between the rounds, so each round compares with its own
    // starting values.
    const double before = Cups().m_totalMoney;
    const int logged = CountEvent(event);

    cup.OnTriggerEnter(strangerCollider);  // untagged: ignored
    EXPECT_TRUE(cup.available());
    cup.OnTriggerEnter(player);
    EXPECT_FALSE(cup.available());
    EXPECT_FALSE(cup.gameObject().GetComponent<engine::Collider>()->enabled());
    // Map 0 has a cup multiplier of 5, so one cup adds 5.
    EXPECT_DOUBLE_EQ(Cups().m_totalMoney, before + 5.0);
    EXPECT_EQ(CountEvent(event), logged + 1);
    EXPECT_EQ(Param(LastEvent(event), ClimbCup::kMapParam), "0");
    EXPECT_EQ(manager->runningQuest()->currentAmount, 1);
    cup.OnTriggerEnter(player);  // taken: nothing more
    cup.Collect();
    EXPECT_DOUBLE_EQ(Cups().m_totalMoney, before + 5.0);

    // Collect pays the same without quest progress.
    cup.SetAvailable(true);
    cup.Collect();
    // 5 from the touch and 5 from Collect, while the two attempts on the taken cup added nothing.
    EXPECT_DOUBLE_EQ(Cups().m_totalMoney, before + 10.0);
    EXPECT_EQ(CountEvent(event), logged + 2);
    EXPECT_EQ(manager->runningQuest()->currentAmount, 1);
  }

  // The climb fall's landing brings it back.
  scene_.initer->m_climbFall->OnGroundHitEvent.Raise();
  EXPECT_TRUE(cup.available());
  EXPECT_TRUE(cup.gameObject().GetComponent<engine::Collider>()->enabled());
}

}  // namespace
}  // namespace idle::testing
