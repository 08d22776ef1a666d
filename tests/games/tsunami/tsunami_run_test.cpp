// The tsunami run as the hub builds it: the 67 run on its two maps with
// the run's waves in place of the enemy waves.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/data/data_assets.h"
#include "engine/prefs/prefs.h"
#include "engine/physics/primitive_colliders.h"
#include "frame/minigames/minigame_data.h"
#include "frame/save/saved_keys.h"
#include "games/g67/g67_bot_ai_states.h"
#include "games/g67/g67_bot_heal.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_dollar_wallet.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_enemy_manager.h"
#include "games/g67/g67_enemy_pool.h"
#include "games/g67/g67_rebirth.h"
#include "games/g67/g67_revice_popup.h"
#include "games/g67/g67_world.h"
#include "games/g67/ui/g67_mini_map.h"
#include "games/tsunami/gts_tsunami_end_zone.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tb_bot_heal.h"
#include "games/tsunami/tb_cash_manager.h"
#include "games/tsunami/tb_chracter_controller.h"
#include "games/tsunami/tsunami_run_layout.h"
#include "games/tsunami/tsunami_run_scene.h"
#include "template/character/cubra_state_blackboard.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/trace_capture.h"

namespace tsunami::testing {
namespace {

class TsunamiRunTest : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    engine::Random::InitState(7);
  }
  void TearDown() override {
    engine::SceneRegistry::Clear();
    FrameFixture::TearDown();
  }
  void Open() {
    RegisterRunScene();
    ASSERT_TRUE(runtime().sceneManager().LoadScene(kTsunamiRunSceneName));
    Step(3);
  }
  template <typename T>
  std::vector<T*> All() {
    return runtime().FindObjectsOfType<T>();
  }
  engine::GameObject* Player() {
    g67::G67_CharacterHeal* heal = g67::G67_CharacterHeal::Instance();
    return heal ? &heal->gameObject() : nullptr;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
  }
};

TEST_F(TsunamiRunTest, TheTileOpensThe67RunWithWavesInPlaceOfTheEnemies) {
  const frame::SO_MiniGameData* list = frame::SO_MiniGameData::LoadDefault();
  ASSERT_NE(list, nullptr);
  const frame::MiniGameData& tile = list->miniGameList.at(2);
  EXPECT_EQ(tile.name, "Tsunami Run");
  EXPECT_EQ(tile.sceneName, kTsunamiRunSceneName);
  EXPECT_FALSE(tile.isLocked);

  Open();
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
  // The 67 run stands: its player, upgrades, rebirth, world and six bots;
  // the run's wallet is the scene's.
  ASSERT_NE(Player(), nullptr);
  EXPECT_NE(Player()->GetComponent<TB_ChracterController>(), nullptr);
  EXPECT_NE(g67::G67_DollarsManager::Instance(), nullptr);
  ASSERT_NE(TB_CashManager::Instance(), nullptr);
  EXPECT_EQ(g67::G67_DollarWallet::Current(), static_cast<g67::G67_DollarWallet*>(TB_CashManager::Instance()));
  EXPECT_NE(g67::G67_Rebirth::Instance(), nullptr);
  ASSERT_NE(g67::G67_World::Instance(), nullptr);
  // The bots take waves through the run's health, hide from waves, and the
  // minimap follows them.
  EXPECT_EQ(All<TB_BotHeal>().size(), 6u);
  EXPECT_TRUE(All<g67::G67_BotHeal>().empty());
  const std::vector<g67::G67_EnemyDetector*> detectors = All<g67::G67_EnemyDetector>();
  EXPECT_EQ(detectors.size(), 6u);
  for (const g67::G67_EnemyDetector* d : detectors) EXPECT_EQ(d->enemyTag, kWaveTag);
  ASSERT_NE(g67::G67_MiniMap::Instance(), nullptr);
  EXPECT_EQ(g67::G67_MiniMap::Instance()->markerCount(), 6u);
  // No enemy spawner or pool; the run's waves instead.
  EXPECT_EQ(g67::G67_EnemyManager::Instance(), nullptr);
  EXPECT_EQ(g67::G67_EnemyPool::Instance(), nullptr);
  GTS_TsunamiPool* pool = GTS_TsunamiPool::Instance();
  GTS_TsunamiManager* launcher = GTS_TsunamiManager::Instance();
  ASSERT_NE(pool, nullptr);
  ASSERT_NE(launcher, nullptr);
  const TsunamiRunLayout layout;
  for (GTS_TsunamiType kind : kAllTsunamiTypes) EXPECT_TRUE(pool->HasType(kind)) << ToString(kind);
  for (const engine::Ref<GTS_Tsunami>& wave : pool->_listTsunami) {
    ASSERT_TRUE(wave);
    const auto it = std::find_if(layout.waves.begin(), layout.waves.end(),
                                 [&](const TsunamiWaveLayout& w) { return w.kind == ToString(wave->_type); });
    ASSERT_NE(it, layout.waves.end());
    EXPECT_FLOAT_EQ(wave->_speed, it->speed);
    // As wide as the lane, and no racer's kill box: the run's health takes
    // the hit, and a kill box would kill a second time.
    EXPECT_FLOAT_EQ(wave->gameObject().GetComponent<engine::BoxCollider>()->size().x, layout.waveWidth);
    for (engine::Transform* child : wave->transform().children()) {
      EXPECT_FALSE(child->gameObject().CompareTag(tmpl::kDefaultKillTag)) << ToString(wave->_type);
    }
  }
  // Map 1's track first; an end zone at the far end of each map's track.
  EXPECT_EQ(launcher->m_startPos, layout.tracks[0].waveStart);
  EXPECT_EQ(launcher->m_endPos, layout.tracks[0].waveEnd);
  std::vector<engine::Vec3> ends;
  for (GTS_TsunamiEndZone* zone : All<GTS_TsunamiEndZone>()) ends.push_back(zone->transform().position());
  ASSERT_EQ(ends.size(), layout.tracks.size());
  for (const TsunamiRunTrackLayout& track : layout.tracks) {
    EXPECT_NE(std::find(ends.begin(), ends.end(), track.waveEnd), ends.end());
  }
}

// The shipped file is the built-in layout, so a designer's edit shows in
// review and a broken file cannot pass unnoticed.
TEST_F(TsunamiRunTest, TheLayoutFileReadsAsTheBuiltInLayout) {
  const TsunamiRunLayout* file = engine::DataAssets::Load<TsunamiRunLayout>(kTsunamiRunLayoutFile);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
  const TsunamiRunLayout built;
  EXPECT_FLOAT_EQ(file->waveWidth, built.waveWidth);
  EXPECT_FLOAT_EQ(file->waveHeight, built.waveHeight);
  EXPECT_FLOAT_EQ(file->waveDepth, built.waveDepth);
  ASSERT_EQ(file->tracks.size(), built.tracks.size());
  for (std::size_t i = 0; i < built.tracks.size(); ++i) {
    EXPECT_EQ(file->tracks[i].waveStart, built.tracks[i].waveStart) << "map " << i + 1;
    EXPECT_EQ(file->tracks[i].waveEnd, built.tracks[i].waveEnd) << "map " << i + 1;
  }
  ASSERT_EQ(file->waves.size(), built.waves.size());
  for (std::size_t i = 0; i < built.waves.size(); ++i) {
    EXPECT_EQ(file->waves[i].kind, built.waves[i].kind);
    EXPECT_FLOAT_EQ(file->waves[i].speed, built.waves[i].speed);
  }
  EXPECT_EQ(file->waveLoopSound, built.waveLoopSound);
}

// The world switch takes the waves along: after map 2 is chosen on the world
// popup's button (two rebirths done) the launcher runs map 2's track (its
// length too), a launch there names map 2 and its wave travels map 2's lane;
// back on map 1 the launcher follows.
TEST_F(TsunamiRunTest, TheWorldSwitchMovesTheLauncherToTheChosenMap) {
  frame::testing::TraceCapture trace;
  Open();
  g67::G67_World* world = g67::G67_World::Instance();
  GTS_TsunamiManager* launcher = GTS_TsunamiManager::Instance();
  ASSERT_NE(world, nullptr);
  ASSERT_NE(launcher, nullptr);
  const TsunamiRunLayout layout;
  EXPECT_TRUE(Has(trace.GameLines(), "game wave kind=")) << "the first wave leaves at once";

  g67::G67_Rebirth::Instance()->currentRebirths = g67::G67_World::kMap2Rebirths;
  ASSERT_NE(world->_buttonmap2.Get(), nullptr) << "the world popup's map 2 button";
  world->_buttonmap2->onClick().Raise();
  EXPECT_EQ(world->CurrentMap(), 2);
  EXPECT_EQ(launcher->m_startPos, layout.tracks[1].waveStart);
  EXPECT_EQ(launcher->m_endPos, layout.tracks[1].waveEnd);
  EXPECT_FLOAT_EQ(launcher->TrackLength(), layout.tracks[1].waveEnd.z - layout.tracks[1].waveStart.z);
  launcher->_waveCount = 0;
  launcher->Spawn();
  const std::vector<std::string> lines = trace.GameLines();
  ASSERT_FALSE(lines.empty());
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) {
    return l.starts_with("game wave ");
  });
  ASSERT_NE(last, lines.rend());
  EXPECT_TRUE(last->ends_with(" map=2")) << *last;
  const GTS_Tsunami* wave = GTS_TsunamiPool::Instance()->ActiveTsunamis().back().Get();
  ASSERT_NE(wave, nullptr);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(wave->transform().position().x, layout.tracks[1].waveStart.x);
  EXPECT_GT(wave->transform().position().z, layout.tracks[1].waveStart.z);

  world->SelectMap1();
  EXPECT_EQ(launcher->m_startPos, layout.tracks[0].waveStart);
  EXPECT_EQ(launcher->m_endPos, layout.tracks[0].waveEnd);
}

// A wave reaching the player on the lane kills it through the 67 health (the
// revive offer opens); the bots it sweeps die and are back 2 s later.
TEST_F(TsunamiRunTest, AWaveKillsThePlayerThroughItsHealthAndSweepsTheBots) {
  frame::testing::TraceCapture trace;
  Open();
  // The first wave leaves at once from the lane's mouth, where the bots stand.
  StepSeconds(1.5f);
  std::vector<TB_BotHeal*> dead;
  for (TB_BotHeal* b : All<TB_BotHeal>()) {
    if (b->IsDead()) dead.push_back(b);
  }
  EXPECT_FALSE(dead.empty());
  EXPECT_TRUE(Has(trace.GameLines(), "game wave_hit character=Bot"));
  StepSeconds(2.5f);
  for (const TB_BotHeal* b : dead) {
    EXPECT_FALSE(b->IsDead()) << b->gameObject().name();
    EXPECT_EQ(b->m_health, b->_maxHeal) << b->gameObject().name();
  }

  g67::G67_CharacterHeal* heal = g67::G67_CharacterHeal::Instance();
  ASSERT_NE(heal, nullptr);
  engine::CharacterMotor* motor = Player()->GetComponent<engine::CharacterMotor>();
  ASSERT_NE(motor, nullptr);
  motor->SetPosition({0.0f, 0.5f, 30.0f});
  GTS_TsunamiManager* launcher = GTS_TsunamiManager::Instance();
  launcher->SetTrack({0.0f, 1.75f, 24.0f}, {0.0f, 1.75f, 69.0f});
  launcher->_waveCount = 0;
  launcher->Spawn();
  const bool died = [&] {
    for (int i = 0; i < 240 && !heal->IsDead(); ++i) Step(1);
    return heal->IsDead();
  }();
  ASSERT_TRUE(died);
  EXPECT_EQ(heal->GetHealth(), 0);
  ASSERT_NE(heal->_revicePopup.Get(), nullptr);
  EXPECT_TRUE(heal->_revicePopup->isShow);
  EXPECT_TRUE(Has(trace.GameLines(), "game wave_hit character=Player"));
  EXPECT_FALSE(Has(trace.GameLines(), "game death")) << "no second death of the racer's own";
}

// The run keeps its progress under its own keys: the 67 keys are fixed
// texts, so a run that read or wrote them would take over the 67 dollars
// and cups, and overwrite them.
TEST_F(TsunamiRunTest, TheRunSavesUnderItsOwnKeysAndLeavesThe67Progress) {
  namespace keys = frame::saved_keys;
  keys::kG67Cups.Set(3);
  keys::kG67Dollars.Set("4321");
  Open();
  StepSeconds(1.5f);  // past the save's load time
  TB_CashManager* wallet = TB_CashManager::Instance();
  ASSERT_NE(wallet, nullptr);
  EXPECT_EQ(wallet->GetCups(), 0);
  EXPECT_LT(wallet->GetDollars(), 1000) << "the lobby's pickups at most, not the 67 dollars";
  wallet->AddCups(2);
  wallet->AddDollars(150);
  const std::int64_t dollars = wallet->GetDollars();
  engine::Application::SetPaused(true);  // the save writes on pause
  Step(1);
  engine::Application::SetPaused(false);
  Step(1);
  EXPECT_EQ(keys::kTsunamiRunCups.Get(), 2);
  EXPECT_EQ(keys::kTsunamiRunDollars.Get(), std::to_string(dollars));
  EXPECT_EQ(keys::kG67Cups.Get(), 3);
  EXPECT_EQ(keys::kG67Dollars.Get(), "4321");
}

}  // namespace
}  // namespace tsunami::testing
