/*
 * Runs checkpoint races in tests on top of BotFixture: a test spawns its racers, passes their
 * participants to MakeManager, steps the runtime and reads the outcome back. Ad requests land in
 * the installed RecordingAds, while analytics events are read from the local service held by
 * DeviceServices. Both are reached through static state, so SetUp prepares them before a test and
 * TearDown detaches the ads and resets the services again.
 */
#pragma once
// The test course as a checkpoint race: a parkour player and bots, the
// course's checkpoints and their waypoints under one manager, the analytics
// and device stand-ins fresh, and an advertisement seam that records every
// request (rewarded requests are granted unless told otherwise).

#include <string>
#include <vector>

#include "device/analytics/local_analytics_service.h"
#include "device/device_services.h"
#include "device/system/local_device_info.h"
#include "engine/core/random.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/save/save_store.h"
#include "frame/settings/game_settings.h"
#include "template/parkour/checkpoint_ads.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "tests/template/bot_fixture.h"

namespace tmpl::testing {

class RecordingAds : public CheckpointAds {
 public:
  std::string CurrentLogName() const override { return "obby"; }
  void ShowAdBreakInterstitial(int index, std::string_view placement) override {
    // An entry reads index, colon, placement: index 2 with placement "skip" is kept as "2:skip".
    // The view is copied into a string, so the entry outlives the caller's text.
    interstitials.push_back(std::to_string(index) + ":" + std::string(placement));
  }
  void ShowRewarded(int index, Action onRewarded, Action onFailed,
                    std::string_view placement) override {
    rewarded.push_back(std::to_string(index) + ":" + std::string(placement));
    // The answer comes synchronously, after the request is recorded and before this call returns.
    // With grant set, an empty onRewarded is skipped and onFailed still does not run.
    if (grant) {
      if (onRewarded) onRewarded();
    } else if (onFailed) {
      onFailed();
    }
  }
  std::vector<std::string> interstitials;
  std::vector<std::string> rewarded;
  bool grant = true;
};

class ParkourFixture : public BotFixture {
 protected:
  void SetUp() override {
    BotFixture::SetUp();
    device::DeviceServices::Reset();
    frame::AnalyticsLogger::SetServiceInitialized(true);
    frame::SaveStore::CurrentMinigame = 3;
    CheckpointAds::Install(&ads_);
    // A fixed seed makes the engine's random draws repeat from run to run.
    engine::Random::InitState(1);
  }
  void TearDown() override {
    // The seam was given a raw pointer to ads_, which dies with the fixture, so it must be
    // detached here.
    CheckpointAds::Install(nullptr);
    BotFixture::TearDown();
    device::DeviceServices::Reset();
  }

  TemplateCharacter SpawnRacer(const Vec3& position) {
    TemplateCharacterOptions options;
    options.name = "Player";
    options.player = false;  // input written by the test
    options.position = position;
    options.trussLayer = course_.trussLayer;
    options.interpolate = false;
    options.visible = false;
    options.parkour = true;
    return SpawnTemplateCharacter(runtime(), options);
  }
  TemplateBot SpawnRacingBot(const Vec3& position, const std::string& name = "Bot") {
    TemplateBotOptions options;
    options.name = name;
    options.position = position;
    options.trussLayer = course_.trussLayer;
    options.interpolate = false;
    options.visible = false;
    options.parkour = true;
    return SpawnTemplateBot(runtime(), options);
  }
  // The manager over the course's checkpoints, created after the racers.
  Parkour_CheckpointManager& MakeManager(CheckpointParticipant* player,
                                         const std::vector<CheckpointParticipant*>& bots = {}) {
    // Assigned inside the Build callback and dereferenced after it, so Build has to run the
    // callback before returning.
    Parkour_CheckpointManager* manager = nullptr;
    Build([&] {
      manager = &Create("Checkpoints").AddComponentWith<Parkour_CheckpointManager>([&](auto& m) {
        for (engine::GameObject* c : course_.checkpoints) m.Checkpoints.emplace_back(c);
        for (Waypoint* w : course_.checkpointWaypoints) m.Waypoints.emplace_back(w);
        m.m_player = engine::Ref<CheckpointParticipant>(player);
        for (CheckpointParticipant* b : bots) m.m_bots.emplace_back(b);
      });
    });
    return *manager;
  }

  const std::vector<device::LoggedAnalyticsEvent>& events() {
    return device::DeviceServices::LocalAnalytics()->Events();
  }
  // The first logged event of that name, or null.
  const device::LoggedAnalyticsEvent* Event(const std::string& name) {
    // The result points into the service's own list; logging more events or resetting the services
    // can leave it dangling.
    for (const auto& e : events()) {
      if (e.name == name) return &e;
    }
    return nullptr;
  }
  // Reads the first parameter whatever its name. The event must carry at least one, as the
  // parameters pointer is dereferenced unchecked.
  static const device::AnalyticsValue& CheckpointValue(const device::LoggedAnalyticsEvent& e) {
    return e.parameters->at(0).value;
  }

  // GoogleTest builds a new fixture object for each test, so the lists start empty and grant
  // starts true.
  RecordingAds ads_;
};

}  // namespace tmpl::testing
