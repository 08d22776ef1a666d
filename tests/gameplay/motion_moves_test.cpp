/*
 * Checks the motions MotionUtils starts on a transform, on a clock that the tests step by hand.
 * The tests ask for a motion along fixed points or through waypoint transforms, advance a known
 * number of quarter-second frames, then compare position, facing, the returned handle and the
 * completion count. Fixed-point paths take a speed, while motions through transforms take a
 * duration in seconds. Expected positions depend on the frames already stepped, so the steps
 * within a test must keep their order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/composite_tween.h"
#include "engine/tween/tweens.h"
#include "gameplay/motion/motion_utils.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay {
namespace {

using engine::Ease;
using engine::LogLevel;
using engine::Tween;
using engine::Vec3;

// Multiples of 0.25 add up without rounding, so a 3 s motion ends exactly on frame 12 and not one
// frame later.
constexpr float kDt = 0.25f;  // exact in binary

class MotionMovesTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    moved_ = &Create("Moved").transform();
  }
  engine::Transform& Waypoint(const Vec3& at) {
    engine::Transform& t = Create("Waypoint").transform();
    t.SetPosition(at);
    return t;
  }
  // The callback counts into the fixture, so several motions in one test share one counter.
  MotionUtils::Completion Count() {
    return [this] { ++completions_; };
  }
  void Frames(int n) { Step(n, kDt); }

  engine::Transform* moved_ = nullptr;
  int completions_ = 0;
};

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(MotionMovesTest, AlongPathStraightAtSpeedThenCompletes) {
  const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 2}};
  Tween t =
      MotionUtils::MoveAlongPath(*moved_, points, 2.0f, Ease::Linear, false, false, 0.0f, Count());
  ASSERT_TRUE(t.IsActive());
  EXPECT_FLOAT_EQ(t.Duration(), 3.0f);  // 6 units at 2 per second
  Frames(4);
  ExpectNear(moved_->position(), {2, 0, 0});
  // Ten frames are 2.5 s, so 5 units: all 4 of the first leg and 1 of the second.
  Frames(6);
  ExpectNear(moved_->position(), {4, 0, 1});
  EXPECT_EQ(completions_, 0);
  Frames(2);
  ExpectNear(moved_->position(), {4, 0, 2});
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(MotionMovesTest, StraightLookAheadFacesThePointAheadAlongTheRoute) {
  const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}};
  MotionUtils::MoveAlongPath(*moved_, points, 2.0f, Ease::Linear, false, false, 1.0f);
  Frames(7);  // 3.5 along: the point 1 ahead is round the corner
  ExpectNear(moved_->position(), {0, 0, 3.5f});
  // The point 4.5 along is (0.5, 0, 4), and from (0, 0, 3.5) that lies diagonally between +x and
  // +z.
  ExpectNear(moved_->forward(), glm::normalize(Vec3(0.5f, 0, 0.5f)));
  Frames(9);  // at the end the look-ahead point is the position itself: keeps facing
  ExpectNear(moved_->position(), {4, 0, 4});
  ExpectNear(moved_->forward(), {1, 0, 0});
}

TEST_F(MotionMovesTest, SmoothTwoPointPathIsStraightAndItsLengthSetsTheTime) {
  const std::vector<Vec3> points{{0, 1, 0}, {0, 1, 6}};
  moved_->SetPosition(points[0]);
  Tween t = MotionUtils::MoveAlongPath(*moved_, points, 3.0f, Ease::Linear, true, false, 1.0f);
  EXPECT_NEAR(t.Duration(), 2.0f, 1e-4f);
  // Six units at 3 per second take 2 s, which is these eight frames. Facing is checked on the last
  // one too, where no point lies ahead any more.
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    EXPECT_NEAR(moved_->position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(moved_->position().y, 1.0f, 1e-5f);
    ExpectNear(moved_->forward(), {0, 0, 1});
  }
  ExpectNear(moved_->position(), {0, 1, 6});
}

TEST_F(MotionMovesTest, InvalidRequestsReturnAnEmptyHandleAndDoNotMove) {
  struct Case {
    const char* name;
    std::vector<Vec3> points;
    float speed;
  };
  const Case cases[] = {
      {"speed 0", {{0, 0, 0}, {4, 0, 0}}, 0.0f},
      {"negative speed", {{0, 0, 0}, {4, 0, 0}}, -1.0f},
      {"speed NaN", {{0, 0, 0}, {4, 0, 0}}, std::nanf("")},
      {"one point", {{4, 0, 0}}, 1.0f},
      {"no points", {}, 1.0f},
  };
  moved_->SetPosition({9, 9, 9});
  for (const Case& c : cases) {
    // Both modes must refuse the same input. The log is cleared each round so that the one warning
    // belongs to this request.
    for (bool smooth : {false, true}) {
      logs_.Clear();
      Tween t = MotionUtils::MoveAlongPath(*moved_, c.points, c.speed, Ease::Linear, smooth, false,
                                           0.0f, Count());
      EXPECT_FALSE(t.IsActive()) << c.name;
      EXPECT_EQ(logs_.Count(LogLevel::Warning, "Moved"), 1) << c.name;
    }
  }
  // Waypoint lists are refused for being too short as well, and also when an entry is null.
  engine::Transform& a = Waypoint({0, 0, 0});
  engine::Transform* single[] = {&a};
  engine::Transform* withGap[] = {&a, nullptr};
  EXPECT_FALSE(MotionUtils::MoveThroughTransforms(*moved_, single, 1.0f, Ease::Linear, false, false,
                                                  0.0f, Count())
                   .IsActive());
  EXPECT_FALSE(MotionUtils::MoveThroughTransforms(*moved_, withGap, 1.0f, Ease::Linear, false,
                                                  false, 0.0f, Count())
                   .IsActive());
  // Two seconds is longer than the 1 s these requests asked for, so a motion started by mistake
  // would show by now.
  Frames(8);
  ExpectNear(moved_->position(), {9, 9, 9});
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(engine::tween::ActiveCount(), 0);
}

TEST_F(MotionMovesTest, LoopingMotionsGoBackAndForthAndNeverComplete) {
  const std::vector<Vec3> points{{0, 0, 0}, {2, 0, 0}};
  engine::Transform& other = Create("Other").transform();
  engine::Transform& a = Waypoint({0, 0, 5});
  engine::Transform& b = Waypoint({2, 0, 5});
  engine::Transform* waypoints[] = {&a, &b};
  // Two units at speed 2 take 1 s, the same as the other motion's duration, so both turn round on
  // frame 4.
  Tween path =
      MotionUtils::MoveAlongPath(*moved_, points, 2.0f, Ease::Linear, false, true, 0.0f, Count());
  Tween through = MotionUtils::MoveThroughTransforms(other, waypoints, 1.0f, Ease::Linear, true,
                                                     true, 0.0f, Count());
  Frames(4);  // one way
  ExpectNear(moved_->position(), {2, 0, 0});
  ExpectNear(other.position(), {2, 0, 5});
  Frames(2);  // half way back
  ExpectNear(moved_->position(), {1, 0, 0});
  ExpectNear(other.position(), {1, 0, 5});
  // Ten more one-way trips pass, and none of the turns may count as a completion.
  Frames(40);
  EXPECT_EQ(completions_, 0);
  EXPECT_TRUE(path.IsActive());
  EXPECT_TRUE(through.IsActive());
}

TEST_F(MotionMovesTest, ThroughTransformsFollowsMovingWaypointsAndFacesFromTheStart) {
  engine::Transform& a = Waypoint({0, 0, 0});
  engine::Transform& b = Waypoint({4, 0, 0});
  engine::Transform& c = Waypoint({4, 0, 4});
  engine::Transform* waypoints[] = {&a, &b, &c};
  moved_->SetPosition({0, 0, -4});
  // The 2 s are shared evenly by the two legs, so after 0.5 s the object is half way along the
  // first.
  Tween t = MotionUtils::MoveThroughTransforms(*moved_, waypoints, 2.0f, Ease::Linear, false, false,
                                               1.0f, Count());
  Frames(2);
  ExpectNear(moved_->position(), {2, 0, 0});
  // Faces along the way from where it started, not from the last step.
  ExpectNear(moved_->forward(), glm::normalize(Vec3(2, 0, 4)));
  b.SetPosition({4, 0, 2});  // a waypoint that moves is followed
  // At 1 s the second waypoint is due, and the position matches its new place: waypoints are read
  // during the motion, not copied at its start.
  Frames(2);
  ExpectNear(moved_->position(), {4, 0, 2});
  Frames(4);
  ExpectNear(moved_->position(), {4, 0, 4});
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(MotionMovesTest, ADestroyedWaypointEndsTheMotionWithoutItsCompletion) {
  engine::Transform& a = Waypoint({0, 0, 0});
  engine::Transform& b = Waypoint({4, 0, 0});
  engine::Transform* waypoints[] = {&a, &b};
  Tween t = MotionUtils::MoveThroughTransforms(*moved_, waypoints, 2.0f, Ease::Linear, true, false,
                                               0.0f, Count());
  Frames(2);
  runtime().Destroy(b.gameObject());
  Frames(1);  // destroyed at the end of this frame
  // The waypoint was still there for this frame's move. The next frame finds it missing, warns and
  // ends the motion, so this position has to last.
  const Vec3 at = moved_->position();
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "destroyed"), 1);
  Frames(8);
  ExpectNear(moved_->position(), at);
  EXPECT_EQ(completions_, 0);
}

TEST_F(MotionMovesTest, AMotionEndsWithTheMovedObject) {
  const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}};
  Tween t =
      MotionUtils::MoveAlongPath(*moved_, points, 2.0f, Ease::Linear, true, false, 0.0f, Count());
  Frames(1);
  runtime().Destroy(moved_->gameObject());
  // The motion needed 8 frames in all, so eleven would have completed it had it outlived its
  // object. moved_ must not be read after this.
  Frames(10);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions_, 0);
}

TEST_F(MotionMovesTest, MotionsJoinACompositeThatCancelsThemAll) {
  const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}};
  engine::Transform& other = Create("Other").transform();
  engine::CompositeTween motions;
  motions
      .Add(MotionUtils::MoveAlongPath(*moved_, points, 2.0f, Ease::Linear, false, false, 0.0f,
                                      Count()))
      .Add(MotionUtils::MoveAlongPath(other, points, 1.0f, Ease::Linear, true, true, 0.0f));
  Frames(1);
  // One frame at 2 per second has moved the first object 0.5. Killing the group ends both members,
  // the looping one included, and runs no completion.
  motions.Kill();
  Frames(20);
  ExpectNear(moved_->position(), {0.5f, 0, 0});
  EXPECT_FALSE(motions.IsActive());
  EXPECT_EQ(completions_, 0);
}

}  // namespace
}  // namespace gameplay
