// Run state kept in statics goes back to its start value when a run starts;
// what the host configured before the run is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/random.h"
#include "engine/core/run_statics.h"
#include "engine/core/scene_manager.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

int g_resets = 0;
const RunStaticsReset kCountingReset{"RunStaticsTest", [] { ++g_resets; }};

using RunStaticsTest = testing::RuntimeFixture;

TEST_F(RunStaticsTest, EachRunStartRunsEveryResetOnceAndNothingElseDoes) {
  const int atStart = g_resets;
  EXPECT_GE(atStart, 1);  // the fixture's runtime started a run
  Step(5);
  EXPECT_EQ(g_resets, atStart);

  RestartRuntime();
  EXPECT_EQ(g_resets, atStart + 1);
  {
    // A runtime made while another is current joins that run.
    RuntimeOptions options;
    options.clock = &clock_;
    options.preferencesPath = ":memory:";
    Runtime nested(options);
    EXPECT_EQ(g_resets, atStart + 1);
  }
  RestartRuntime();
  EXPECT_EQ(g_resets, atStart + 2);

  const std::vector<std::string> names = RunStatics::Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "RunStaticsTest"), 1);
}

TEST_F(RunStaticsTest, AMissingResetIsLoggedAndNotRegistered) {
  const std::size_t before = RunStatics::Names().size();
  RunStatics::Register("Nothing", nullptr);
  EXPECT_EQ(RunStatics::Names().size(), before);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "no reset given for Nothing"));
  RestartRuntime();  // and a run still starts
}

TEST_F(RunStaticsTest, ANewRunDropsTheLastRunsStateAndKeepsTheHostsConfiguration) {
  // Configuration the host sets before a run.
  Application::SetVersion("2.3.4");
  SceneRegistry::Register("Level", 1, [](Scene&) {});
  Random::InitState(99);
  const int firstDraw = Random::Range(0, 1 << 30);
  Random::InitState(99);
  // State of the run.
  Application::SetTargetFrameRate(60);
  Application::Quit();
  Application::SetPaused(true);
  int ran = 0;
  MainThreadDispatcher::Post([&ran] { ++ran; });

  RestartRuntime();
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
  Step();
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(Time::frameCount(), 1);

  EXPECT_EQ(Application::Version(), "2.3.4");
  EXPECT_EQ(Application::PersistentDataPath(), dataDir_.path());
  EXPECT_NE(SceneRegistry::Find("Level"), nullptr);
  EXPECT_EQ(Random::Range(0, 1 << 30), firstDraw);  // the generator was not reseeded
  Application::SetVersion("1.0.0");
}

}  // namespace
}  // namespace engine
