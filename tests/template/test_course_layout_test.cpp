// The test course's layout file, the race's extra links, the kill height
// and the goal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/data/data_assets.h"
#include "tests/frame/trace_capture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/template/parkour_fixture.h"

namespace tmpl::testing {
namespace {

using engine::LogLevel;

// A layout file in a data folder of its own.
class LayoutFileTest : public ::testing::Test {
 protected:
  // The data root is static state shared by all tests, so it is pointed at this test's own folder
  // here and set again in TearDown, which runs while dir_ still exists.
  void SetUp() override { engine::DataAssets::SetRoot(dir_.path()); }
  void TearDown() override { engine::DataAssets::SetRoot(""); }
  void Write(const std::string& text) {
    // An output stream creates a file but not its folders, so the folder has to be made first. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the layout is loaded.
    std::filesystem::create_directories(dir_.File("template"));
    std::ofstream(dir_.File(kTestCourseLayoutPath)) << text;
  }
  engine::testing::TempDir dir_;
};

// The smallest valid layout with one value replaced.
std::string Layout(const std::string& pieces, const std::string& route,
                   const std::string& checkpoints) {
  // The three arguments are pasted in as raw JSON without a check, which lets a case pass a broken
  // fragment. Size, direction, kill height and the like stay unset unless a fragment gives them.
  return R"({"start": [0, 0, 0], "pieces": )" + pieces + R"(, "route": )" + route +
         R"(, "checkpoints": )" + checkpoints + "}";
}
// These three fit together: the checkpoint names waypoint "A", which the route defines. A case
// that swaps one of them must keep that name, or it breaks the link as well as the value it means
// to test.
const std::string kPieces = R"([{"name": "Ground", "kind": "solid", "position": [0, -0.5, 0]}])";
const std::string kRoute = R"([{"name": "A", "position": [0, 0, 0]}])";
const std::string kCheckpoints = R"([{"waypoint": "A"}])";

// Each row breaks one thing, and all rows must end the same way: errors in the log and the
// two-piece built-in course in place of the file's content.
TEST_F(LayoutFileTest, ABrokenLayoutIsLoggedWithItsFieldAndTheBuiltInCourseIsUsed) {
  struct Case {
    const char* what;
    std::string text;  // empty: no file
    const char* field;  // named in the error line
  };
  const std::vector<Case> cases = {
      {"no file", "", ""},
      {"not JSON", "{\"start\": [0, 0", ""},
      {"no pieces", R"({"start": [0, 0, 0], "route": [], "checkpoints": []})", "pieces"},
      {"an unknown kind", Layout(R"([{"name": "X", "kind": "lava", "position": [0, 0, 0]}])",
                                 kRoute, kCheckpoints),
       "kind"},
      {"a ramp without its angle",
       Layout(R"([{"name": "R", "kind": "ramp", "position": [0, 0, 0]}])", kRoute, kCheckpoints),
       "degrees"},
      {"a platform without its far end",
       Layout(R"([{"name": "P", "kind": "platform", "position": [0, 0, 0]}])", kRoute,
              kCheckpoints),
       "to"},
      {"a link to no waypoint",
       Layout(kPieces, R"([{"name": "A", "position": [0, 0, 0], "next": ["B"]}])", kCheckpoints),
       "route"},
      {"a checkpoint on no waypoint", Layout(kPieces, kRoute, R"([{"waypoint": "B"}])"),
       "checkpoints"},
      {"a position that is not a vector",
       Layout(R"([{"name": "G", "kind": "solid", "position": "here"}])", kRoute, kCheckpoints),
       "position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the previous row's file, so a row without text really runs with no file. Removing a
    // file that does not exist is no error, which covers the first row.
    std::filesystem::remove(dir_.File(kTestCourseLayoutPath));
    if (!c.text.empty()) Write(c.text);
    // A new capture for each row keeps the errors of an earlier row from satisfying this one's
    // checks. It has to exist before the load that logs.
    engine::testing::LogCapture log;
    const TestCourseLayout& layout = LoadTestCourseLayout();
    // The path, the field and the fallback notice are looked for separately, so they may stand in
    // one error line or in several.
    EXPECT_TRUE(log.Contains(LogLevel::Error, kTestCourseLayoutPath));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.field));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "built-in minimal course"));
    // No row's own text holds more than one piece, so two pieces ending in a goal can only come
    // from the fallback, not from a half-read file. The size is asserted because pieces[1] is read
    // next.
    ASSERT_EQ(layout.pieces.size(), 2u);
    EXPECT_EQ(layout.pieces[1].kind, CoursePieceKind::Goal);
    EXPECT_EQ(layout.checkpoints.size(), 1u);
  }
}

// Only required values are written, so the checks read the defaults: the ground has no size and
// gets 1 on each axis, the ramp no direction and gets 1, the file no kill height and gets -10, and
// the checkpoint neither height nor size.
TEST_F(LayoutFileTest, AValidLayoutIsReadWithItsDefaults) {
  Write(Layout(R"([{"name": "Ground", "kind": "solid", "position": [0, -0.5, 0]},
                   {"name": "S", "kind": "ramp", "position": [1, 0, 0], "degrees": 20}])",
               R"([{"name": "A", "position": [0, 0, 0], "next": ["B"], "raceNext": ["B"]},
                   {"name": "B", "position": [0, 0, 5]}])",
               kCheckpoints));
  engine::testing::LogCapture log;
  const TestCourseLayout& layout = LoadTestCourseLayout();
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  ASSERT_EQ(layout.pieces.size(), 2u);
  EXPECT_EQ(layout.pieces[0].size, engine::Vec3(1.0f));
  EXPECT_EQ(layout.pieces[1].direction, 1.0f);
  EXPECT_EQ(layout.killHeight, -10.0f);
  EXPECT_EQ(layout.checkpoints[0].height, 1.5f);
  EXPECT_EQ(layout.checkpoints[0].size, engine::Vec3(8.0f, 3.0f, 2.0f));
}

// The built-in course is a course too: a runner walks from its start
// through its checkpoint into its goal.
class BuiltInCourseTest : public engine::testing::RuntimeFixture {};

TEST_F(BuiltInCourseTest, ItsStartLeadsThroughTheCheckpointToTheGoal) {
  const TestCourse course = BuildTestCourse(runtime(), BuiltInTestCourseLayout());
  ASSERT_NE(course.ground, nullptr);
  ASSERT_NE(course.goal, nullptr);
  ASSERT_EQ(course.checkpoints.size(), 1u);
  TemplateCharacterOptions options;
  options.player = false;
  options.position = course.start;
  options.interpolate = false;
  options.visible = false;
  const TemplateCharacter runner = SpawnTemplateCharacter(runtime(), options);
  // The goal counts only the object set as its runner, so this has to be set before the walk
  // begins, or the runner would pass through unnoticed.
  course.goal->runner = engine::Ref<engine::GameObject>(runner.object);
  runner.input().MoveInput = {0, 0, 1};
  // At most 300 steps of 0.02, six seconds of walking. The loop also ends when time runs out, so
  // the check after it decides the result.
  for (int i = 0; i < 300 && !course.goal->reached(); ++i) Step(1, 0.02f);
  EXPECT_TRUE(course.goal->reached());
}

class RaceCourseTest : public ParkourFixture {};

TEST_F(RaceCourseTest, OnlyARaceRunsOnPastTheRoutesEnd) {
  // The fixture's course: the route ends at W4 (index 5); W5 is only
  // checkpoint 4's node.
  EXPECT_TRUE(W(5)->m_nextWaypoints.empty());
  EXPECT_EQ(course_.checkpointWaypoints.back(), W(6));

  // A second course is built in the same runtime beside the fixture's. Only the waypoint links are
  // compared and nothing is stepped, so the overlapping pieces do not matter.
  const TestCourse race = BuildTestCourse(runtime(), TestCourseBuild{.race = true});
  ASSERT_EQ(race.waypoints.size(), course_.waypoints.size());
  ASSERT_EQ(race.waypoints[5]->m_nextWaypoints.size(), 1u);
  // A link refers to the waypoint's game object rather than to the waypoint component, hence the
  // comparison with that object's address.
  EXPECT_EQ(race.waypoints[5]->m_nextWaypoints[0].Get(), &race.waypoints[6]->gameObject());
  // The plain links are the same in both.
  EXPECT_EQ(race.waypoints[1]->m_nextWaypoints.size(), 2u);
}

TEST_F(RaceCourseTest, ARacerBelowTheKillHeightDiesAsInAFall) {
  struct Case {
    const char* what;
    bool fallSpeedDeath;
    float killHeight;
    bool dies;
  };
  const Case cases[] = {
      {"the kill height alone kills", false, -10.0f, true},
      {"the kill height comes before the fall speed", true, -3.0f, true},
      {"without a kill height a slow check never comes", false,
       std::numeric_limits<float>::lowest(), false},
  };
  // Racers stay in the world after their row, so each starts on a lane of its own: &c - cases is
  // the row's index, giving z = 30, 20 and 10. This needs c to be a reference into the array; a
  // copy's address would give no index.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Off the ground's +x edge (x = 40), walking outward.
    TemplateCharacter racer = SpawnRacer({39.0f, 0.0f, 30.0f - 10.0f * static_cast<float>(&c - cases)});
    racer.deathEvent->FallDeath = c.fallSpeedDeath;
    // With death by being stuck switched off, a death can only be put down to the fall the row
    // describes.
    racer.deathEvent->StuckDeath = false;
    racer.deathEvent->KillHeight = c.killHeight;
    racer.input().MoveInput = {1, 0, 0};
    float lastY = 0.0f;
    // Death is tested before the height is stored, so lastY keeps the height of the last step
    // survived. With a kill height of -10 it must be above -11, while the position after death is
    // below -10.
    const int frames = StepUntil(150, [&] {
      if (racer.deathToggler->IsDead) return true;
      lastY = racer.motor->transientPosition().y;
      return false;
    });
    if (c.dies) {
      ASSERT_GT(frames, 0);
      EXPECT_EQ(racer.deathEvent->lastCause(), DeathCause::Fall);
      // Dead within a step of crossing the line.
      EXPECT_GT(lastY, c.killHeight - 1.0f);
      EXPECT_LT(racer.motor->transientPosition().y, c.killHeight);
    } else {
      // StepUntil gives -1 when its condition did not come true in the 150 steps. The height check
      // then shows that the racer did fall past -10, the height that kills in the first row.
      EXPECT_EQ(frames, -1);
      EXPECT_LT(racer.motor->transientPosition().y, -10.0f);
    }
  }
}

TEST_F(RaceCourseTest, TheGoalIsReachedOnceAndOnlyByItsRunner) {
  frame::testing::TraceCapture trace;
  // The two start 4 units apart in x and walk along z, so they do not block each other on the way
  // in.
  TemplateCharacter runner = SpawnDriven({18.0f, 0.0f, 53.0f});
  TemplateCharacter other = SpawnDriven({22.0f, 0.0f, 53.0f});
  ASSERT_NE(course_.goal, nullptr);
  course_.goal->runner = engine::Ref<engine::GameObject>(runner.object);
  int reached = 0;
  // Counting the events shows a repeated one, which reached() alone could not, as it only tells
  // that the goal was reached at some time.
  course_.goal->OnReached.Subscribe([&] { ++reached; });

  other.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(200, [&] { return other.motor->transientPosition().z > 57.5f; }), 0);
  other.input().MoveInput = {0, 0, 0};
  EXPECT_EQ(reached, 0);

  // In, out and in again: once.
  runner.input().MoveInput = {0, 0, 1};
  ASSERT_GT(StepUntil(200, [&] { return reached > 0; }), 0);
  runner.input().MoveInput = {0, 0, -1};
  Steps(40);
  runner.input().MoveInput = {0, 0, 1};
  Steps(40);
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(course_.goal->reached());
  // The whole list is compared, so a second goal line from the second entry, or one caused by the
  // other character, would fail here.
  EXPECT_EQ(trace.GameLines(), std::vector<std::string>{"game goal"});
}

}  // namespace
}  // namespace tmpl::testing
