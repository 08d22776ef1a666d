#include "engine/input/pointer_receiver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/input/hold_button.h"
#include "engine/input/input_system.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// A receiver with objects on screen rectangles (the last one listed on top)
// that logs every call.
class RecordingReceiver final : public PointerReceiver {
 public:
  std::vector<std::pair<ScreenRect, GameObject*>> objects;
  std::vector<std::string> log;

  GameObject* ObjectAt(Vec2 screen) override {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      if (it->first.Contains(screen)) return it->second;
    }
    return nullptr;
  }
  void PointerDown(Vec2 p, int id) override { log.push_back(fmt::format("down {} {}", id, p.x)); }
  void PointerMove(Vec2 p, int id) override { log.push_back(fmt::format("move {} {}", id, p.x)); }
  void PointerUp(Vec2 p, int id) override { log.push_back(fmt::format("up {} {}", id, p.x)); }
  void PointerCancel(int id) override { log.push_back(fmt::format("cancel {}", id)); }
};

class InputReceiverTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    PointerReceiverSlot::Install(runtime(), &receiver_);
  }
  InputSystem& input() { return runtime().Service<InputSystem>(); }
  // A hold button on the rectangle from (x, 0) to (x + 100, 100).
  HoldButton& MakeButton(const std::string& name, float x, Transform* parent = nullptr) {
    auto& button = Create(name, parent).AddComponent<HoldButton>();
    button.SetArea({{x, 0}, {100, 100}});
    return button;
  }

  RecordingReceiver receiver_;
};

TEST_F(InputReceiverTest, FingersNoWidgetTakesGoToTheReceiverFromPressToRelease) {
  HoldButton& free = MakeButton("Free", 600);
  input().PostPointerDown(1, {600, 50});  // on the button; the receiver has no objects
  input().PostPointerDown(2, {800, 50});  // on nothing
  input().PostPointerMove(2, {850, 50});
  input().PostPointerMove(1, {650, 50});
  input().PostPointerUp(2, {900, 50});
  Step();
  EXPECT_TRUE(free.isHeld());
  EXPECT_EQ(receiver_.log,
            (std::vector<std::string>{"down 2 800", "move 2 850", "move 2 900", "up 2 900"}));

  receiver_.log.clear();
  input().PostPointerDown(3, {800, 50});
  Step();
  Application::SetPaused(true);  // the system takes the fingers away
  Application::SetPaused(false);
  Step();
  EXPECT_FALSE(free.isHeld());
  EXPECT_EQ(receiver_.log, (std::vector<std::string>{"down 3 800", "cancel 3"}));
}

TEST_F(InputReceiverTest, AReceiverObjectHidesTheWidgetsBelowItButNotItsOwn) {
  HoldButton& below = MakeButton("Below", 100);
  HoldButton& own = MakeButton("Own", 300);
  GameObject& handle = Create("Handle", &own.transform());  // drawn on the widget
  receiver_.objects = {{{{0, 0}, {250, 100}}, &Create("Popup")},
                       {{{300, 0}, {100, 100}}, &handle}};
  input().PostPointerDown(1, {150, 50});  // the popup over the lower button
  input().PostPointerDown(2, {350, 50});  // the widget's own handle
  Step();
  EXPECT_FALSE(below.isHeld());
  EXPECT_TRUE(own.isHeld());
  EXPECT_EQ(receiver_.log, (std::vector<std::string>{"down 1 150"}));
}

TEST_F(InputReceiverTest, AfterUninstallTheReceiverHearsNothingMore) {
  input().PostPointerDown(1, {800, 50});
  Step();
  PointerReceiverSlot::Uninstall(runtime(), &receiver_);
  input().PostPointerMove(1, {850, 50});
  input().PostPointerUp(1, {850, 50});
  input().PostPointerDown(2, {800, 50});
  Step();
  EXPECT_EQ(receiver_.log, (std::vector<std::string>{"down 1 800"}));
  EXPECT_EQ(PointerReceiverSlot::Find(runtime()), nullptr);
}

}  // namespace
}  // namespace engine
