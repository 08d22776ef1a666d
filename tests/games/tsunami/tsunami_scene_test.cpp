// The round's scene as the hub builds it from its data file.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "brainrot/carry/brainrot_users.h"
#include "brainrot/manager/brainrot_manager.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/physics_world.h"
#include "frame/minigames/minigame_data.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_speed_boost_button.h"
#include "games/tsunami/elb_logs_manager.h"
#include "games/tsunami/gts_tsunami_end_zone.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tb_death_respawn.h"
#include "games/tsunami/tb_bot_brain.h"
#include "games/tsunami/tb_get_brainrot_ai_state.h"
#include "template/ai/ai_state_controller.h"
#include "template/ai/generic_ai_states.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/states/normal_movement_state.h"
#include "template/character/cubra_state_blackboard.h"
#include "games/tsunami/receive_brainrot_popup.h"
#include "games/tsunami/rotate_wood.h"
#include "games/tsunami/tb_rebirth_speed_condition.h"
#include "games/tsunami/tb_round_controller.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_scenes.h"
#include "games/tsunami/tsunami_track.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/trace_capture.h"

namespace tsunami::testing {
namespace {

// Shared ground for the scene tests. Each test registers the scenes, loads one by name, steps a
// few frames so the scene can start, and then reads the live objects through their singletons or
// from the scene's roots. Expected sizes mostly come from the same layout file the scene is built
// from, so an edit to that file moves the expectations with it, while the relations between the
// sizes stay checked.
class TsunamiSceneTest : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    // The seed is set before any test loads a scene, so the draws made through engine::Random
    // while a round is built and played repeat from run to run.
    engine::Random::InitState(7);
  }
  void TearDown() override {
    // The registry is static and would outlive the fixture. Clearing it here is why each test
    // calls RegisterScenes itself before its first LoadScene.
    engine::SceneRegistry::Clear();
    FrameFixture::TearDown();
  }
  // The layout file a round scene is built from.
  static const TsunamiLayout* LayoutOf(std::string_view scene) {
    // Any name other than the Tsunami Brainrot scene's gets the Escape the Logs file, so a third
    // round scene needs its own case here.
    return engine::DataAssets::Load<TsunamiLayout>(scene == kTsunamiBrainrotSceneName ? kTsunamiLayoutFile
                                                                                      : kEscapeLogsLayoutFile);
  }
  // The height of the first solid surface straight down at (x, z), or -100.
  float GroundAt(float x, float z) {
    engine::RaycastHit hit;
    // The ray starts at y = 20 and is 60 long, so it sees surfaces between 20 and -40. Triggers
    // are ignored, which keeps trigger boxes from counting as ground, but a solid collider on any
    // layer counts, not only the track.
    if (!engine::PhysicsWorld::Of(runtime()).Raycast(engine::Vec3(x, 20.0f, z), engine::Vec3(0.0f, -1.0f, 0.0f),
                                                       hit, 60.0f, engine::kAllLayers,
                                                       engine::QueryTriggerInteraction::Ignore)) {
      // A miss gives a height far below the ray's reach, so comparisons with a real ground height
      // fail instead of passing by chance.
      return -100.0f;
    }
    return hit.point.y;
  }
};

// Checks the freshly built round before anything has been played: the menu tile, the filled zones,
// the bases, and the links between the controller, the shop, the popups and the player. Three
// frames are stepped first, and no error may have been logged by then.
TEST_F(TsunamiSceneTest, TheRoundStandsWithItsZonesBasesAndTile) {
  const frame::SO_MiniGameData* list = frame::SO_MiniGameData::LoadDefault();
  ASSERT_NE(list, nullptr);
  const frame::MiniGameData& tile = list->miniGameList.at(3);
  EXPECT_EQ(tile.name, "Tsunami Brainrot");
  EXPECT_EQ(tile.sceneName, kTsunamiBrainrotSceneName);
  EXPECT_FALSE(tile.isLocked);

  RegisterScenes();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kTsunamiBrainrotSceneName));
  Step(3);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
  TB_RoundController* round = nullptr;
  // Only components on root objects are looked at, so the round controller has to sit on a root;
  // moved under a parent, it would leave the pointer null and stop the test below.
  for (engine::GameObject* go : scene().rootObjects()) {
    if (auto* r = go->GetComponent<TB_RoundController>()) round = r;
  }
  ASSERT_NE(round, nullptr);
  ASSERT_EQ(round->m_spawnZones.size(), 9u);
  // The first eight zones are filled to their limit at the start. The ninth, index 8, is checked
  // apart below because it has to begin empty.
  for (int i = 0; i < 8; ++i) {
    const TsunamiSpawnZone& zone = round->m_spawnZones[static_cast<std::size_t>(i)];
    EXPECT_GT(zone.m_spawnLimit, 0);
    EXPECT_EQ(zone.m_currentAmount, zone.m_spawnLimit) << "zone " << i;
    ASSERT_NE(zone.m_rarity, nullptr);
  }
  EXPECT_EQ(round->m_spawnZones[8].m_currentAmount, 0);
  brainrot::BrainrotManager* manager = brainrot::BrainrotManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->m_allBases.size(), 7u);
  for (const auto& label : manager->m_botBases) {
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->text().empty());
  }
  ASSERT_NE(round->m_rebirthScript.Get(), nullptr);
  EXPECT_EQ(round->m_rebirthScript->m_currentRebirthText->text(), "0");
  auto* condition = round->m_rebirthScript->gameObject().GetComponent<TB_RebirthSpeedCondition>();
  ASSERT_NE(condition, nullptr);
  EXPECT_NE(condition->m_shop.Get(), nullptr) << "a rebirth resets the speed through the shop";
  g67::G67_CharacterSpeed* speed = g67::G67_CharacterSpeed::Instance();
  ASSERT_NE(speed, nullptr);
  EXPECT_NE(speed->_cooldownUI.Get(), nullptr) << "the HUD's boost button shows the boost's cooldown";
  // The flag starts false, so a scene without the popup fails too. All three conditions must hold
  // together: closed, tied to this manager, and tied to the player.
  bool giftClosed = false;
  for (engine::GameObject* go : scene().rootObjects()) {
    for (auto* gift : go->GetComponentsInChildren<ReceiveBrainrotPopup>(true)) {
      giftClosed = !gift->isShow && gift->m_controller.Get() == manager && gift->m_user.Get() == brainrot::BrainrotUsers::Player();
    }
  }
  EXPECT_TRUE(giftClosed) << "the gift popup waits closed for its tutorial step";
  ASSERT_NE(round->m_toolBar.Get(), nullptr);
  EXPECT_EQ(round->m_toolBar->freeButtons(), 9) << "the slap gear has the first button";
  ASSERT_NE(round->m_rain.Get(), nullptr);
  EXPECT_FALSE(round->m_rain->gameObject().activeSelf()) << "until the admin event";
  brainrot::BrainrotCarrier* player = brainrot::BrainrotUsers::Player();
  ASSERT_NE(player, nullptr);
  // The same base object must be known to both the carrier and the manager. The respawn test
  // measures the player's place after a declined revive from this base.
  EXPECT_EQ(player->m_owningBase.Get(), manager->m_playerBase.Get());
  EXPECT_TRUE(player->CanTakeBrainrot);
}

// The waves, the bots and the respawn as the layout gives them: every kind
// has a template at its speed, the launcher runs from the start point to the
// end point with the end zone there, the seven bots fetch from the round's
// own zone colliders, and the respawn lists the carriers by user id.
TEST_F(TsunamiSceneTest, WavesBotsAndRespawnAreWiredFromTheLayout) {
  RegisterScenes();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kTsunamiBrainrotSceneName));
  Step(3);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
  const TsunamiLayout* loaded = engine::DataAssets::Load<TsunamiLayout>(kTsunamiLayoutFile);
  ASSERT_NE(loaded, nullptr);
  const TsunamiLayout& layout = *loaded;
  GTS_TsunamiPool* pool = GTS_TsunamiPool::Instance();
  GTS_TsunamiManager* launcher = GTS_TsunamiManager::Instance();
  ASSERT_NE(pool, nullptr);
  ASSERT_NE(launcher, nullptr);
  for (GTS_TsunamiType kind : kAllTsunamiTypes) EXPECT_TRUE(pool->HasType(kind)) << ToString(kind);
  for (const engine::Ref<GTS_Tsunami>& t : pool->_listTsunami) {
    ASSERT_TRUE(t);
    // A template is matched to its layout entry by the text of its kind, so the order of the waves
    // in the file does not matter. The iterator is checked against end() before its speed is read.
    const auto it = std::find_if(layout.waves.begin(), layout.waves.end(),
                                 [&](const TsunamiWaveLayout& w) { return w.kind == ToString(t->_type); });
    ASSERT_NE(it, layout.waves.end());
    EXPECT_FLOAT_EQ(t->_speed, it->speed);
  }
  EXPECT_FLOAT_EQ(launcher->m_startPos.z, layout.waveStart.z);
  EXPECT_FLOAT_EQ(launcher->m_endPos.z, layout.waveEnd.z);
  EXPECT_EQ(pool->ActiveTsunamis().size(), 1u) << "the first wave leaves at once";
  bool endZone = false;
  TB_RoundController* round = nullptr;
  for (engine::GameObject* go : scene().rootObjects()) {
    endZone = endZone || go->GetComponent<GTS_TsunamiEndZone>() != nullptr;
    if (auto* r = go->GetComponent<TB_RoundController>()) round = r;
  }
  EXPECT_TRUE(endZone);
  ASSERT_NE(round, nullptr);

  TB_DeathRespawn* respawn = TB_DeathRespawn::Instance();
  ASSERT_NE(respawn, nullptr);
  ASSERT_EQ(respawn->m_interactUsers.size(), 8u) << "the player and seven bots";
  EXPECT_EQ(respawn->m_interactUsers[0].Get(), brainrot::BrainrotUsers::Player());
  // A carrier's index in the respawn list must equal its user id: the player is 0 and the bots are
  // 1 to 7. The player leaves the loop after the id check, since what follows applies to bots
  // only.
  for (std::size_t i = 0; i < respawn->m_interactUsers.size(); ++i) {
    brainrot::BrainrotCarrier* carrier = respawn->m_interactUsers[i].Get();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->UserId, static_cast<int>(i));
    if (i == 0) continue;
    auto* get = carrier->gameObject().GetComponent<TB_GetBrainrotAIState>();
    ASSERT_NE(get, nullptr);
    ASSERT_EQ(get->m_zones.size(), round->m_spawnZones.size());
    for (std::size_t z = 0; z < get->m_zones.size(); ++z) {
      // Pointers are compared, not positions: the bot and the round must hold the same collider at
      // the same index, so that zone z means the same zone to both.
      EXPECT_EQ(get->m_zones[z].Get(), round->m_spawnZones[z].m_zone.Get()) << "bot " << i << " zone " << z;
    }
    EXPECT_NE(carrier->m_owningBase.Get(), nullptr);
    auto* normal = carrier->gameObject().GetComponent<tmpl::NormalMovementState>();
    ASSERT_NE(normal, nullptr);
    EXPECT_FLOAT_EQ(normal->MaxStableMoveSpeed, layout.botSpeed) << "bot " << i << " walks at the layout's speed";
  }
  ASSERT_NE(respawn->m_revivePopup.Get(), nullptr);
  EXPECT_NE(respawn->m_shield.Get(), nullptr);

  // The player's death opens the revive popup; a decline stands it at its base.
  brainrot::BrainrotCarrier* player = brainrot::BrainrotUsers::Player();
  auto* participant = player->gameObject().GetComponent<tmpl::CheckpointParticipant>();
  ASSERT_NE(participant, nullptr);
  // The death is reported directly, so no wave has to reach the player. The popup must be open
  // before RespawnAtBase is called, because that call stands for the decline.
  respawn->OnDeath(*participant);
  Step(2);
  EXPECT_TRUE(respawn->m_revivePopup->isShow);
  respawn->RespawnAtBase();
  Step(2);
  const engine::Vec3 base = player->m_owningBase->transform().position();
  const engine::Vec3 at = player->transform().position();
  // The distance is the sum of the x and z offsets, with height left out. An offset of 2 in x and
  // 0.9 in z gives 2.9 and passes; 2 and 1.5 gives 3.5 and fails.
  EXPECT_LT(std::abs(at.x - base.x) + std::abs(at.z - base.z), 3.0f);
}

// Escape the logs: its tile is open, the launcher is the log launcher over
// spinning logs, and the zones' brainrots lie on their raised blocks.
TEST_F(TsunamiSceneTest, EscapeTheLogsRollsLogsOverRaisedZones) {
  const frame::SO_MiniGameData* list = frame::SO_MiniGameData::LoadDefault();
  ASSERT_NE(list, nullptr);
  const frame::MiniGameData& tile = list->miniGameList.at(4);
  EXPECT_EQ(tile.name, "Escape the Logs");
  EXPECT_EQ(tile.sceneName, kEscapeTheLogsSceneName);
  EXPECT_FALSE(tile.isLocked);

  RegisterScenes();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kEscapeTheLogsSceneName));
  Step(3);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
  // A scene has one launcher or the other. The pit test further down relies on this when it takes
  // the log launcher after finding no tsunami launcher.
  EXPECT_EQ(GTS_TsunamiManager::Instance(), nullptr);
  ASSERT_NE(ELB_LogsManager::Instance(), nullptr);
  GTS_TsunamiPool* pool = GTS_TsunamiPool::Instance();
  ASSERT_NE(pool, nullptr);
  // The count must equal the number of kinds, and the spinning component must be on the template's
  // own object, since its children are not searched.
  ASSERT_EQ(pool->_listTsunami.size(), kAllTsunamiTypes.size());
  for (const engine::Ref<GTS_Tsunami>& t : pool->_listTsunami) {
    ASSERT_TRUE(t);
    EXPECT_NE(t->gameObject().GetComponent<RotateWood>(), nullptr) << ToString(t->_type);
  }
  TB_RoundController* round = nullptr;
  for (engine::GameObject* go : scene().rootObjects()) {
    if (auto* r = go->GetComponent<TB_RoundController>()) round = r;
  }
  ASSERT_NE(round, nullptr);
  EXPECT_TRUE(round->m_GameEscapeLogs);
  brainrot::BrainrotManager* manager = brainrot::BrainrotManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The top of the zone box is its centre height plus its half height: a box centred at 1.0 with a
  // half height of 0.5 ends at 1.5. The brainrots are compared with this height below.
  const float top = round->m_spawnZones[0].m_zone->bounds().center.y +
                    round->m_spawnZones[0].m_zone->bounds().extents.y;
  EXPECT_GT(top, TB_RoundController::kGroundY + 0.5f) << "the zone box is raised";
  // Brainrots are picked by height alone, so those on another zone with an equally high top are
  // counted as well. That is why the count is compared as at least zone 0's limit and not as equal
  // to it.
  int onTop = 0;
  for (const engine::Ref<brainrot::Brainrot>& b : manager->m_activeBrainrots) {
    if (b && std::abs(b->transform().position().y - top) < 0.01f) ++onTop;
  }
  EXPECT_GE(onTop, round->m_spawnZones[0].m_spawnLimit) << "zone 0's brainrots lie on its top";
}

// Both rounds cut a trench across the track after every zone but the last:
// ramps down from the zone's end and up to the next zone, and a floor from
// the zone's end (where a fetching bot waits) deep enough that a character
// standing on it stays under a passing wave's or log's kill box.
TEST_F(TsunamiSceneTest, TheTrackHasAShelterTrenchAfterEveryZoneBelowTheWaves) {
  RegisterScenes();
  for (std::string_view scene : {kTsunamiBrainrotSceneName, kEscapeTheLogsSceneName}) {
    SCOPED_TRACE(scene);
    const TsunamiLayout* layout = LayoutOf(scene);
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->shelter.enabled());
    ASSERT_TRUE(runtime().sceneManager().LoadScene(scene));
    Step(3);
    // The log capture belongs to the fixture and is not reset in this loop, so an error from the
    // first scene would show up in the second pass too.
    EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
    auto groundAt = [&](float x, float z) { return GroundAt(x, z); };
    const std::vector<float> starts = ZoneStarts(*layout);
    const TsunamiShelterLayout& shelter = layout->shelter;
    const float top = layout->groundY;
    const float floorY = top - shelter.depth;
    // The wave's kill box spans its height about the wave's centre.
    const float waveBottom = layout->waveStart.y - layout->waveHeight * 0.5f;
    // With the ground at 0 and a depth of 4.5 the floor is at -4.5 and the character's head at
    // -2.5, so the wave's lower edge has to be above -2.5. A shallower trench or a lower wave
    // breaks the shelter.
    EXPECT_LT(floorY + 2.0f, waveBottom) << "a 2 m character on the floor stays below the wave";
    EXPECT_GE(waveBottom, top - 0.01f) << "the wave still sweeps the ground";
    // The bound is written as i + 1 < size because size() is unsigned and size() - 1 would wrap on
    // an empty list. It also leaves out the last zone, which has no trench after it.
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
      SCOPED_TRACE(i);
      const float end = starts[i] + layout->zones[i].length;
      // Only the floor and the ramp up add length between zones; the ramp down is cut into the end
      // of the zone itself. A zone from 46 to 54 with a floor of 3.5 and a ramp of 4.5 puts the
      // next zone at 62.
      EXPECT_FLOAT_EQ(starts[i + 1], end + shelter.floor + shelter.ramp);
      // The ramp down takes at most half of a short zone.
      const float down = std::min(shelter.ramp, layout->zones[i].length * 0.5f);
      // The probes stay a metre inside the track's edges, so the ray meets the ground and not the
      // top of a side wall.
      const float side = layout->trackWidth * 0.5f - 1.0f;  // inside the walls
      for (float x : {-side, 0.0f, side}) {
        // The probe is half a metre before the ramp begins. An 8 m zone with a 4.5 m ramp has its
        // ramp cut to 4 m, so the ray falls 4.5 m before the zone's end. The height is a lower
        // bound because a raised block may stand on the zone.
        EXPECT_GE(groundAt(x, end - down - 0.5f), top - 0.01f) << "the zone's ground";
        EXPECT_NEAR(groundAt(x, end - down * 0.5f), top - shelter.depth * 0.5f, 0.05f)
            << "half way down the ramp";
        // The floor begins right at the zone's end, so it is probed from 0.1 m on. The last probe
        // stops 0.1 m short of the ramp up, which keeps the rays off the seams, where either
        // surface could be hit.
        for (float along : {0.1f, 1.0f, 1.5f, shelter.floor - 0.1f}) {
          EXPECT_NEAR(groundAt(x, end + along), floorY, 0.01f) << "the floor at +" << along;
        }
        // The ramp up starts where the floor ends. With a floor of 3.5 and a ramp of 4.5 its
        // middle is 5.75 m past the zone's end, at half the depth.
        EXPECT_NEAR(groundAt(x, end + shelter.floor + shelter.ramp * 0.5f), top - shelter.depth * 0.5f, 0.05f)
            << "half way up the ramp";
        EXPECT_NEAR(groundAt(x, starts[i + 1] + 0.5f), top, 0.01f) << "the next zone's ground";
      }
    }
  }
}

// Both rounds sink a pit across the whole base area before the first zone:
// a ramp down wherever a bot walks in from its base, a floor under the
// waves' start (the waves are born over it, and a character standing on it
// stays below their kill box), and a ramp up out of it only along the track,
// with walls beside it that a jump does not clear.
TEST_F(TsunamiSceneTest, TheStartPitSpansTheBaseAreaUnderTheWavesAndLeadsOutOnlyAlongTheTrack) {
  RegisterScenes();
  for (std::string_view scene : {kTsunamiBrainrotSceneName, kEscapeTheLogsSceneName}) {
    SCOPED_TRACE(scene);
    const TsunamiLayout* layout = LayoutOf(scene);
    ASSERT_NE(layout, nullptr);
    const TsunamiShelterLayout& shelter = layout->shelter;
    ASSERT_TRUE(shelter.startPit());
    ASSERT_TRUE(runtime().sceneManager().LoadScene(scene));
    Step(3);
    EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
    const float top = layout->groundY;
    const float floorY = top - shelter.depth;
    // The pit's edges follow one another along z. With a track start of 5, a ramp of 4.5 and a
    // start length of 32, the floor runs from 9.5 to 41.5 and the ramp out ends at 46, where the
    // first zone begins.
    const float floorFrom = layout->trackStartZ + shelter.ramp;
    const float floorTo = floorFrom + shelter.start;
    const float out = floorTo + shelter.ramp;
    EXPECT_FLOAT_EQ(ZoneStarts(*layout).front(), out) << "the first zone begins where the ramp out ends";
    const float inTrack = layout->trackWidth * 0.5f - 1.0f;  // inside the walls
    const float inBaseArea = kBaseAreaWidth * 0.5f - 1.0f;
    // The outer two probes lie in the wider base area, beyond the track's walls. They show that
    // the ramp down and the floor reach across the whole area and not just the track's width.
    for (float x : {-inBaseArea, -inTrack, 0.0f, inTrack, inBaseArea}) {
      SCOPED_TRACE(x);
      EXPECT_NEAR(GroundAt(x, layout->trackStartZ - 0.5f), top, 0.01f) << "the base area's ground";
      EXPECT_NEAR(GroundAt(x, layout->trackStartZ + shelter.ramp * 0.5f), top - shelter.depth * 0.5f, 0.05f)
          << "half way down";
      for (float along : {0.1f, shelter.start * 0.5f, shelter.start - 0.1f}) {
        EXPECT_NEAR(GroundAt(x, floorFrom + along), floorY, 0.01f) << "the floor at +" << along;
      }
    }
    for (float x : {-inTrack, 0.0f, inTrack}) {
      SCOPED_TRACE(x);
      EXPECT_NEAR(GroundAt(x, floorTo + shelter.ramp * 0.5f), top - shelter.depth * 0.5f, 0.05f)
          << "half way up the ramp out";
      EXPECT_NEAR(GroundAt(x, out + 0.5f), top, 0.01f) << "zone 0's ground";
    }
    // These probes have the same z as the middle of the ramp out but lie outside the track. The
    // ray comes from above, so what it measures is the top of the wall, which must be more than
    // 1.7 above the ground.
    for (float x : {-inBaseArea, -layout->trackWidth * 0.5f - 2.0f, layout->trackWidth * 0.5f + 2.0f, inBaseArea}) {
      SCOPED_TRACE(x);
      EXPECT_GT(GroundAt(x, floorTo + shelter.ramp * 0.5f), top + 1.7f) << "a wall beside the ramp out";
    }

    // Born over the floor, the wave's kill box clears a character on it.
    const GTS_WaveLauncher* launcher = GTS_TsunamiManager::Instance();
    // The base type lets one set of checks serve both scenes; whichever launcher the scene has is
    // used.
    if (!launcher) launcher = ELB_LogsManager::Instance();
    ASSERT_NE(launcher, nullptr);
    // The launch point is the middle of the wave, so half its depth is taken off and added on. The
    // whole box, not only its centre, has to start over the flat floor.
    EXPECT_GE(launcher->m_startPos.z - layout->waveDepth * 0.5f, floorFrom);
    EXPECT_LE(launcher->m_startPos.z + layout->waveDepth * 0.5f, floorTo);
    const GTS_TsunamiPool* pool = GTS_TsunamiPool::Instance();
    ASSERT_NE(pool, nullptr);
    ASSERT_FALSE(pool->ActiveTsunamis().empty());
    const GTS_Tsunami& wave = *pool->ActiveTsunamis().front();
    const engine::Collider* kill = nullptr;
    // The collider that kills is found by its tag among the wave's colliders. Its real bounds are
    // used here, where the trench test works from the layout's figures, so a box built at another
    // height than the layout says is caught.
    for (const engine::Collider* c : wave.gameObject().GetComponentsInChildren<engine::Collider>(true)) {
      if (c->gameObject().CompareTag(tmpl::kDefaultKillTag)) kill = c;
    }
    ASSERT_NE(kill, nullptr);
    const float waveZ = wave.transform().position().z;
    EXPECT_GT(waveZ, floorFrom) << "the first wave is still over the pit";
    EXPECT_LT(waveZ, floorTo);
    brainrot::BrainrotCarrier* player = brainrot::BrainrotUsers::Player();
    ASSERT_NE(player, nullptr);
    const engine::CharacterMotor* motor = player->gameObject().GetComponent<engine::CharacterMotor>();
    ASSERT_NE(motor, nullptr);
    // Extents are half sizes, so the capsule's full height is twice the y extent. The two checks
    // below bracket the kill box: its lower edge must be above a head on the pit floor and below a
    // head on the ground.
    const float height = motor->capsule()->bounds().extents.y * 2.0f;
    EXPECT_GT(kill->bounds().min().y, floorY + height) << "a character standing on the floor is below the wave";
    EXPECT_LT(kill->bounds().min().y, top + height) << "a character standing on the ground is not";
  }
}

// Every bot has its own spot in the waiting line on the pit's floor, inside
// the track's walls and apart from the others; held there, all seven stay
// alive while the round's first wave runs over them.
TEST_F(TsunamiSceneTest, EveryBotWaitsOnItsOwnSpotOnThePitFloorAndAWavePassesOverIt) {
  RegisterScenes();
  for (std::string_view scene : {kTsunamiBrainrotSceneName, kEscapeTheLogsSceneName}) {
    SCOPED_TRACE(scene);
    const TsunamiLayout* layout = LayoutOf(scene);
    ASSERT_NE(layout, nullptr);
    // The capture is made before the scene loads and anew for each scene, so it holds this round's
    // events from the first frame and none from the round before.
    frame::testing::TraceCapture trace;
    ASSERT_TRUE(runtime().sceneManager().LoadScene(scene));
    // One frame is enough for the first wave to be out, which is asserted below, and leaves it
    // short of the waiting line.
    Step(1);
    EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
    const float floorY = layout->groundY - layout->shelter.depth;
    const float floorFrom = layout->trackStartZ + layout->shelter.ramp;
    const float floorTo = floorFrom + layout->shelter.start;
    TB_DeathRespawn* respawn = TB_DeathRespawn::Instance();
    ASSERT_NE(respawn, nullptr);
    ASSERT_EQ(respawn->m_interactUsers.size(), 8u);
    // The pointers refer to objects of the loaded scene and are used only within this pass. The
    // spot is kept as a copied position, the fixed point each bot's drift is measured from later.
    struct Held {
      engine::GameObject* bot;
      engine::CharacterMotor* motor;
      engine::Vec3 spot;
    };
    std::vector<Held> bots;
    // A set of pointers drops repeats, so two bots sharing one spot object would make it smaller
    // than the list of bots. Different objects placed too close together are caught by the
    // pairwise distances instead.
    std::set<const engine::GameObject*> spots;
    for (std::size_t i = 1; i < respawn->m_interactUsers.size(); ++i) {
      engine::GameObject& bot = respawn->m_interactUsers[i]->gameObject();
      const auto* get = bot.GetComponent<TB_GetBrainrotAIState>();
      ASSERT_NE(get, nullptr);
      const engine::GameObject* spot = get->m_waitingLine.Get();
      ASSERT_NE(spot, nullptr) << bot.name();
      spots.insert(spot);
      bots.push_back(Held{&bot, bot.GetComponent<engine::CharacterMotor>(), spot->transform().position()});
      ASSERT_NE(bots.back().motor, nullptr);
    }
    EXPECT_EQ(spots.size(), bots.size()) << "one spot per bot";
    // The first bot's capsule gives the radius used for all of them, so the checks below assume
    // that the bots are equally wide.
    const float radius = bots.front().motor->capsule()->bounds().extents.x;
    for (std::size_t i = 0; i < bots.size(); ++i) {
      const engine::Vec3 at = bots[i].spot;
      SCOPED_TRACE(bots[i].bot->name());
      EXPECT_LE(std::abs(at.x) + radius, layout->trackWidth * 0.5f) << "inside the track's walls";
      EXPECT_GE(at.z - radius, floorFrom);
      EXPECT_LE(at.z + radius, floorTo);
      EXPECT_NEAR(at.y, floorY, 0.01f);
      EXPECT_NEAR(GroundAt(at.x, at.z), floorY, 0.01f) << "on the pit's floor";
      // Starting at i + 1 compares each pair once. Two upright capsules do not touch when their
      // centres are more than two radii apart on the ground plane: more than 1 m for a radius of
      // 0.5.
      for (std::size_t j = i + 1; j < bots.size(); ++j) {
        const engine::Vec3 other = bots[j].spot;
        EXPECT_GT(glm::length(engine::Vec2(at.x - other.x, at.z - other.z)), 2.0f * radius)
            << "apart from " << bots[j].bot->name();
      }
    }

    // Each bot stands still on its spot while the first wave sweeps the line.
    for (const Held& h : bots) {
      auto* ai = h.bot->GetComponent<tmpl::AIStateController>();
      ASSERT_NE(ai, nullptr);
      // The bot is put into the idle state while its controller is still enabled, and then the
      // controller and the brain are switched off. Left running, they could pick a new state and
      // walk the bot off its spot before the wave arrives.
      ai->ChangeState(h.bot->GetComponent<tmpl::DoNothingAIState>());
      ai->SetEnabled(false);
      h.bot->GetComponent<TB_BotBrain>()->SetEnabled(false);
      // The bot is placed above its spot by its radius plus a metre, 1.5 m for a radius of 0.5, so
      // that it does not start inside the floor and drops onto it.
      h.motor->SetPosition(h.spot + engine::Vec3(0.0f, radius + 1.0f, 0.0f), true);
    }
    const GTS_TsunamiPool* pool = GTS_TsunamiPool::Instance();
    ASSERT_NE(pool, nullptr);
    ASSERT_FALSE(pool->ActiveTsunamis().empty());
    // The reference is copied out of the pool's active list, so the loop keeps following this wave
    // even when the list changes.
    const engine::Ref<GTS_Tsunami> wave = pool->ActiveTsunamis().front();
    ASSERT_LT(wave->transform().position().z, layout->waitingLineZ) << "the wave has yet to come";
    // The target leaves room for the whole box to clear the line. With the line at 25, a depth of
    // 2 and a radius of 0.5 it is 28; the box's rear edge is then at 27, past a bot reaching to
    // 25.5.
    const float past = layout->waitingLineZ + layout->waveDepth + 2.0f * radius;
    // The limit of 600 frames ends the wait if the wave stalls, and the position check below then
    // fails.
    for (int frame = 0; frame < 600 && wave && wave->transform().position().z < past; ++frame) Step(1);
    ASSERT_TRUE(wave);
    EXPECT_GE(wave->transform().position().z, past) << "the wave went over the line";
    // The trace also shows a bot that died and has already respawned, which the IsDead check below
    // would miss.
    EXPECT_EQ(trace.Text().find("game death kill bot="), std::string::npos);
    for (const Held& h : bots) {
      SCOPED_TRACE(h.bot->name());
      EXPECT_FALSE(h.bot->GetComponent<tmpl::DeathToggler>()->IsDead);
      const engine::Vec3 at = h.bot->transform().position();
      EXPECT_LT(glm::length(engine::Vec2(at.x - h.spot.x, at.z - h.spot.z)), 1.0f);
      // The bots were set down more than a metre above their spots, so this height also shows that
      // they landed.
      EXPECT_LT(at.y, h.spot.y + 1.0f) << "standing on the floor";
    }
  }
}

// Once a round stands, its brainrots and effects come from their pools and
// nothing is destroyed: a minute of play (waves launching and returning,
// brainrots expiring and refilling, bots fetching, dying and respawning)
// leaves every object in place, and the only objects made meanwhile are waves
// or logs the wave pool adds when all of a kind are out (it starts empty).
TEST_F(TsunamiSceneTest, AfterTheStartTheRoundsDestroyNothingAndMakeOnlyPooledWaves) {
  RegisterScenes();
  for (std::string_view name : {kTsunamiBrainrotSceneName, kEscapeTheLogsSceneName}) {
    SCOPED_TRACE(name);
    frame::testing::TraceCapture trace;
    ASSERT_TRUE(runtime().sceneManager().LoadScene(name));
    Step(3);
    // Collects the address of each object by walking down from the scene's roots. The snapshots
    // are taken before and after the minute of play and compared as sets.
    auto objects = [&] {
      std::set<const engine::GameObject*> all;
      for (engine::GameObject* root : scene().rootObjects()) {
        root->transform().ForEachInHierarchy([&](engine::Transform& t) { all.insert(&t.gameObject()); });
      }
      return all;
    };
    const std::set<const engine::GameObject*> before = objects();
    StepSeconds(60.0f);
    const std::set<const engine::GameObject*> after = objects();
    // std::includes needs both ranges sorted in the same order, which two std::sets of the same
    // type provide.
    EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()))
        << "no object of the start was destroyed";
    const GTS_TsunamiPool* pool = GTS_TsunamiPool::Instance();
    ASSERT_NE(pool, nullptr);
    for (const engine::GameObject* made : after) {
      if (before.count(made) != 0) continue;
      // Climbs the parents until it meets the pool's transform or runs out. Null means the object
      // hangs somewhere else; parts nested deep inside a pooled wave still pass.
      const engine::Transform* t = &made->transform();
      while (t && t != &pool->transform()) t = t->parent();
      EXPECT_NE(t, nullptr) << made->name() << " was made after the start outside the wave pool";
    }
    // The walk must have found as many objects as the scene itself counts; otherwise an object
    // made outside the walked hierarchy could go unnoticed.
    EXPECT_EQ(after.size(), scene().objectCount());
    const std::string text = trace.Text();
    // Guards against a quiet minute: if no wave ran, no brainrot expired or no bot died and came
    // back, the object checks above would pass without having tested the pools.
    for (const char* seen : {"game wave ", "game brainrot_expired", "game death kill bot=", "game respawn bot="}) {
      EXPECT_NE(text.find(seen), std::string::npos) << seen << " happened meanwhile";
    }
  }
}

}  // namespace
}  // namespace tsunami::testing
