/*
 * Runs the wandering bots for a stretch of game time and checks at each step that they stay within
 * their zone, while noting whether one of them hops.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/bots/base_ai_character.h"
#include "gameplay/bots/pelmo_bot_ai.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

TEST_F(GameplayCourseFixture, WanderersWalkAboutTheirZoneAndHopNowAndThen) {
  LoadCourse();
  std::vector<BaseAICharacter*> wanderers;
  for (auto* bot : runtime().FindObjectsOfType<BaseAICharacter>()) {
    // The racers share the base class, so the cast filters them out and leaves the plain
    // wanderers.
    if (!dynamic_cast<Pelmo_BotAI*>(bot)) wanderers.push_back(bot);
  }
  ASSERT_EQ(wanderers.size(), 2u);
  const engine::Collider* zone = wanderers[0]->m_wanderZone.Get();
  ASSERT_NE(zone, nullptr);
  // Taken once from the first wanderer's zone and applied to both.
  const engine::Bounds area = zone->bounds();

  std::vector<engine::Vec3> start;
  for (auto* w : wanderers) start.push_back(w->transform().position());
  bool hopped = false;
  for (int i = 0; i < 1000; ++i) {  // 20 s
    Steps(1);
    for (auto* w : wanderers) {
      const engine::Vec3 p = w->transform().position();
      EXPECT_GE(p.x, area.min().x - 1e-3f);
      EXPECT_LE(p.x, area.max().x + 1e-3f);
      EXPECT_GE(p.z, area.min().z - 1e-3f);
      EXPECT_LE(p.z, area.max().z + 1e-3f);
      // A hop is looked for on the first child's local height, not on the bot's own position.
      const engine::Transform* skin = w->transform().GetChild(0);
      hopped = hopped || (skin && skin->localPosition().y > 1.0f);
    }
    // EXPECT does not end the test, so without this exit one stray bot could repeat its failure
    // for every remaining step.
    if (HasFailure()) return;
  }
  for (std::size_t i = 0; i < wanderers.size(); ++i) {
    // Compares end with start, so it asks for net movement and not for distance walked.
    EXPECT_GT(glm::length(wanderers[i]->transform().position() - start[i]), 0.5f);
  }
  EXPECT_TRUE(hopped);
}

}  // namespace
}  // namespace gameplay::testing
