#pragma once
// Fixture of the advertisement tests: the frame fixture with the device
// services ticked every frame on the runtime's real time (as the hub does),
// analytics ready, consent given, the boot's InitAds and LoadCompleted set
// (every other run-wide static starts at its start value, as each runtime
// starts a run), and readers for what the game sent to analytics,
// attribution and the mediation SDK. Frames are 1/8 s, exact in binary.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "device/ads/local_app_open_sdk.h"
#include "device/ads/local_mediation_sdk.h"
#include "device/analytics/local_analytics_service.h"
#include "device/attribution/local_attribution_sdk.h"
#include "device/device_services.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/ads/ads_format_state.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/boot/consent_gate.h"
#include "frame/boot/init_game.h"
#include "frame/hub/scene_navigator.h"
#include "frame/minigames/minigame_data.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/toast/ui_notify.h"
#include "frame/util/debug_log.h"
#include "tests/frame/boot_fixture.h"
#include "tests/frame/frame_fixture.h"

namespace frame::testing {

class AdsFixture : public FrameFixture {
 protected:
  static constexpr float kFrame = 0.125f;

  void SetUp() override {
    FrameFixture::SetUp();
    ConsentGate::Initialized = true;
    InitGame::InitAds = true;
    InitGame::LoadCompleted = true;
    AnalyticsLogger::SetServiceInitialized(true);
    device::DeviceServices::Install(device::DeviceConfig{});
    runtime().AddHook(engine::FramePhase::PreFrame, [] {
      device::DeviceServices::Tick(engine::Time::realtimeSinceStartupAsDouble());
    });
  }

  // The mini-game registry over a list of six games: 2 ("minigame_run")
  // has ad breaks, 3 ("minigame_climb") idle interstitials, 5
  // ("minigame_lucky") is flagged for both and so has ad breaks only.
  MiniGameRegistry& MakeRegistry() {
    list_.miniGameList.clear();
    const char* names[] = {"minigame_a",     "minigame_b",   "minigame_run",
                           "minigame_climb", "minigame_dig", "minigame_lucky"};
    for (int i = 0; i < 6; ++i) {
      MiniGameData entry;
      entry.gameLogName = names[i];
      entry.adsBreak = i == 2 || i == 5;
      entry.adsAFK = i == 3 || i == 5;
      list_.miniGameList.push_back(entry);
    }
    return Create("Registry").AddComponentWith<MiniGameRegistry>([this](MiniGameRegistry& r) {
      r.miniGameData = &list_;
    });
  }
  // The mini-game the navigator has loaded (-1: the hub).
  static void PlayMiniGame(int index) { SceneNavigator::CurrentIndex = index; }

  void Frames(int n) { Step(n, kFrame); }
  void Seconds(float seconds) { StepSeconds(seconds, kFrame); }
  // Frames until pred holds, at most `limit` seconds; false when it never did.
  template <typename Pred>
  bool StepUntil(Pred pred, float limit = 30.0f) {
    for (float t = 0; t < limit; t += kFrame) {
      if (pred()) return true;
      Frames(1);
    }
    return pred();
  }

  static device::LocalMediationSdk& Mediation() {
    return *device::DeviceServices::LocalMediation();
  }
  static device::LocalAppOpenSdk& AppOpen() { return *device::DeviceServices::LocalAppOpen(); }
  static const std::vector<device::LoggedAnalyticsEvent>& Events() {
    return device::DeviceServices::LocalAnalytics()->Events();
  }
  static const std::vector<device::AttributionEvent>& Attributions() {
    return device::DeviceServices::LocalAttribution()->Events();
  }
  static const std::vector<device::AdRevenueReport>& Revenues() {
    return device::DeviceServices::LocalAttribution()->Revenues();
  }

  static std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : Events()) names.push_back(e.name);
    return names;
  }
  static int CountEvent(std::string_view name) {
    return static_cast<int>(std::count_if(Events().begin(), Events().end(),
                                          [&](const auto& e) { return e.name == name; }));
  }
  static int CountAttribution(std::string_view name) {
    return static_cast<int>(std::count_if(Attributions().begin(), Attributions().end(),
                                          [&](const auto& e) { return e.name == name; }));
  }
  // The last event of that name; fails the test when there is none.
  static const device::LoggedAnalyticsEvent& LastEvent(std::string_view name) {
    for (auto it = Events().rbegin(); it != Events().rend(); ++it) {
      if (it->name == name) return *it;
    }
    ADD_FAILURE() << "no analytics event " << name;
    static const device::LoggedAnalyticsEvent none;
    return none;
  }
  static const device::AttributionEvent& LastAttribution(std::string_view name) {
    for (auto it = Attributions().rbegin(); it != Attributions().rend(); ++it) {
      if (it->name == name) return *it;
    }
    ADD_FAILURE() << "no attribution event " << name;
    static const device::AttributionEvent none;
    return none;
  }
  // The text value of a parameter of an event ("" when absent).
  static std::string Param(const device::LoggedAnalyticsEvent& e, std::string_view name) {
    if (!e.parameters) return "";
    for (const auto& p : *e.parameters) {
      if (p.name == name) {
        if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
      }
    }
    return "";
  }
  static int CountRequests(device::AdFormat format, device::AdAction action) {
    const auto& r = Mediation().Requests();
    return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const auto& q) {
      return q.format == format && q.action == action;
    }));
  }

  SO_MiniGameData list_;

  // A toast service with a few slots on a canvas.
  UINotify& MakeToasts() {
    UINotify* made = nullptr;
    Build([&] {
      engine::GameObject& canvas = engine::CreateUiObject("Canvas").gameObject();
      canvas.AddComponent<engine::Canvas>();
      engine::GameObject& go = Create("Notify", &canvas.transform());
      std::vector<engine::Ref<engine::GameObject>> slots;
      std::vector<engine::Ref<engine::Text>> labels;
      for (int i = 0; i < 4; ++i) {
        engine::GameObject& slot =
            engine::CreateUiObject("Toast" + std::to_string(i), &go.transform()).gameObject();
        labels.emplace_back(&slot.AddComponent<engine::Text>());
        slot.SetActive(false);
        slots.emplace_back(&slot);
      }
      made = &go.AddComponentWith<UINotify>([&](UINotify& n) {
        n.notifies = slots;
        n.txtNotifies = labels;
      });
    });
    return *made;
  }
  // The texts of the toasts shown so far, in slot order.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (UINotify* n = UINotify::Instance()) {
      for (const auto& label : n->txtNotifies) {
        if (!label->text().empty()) texts.push_back(label->text());
      }
    }
    return texts;
  }
};

}  // namespace frame::testing
