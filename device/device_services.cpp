/*
 * Keeps the one set of device services of the program behind static accessors. A registry owns the
 * configuration, the scheduler, the full-screen cover and one implementation of each service;
 * Install builds it from a configuration, and the first access builds it from defaults when there
 * is none. Tick drives the shared scheduler on which the local services run their delayed work. A
 * reference taken from an accessor lasts until Install, Reset or a Replace of that service.
 */
#include "device/device_services.h"

#include <utility>

#include "device/ads/local_app_open_sdk.h"
#include "device/ads/local_mediation_sdk.h"
#include "device/analytics/local_analytics_service.h"
#include "device/attribution/local_attribution_sdk.h"
#include "device/config/device_config_loader.h"
#include "device/consent/local_consent_sdk.h"
#include "device/notifications/local_notification_service.h"
#include "device/remote_config/local_remote_config.h"
#include "device/review/local_review_service.h"
#include "device/system/local_device_info.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"

namespace device {
namespace {

// Members are destroyed in reverse order: the services before the cover and
// the scheduler they refer to.
struct Registry {
  explicit Registry(const DeviceConfig& c) : config(c) {
    // Looks up the system service at each call, so a replaced one is asked from then on. It
    // captures the registry's address, which holds because the registry lives on the heap and is
    // never moved.
    auto online = [this] { return system->IsInternetReachable(); };
    system = std::make_unique<LocalDeviceInfo>(c.system);
    analytics = std::make_unique<LocalAnalyticsService>(scheduler, c.analytics);
    remoteConfig = std::make_unique<LocalRemoteConfig>(scheduler, c.remoteConfig, online);
    consent = std::make_unique<LocalConsentSdk>(scheduler, c.consent, online);
    attribution = std::make_unique<LocalAttributionSdk>(c.attribution);
    mediation =
        std::make_unique<LocalMediationSdk>(scheduler, cover, c.mediation, c.randomSeed, online);
    // The neighbouring seed, 2 for the default 1, keeps the two advertisement services from
    // starting on the same seed.
    appOpen =
        std::make_unique<LocalAppOpenSdk>(scheduler, cover, c.appOpen, c.randomSeed + 1, online);
    // Fire times are set from the game's wall clock, so delivery reads the same clock.
    notifications = std::make_unique<LocalNotificationService>(
        scheduler, c.notifications, [] { return engine::WallClock::Current().Now(); });
    review = std::make_unique<LocalReviewService>(scheduler, c.review);
  }

  DeviceConfig config;
  DeviceScheduler scheduler;
  FullScreenCover cover;
  std::unique_ptr<DeviceInfo> system;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<ConsentSdk> consent;
  std::unique_ptr<AttributionSdk> attribution;
  std::unique_ptr<MediationSdk> mediation;
  std::unique_ptr<AppOpenSdk> appOpen;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<ReviewService> review;
};

// May hold null. Code that must not create a registry goes through here; the rest uses Current.
std::unique_ptr<Registry>& Slot() {
  static std::unique_ptr<Registry> registry;
  return registry;
}

Registry& Current() {
  std::unique_ptr<Registry>& slot = Slot();
  if (!slot) slot = std::make_unique<Registry>(DeviceConfig{});
  return *slot;
}

// Goes through Slot so that closing an advertisement does not build a registry just to close its
// cover.
void EndFullScreenAd() {
  if (Slot()) Slot()->cover.Close();
}

}  // namespace

void DeviceServices::Install(const DeviceConfig& config) {
  // The cover closes while the old services still exist. The old registry is then destroyed before
  // the new one is built; a plain assignment would have both alive for a moment.
  EndFullScreenAd();
  Slot().reset();
  Slot() = std::make_unique<Registry>(config);
}

// An empty path selects the default file. A file that cannot be read still installs a registry,
// with default settings.
void DeviceServices::InstallFromFile(const std::filesystem::path& path) {
  Install(LoadDeviceConfig(path.empty() ? DefaultDeviceConfigPath() : path));
}

// The next access, Tick included, starts again from default settings and not from the
// configuration installed before.
void DeviceServices::Reset() {
  EndFullScreenAd();
  Slot().reset();
}

void DeviceServices::Tick(double realSecondsNow) {
  Current().scheduler.Tick(realSecondsNow);
}

// The configuration as installed: later changes to the settings held by the consent service do not
// show here.
const DeviceConfig& DeviceServices::Config() {
  return Current().config;
}
DeviceScheduler& DeviceServices::Scheduler() {
  return Current().scheduler;
}
FullScreenCover& DeviceServices::Cover() {
  return Current().cover;
}

DeviceInfo& DeviceServices::System() {
  return *Current().system;
}
AnalyticsService& DeviceServices::Analytics() {
  return *Current().analytics;
}
RemoteConfigService& DeviceServices::RemoteConfig() {
  return *Current().remoteConfig;
}
ConsentSdk& DeviceServices::Consent() {
  return *Current().consent;
}
AttributionSdk& DeviceServices::Attribution() {
  return *Current().attribution;
}
MediationSdk& DeviceServices::Mediation() {
  return *Current().mediation;
}
AppOpenSdk& DeviceServices::AppOpen() {
  return *Current().appOpen;
}
NotificationService& DeviceServices::Notifications() {
  return *Current().notifications;
}
ReviewService& DeviceServices::Review() {
  return *Current().review;
}

// The new service must not be null, since the accessors dereference it unchecked. The old one is
// destroyed here, so references to it end; the same holds for the other overloads.
void DeviceServices::Replace(std::unique_ptr<DeviceInfo> s) {
  Current().system = std::move(s);
}
void DeviceServices::Replace(std::unique_ptr<AnalyticsService> s) {
  Current().analytics = std::move(s);
}
void DeviceServices::Replace(std::unique_ptr<RemoteConfigService> s) {
  Current().remoteConfig = std::move(s);
}
// Updates, loads and forms still pending in a replaced local consent service never call back, as
// their guard has expired.
void DeviceServices::Replace(std::unique_ptr<ConsentSdk> s) {
  Current().consent = std::move(s);
}
void DeviceServices::Replace(std::unique_ptr<AttributionSdk> s) {
  Current().attribution = std::move(s);
}
void DeviceServices::Replace(std::unique_ptr<MediationSdk> s) {
  // Both advertisement services share this cover, so replacing either one ends whatever
  // advertisement is on screen, and does so before the old service is destroyed.
  Current().cover.Close();
  Current().mediation = std::move(s);
}
void DeviceServices::Replace(std::unique_ptr<AppOpenSdk> s) {
  Current().cover.Close();
  Current().appOpen = std::move(s);
}
void DeviceServices::Replace(std::unique_ptr<NotificationService> s) {
  Current().notifications = std::move(s);
}
void DeviceServices::Replace(std::unique_ptr<ReviewService> s) {
  Current().review = std::move(s);
}

// Null when the current service is not the local implementation, for example after a Replace with
// a test's own class. Callers of these Local accessors must check.
LocalDeviceInfo* DeviceServices::LocalSystem() {
  return dynamic_cast<LocalDeviceInfo*>(Current().system.get());
}
LocalAnalyticsService* DeviceServices::LocalAnalytics() {
  return dynamic_cast<LocalAnalyticsService*>(Current().analytics.get());
}
LocalRemoteConfig* DeviceServices::LocalRemoteConfigService() {
  return dynamic_cast<LocalRemoteConfig*>(Current().remoteConfig.get());
}
LocalConsentSdk* DeviceServices::LocalConsent() {
  return dynamic_cast<LocalConsentSdk*>(Current().consent.get());
}
LocalAttributionSdk* DeviceServices::LocalAttribution() {
  return dynamic_cast<LocalAttributionSdk*>(Current().attribution.get());
}
LocalMediationSdk* DeviceServices::LocalMediation() {
  return dynamic_cast<LocalMediationSdk*>(Current().mediation.get());
}
LocalAppOpenSdk* DeviceServices::LocalAppOpen() {
  return dynamic_cast<LocalAppOpenSdk*>(Current().appOpen.get());
}
LocalNotificationService* DeviceServices::LocalNotifications() {
  return dynamic_cast<LocalNotificationService*>(Current().notifications.get());
}
LocalReviewService* DeviceServices::LocalReview() {
  return dynamic_cast<LocalReviewService*>(Current().review.get());
}

void DeviceServices::SetAppInForeground(bool foreground) {
  // The engine's pause state is set before the app-open service hears of the change. With a
  // replaced app-open service only the pause takes effect.
  engine::Application::SetPaused(!foreground);
  if (LocalAppOpenSdk* appOpen = LocalAppOpen()) {
    appOpen->SimulateAppState(foreground ? AppState::Foreground : AppState::Background);
  }
}

}  // namespace device
