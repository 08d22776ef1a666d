// The round's scene as the hub builds it from its data file.

#include <gtest/gtest.h>

#include "brainrot/carry/brainrot_users.h"
#include "brainrot/manager/brainrot_manager.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "frame/minigames/minigame_data.h"
#include "games/tsunami/tb_round_controller.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_scenes.h"
#include "tests/frame/frame_fixture.h"

namespace tsunami::testing {
namespace {

class TsunamiSceneTest : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    engine::Random::InitState(7);
  }
  void TearDown() override {
    engine::SceneRegistry::Clear();
    FrameFixture::TearDown();
  }
};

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
  for (engine::GameObject* go : scene().rootObjects()) {
    if (auto* r = go->GetComponent<TB_RoundController>()) round = r;
  }
  ASSERT_NE(round, nullptr);
  ASSERT_EQ(round->m_spawnZones.size(), 9u);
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
  ASSERT_NE(round->m_toolBar.Get(), nullptr);
  EXPECT_EQ(round->m_toolBar->freeButtons(), 9) << "the slap gear has the first button";
  ASSERT_NE(round->m_rain.Get(), nullptr);
  EXPECT_FALSE(round->m_rain->gameObject().activeSelf()) << "until the admin event";
  brainrot::BrainrotCarrier* player = brainrot::BrainrotUsers::Player();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->m_owningBase.Get(), manager->m_playerBase.Get());
  EXPECT_TRUE(player->CanTakeBrainrot);
}

}  // namespace
}  // namespace tsunami::testing
