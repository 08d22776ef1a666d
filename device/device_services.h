#pragma once
// The registry of the phone's services: one current set, reachable from game
// code, built from the device configuration and replaceable piece by piece by
// tests. Every service is an interface; the set built here holds the local
// implementations, which tests reach through the Local... accessors (null
// once replaced by a double).
//
// The main loop calls Tick every frame with the real (unscaled) time, also
// while the app is paused, right before MainThreadDispatcher::RunPending:
// results due by then are posted and delivered in that run.

#include <filesystem>
#include <memory>

#include "device/ads/app_open_sdk.h"
#include "device/ads/full_screen_cover.h"
#include "device/ads/mediation_sdk.h"
#include "device/analytics/analytics_service.h"
#include "device/attribution/attribution_sdk.h"
#include "device/config/device_settings.h"
#include "device/consent/consent_sdk.h"
#include "device/core/device_scheduler.h"
#include "device/notifications/notification_service.h"
#include "device/remote_config/remote_config_service.h"
#include "device/review/review_service.h"
#include "device/system/device_info.h"

namespace device {

class LocalAnalyticsService;
class LocalAppOpenSdk;
class LocalAttributionSdk;
class LocalConsentSdk;
class LocalDeviceInfo;
class LocalMediationSdk;
class LocalNotificationService;
class LocalRemoteConfig;
class LocalReviewService;

class DeviceServices {
 public:
  // Builds a fresh set of local services, replacing the current one: its
  // pending work is dropped and a full-screen ad on screen ends (the app
  // resumes). Notifications are read from the data folder of this moment.
  static void Install(const DeviceConfig& config);
  // Loads the configuration file (DefaultDeviceConfigPath() when empty) and
  // installs it.
  static void InstallFromFile(const std::filesystem::path& path = {});
  // Drops the current set; the next access builds one from the built-in
  // defaults.
  static void Reset();

  static void Tick(double realSecondsNow);

  static const DeviceConfig& Config();
  static DeviceScheduler& Scheduler();
  static FullScreenCover& Cover();

  static DeviceInfo& System();
  static AnalyticsService& Analytics();
  static RemoteConfigService& RemoteConfig();
  static ConsentSdk& Consent();
  static AttributionSdk& Attribution();
  static MediationSdk& Mediation();
  static AppOpenSdk& AppOpen();
  static NotificationService& Notifications();
  static ReviewService& Review();

  // Replacing an advertisement SDK also ends a full-screen ad on screen.
  static void Replace(std::unique_ptr<DeviceInfo> service);
  static void Replace(std::unique_ptr<AnalyticsService> service);
  static void Replace(std::unique_ptr<RemoteConfigService> service);
  static void Replace(std::unique_ptr<ConsentSdk> service);
  static void Replace(std::unique_ptr<AttributionSdk> service);
  static void Replace(std::unique_ptr<MediationSdk> service);
  static void Replace(std::unique_ptr<AppOpenSdk> service);
  static void Replace(std::unique_ptr<NotificationService> service);
  static void Replace(std::unique_ptr<ReviewService> service);

  static LocalDeviceInfo* LocalSystem();
  static LocalAnalyticsService* LocalAnalytics();
  static LocalRemoteConfig* LocalRemoteConfigService();
  static LocalConsentSdk* LocalConsent();
  static LocalAttributionSdk* LocalAttribution();
  static LocalMediationSdk* LocalMediation();
  static LocalAppOpenSdk* LocalAppOpen();
  static LocalNotificationService* LocalNotifications();
  static LocalReviewService* LocalReview();

  // The process leaving (false) or returning to (true) the foreground, as a
  // script or test makes it: the app pauses or resumes at once, and the
  // app-open SDK's app-state listeners hear it on the next frame.
  static void SetAppInForeground(bool foreground);
};

}  // namespace device
