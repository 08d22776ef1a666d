/*
 * Prepares the services and global state that the gameplay tests share, and puts them back
 * afterwards. SetUp runs the frame's own setup first and then adds the screen size, analytics and
 * the registry, so a derived fixture should call it before creating its own objects. UI is made on
 * demand: UiRect asks Canvas for its parent, and Canvas creates that parent on first use. Logged
 * events can be read as names or in full.
 */
#pragma once
// Fixture of the gameplay tests: the frame's fixture on a 720 x 1280 screen
// with an overlay canvas, analytics ready and a mini-game registry whose
// current mini-game (index 0) is logged as "course".

#include <string>
#include <vector>

#include "device/analytics/local_analytics_service.h"
#include "device/device_services.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/hub/scene_navigator.h"
#include "frame/minigames/minigame_data.h"
#include "frame/minigames/minigame_registry.h"
#include "tests/frame/frame_fixture.h"

namespace gameplay::testing {

class GameplayFixture : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    engine::Screen::SetSize(720, 1280);
    frame::AnalyticsLogger::SetServiceInitialized(true);
    frame::MiniGameData entry;
    entry.name = "Course";
    entry.sceneName = "Course";
    entry.gameLogName = "course";
    // The registry is given the address of this list, which is why the list is a member and not a
    // local of SetUp.
    list_.miniGameList = {entry};
    Create("Registry")
        .AddComponentWith<frame::MiniGameRegistry>(
            [this](frame::MiniGameRegistry& r) { r.miniGameData = &list_; });
    // The index is global state and selects the single entry made above.
    frame::SceneNavigator::CurrentIndex = 0;
  }
  void TearDown() override {
    FrameFixture::TearDown();
    // The screen size is global too, so it is reset, after the base class has torn down its part.
    engine::Screen::ResetToDefault();
  }

  // Created on the first call and reused after that, so tests without UI get no canvas and all
  // UiRect objects share one.
  engine::RectTransform& Canvas() {
    if (!canvas_) {
      engine::GameObject& go = engine::CreateUiObject("Canvas").gameObject();
      go.AddComponent<engine::CanvasScaler>();
      go.AddComponent<engine::Canvas>();
      canvas_ = engine::RectTransform::Of(go);
    }
    return *canvas_;
  }
  engine::RectTransform& UiRect(const std::string& name) {
    return engine::CreateUiObject(name, &Canvas().transform());
  }

  // Names of the analytics events logged so far.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : device::DeviceServices::LocalAnalytics()->Events())
      names.push_back(e.name);
    return names;
  }
  // Returns the service's own list by reference, not a copy as EventNames does.
  const std::vector<device::LoggedAnalyticsEvent>& Events() const {
    return device::DeviceServices::LocalAnalytics()->Events();
  }

 private:
  frame::SO_MiniGameData list_;
  // Not owned: it points to a component of the canvas object and is null until Canvas() is first
  // called.
  engine::RectTransform* canvas_ = nullptr;
};

}  // namespace gameplay::testing
