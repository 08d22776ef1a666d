#pragma once
// A scene for the interaction tests: a 720 x 1280 screen, a routine host, a
// main camera behind and above the origin looking along +z, an overlay
// canvas, toasts, and the indicator controller with its button indicator
// carrying a main button and two sub-buttons (the same template on and off
// screen, so a look change makes new views). The player is an object with
// an InteractActor at the origin.

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/toast/ui_notify.h"
#include "frame/util/routine_host.h"
#include "gameplay/indicators/button_click_screen_indicator.h"
#include "gameplay/indicators/interact_button_views.h"
#include "gameplay/interact/button_indicator.h"
#include "gameplay/interact/event_interact.h"
#include "gameplay/interact/indicator_controller.h"
#include "gameplay/interact/interact_actor.h"
#include "gameplay/interact/interact_distance_service.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay::testing {

class InteractFixture : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    engine::Screen::SetSize(720, 1280);
    Build([&] {
      Create("RoutineHost").AddComponent<frame::RoutineHost>();
      engine::GameObject& cam = Create("Main Camera");
      cam.SetTag(std::string(engine::kMainCameraTag));
      cam.transform().SetPosition({0.0f, 2.0f, -12.0f});
      camera_ = &cam.AddComponent<engine::Camera>();
      engine::GameObject& canvasGo = engine::CreateUiObject("Canvas").gameObject();
      canvasGo.AddComponent<engine::CanvasScaler>();
      canvas_ = &canvasGo.AddComponent<engine::Canvas>();
      MakeToasts(canvasGo.transform());

      engine::GameObject& marker = Create("InteractIndicator");
      indicator_ = &marker.AddComponentWith<ButtonClickScreenIndicator>(
          [&](ButtonClickScreenIndicator& i) {
            i.canvas = canvas_;
            i.onScreenTemplate = ButtonClusterTemplate(2);
            i.offScreenTemplate = ButtonClusterTemplate(2);
            i.settings().hide = true;
          });
      controller_ = &Create("IndicatorController").AddComponentWith<IndicatorController>(
          [&](IndicatorController& c) { c.clickButtonIndicator = indicator_; });
      player_ = &Create("Player");
      player_->AddComponent<InteractActor>();
    });
    Step();
  }
  void TearDown() override {
    RuntimeFixture::TearDown();
    engine::Screen::ResetToDefault();
  }

  void MakeToasts(engine::Transform& canvas) {
    engine::GameObject& go = Create("Notify", &canvas);
    std::vector<engine::Ref<engine::GameObject>> slots;
    std::vector<engine::Ref<engine::Text>> labels;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& slot =
          engine::CreateUiObject("Toast" + std::to_string(i), &go.transform()).gameObject();
      labels.emplace_back(&slot.AddComponent<engine::Text>());
      slot.SetActive(false);
      slots.emplace_back(&slot);
    }
    go.AddComponentWith<frame::UINotify>([&](frame::UINotify& n) {
      n.notifies = slots;
      n.txtNotifies = labels;
    });
  }
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (frame::UINotify* n = frame::UINotify::Instance()) {
      for (const auto& label : n->txtNotifies) {
        if (!label->text().empty()) texts.push_back(label->text());
      }
    }
    return texts;
  }

  // An EventInteract at position (set up before it awakes).
  EventInteract& MakeSign(const std::string& name, const engine::Vec3& position,
                          const std::function<void(EventInteract&)>& init = {}) {
    EventInteract* made = nullptr;
    Build([&] {
      engine::GameObject& go = Create(name);
      go.transform().SetPosition(position);
      made = &go.AddComponentWith<EventInteract>([&](EventInteract& e) {
        if (init) init(e);
      });
    });
    return *made;
  }
  // Moves the player and runs the frames up to and including the next scan.
  void WalkTo(const engine::Vec3& p) {
    player_->transform().SetPosition(p);
    Step(InteractDistanceService::kScanEveryFrames);
  }

  ButtonIndicator* Main() const { return controller_->buttonClickIndicator.Get(); }
  ButtonIndicator* Sub(std::size_t i) const {
    return i < controller_->m_subButtonClickIndicators.size()
               ? controller_->m_subButtonClickIndicators[i].Get()
               : nullptr;
  }
  static float Alpha(const ButtonIndicator* b) { return b->canvasGroupDisplay->alpha(); }
  static std::string Label(const ButtonIndicator* b) { return b->nameText->text(); }
  static bool Active(const ButtonIndicator* b) { return b->gameObject().activeSelf(); }

  engine::Camera* camera_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
  ButtonClickScreenIndicator* indicator_ = nullptr;
  IndicatorController* controller_ = nullptr;
  engine::GameObject* player_ = nullptr;
};

}  // namespace gameplay::testing
