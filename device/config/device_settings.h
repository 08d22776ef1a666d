#pragma once
// Every knob of the device stand-ins, with the defaults a person running the
// game gets: online, consent not required, every advertisement format fills
// after a short load, analytics available. The JSON configuration file
// (docs/device.md) fills these records; tests set them in code.

#include <cstdint>
#include <string>
#include <string_view>

namespace device {

// device/remote_config.json in the data folder beside the program.
std::string DefaultRemoteConfigServerFile();

struct SystemSettings {
  bool internetReachable = true;
  std::string appIdentifier = "com.example.minigamehub";
  std::string productName = "Minigame Hub";
  // Empty: the engine's application version is reported.
  std::string appVersion;
};

enum class DependencyStatus { Available, Missing, UpdateRequired, Disabled, Other };

struct AnalyticsSettings {
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  double dependencyCheckSeconds = 0.2;
  // Every LogEvent reports a failure (and writes nothing).
  bool logFails = false;
  // File in the user's data folder; one JSON line per event.
  std::string fileName = "analytics_events.jsonl";
};

enum class FetchResult { Success, Failure, Never };

struct RemoteConfigSettings {
  // JSON object standing for the server's values; empty: the server has none.
  // Default: device/remote_config.json in the data folder.
  std::string serverFile = DefaultRemoteConfigServerFile();
  double fetchSeconds = 0.5;
  FetchResult fetchResult = FetchResult::Success;
  double activateSeconds = 0.1;
  bool activateFails = false;
};

enum class ConsentScenario { NotRequired, Required, UpdateError, FormLoadError, FormDismissError };

struct ConsentSettings {
  ConsentScenario scenario = ConsentScenario::NotRequired;
  double updateSeconds = 0.3;
  double formLoadSeconds = 0.3;
  // How long the user looks at a form (consent or privacy options) before closing it.
  double userResponseSeconds = 3.0;
  bool privacyOptionsRequired = false;
  int errorCode = 2;
  std::string errorMessage = "Consent service unavailable";
};

struct AttributionSettings {
  bool stopped = false;
};

// Interstitial and rewarded advertisements of the mediation SDK.
struct FullScreenFormatSettings {
  double fillRate = 1.0;  // chance that a load fills, 0 to 1
  double loadSeconds = 1.0;
  bool displayFails = false;
  double showSeconds = 3.0;  // how long the ad covers the app
  double revenue = 0.01;     // USD per impression
  std::string networkName = "LocalNetwork";
};

// Banner and medium rectangle.
struct AdViewFormatSettings {
  double fillRate = 1.0;
  double loadSeconds = 1.0;
  double revenue = 0.001;
  std::string networkName = "LocalNetwork";
};

struct AdUnitIds {
  std::string interstitial = "local-interstitial";
  std::string rewarded = "local-rewarded";
  std::string banner = "local-banner";
  std::string mrec = "local-mrec";
};

struct MediationSettings {
  std::string sdkKey;  // a secret: never logged in full
  double initSeconds = 0.5;
  AdUnitIds units;
  FullScreenFormatSettings interstitial;
  FullScreenFormatSettings rewarded;
  AdViewFormatSettings banner;
  AdViewFormatSettings mrec;
};

struct AppOpenSettings {
  std::string unitId = "local-app-open";
  double initSeconds = 0.3;
  double fillRate = 1.0;
  double loadSeconds = 1.0;
  bool displayFails = false;
  double showSeconds = 3.0;
  std::int64_t revenueMicros = 5000;
  std::string currencyCode = "USD";
  // Empty name: the response carries no loaded-adapter information.
  std::string adSourceName = "LocalAppOpenNetwork";
  std::string adSourceId = "local-app-open-source";
};

struct NotificationSettings {
  double permissionSeconds = 1.0;
  bool permissionGranted = true;
  std::string fileName = "notifications.json";
};

enum class ReviewError { None, Unavailable, InvalidRequest, Internal };

struct ReviewSettings {
  double requestSeconds = 0.3;
  ReviewError requestError = ReviewError::None;
  double launchSeconds = 2.0;
  ReviewError launchError = ReviewError::None;
};

struct DeviceConfig {
  // Seeds the fill-rate draws so that a run can be repeated.
  std::uint32_t randomSeed = 1;
  SystemSettings system;
  AnalyticsSettings analytics;
  RemoteConfigSettings remoteConfig;
  ConsentSettings consent;
  AttributionSettings attribution;
  MediationSettings mediation;
  AppOpenSettings appOpen;
  NotificationSettings notifications;
  ReviewSettings review;
};

// Names used in the configuration file and in logs.
std::string_view ToString(DependencyStatus v);
std::string_view ToString(FetchResult v);
std::string_view ToString(ConsentScenario v);
std::string_view ToString(ReviewError v);

}  // namespace device
