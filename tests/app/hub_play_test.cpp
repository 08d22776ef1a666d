// hub --play: the boot of a player's start, then the mini-game opened as its
// tile would open it; the names it refuses; and a game added from a folder
// of its own reached through a hub program that links it.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/hub_run.h"

namespace {

using namespace hub_test;

class HubPlayTest : public HubRunFixture {};

TEST_F(HubPlayTest, PlayBootsThenOpensTheHiddenTestCourseThroughTheHome) {
  // The phone's default configuration: the app-open advertisement ends the
  // loading screen.
  const RunResult run =
      RunHub("--headless --play TemplateTestCourse --seconds 16 --trace" + Profile());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(TimeOf(run.out, " scene Boot active"), 0.0) << run.out;
  const double adClosed = TimeOf(run.out, " ad app_open - closed");
  const double home = TimeOf(run.out, " scene Home active");
  ASSERT_GT(adClosed, 0.0) << run.out;
  EXPECT_GT(home, adClosed) << run.out;
  // The tile's path: the loading screen with its MREC, 3 s of bar, then the
  // navigator's load and its analytics.
  EXPECT_GT(TimeOf(run.out, " analytics ads_mrec_show_success {}"), home) << run.out;
  const double started =
      TimeOf(run.out, " analytics start_game {\"minigame_index\":\"template_test_course\"}");
  EXPECT_NEAR(started, home + 3.0, 0.1) << run.out;
  EXPECT_NEAR(TimeOf(run.out, " scene TemplateTestCourse loading"), started, 0.05) << run.out;
  const std::vector<double> active = TimesOf(run.out, " scene TemplateTestCourse active");
  ASSERT_EQ(active.size(), 1u) << run.out;
  EXPECT_NEAR(active[0], started + 1.0, 0.1) << run.out;
}

TEST_F(HubPlayTest, PlayRefusesWhatNoPlayerCouldOpenWithStatusTwo) {
  struct Case {
    std::string program;
    std::string arguments;
    std::vector<std::string> messages;
  };
  const std::string testData = " --data " + std::string(HUB_TEST_DATA);
  const std::string throwawayData = " --data " + std::string(HUB_THROWAWAY_DATA);
  for (const Case& c : {
           Case{HUB_BINARY,
                "--play Nope",
                {"--play Nope: no mini-game has the scene \"Nope\"; the mini-games' scenes: "
                 "Climb, G67,",
                 ", PizzeriaEscape, TemplateTestCourse, GameplayTestCourse\n"}},
           Case{HUB_BINARY, "--play Nowhere" + testData, {"\"Locked game\" (scene Nowhere) is locked"}},
           Case{HUB_BINARY, "--play PizzeriaEscape", {"\"Pizzeria Escape\" (scene PizzeriaEscape) is locked"}},
           // The game is in its own hub program only.
           Case{HUB_BINARY,
                "--play ThrowawayGame" + throwawayData,
                {"the scene \"ThrowawayGame\" of the mini-game \"Throwaway\" is not built"}},
           Case{HUB_BINARY, "--play", {"--play needs a mini-game's scene name"}},
           Case{HUB_BINARY, "--play Placeholder --scene Home", {"give one of them"}},
       }) {
    const RunResult run =
        RunProgram(c.program, "--headless --seconds 20 --trace" + Profile() + " " + c.arguments,
                   /*withStderr=*/true);
    EXPECT_EQ(run.status, 2) << c.arguments;
    for (const std::string& message : c.messages) {
      EXPECT_TRUE(Has(run.out, message)) << c.arguments << ": " << run.out;
    }
    EXPECT_FALSE(Has(run.out, " scene Boot active")) << c.arguments;
  }
  const RunResult help = RunHub("--help");
  EXPECT_TRUE(Has(help.out, "--play NAME")) << help.out;
}

TEST_F(HubPlayTest, AGameAddedFromItsOwnFolderIsPlayedThroughTheHubProgramThatLinksIt) {
  const RunResult run =
      RunProgram(HUB_THROWAWAY_BINARY, "--headless --play ThrowawayGame --seconds 17 --trace "
                                       "--dump-ui --data " +
                                           std::string(HUB_THROWAWAY_DATA) + Profile() +
                                           NoAppOpen());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_GT(TimeOf(run.out, " analytics start_game {\"minigame_index\":\"throwaway\"}"),
            TimeOf(run.out, " scene Home active"))
      << run.out;
  EXPECT_GT(TimeOf(run.out, " scene ThrowawayGame active"), 0.0) << run.out;
  // Its title comes from its own tuning under throwaway/ of the data folder.
  EXPECT_TRUE(Has(run.out, "ThrowawayCanvas/Title text \"Thrown together\" @")) << run.out;

  // The program keeps every game of the hub.
  const RunResult course = RunProgram(
      HUB_THROWAWAY_BINARY, "--headless --scene TemplateTestCourse --frames 2 --trace" + Profile());
  ASSERT_EQ(course.status, 0) << course.out;
  EXPECT_TRUE(Has(course.out, " scene TemplateTestCourse active")) << course.out;
}

}  // namespace
