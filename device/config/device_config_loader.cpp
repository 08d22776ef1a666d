#include "device/config/device_config_loader.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "device/config/config_reader.h"
#include "engine/core/log.h"
#include "engine/data/data_root.h"

namespace device {
namespace {

constexpr double kNoMax = std::numeric_limits<double>::max();

void ReadSystem(ConfigReader r, SystemSettings& s) {
  r.Read("internetReachable", s.internetReachable);
  r.Read("appIdentifier", s.appIdentifier);
  r.Read("productName", s.productName);
  r.Read("appVersion", s.appVersion);
}

void ReadAnalytics(ConfigReader r, AnalyticsSettings& s) {
  r.ReadEnum(
      "dependencyStatus", s.dependencyStatus,
      {DependencyStatus::Available, DependencyStatus::Missing, DependencyStatus::UpdateRequired,
       DependencyStatus::Disabled, DependencyStatus::Other});
  r.Read("dependencyCheckSeconds", s.dependencyCheckSeconds, 0, kNoMax);
  r.Read("logFails", s.logFails);
  r.Read("fileName", s.fileName);
}

void ReadRemoteConfig(ConfigReader r, RemoteConfigSettings& s,
                      const std::filesystem::path& baseDir) {
  r.Read("serverFile", s.serverFile);
  if (!s.serverFile.empty() && std::filesystem::path(s.serverFile).is_relative()) {
    s.serverFile = (baseDir / s.serverFile).lexically_normal().string();
  }
  r.Read("fetchSeconds", s.fetchSeconds, 0, kNoMax);
  r.ReadEnum("fetchResult", s.fetchResult,
             {FetchResult::Success, FetchResult::Failure, FetchResult::Never});
  r.Read("activateSeconds", s.activateSeconds, 0, kNoMax);
  r.Read("activateFails", s.activateFails);
}

void ReadConsent(ConfigReader r, ConsentSettings& s) {
  r.ReadEnum("scenario", s.scenario,
             {ConsentScenario::NotRequired, ConsentScenario::Required, ConsentScenario::UpdateError,
              ConsentScenario::FormLoadError, ConsentScenario::FormDismissError});
  r.Read("updateSeconds", s.updateSeconds, 0, kNoMax);
  r.Read("formLoadSeconds", s.formLoadSeconds, 0, kNoMax);
  r.Read("userResponseSeconds", s.userResponseSeconds, 0, kNoMax);
  r.Read("privacyOptionsRequired", s.privacyOptionsRequired);
  r.Read("errorCode", s.errorCode);
  r.Read("errorMessage", s.errorMessage);
}

void ReadFullScreen(ConfigReader r, FullScreenFormatSettings& s) {
  r.Read("fillRate", s.fillRate, 0, 1);
  r.Read("loadSeconds", s.loadSeconds, 0, kNoMax);
  r.Read("displayFails", s.displayFails);
  r.Read("showSeconds", s.showSeconds, 0, kNoMax);
  r.Read("revenue", s.revenue, 0, kNoMax);
  r.Read("networkName", s.networkName);
}

void ReadAdView(ConfigReader r, AdViewFormatSettings& s) {
  r.Read("fillRate", s.fillRate, 0, 1);
  r.Read("loadSeconds", s.loadSeconds, 0, kNoMax);
  r.Read("revenue", s.revenue, 0, kNoMax);
  r.Read("networkName", s.networkName);
}

void ReadMediation(ConfigReader r, MediationSettings& s) {
  r.ReadSecret("sdkKey", s.sdkKey);
  r.Read("initSeconds", s.initSeconds, 0, kNoMax);
  {
    ConfigReader units = r.Child("units");
    units.Read("interstitial", s.units.interstitial);
    units.Read("rewarded", s.units.rewarded);
    units.Read("banner", s.units.banner);
    units.Read("mrec", s.units.mrec);
  }
  ReadFullScreen(r.Child("interstitial"), s.interstitial);
  ReadFullScreen(r.Child("rewarded"), s.rewarded);
  ReadAdView(r.Child("banner"), s.banner);
  ReadAdView(r.Child("mrec"), s.mrec);
}

void ReadAppOpen(ConfigReader r, AppOpenSettings& s) {
  r.Read("unitId", s.unitId);
  r.Read("initSeconds", s.initSeconds, 0, kNoMax);
  r.Read("fillRate", s.fillRate, 0, 1);
  r.Read("loadSeconds", s.loadSeconds, 0, kNoMax);
  r.Read("displayFails", s.displayFails);
  r.Read("showSeconds", s.showSeconds, 0, kNoMax);
  r.Read("revenueMicros", s.revenueMicros, 0);
  r.Read("currencyCode", s.currencyCode);
  r.Read("adSourceName", s.adSourceName);
  r.Read("adSourceId", s.adSourceId);
}

void ReadNotifications(ConfigReader r, NotificationSettings& s) {
  r.Read("permissionSeconds", s.permissionSeconds, 0, kNoMax);
  r.Read("permissionGranted", s.permissionGranted);
  r.Read("fileName", s.fileName);
}

void ReadReview(ConfigReader r, ReviewSettings& s) {
  auto errors = {ReviewError::None, ReviewError::Unavailable, ReviewError::InvalidRequest,
                 ReviewError::Internal};
  r.Read("requestSeconds", s.requestSeconds, 0, kNoMax);
  r.ReadEnum("requestError", s.requestError, errors);
  r.Read("launchSeconds", s.launchSeconds, 0, kNoMax);
  r.ReadEnum("launchError", s.launchError, errors);
}

}  // namespace

std::filesystem::path DefaultDeviceConfigPath() {
  return std::filesystem::path(engine::DefaultDataRoot()) / "device" / "device_config.json";
}

DeviceConfig ParseDeviceConfig(std::string_view jsonText, std::string_view sourceName,
                               const std::filesystem::path& baseDir) {
  DeviceConfig config;
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(jsonText, nullptr, /*allow_exceptions=*/true,
                                 /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& e) {  // also a number too large for a double
    engine::Log::Error("DeviceConfig", "{}: {}; using the defaults for every field", sourceName,
                       e.what());
    return config;
  }
  if (!root.is_object()) {
    engine::Log::Error("DeviceConfig",
                       "{}: the top level must be an object, got {}; using the "
                       "defaults for every field",
                       sourceName, root.type_name());
    return config;
  }
  ConfigReader r(root, "", std::string(sourceName));
  r.Read("randomSeed", config.randomSeed);
  ReadSystem(r.Child("system"), config.system);
  ReadAnalytics(r.Child("analytics"), config.analytics);
  ReadRemoteConfig(r.Child("remoteConfig"), config.remoteConfig, baseDir);
  ReadConsent(r.Child("consent"), config.consent);
  r.Child("attribution").Read("stopped", config.attribution.stopped);
  ReadMediation(r.Child("mediation"), config.mediation);
  ReadAppOpen(r.Child("appOpen"), config.appOpen);
  ReadNotifications(r.Child("notifications"), config.notifications);
  ReadReview(r.Child("review"), config.review);
  return config;
}

DeviceConfig LoadDeviceConfig(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("DeviceConfig",
                       "{}: cannot read the file; using the defaults for every "
                       "field",
                       path.string());
    return DeviceConfig{};
  }
  std::ostringstream text;
  text << in.rdbuf();
  engine::Log::Info("DeviceConfig", "reading {}", path.string());
  return ParseDeviceConfig(text.str(), path.string(), path.parent_path());
}

}  // namespace device
