/*
 * Runs full-screen ads of one format, from load to close. Load marks a unit ready after a delay;
 * Show uses that mark up, claims the shared cover and queues Appear, which in turn queues
 * Disappear. From Show until the ad fails or closes, showing_ holds its record, and the cover
 * stays claimed so that no other ad can start. A listener may destroy this object, so the code
 * checks a lifetime watch before touching members after a callback.
 */
#include "device/ads/full_screen_format.h"

#include <utility>

#include "engine/core/log.h"

namespace device {

AdInfo FullScreenFormat::InfoFor(const std::string& unitId, const std::string& placement) const {
  return {unitId, std::string(ToString(format_)), settings_.networkName, placement,
          settings_.revenue};
}

void FullScreenFormat::FailLoad(const std::string& unitId, DeviceError error) {
  ctx_.scheduler.Schedule(0, lifetime_.Guard([this, unitId, error = std::move(error)] {
    Notify(listener_.onLoadFailed, unitId, error);
  }));
}

void FullScreenFormat::Load(const std::string& unitId) {
  ctx_.requests.push_back({format_, AdAction::Load, unitId, ""});
  if (auto refusal = ctx_.RefuseLoad(unitId)) return FailLoad(unitId, *refusal);
  Unit& unit = units_[unitId];
  if (unit.loading) return;  // the running load answers
  // A ready ad is reported again without a new load, so it costs no delay and no fill draw.
  if (unit.ready) {
    ctx_.scheduler.Schedule(0, lifetime_.Guard([this, unitId] {
      Notify(listener_.onLoaded, unitId, InfoFor(unitId, ""));
    }));
    return;
  }
  unit.loading = true;
  ctx_.scheduler.Schedule(settings_.loadSeconds, lifetime_.Guard([this, unitId] {
    Unit& u = units_[unitId];
    u.loading = false;
    if (auto error = ctx_.FinishLoad(settings_.fillRate)) {
      Notify(listener_.onLoadFailed, unitId, *error);
      return;
    }
    u.ready = true;
    Notify(listener_.onLoaded, unitId, InfoFor(unitId, ""));
  }));
}

bool FullScreenFormat::IsReady(const std::string& unitId) const {
  auto it = units_.find(unitId);
  return it != units_.end() && it->second.ready;
}

void FullScreenFormat::FailDisplay(const std::string& unitId, int code, AdInfo info) {
  ctx_.scheduler.Schedule(0, lifetime_.Guard([this, unitId, code, info = std::move(info)] {
    Notify(listener_.onDisplayFailed, unitId, MakeAdError(code), info);
  }));
}

void FullScreenFormat::Show(const std::string& unitId, const std::string& placement) {
  ctx_.requests.push_back({format_, AdAction::Show, unitId, placement});
  AdInfo info = InfoFor(unitId, placement);
  // Readiness is tested before the cover is claimed, since a refused show has no later step that
  // would free the screen.
  if (!IsReady(unitId)) return FailDisplay(unitId, ad_error::kNotReady, std::move(info));
  if (!ctx_.cover.Reserve()) return FailDisplay(unitId, ad_error::kFullScreenBusy, std::move(info));
  units_[unitId].ready = false;  // an ad shows once
  showing_ = std::move(info);
  // Both settings are read now and passed along, so a change made before the ad appears affects
  // only later shows.
  bool fails = settings_.displayFails;
  double showSeconds = settings_.showSeconds;
  ctx_.scheduler.Schedule(0, lifetime_.Guard([this, unitId, fails, showSeconds] {
    Appear(unitId, fails, showSeconds);
  }));
}

void FullScreenFormat::Appear(const std::string& unitId, bool fails, double showSeconds) {
  AdInfo info = *showing_;
  if (fails) {
    // The record and the screen are released before the listener hears of the failure, so it can
    // show another ready ad from inside the callback.
    showing_.reset();
    ctx_.cover.Close();
    Notify(listener_.onDisplayFailed, unitId, MakeAdError(ad_error::kDisplayFailed), info);
    return;
  }
  // The closing step is queued before any listener runs, so the ad still ends whatever the
  // callbacks do, short of destroying this object.
  ctx_.scheduler.Schedule(showSeconds, lifetime_.Guard([this, unitId] { Disappear(unitId); }));
  engine::Log::Info("Ads", "{} ad {} on screen for {} s", info.format, unitId, showSeconds);
  ctx_.cover.Open();
  auto alive = lifetime_.Watch();
  Notify(listener_.onDisplayed, unitId, info);
  if (alive.expired()) return;
  Notify(listener_.onRevenuePaid, unitId, info);
}

void FullScreenFormat::Disappear(const std::string& unitId) {
  AdInfo info = *showing_;
  auto alive = lifetime_.Watch();
  // The reward comes while the ad still holds the screen: a ready ad shown from this callback is
  // refused as busy, but one shown from onHidden can claim it.
  if (format_ == AdFormat::Rewarded) {
    Notify(listener_.onRewardReceived, unitId, AdReward{"reward", 1}, info);
    if (alive.expired()) return;
  }
  showing_.reset();
  ctx_.cover.Close();
  // Closing the cover can resume the application, so the watch is tested once more before the
  // listener is used.
  if (alive.expired()) return;
  Notify(listener_.onHidden, unitId, info);
}

bool FullScreenFormat::Click() {
  if (!showing_) return false;
  ctx_.scheduler.Schedule(0, lifetime_.Guard([this, info = *showing_] {
    Notify(listener_.onClicked, info.adUnitId, info);
  }));
  return true;
}

}  // namespace device
