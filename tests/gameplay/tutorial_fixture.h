/*
 * Builds the scene the tutorial tests share and turns what the controller does into lists they can
 * compare. The controller calls the handlers, which all append to one record in call order, and
 * the direction asks the controller for its step to pick a target. SetUp links these objects and
 * calls Init but does not start the tutorial, so a test can restore a step or change handlers
 * before it calls Begin. Logged steps and completions are read back from the local analytics
 * events.
 */
#pragma once
// A five-step tutorial: one recording handler per step (step i lists
// handler i), a guide line from a player object to the step's target, the
// analytics stand-in ready and the current mini-game named "course".

#include <memory>
#include <string>
#include <vector>

#include "device/analytics/local_analytics_service.h"
#include "device/device_services.h"
#include "engine/render/line_renderer.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/minigames/minigame_data.h"
#include "frame/minigames/minigame_registry.h"
#include "gameplay/tutorial/pelmo_direction.h"
#include "gameplay/tutorial/pelmo_tutorial_controller.h"
#include "tests/frame/frame_fixture.h"

namespace gameplay::testing {

using engine::Vec3;

// Notes each begin and end with its object's name, which tells the handlers apart in the shared
// record. The record pointer has to be set before the first call, as it is followed without a
// check.
class RecordingHandler : public engine::Component, public ITutorialStepHandler {
 public:
  bool IsActive() const override { return active; }
  void OnStepBegin() override {
    active = true;
    record->push_back("begin " + gameObject().name());
  }
  void OnStepEnd() override {
    active = false;
    record->push_back("end " + gameObject().name());
  }
  void OnTutorialDone() override {}

  bool active = false;
  std::vector<std::string>* record = nullptr;
};

// Points at targets[current step of the controller], none past the list.
class StepDirection : public Pelmo_Direction {
 public:
  // Without a controller it uses step 0. A step outside the list gives no target: with five
  // targets, step 5, reached on finishing, selects null.
  void SelectTarget() override {
    const int step = controller ? controller->currentStep() : 0;
    SetTarget(step >= 0 && step < static_cast<int>(targets.size())
                  ? targets[static_cast<std::size_t>(step)]
                  : nullptr);
  }
  Pelmo_TutorialController* controller = nullptr;
  std::vector<engine::GameObject*> targets;
};

// Lets a test decide whether the tutorial counts as completed, counts the finish calls and opens
// up RestoreStep. Setting completed is up to the test; finishing does not change it.
class FiveStepTutorial : public Pelmo_TutorialController {
 public:
  bool IsCompleted() const override { return completed; }
  void OnTutorialFinished() override { ++finished; }
  void Restore(int saved) { RestoreStep(saved); }

  bool completed = false;
  int finished = 0;
};

class TutorialFixture : public frame::testing::FrameFixture {
 protected:
  static constexpr int kSteps = 5;

  void SetUp() override {
    FrameFixture::SetUp();
    frame::AnalyticsLogger::SetServiceInitialized(true);
    // The registry below keeps a pointer to this list, so the list is a member of the fixture and
    // not a local. The log name "course" becomes the ending of the event names read further down.
    list_.miniGameList.push_back({.name = "Course", .gameLogName = "course"});
    Build([&] {
      Create("Registry").AddComponentWith<frame::MiniGameRegistry>([&](frame::MiniGameRegistry& r) {
        r.miniGameData = &list_;
      });
      // The player and the line come before the direction, and the direction before the tutorial,
      // because each setup callback reads the pointers made earlier.
      player_ = &Create("Player");
      player_->transform().SetPosition({1.0f, 2.0f, 3.0f});
      engine::GameObject& lineObject = Create("Line");
      line_ = &lineObject.AddComponent<engine::LineRenderer>();
      direction_ = &Create("Direction").AddComponentWith<StepDirection>([&](StepDirection& d) {
        d.line = line_;
        d.player = player_;
      });
      tutorial_ = &Create("Tutorial").AddComponentWith<FiveStepTutorial>([&](auto& t) {
        t.direction = direction_;
      });
      // The tutorial and the direction refer to each other, so this half of the link can only be
      // set once both exist.
      direction_->controller = tutorial_;
      for (int i = 0; i < kSteps; ++i) {
        engine::GameObject& target = Create("Target" + std::to_string(i));
        // The targets stand at x 10, 20, 30, 40 and 50, so no two share a position.
        target.transform().SetPosition({10.0f * static_cast<float>(i + 1), 4.0f, -5.0f});
        direction_->targets.push_back(&target);
        auto& handler = Create("H" + std::to_string(i)).AddComponent<RecordingHandler>();
        handler.record = &record_;
        handlers_.push_back(&handler);
        tutorial_->tutorials.push_back({{InterfaceRef<ITutorialStepHandler>(&handler)}});
      }
    });
    // Runs after Build, when all five steps are in the list.
    tutorial_->Init();
  }
  void TearDown() override {
    // The flag is static, so it is reset here or the next test would begin with analytics already
    // marked as ready.
    frame::AnalyticsLogger::SetServiceInitialized(false);
    FrameFixture::TearDown();
  }

  // The step indices logged by "start_tutorial_course", and how often the
  // completion was logged.
  std::vector<std::string> LoggedSteps() const {
    // Collects from the whole event log, oldest first, so steps logged earlier in a test show up
    // again unless the events were cleared.
    std::vector<std::string> steps;
    for (const auto& e : device::DeviceServices::LocalAnalytics()->Events()) {
      // Events with another name, or without exactly one parameter, are passed over, so a
      // malformed event shows up as a missing step in the comparison.
      if (e.name != "start_tutorial_course" || !e.parameters || e.parameters->size() != 1) continue;
      const device::AnalyticsParameter& p = e.parameters->front();
      if (p.name == Pelmo_TutorialController::kStepParam) {
        // The step is expected as text; a number stored in its place would make std::get throw and
        // fail the test.
        steps.push_back(std::get<std::string>(p.value));
      }
    }
    return steps;
  }
  int Completions() const {
    int n = 0;
    for (const auto& e : device::DeviceServices::LocalAnalytics()->Events()) {
      if (e.name == "complete_tutorial_course") ++n;
    }
    return n;
  }
  // Hands out the record and leaves it empty, so each call returns just what happened since the
  // one before.
  std::vector<std::string> TakeRecord() { return std::exchange(record_, {}); }

  frame::SO_MiniGameData list_;
  engine::GameObject* player_ = nullptr;
  engine::LineRenderer* line_ = nullptr;
  StepDirection* direction_ = nullptr;
  FiveStepTutorial* tutorial_ = nullptr;
  std::vector<RecordingHandler*> handlers_;
  std::vector<std::string> record_;
};

}  // namespace gameplay::testing
