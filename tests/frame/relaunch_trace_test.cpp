// A second launch of the game in the same process (the next test, a restart
// of the hub) runs exactly as the first: every static the first launch left
// behind is back at its start value when the new runtime starts the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/config/device_settings.h"
#include "device/device_services.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/data/data_assets.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/hub/frame_scenes.h"
#include "frame/session/session_script.h"
#include "frame/trace/session_trace.h"
#include "frame/session/trace_watcher.h"
#include "tests/frame/boot_fixture.h"

namespace frame {
namespace {

constexpr std::uint32_t kSeed = 7;
constexpr double kFrame = 1.0 / 60.0;

// Into the placeholder game (the second tile), home through its settings, a
// tap on the locked tile, back into the game, a trip to the background, and
// the background again at the end: the launch ends paused inside the game,
// with the boot, ads, navigation and pause statics all away from their
// start values.
constexpr const char* kScript =
    "at 12 tap Hub/HubCanvas/HomePanel/Tiles/Tile1\n"
    "at 17 tap PlaceholderCanvas/SettingsButton\n"
    "at 18 tap Home\n"
    "at 22.5 tap Hub/HubCanvas/HomePanel/Tiles/Tile0\n"
    "at 23 tap Hub/HubCanvas/HomePanel/Tiles/Tile1\n"
    "at 27 background\n"
    "at 28 foreground\n"
    "at 29.5 background\n";
constexpr double kSeconds = 30.0;

constexpr const char* kMiniGames = R"({
  "miniGameList": [
    {"name": "Locked game", "id": 0, "sceneName": "Nowhere", "gameLogName": "locked",
     "gameIcon": "icon_locked", "isLocked": true},
    {"name": "Placeholder", "id": 1, "sceneName": "Placeholder", "gameLogName": "placeholder",
     "gameIcon": "icon_placeholder", "isLocked": false, "adsBreak": false, "adsAFK": false}
  ]
})";

class RelaunchTraceTest : public testing::BootFixture {
 protected:
  void SetUp() override {
    BootFixture::SetUp();
    std::filesystem::create_directories(data_.path() + "/minigames");
    std::ofstream(data_.File("minigames/minigame_list.json")) << kMiniGames;
    engine::DataAssets::SetRoot(data_.path());
  }
  void TearDown() override {
    SessionTrace::Open(nullptr);
    BootFixture::TearDown();
    engine::DataAssets::SetRoot("");
  }

  // One launch as the hub program makes it: a fresh profile folder, the
  // clock from 0, the seed and the device services given before the boot
  // scene loads, the script run on the launch's clock, and the shutdown.
  // Returns the launch's trace.
  std::string TracedLaunch() {
    profiles_.push_back(std::make_unique<engine::testing::TempDir>());
    engine::Application::SetPersistentDataPath(profiles_.back()->path());
    engine::Random::InitState(kSeed);
    clock_.Set(0.0);
    RestartRuntime();
    AdsFacade::Install(nullptr);  // the boot scene's ads manager installs itself
    device::DeviceConfig config;
    config.randomSeed = kSeed;
    device::DeviceServices::Install(config);
    HookDevices();

    std::FILE* out = std::tmpfile();
    SessionTrace::Open(out);
    std::string error;
    std::optional<SessionScript> script = SessionScript::Parse(kScript, "launch.txt", error);
    EXPECT_TRUE(script) << error;
    {
      TraceWatcher watcher(runtime());
      FrameScenes::Register();
      runtime().sceneManager().LoadScene(0);
      watcher.Poll();
      for (int frame = 0; frame < static_cast<int>(kSeconds / kFrame); ++frame) {
        clock_.Advance(kFrame);
        if (script) script->RunDue(clock_.NowSeconds());
        runtime().Tick();
        watcher.Poll();
      }
      runtime().Shutdown();
      watcher.Poll();
    }
    SessionTrace::Open(nullptr);

    std::string text;
    std::rewind(out);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) text.append(buffer, n);
    std::fclose(out);
    return text;
  }

  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  engine::testing::TempDir data_;
  std::vector<std::unique_ptr<engine::testing::TempDir>> profiles_;
};

TEST_F(RelaunchTraceTest, ASecondLaunchInTheSameProcessTracesExactlyAsTheFirst) {
  const std::string first = TracedLaunch();
  // The first launch went through the boot, the hub, a game and its ads.
  for (const char* line : {" scene Home active\n", " scene Placeholder active\n",
                           " analytics replay_game {\"minigame_index\":\"placeholder\"}\n",
                           " toast \"Coming soon!\"\n", " ad banner ",
                           " notification scheduled "}) {
    EXPECT_TRUE(Has(first, line)) << line << "\n" << first;
  }
  const std::string second = TracedLaunch();
  EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace frame
