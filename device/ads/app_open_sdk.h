#pragma once
// The mobile advertisement SDK that serves app-open advertisements, and its
// app-state notifications: the process moving to the foreground or the
// background. Those notifications are the process's, not the pause the engine
// receives while a full-screen ad covers the app. Every callback runs on the
// main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "device/core/device_error.h"

namespace device {

// A paid impression: value in millionths of the currency unit.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

struct AdapterResponseInfo {
  std::string adSourceName;
  std::string adSourceId;
};

struct ResponseInfo {
  // The adapter that served the ad; absent when the network does not say.
  std::optional<AdapterResponseInfo> loadedAdapter;
};

struct AppOpenAdEvents {
  std::function<void(const AdValue&)> onPaid;
  std::function<void()> onImpressionRecorded;
  std::function<void()> onClicked;
  std::function<void()> onFullScreenOpened;
  std::function<void()> onFullScreenClosed;
  std::function<void(const DeviceError&)> onFullScreenFailed;
};

class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  virtual void SetEvents(AppOpenAdEvents events) = 0;
  // False once shown or destroyed.
  virtual bool CanShowAd() const = 0;
  // Opened -> impression -> paid; after the show time the app resumes and
  // closed follows. The app is paused while the ad covers it.
  virtual void Show() = 0;
  // Drops the ad; it raises nothing afterwards.
  virtual void Destroy() = 0;
  virtual ResponseInfo GetResponseInfo() const = 0;
};

enum class AppState { Foreground, Background };

class AppOpenSdk {
 public:
  using InitCallback = std::function<void()>;
  // Exactly one of the two is set.
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<DeviceError>)>;
  using AppStateListener = std::function<void(AppState)>;
  using ListenerId = int;

  virtual ~AppOpenSdk() = default;

  virtual void Initialize(InitCallback done) = 0;
  virtual void LoadAppOpenAd(const std::string& unitId, LoadCallback done) = 0;
  virtual ListenerId AddAppStateListener(AppStateListener listener) = 0;
  virtual void RemoveAppStateListener(ListenerId id) = 0;
};

}  // namespace device
