/*
 * Checks the moving props of the course in the loaded scene, then has the player break a tile by
 * standing on it. The first test compares positions before and after a fixed stretch of time, so
 * its numbers depend on the steps already spent in loading. The second listens to the static
 * break-contact signal while the player stands, and times the checks around the moment the tile
 * gives way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/motor/character_motor.h"
#include "engine/ui/text.h"
#include "gameplay/props/break_contact_reporter.h"
#include "gameplay/props/closing_walls.h"
#include "gameplay/props/moving_platform.h"
#include "gameplay/props/rotating_platform.h"
#include "gameplay/props/sequence_players.h"
#include "tests/gameplay/course/course_fixture.h"

namespace gameplay::testing {
namespace {

class CoursePropsTest : public GameplayCourseFixture {
 protected:
  engine::GameObject* Find(const std::string& name) { return runtime().Find(name); }
  // Looks the player up anew on each call and dereferences without a check, so the course must be
  // loaded first.
  engine::CharacterMotor& Player() {
    return *Find("Player")->GetComponent<engine::CharacterMotor>();
  }
};

TEST_F(CoursePropsTest, ThePropsLaneIsPlacedAndMoving) {
  LoadCourse();
  engine::GameObject* lift = Find("Lift");
  ASSERT_NE(lift, nullptr);
  auto* platform = lift->GetComponent<MovingPlatform>();
  ASSERT_NE(platform, nullptr);
  EXPECT_NEAR(platform->endPoint().y - platform->startPoint().y, 2.5f, 1e-5f);

  auto* turntable = Find("Turntable")->GetComponent<RotatingPlatform>();
  ASSERT_NE(turntable, nullptr);
  EXPECT_NE(turntable->m_rotateAround.x, 0.0f) << "a tilted axis";
  EXPECT_TRUE(turntable->tween().IsPlaying());
  EXPECT_TRUE(Find("SwingPivot")->GetComponent<LocalRotationSequence>()->sequence().IsPlaying());
  EXPECT_NE(runtime().FindObjectOfType<ClosingWalls>(), nullptr);
  for (const char* tile : {"Tile1", "Tile2", "Tile3"}) {
    ASSERT_NE(Find(tile), nullptr) << tile;
    // Contact reports are tied to this tag, so a tile without it could look right in the scene and
    // still never break.
    EXPECT_TRUE(Find(tile)->CompareTag(BreakContactReporter::kBreakableTag)) << tile;
  }
  ASSERT_NE(Player().gameObject().GetComponent<BreakContactReporter>(), nullptr);

  // The carried crate moves; the lift waits at the bottom, then rises.
  engine::GameObject* crate = Find("CarriedCrate");
  ASSERT_NE(crate, nullptr);
  const engine::Vec3 before = crate->transform().position();
  const float liftY = lift->transform().position().y;
  // The 40 steps of loading take 0.8 s and these 150 take 3 s; the timer drops the fraction of 3.8
  // and shows 0:03.
  Steps(150);  // 3.8 s after the start
  EXPECT_GT(glm::distance(crate->transform().position(), before), 1.0f);
  EXPECT_GT(lift->transform().position().y, liftY + 0.5f);

  // The course timer counts whole seconds since the scene started.
  auto* timer = Find("CourseTimer")->GetComponent<engine::Text>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->text(), "0:03");
}

TEST_F(CoursePropsTest, ThePlayerStandingOnATileBreaksItOnceAndFalls) {
  LoadCourse();
  std::vector<std::string> reports;
  // The handler holds a reference to the list. Declared after it, the connection is destroyed
  // first and cannot outlive what it writes to.
  engine::ScopedConnection c = BreakContactReporter::OnBreakContact().Connect(
      [&](engine::GameObject& go) { reports.push_back(go.name()); });
  engine::GameObject* tile = Find("Tile2");
  ASSERT_NE(tile, nullptr);
  engine::CharacterMotor& player = Player();
  // Placed slightly above the tile so that the player settles onto it and makes a real contact.
  player.SetPosition(tile->transform().position() + engine::Vec3(0, 0.3f, 0));
  Steps(50);  // standing on it for a second
  EXPECT_EQ(reports, (std::vector<std::string>{"Tile2"}));
  // At 1 s the tile still carries the player at height 3; the 1.8 s have not run out.
  EXPECT_NEAR(player.transientPosition().y, 3.0f, 0.05f);
  // Brings the total to 2 s, just past the crumble time.
  Steps(50);  // crumbled 1.8 s after the touch: the player drops to the ground
  EXPECT_FALSE(tile->activeSelf());
  Steps(50);
  EXPECT_NEAR(player.transientPosition().y, 0.0f, 0.05f);
  // Resting on the tile for many steps must not repeat the report.
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace gameplay::testing
