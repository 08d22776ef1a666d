/*
 * Plays out app-open ads locally: initialisation, loads that hand over an ad object, the ad's time
 * on screen, and simulated clicks and app-state changes. A successful load creates an Ad that the
 * caller shares; showing it claims the cover, queues Appear and then Disappear, and raises events
 * along the way. The ad works through a reference to its SDK, so its steps test the lifetime watch
 * before using that reference. The SDK holds the ad on screen only weakly, and the queued steps
 * are what keep it alive.
 */
#include "device/ads/local_app_open_sdk.h"

#include <utility>
#include <vector>

#include "device/core/notify.h"
#include "engine/core/log.h"

namespace device {

// The ad keeps a weak watch on its SDK: an ad that outlives the SDK (held by
// game code) no longer shows and raises nothing.
class LocalAppOpenSdk::Ad final : public AppOpenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(LocalAppOpenSdk& sdk, ResponseInfo response)
      : sdk_(sdk), sdkAlive_(sdk.lifetime_.Watch()), response_(std::move(response)) {}

  void SetEvents(AppOpenAdEvents events) override { events_ = std::move(events); }
  bool CanShowAd() const override { return !shown_ && !destroyed_ && !sdkAlive_.expired(); }
  void Destroy() override { destroyed_ = true; }
  ResponseInfo GetResponseInfo() const override { return response_; }

  // With the SDK gone there is no scheduler left to report through, so the call ends silently. A
  // second Show of the same ad raises kNotReady, while a destroyed ad stays silent because Fail
  // tests Live. A busy screen leaves shown_ false, so the ad can be tried again later.
  void Show() override {
    if (sdkAlive_.expired()) return;
    if (!CanShowAd()) return Fail(ad_error::kNotReady);
    if (!sdk_.cover_.Reserve()) return Fail(ad_error::kFullScreenBusy);
    shown_ = true;
    sdk_.showing_ = weak_from_this();
    // The closure owns the ad, so the game may drop its pointer straight after Show and the ad
    // still appears and closes.
    sdk_.scheduler_.Schedule(0, [self = shared_from_this(), fails = sdk_.settings_.displayFails] {
      self->Appear(fails);
    });
  }

  void Click() {
    sdk_.scheduler_.Schedule(0, [self = shared_from_this()] {
      if (self->Live()) Notify(self->events_.onClicked);
    });
  }

 private:
  bool Live() const { return !destroyed_ && !sdkAlive_.expired(); }

  void Fail(int code) {
    sdk_.scheduler_.Schedule(0, [self = shared_from_this(), code] {
      if (self->Live()) Notify(self->events_.onFullScreenFailed, MakeAdError(code));
    });
  }

  void Appear(bool fails) {
    // Only the SDK is tested here, not destroyed_: an ad destroyed after Show must still go
    // through the steps that release the cover, and just its events are held back.
    if (sdkAlive_.expired()) return;
    if (fails) {
      sdk_.cover_.Close();
      sdk_.showing_.reset();
      if (Live()) Notify(events_.onFullScreenFailed, MakeAdError(ad_error::kDisplayFailed));
      return;
    }
    const AppOpenSettings& s = sdk_.settings_;
    // The value is copied before any event is raised, because a handler may destroy the SDK and
    // its settings with it.
    AdValue value{s.revenueMicros, s.currencyCode};
    sdk_.scheduler_.Schedule(s.showSeconds, [self = shared_from_this()] { self->Disappear(); });
    engine::Log::Info("Ads", "app-open ad on screen for {} s", s.showSeconds);
    sdk_.cover_.Open();
    // Each event may end the game's interest in the ad (Destroy): test again.
    if (Live()) Notify(events_.onFullScreenOpened);
    if (Live()) Notify(events_.onImpressionRecorded);
    if (Live()) Notify(events_.onPaid, value);
  }

  void Disappear() {
    if (sdkAlive_.expired()) return;
    sdk_.showing_.reset();
    sdk_.cover_.Close();
    // Tested again because closing the cover can resume the application, and code run by that may
    // destroy the ad or the SDK.
    if (Live()) Notify(events_.onFullScreenClosed);
  }

  LocalAppOpenSdk& sdk_;
  std::weak_ptr<int> sdkAlive_;
  ResponseInfo response_;
  AppOpenAdEvents events_;
  bool shown_ = false;
  bool destroyed_ = false;
};

LocalAppOpenSdk::LocalAppOpenSdk(DeviceScheduler& scheduler, FullScreenCover& cover,
                                 AppOpenSettings settings, std::uint32_t seed,
                                 std::function<bool()> isOnline)
    : scheduler_(scheduler),
      cover_(cover),
      settings_(std::move(settings)),
      fill_(seed),
      isOnline_(std::move(isOnline)) {}

void LocalAppOpenSdk::Initialize(InitCallback done) {
  // Once initialised, a repeated call answers with no delay; one made while the first still waits
  // takes the full initSeconds of its own.
  double delay = initialized_ ? 0 : settings_.initSeconds;
  scheduler_.Schedule(delay, lifetime_.Guard([this, done = std::move(done)] {
    // Set before the callback, so that done can ask for a load at once.
    initialized_ = true;
    if (done) done();
  }));
}

void LocalAppOpenSdk::LoadAppOpenAd(const std::string& unitId, LoadCallback done) {
  ++loadRequests_;
  // The checks run when the delay is over, so the connection at the end of the load decides. The
  // fill draw comes last, and an earlier refusal does not advance the seeded sequence. Code 0 can
  // mean success because no ad_error constant is 0.
  auto finish = [this, unitId, done = std::move(done)] {
    if (!done) return;
    int code = 0;
    if (!initialized_) {
      code = ad_error::kNotInitialized;
    } else if (unitId.empty()) {
      code = ad_error::kInvalidUnit;
    } else if (isOnline_ && !isOnline_()) {
      code = ad_error::kNoInternet;
    } else if (!fill_.Fills(settings_.fillRate)) {
      code = ad_error::kNoFill;
    }
    if (code != 0) return done(nullptr, MakeAdError(code));
    ResponseInfo response;
    if (!settings_.adSourceName.empty()) {
      response.loadedAdapter = AdapterResponseInfo{settings_.adSourceName, settings_.adSourceId};
    }
    done(std::make_shared<Ad>(*this, std::move(response)), std::nullopt);
  };
  // A load known to be refused skips the latency and fails at the next scheduler turn.
  double delay = initialized_ && !unitId.empty() ? settings_.loadSeconds : 0;
  scheduler_.Schedule(delay, lifetime_.Guard(std::move(finish)));
}

AppOpenSdk::ListenerId LocalAppOpenSdk::AddAppStateListener(AppStateListener listener) {
  // Ids only count up, so an old id cannot remove a newer listener.
  ListenerId id = nextListenerId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void LocalAppOpenSdk::RemoveAppStateListener(ListenerId id) {
  listeners_.erase(id);
}

void LocalAppOpenSdk::SimulateAppState(AppState state) {
  engine::Log::Info("Ads", "app moves to the {}",
                    state == AppState::Foreground ? "foreground" : "background");
  scheduler_.Schedule(0, lifetime_.Guard([this, state] {
    // The ids are copied because a listener may add or remove others, which could upset a loop
    // over the map. One added during the round waits for the next change; one removed before its
    // turn is skipped.
    std::vector<ListenerId> ids;
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    auto alive = lifetime_.Watch();
    for (ListenerId id : ids) {
      // A listener may have destroyed the SDK, and listeners_ with it.
      if (alive.expired()) return;
      auto it = listeners_.find(id);  // a listener may remove another
      if (it == listeners_.end()) continue;
      Notify(it->second, state);
    }
  }));
}

bool LocalAppOpenSdk::SimulateClick() {
  std::shared_ptr<Ad> ad = showing_.lock();
  if (!ad) return false;
  ad->Click();
  return true;
}

}  // namespace device
