// Opening a mini-game by its scene name: which names are refused and why,
// and the wait for the hub before the tile's path runs for a hidden entry.
#include "frame/hub/play_request.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "frame/hub/ui_home.h"
#include "tests/frame/hub_fixture.h"

namespace frame {
namespace {

using testing::Game;
using testing::MakeList;

constexpr const char* kCourse = "PlayRequestCourse";

class PlayRequestTest : public testing::HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    engine::SceneRegistry::Register(kCourse, 300,
                                    [](engine::Scene& s) { s.CreateGameObject("CourseLevel"); });
    MiniGameData course = Game("course", kCourse);
    course.hidden = true;
    list_ = MakeList({Game("open", "Placeholder"), Game("locked", "Home", true),
                      Game("unbuilt", "NoSuchScene"), course});
  }
};

TEST_F(PlayRequestTest, OnlyAnOpenMiniGameWithARegisteredSceneIsPlayed) {
  struct Case {
    const char* scene;
    int index;            // -1: refused
    const char* because;  // part of the reason
  };
  for (const Case& c : {
           Case{"Placeholder", 0, ""},
           Case{kCourse, 3, ""},
           Case{"Home", -1, "\"locked\" (scene Home) is locked"},
           Case{"NoSuchScene", -1, "\"NoSuchScene\" of the mini-game \"unbuilt\" is not built"},
           Case{"Boot", -1,
                "no mini-game has the scene \"Boot\"; the mini-games' scenes: Placeholder, Home, "
                "NoSuchScene, PlayRequestCourse"},
           Case{"", -1, "no mini-game has the scene \"\""},
       }) {
    SCOPED_TRACE(c.scene);
    std::string error;
    const std::optional<PlayRequest> request = PlayRequest::Find(list_, c.scene, error);
    if (c.index < 0) {
      EXPECT_FALSE(request);
      EXPECT_NE(error.find(c.because), std::string::npos) << error;
    } else {
      ASSERT_TRUE(request) << error;
      EXPECT_EQ(request->index(), c.index);
      EXPECT_EQ(request->sceneName(), c.scene);
    }
  }
}

TEST_F(PlayRequestTest, HiddenGameOpensThroughTheLoadingScreenOnceTheHubTakesTaps) {
  std::string error;
  std::optional<PlayRequest> request = PlayRequest::Find(list_, kCourse, error);
  ASSERT_TRUE(request) << error;
  EXPECT_FALSE(request->Poll(runtime()));  // no hub yet

  EnterHub();
  // Every entry but the hidden one has a tile.
  ASSERT_EQ(hub().uiHome->tiles().size(), 3u);
  InitGame::LoadCompleted = false;  // the boot's loading screen still up
  EXPECT_FALSE(request->Poll(runtime()));
  InitGame::LoadCompleted = true;
  engine::Application::SetPaused(true);  // a full-screen advertisement
  EXPECT_FALSE(request->Poll(runtime()));
  engine::Application::SetPaused(false);
  EXPECT_FALSE(LoadingShows());

  EXPECT_TRUE(request->Poll(runtime()));
  EXPECT_TRUE(LoadingShows());
  EXPECT_EQ(ads_.Count("mrec show"), 1);
  EXPECT_FALSE(PlayRequest::HubTakesTaps(runtime()));
  StepSeconds(3.1f);
  EXPECT_EQ(SceneNavigator::CurrentIndex, 3);
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"start_game{minigame_index=log_course}"});
  StepSeconds(1.5f);
  EXPECT_EQ(ActiveScene(), kCourse);
  EXPECT_FALSE(LoadingShows());

  // Opened once: later polls leave the game running.
  EXPECT_TRUE(request->Poll(runtime()));
  StepSeconds(4.0f);
  EXPECT_EQ(ActiveScene(), kCourse);
  EXPECT_EQ(AnalyticsEvents().size(), 1u);
}

}  // namespace
}  // namespace frame
