#include "device/ads/local_mediation_sdk.h"

#include <utility>

#include "device/core/secret.h"
#include "engine/core/log.h"

namespace device {

LocalMediationSdk::LocalMediationSdk(DeviceScheduler& scheduler, FullScreenCover& cover,
                                     MediationSettings settings, std::uint32_t seed,
                                     std::function<bool()> isOnline)
    : scheduler_(scheduler),
      settings_(std::move(settings)),
      fill_(seed),
      context_{scheduler, cover, fill_, std::move(isOnline), [this] { return initialized_; },
               requests_},
      inter_(AdFormat::Interstitial, context_, settings_.interstitial),
      rewarded_(AdFormat::Rewarded, context_, settings_.rewarded),
      banner_(AdFormat::Banner, context_, settings_.banner),
      mrec_(AdFormat::MRec, context_, settings_.mrec) {}

void LocalMediationSdk::Initialize(const MediationInitOptions& options, InitializedCallback done) {
  initOptions_ = options;
  if (settings_.sdkKey.empty()) {
    engine::Log::Warning("Ads", "no mediation SDK key configured (mediation.sdkKey)");
  }
  engine::Log::Info("Ads", "mediation SDK starting with key {}", MaskSecret(settings_.sdkKey));
  double delay = initialized_ ? 0 : settings_.initSeconds;
  scheduler_.Schedule(delay, lifetime_.Guard([this, done = std::move(done)] {
    initialized_ = true;
    if (done) done();
  }));
}

void LocalMediationSdk::CreateBanner(const std::string& unitId, AdViewPosition position) {
  banner_.Create(unitId, position);
  banner_.Load(unitId);
}

bool LocalMediationSdk::SimulateClick(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return inter_.Click();
    case AdFormat::Rewarded:
      return rewarded_.Click();
    case AdFormat::Banner:
      return banner_.Click();
    case AdFormat::MRec:
      return mrec_.Click();
    case AdFormat::AppOpen:
      return false;
  }
  return false;
}

}  // namespace device
