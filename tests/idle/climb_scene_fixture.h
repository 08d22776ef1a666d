#pragma once
// The climb scene as the hub loads it (data/climb/level.json: the Meadow
// Tower open, the Lava Tower for 5 cups), stepped at 50 frames a second.
// Saved values a test needs before the load go in before LoadClimb.

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "gameplay/hooks/punch_wall_hook.h"
#include "idle/climb/climb_map_controller.h"
#include "idle/climb/climb_scene.h"
#include "idle/climb/teleport_popup.h"
#include "idle/progress/idle_progress_manager.h"
#include "tests/frame/ads_fixture.h"

namespace idle::testing {

class ClimbSceneFixture : public frame::testing::AdsFixture {
 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override {
    AdsFixture::SetUp();
    PlayMiniGame(0);
    engine::Random::InitState(7);
    RegisterClimbScene();
  }
  void TearDown() override {
    engine::SceneRegistry::Clear();
    IdleProgressManager::ResetStatics();
    gameplay::PunchWallHook::SetWallManagerLookup(nullptr);
    gameplay::PunchWallHook::SetWallMultiplier(1.0);
    AdsFixture::TearDown();
  }

  void LoadClimb() {
    ASSERT_TRUE(runtime().sceneManager().LoadScene(kClimbSceneName));
    Step(3, kDt);
    scene_ = LastClimbScene();
    ASSERT_NE(scene_.maps, nullptr);
    ASSERT_NE(scene_.player, nullptr);
  }
  TeleportLocation& Map(int i) { return scene_.mapData->m_locations[static_cast<std::size_t>(i)]; }
  frame::MoneyController& Cups() { return *scene_.teleport->m_cupMoney; }
  TeleportLocationButton& Entry(int i) { return *scene_.teleport->buttons()[static_cast<std::size_t>(i)].Get(); }

  ClimbScene scene_;
};

}  // namespace idle::testing
