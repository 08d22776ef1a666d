/*
 * Checks the breakable platforms, from the character's contact to the crumbling tile, and a pair
 * of closing walls. A reporter on the character raises a static event when it begins to touch a
 * tagged object; the platform manager answers with a sequence that waits, shrinks the tile, hides
 * it and later grows it back. Some tests call the manager or raise the event directly to pin the
 * timing, and others move a real character over physics steps. Sequence times count from the
 * touch, so the steps within a test build on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "gameplay/props/break_contact_reporter.h"
#include "gameplay/props/breakable_platform_manager.h"
#include "gameplay/props/closing_walls.h"
#include "tests/gameplay/props_fixture.h"

namespace gameplay::testing {
namespace {

using engine::Vec3;

class BreakableTest : public PropsFixture {
 protected:
  void SetUp() override {
    PropsFixture::SetUp();
    // The event is static and outlives the test, so the connection is held in a member that ends
    // with the fixture.
    reports_ = BreakContactReporter::OnBreakContact().Connect(
        [this](engine::GameObject& go) { reported_.push_back(go.name()); });
  }
  // The tile is 0.5 high, so its top lies 0.25 above the position given: one at y = 5 carries feet
  // at 5.25.
  engine::GameObject& Breakable(const std::string& name, const Vec3& position) {
    engine::GameObject& go = Box(name, position, {2, 0.5f, 2});
    go.SetTag(std::string(BreakContactReporter::kBreakableTag));
    return go;
  }
  tmpl::TemplateCharacter Reporter(const Vec3& feet) {
    tmpl::TemplateCharacter c = Character(feet);
    c.object->AddComponent<BreakContactReporter>();
    return c;
  }

  engine::ScopedConnection reports_;
  std::vector<std::string> reported_;
};

TEST_F(BreakableTest, ManagerShrinksHidesAndGrowsBackOnTheFrameClock) {
  auto& manager = Create("Manager").AddComponent<BreakablePlatformManager>();
  engine::GameObject& tile = Breakable("Tile", {0, 0, 0});
  manager.Break(tile);
  struct Point {
    float at;  // seconds since the touch
    float scale;
    bool active;
  };
  // timeBreak 0.5 and timeRevive 5: shrinks from 1.3 s to 1.8 s, back at
  // 6.8 s, full size at 7.3 s.
  const Point points[] = {
      {1.25f, 1.0f, true},
      {1.55f, 0.25f, true},  // out-quad half way down
      {1.8f, 0.0f, false},
      {6.75f, 0.0f, false},
      {7.05f, 0.75f, true},  // out-quad half way up
      {7.5f, 1.0f, true},
  };
  float now = 0.0f;
  for (const Point& p : points) {
    // Adding 0.5 rounds to the nearest whole frame, as a float division such as 1.25 / 0.05 may
    // come out just under 25.
    Step(static_cast<int>((p.at - now) / 0.05f + 0.5f), 0.05f);
    now = p.at;
    // Half way through its time, out-quad has covered 0.75 of the change: shrinking leaves 1 -
    // 0.75 = 0.25, and growing has reached 0.75.
    EXPECT_NEAR(tile.transform().localScale().x, p.scale, 1e-3f) << p.at;
    EXPECT_EQ(tile.activeSelf(), p.active) << p.at;
  }
}

TEST_F(BreakableTest, TwoTouchesWithinTheDelayGiveTwoOverlappingSequences) {
  auto& manager =
      Create("Manager").AddComponentWith<BreakablePlatformManager>([](BreakablePlatformManager& m) {
        m.timeBreak = 0.5f;
        m.timeRevive = 2.0f;
      });
  engine::GameObject& tile = Breakable("Tile", {0, 0, 0});
  manager.Break(tile);
  Step(10, 0.05f);  // 0.5 s
  manager.Break(tile);
  std::vector<std::string> changes;
  bool active = true;
  // Frames count on from the ten already stepped, so (frame + 1) * 0.05 is the time after the
  // step. The loop runs to 6 s, past the end of the second regrowth.
  for (int frame = 10; frame < 120; ++frame) {
    Step(1, 0.05f);
    if (tile.activeSelf() != active) {
      active = tile.activeSelf();
      changes.push_back(fmt::format("{:.2f} {}", (frame + 1) * 0.05f, active ? "on" : "off"));
    }
  }
  // Off at 1.8 (first) and on at 3.8 (first), then the second sequence
  // hides it at 2.3 while already off and shows it again at 4.3, at scale
  // 0, growing anew.
  EXPECT_EQ(changes, (std::vector<std::string>{"1.80 off", "3.80 on"}));
  EXPECT_NEAR(tile.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(BreakableTest, TheRegrowthOfTheSecondTouchRestartsFromNothing) {
  auto& manager = Create("Manager").AddComponentWith<BreakablePlatformManager>(
      [](BreakablePlatformManager& m) { m.timeRevive = 2.0f; });
  engine::GameObject& tile = Breakable("Tile", {0, 0, 0});
  manager.Break(tile);
  Step(10, 0.05f);
  manager.Break(tile);
  Step(80, 0.05f);  // 4.5 s: the first regrowth ended at 4.3, the second began at 4.3
  EXPECT_TRUE(tile.activeSelf());
  // The second growth is 0.2 s into its 0.5 s, which with out-quad is 1 - 0.6 * 0.6 = 0.64. Had
  // the first one's result stood, the scale would be 1.
  EXPECT_LT(tile.transform().localScale().x, 0.9f);
  Step(10, 0.05f);
  EXPECT_NEAR(tile.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(BreakableTest, AReporterOnTheCharacterReportsOnceWhenAContactBegins) {
  Floor();
  engine::GameObject& tile = Breakable("Tile", {0, 1, 0});
  // Its left edge at x = 1 meets the tile's right edge, so the character can walk across without
  // falling. Having no tag, it is not reported.
  Box("Plain", {6, 1, 0}, {10, 0.5f, 2});
  tmpl::TemplateCharacter c = Reporter({0, 1.3f, 0});
  StepsFor(1.0f);  // stands on it for fifty physics steps
  EXPECT_EQ(reported_, (std::vector<std::string>{"Tile"}));
  ASSERT_EQ(c.motor->groundingStatus().groundCollider.Get()->gameObject().name(), "Tile");

  // Walk onto the untagged box and back: the new contact reports again.
  c.input().MoveInput = {1, 0, 0};
  StepsFor(0.3f);
  ASSERT_EQ(c.motor->groundingStatus().groundCollider.Get()->gameObject().name(), "Plain");
  c.input().MoveInput = {-1, 0, 0};
  StepsFor(0.3f);
  c.input().MoveInput = {0, 0, 0};
  StepsFor(0.5f);
  EXPECT_EQ(reported_, (std::vector<std::string>{"Tile", "Tile"}));
  (void)tile;
}

TEST_F(BreakableTest, AWalkIntoABreakableWallReportsIt) {
  Floor();
  engine::GameObject& wall = Box("Wall", {2, 1, 0}, {0.5f, 2, 4});
  wall.SetTag(std::string(BreakContactReporter::kBreakableTag));
  tmpl::TemplateCharacter c = Reporter({0, 0, 0});
  c.input().MoveInput = {1, 0, 0};
  // The wall's face is at x = 1.75. The character keeps pushing after reaching it, and that must
  // still be one report.
  StepsFor(1.5f);
  EXPECT_EQ(reported_, (std::vector<std::string>{"Wall"}));
}

TEST_F(BreakableTest, ACharacterOnABreakablePlatformFallsThroughAfterItCrumbles) {
  Create("Manager").AddComponent<BreakablePlatformManager>();
  engine::GameObject& tile = Breakable("Tile", {0, 5, 0});
  Floor();
  tmpl::TemplateCharacter c = Reporter({0, 5.3f, 0});
  StepsFor(1.0f);
  EXPECT_NEAR(c.motor->transientPosition().y, 5.25f, 0.05f);
  StepsFor(1.0f);  // crumbled and gone 1.8 s after the touch
  EXPECT_FALSE(tile.activeSelf());
  StepsFor(1.5f);
  EXPECT_NEAR(c.motor->transientPosition().y, 0.0f, 0.05f);
  EXPECT_EQ(reported_, (std::vector<std::string>{"Tile"}));
  // The tile is back 6.8 s after the touch and full size at 7.3 s; this brings the clock to 8.5 s.
  StepsFor(5.0f);
  EXPECT_TRUE(tile.activeSelf());
  EXPECT_NEAR(tile.transform().localScale().y, 1.0f, 1e-4f);
}

TEST_F(BreakableTest, ADisabledManagerIgnoresReports) {
  auto& manager = Create("Manager").AddComponent<BreakablePlatformManager>();
  engine::GameObject& tile = Breakable("Tile", {0, 0, 0});
  manager.SetEnabled(false);
  BreakContactReporter::OnBreakContact().Raise(tile);
  // Three seconds is well past the 1.8 s at which an obeyed report would have hidden the tile.
  Step(60, 0.05f);
  EXPECT_TRUE(tile.activeSelf());
  EXPECT_EQ(tile.transform().localScale(), Vec3(1.0f));
  manager.SetEnabled(true);
  BreakContactReporter::OnBreakContact().Raise(tile);
  Step(40, 0.05f);
  EXPECT_FALSE(tile.activeSelf());
}

class ClosingWallsTest : public PropsFixture {};

TEST_F(ClosingWallsTest, CloseAndOpenInALoop) {
  engine::Transform& room = Create("Room").transform();
  // The room stands off the origin, so moving the walls in world space instead of local space
  // would give other numbers.
  room.SetPosition({10, 0, 0});
  engine::GameObject& left = Create("Left", &room);
  engine::GameObject& right = Create("Right", &room);
  left.transform().SetLocalPosition({-6, 1, 0});
  right.transform().SetLocalPosition({6, 1, 0});
  auto& walls = Create("Walls").AddComponentWith<ClosingWalls>([&](ClosingWalls& w) {
    w.leftWall = left;
    w.rightWall = right;
  });
  struct Point {
    int frames;  // of 0.25 s
    float left;
    float right;
  };
  // Closing over 2 s (8 frames) to +-1, opening over 0.5 s: the open move
  // starts in the frame after the close ends, and the next loop in the
  // frame after the opening ends.
  const Point points[] = {
      {8, -1, 1},
      {2, -6, 6},  // first loop
      {8, -1, 1},
      {2, -6, 6},  // second loop
  };
  for (const Point& p : points) {
    Step(p.frames, 0.25f);
    EXPECT_NEAR(left.transform().localPosition().x, p.left, 1e-4f);
    EXPECT_NEAR(right.transform().localPosition().x, p.right, 1e-4f);
    EXPECT_FLOAT_EQ(left.transform().localPosition().y, 1.0f);
  }
  // Two loops are done and the count is already 3, so it counts loops begun, not finished.
  EXPECT_EQ(walls.loops(), 3);
  Step(4, 0.25f);  // half way into the third close: default out-quad easing
  EXPECT_NEAR(left.transform().localPosition().x, -6 + 5 * 0.75f, 1e-4f);
  // Ends with the component.
  runtime().Destroy(walls.gameObject());
  Step(1, 0.25f);
  // Read after a frame in which the destruction could take effect. From here the walls must stand
  // still, part way through a close.
  const float x = left.transform().localPosition().x;
  Step(8, 0.25f);
  EXPECT_FLOAT_EQ(left.transform().localPosition().x, x);
}

TEST_F(ClosingWallsTest, AMissingWallIsLoggedAndNothingMoves) {
  engine::GameObject& left = Create("Left");
  Create("Walls").AddComponentWith<ClosingWalls>([&](ClosingWalls& w) { w.leftWall = left; });
  // Two seconds cover a whole close, so the one wall that is set would have left the origin. The
  // error must come once and not on every frame.
  Step(8, 0.25f);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error, "both walls"), 1);
  EXPECT_EQ(left.transform().localPosition(), Vec3(0.0f));
}

}  // namespace
}  // namespace gameplay::testing
