#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/bots/pelmo_bot_ai.h"
#include "gameplay/items/door.h"
#include "gameplay/map/base_map_controller.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

TEST_F(GameplayCourseFixture, TwoRacersRunTheRouteIntoTheKillBarAndStartAgainAtW0) {
  LoadCourse();
  auto* map = runtime().FindObjectOfType<BaseMapController>();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->ais.size(), 2u);
  Pelmo_BotAI* racer = map->ais[0].Get();
  ASSERT_NE(racer, nullptr);
  ASSERT_NE(racer->stateMachine.Get(), nullptr);
  // The key door holds racers bound for W2a until it opens; open it.
  auto* door = runtime().FindObjectOfType<G4_Door>();
  ASSERT_NE(door, nullptr);
  door->waypointWait->SetCanMove(true);

  // Along the lane and past W4 into the bar at z = 34; once its death is
  // over it is back at W0 (z = -10).
  float farthest = -100.0f;
  bool back = false;
  for (int i = 0; i < 1500 && !back; ++i) {
    Steps(1);
    const float z = racer->transform().position().z;
    farthest = std::max(farthest, z);
    back = farthest > 30.0f && z < -5.0f;
  }
  EXPECT_GT(farthest, 30.0f);
  EXPECT_TRUE(back);
  EXPECT_NEAR(racer->transform().position().x, 20.0f, 1.5f);
}

}  // namespace
}  // namespace gameplay::testing
