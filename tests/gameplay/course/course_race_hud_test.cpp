#include <gtest/gtest.h>

#include <string>

#include "gameplay/race/height_progress_bar.h"
#include "gameplay/race/pelmo_progress_bar.h"
#include "template/character/character_state_controller.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

TEST_F(GameplayCourseFixture, RaceBarsFollowThePlayerAndEveryBot) {
  LoadCourse();
  auto* height = runtime().FindObjectOfType<HeightProgressBar>();
  auto* race = runtime().FindObjectOfType<Pelmo_ProgressBar>();
  ASSERT_NE(height, nullptr);
  ASSERT_NE(race, nullptr);
  // Every bot of the scene on the height bar, the two racers on the race bar.
  EXPECT_EQ(height->m_botIcons.size(), 4u);
  EXPECT_EQ(race->m_botIcons.size(), 2u);
  EXPECT_FLOAT_EQ(height->m_trussHeight, 6.0f);
  // Standing on the ground (a skin's width above it) at the tower's foot level.
  EXPECT_LT(height->lastShownHeight(), 100);
  EXPECT_EQ(height->m_playerHeight->text(), std::to_string(height->lastShownHeight()) + " m");

  // At checkpoint 0 (W0) the player is at the race's start; walking on
  // toward W4 its icon climbs the bar.
  EXPECT_NEAR(race->ProgressOf(race->m_player->transform().position()), 0.0f, 0.05f);
  const float startY = race->m_playerIcon->rectTransform().anchoredPosition().y;
  input().PostKeyDown(engine::KeyCode::W);
  Steps(60);
  input().PostKeyUp(engine::KeyCode::W);
  Steps(1);
  EXPECT_GT(race->m_playerIcon->rectTransform().anchoredPosition().y, startY + 20.0f);
}

}  // namespace
}  // namespace gameplay::testing
