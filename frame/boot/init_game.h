#pragma once
// The boot object. It stands in the boot scene, survives every scene load
// and runs the start-up:
//   created   launch counted, frame rate 60, remote configuration fetched
//             once the analytics service is ready (then applied to the
//             save store's mirror)
//   started   the loading screen: the bar fills to 0.9 over the saved
//             loading time in one-second steps while the home scene (build
//             index 1) loads with its activation held; ads may start as soon
//             as configuration arrived, an app-open advertisement may end
//             the loading; then the bar runs on for 2 seconds, LoadCompleted
//             lets the home scene activate, and the banner is created and,
//             2 seconds later, shown or hidden by the ads switch.
// Afterwards it serves the ads facade with the ad-break overlay and the
// overlay around an app-open advertisement on return to the foreground.
// Every wait runs on game time, so a frozen game (consent form) holds it.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "device/remote_config/remote_config_service.h"
#include "engine/core/singleton.h"
#include "engine/ui/image.h"

namespace frame {

namespace remote_config_detail {
bool ReadsAsBool(std::string_view text);
bool ReadsAsWhole(std::string_view text);
// A whole number in the range of int.
bool ReadsAsInt(std::string_view text);
// A finite number (not "inf" or "nan").
bool ReadsAsNumber(std::string_view text);
// A finite number in the range of float.
bool ReadsAsFloat(std::string_view text);
void ReportUnreadable(std::string_view key, std::string_view type, std::string_view text);
void ReportUnsupported(std::string_view typeName, std::string_view key);
}  // namespace remote_config_detail

class InitGame
    : public engine::SingletonComponent<InitGame, engine::DuplicatePolicy::DestroyObject, true> {
 public:
  // The loading screen has finished; the home scene may activate.
  static inline bool LoadCompleted = false;
  // The ads facade may initialise its networks.
  static inline bool InitAds = false;
  // Remote configuration was fetched, activated and applied in this run.
  static inline bool config_loaded = false;
  // The rate-popup switch of remote configuration (the saved value until
  // this run's configuration is applied).
  static inline bool on_off_rate = false;

  // Set by the boot scene.
  engine::Ref<engine::GameObject> loadingCanvas;
  engine::Ref<engine::GameObject> adBreak;
  engine::Ref<engine::GameObject> loadingAoa;
  engine::Ref<engine::Image> fillAdBreakImage;
  engine::Ref<engine::Image> process;  // the loading bar; may be unset
  // After every apply, force the reward-button switch on.
  bool FORCE_REMOTE_CONFIG = false;
  // The typed apply path (the default) instead of the plain one.
  bool USE_TRY_GET_REMOTE_CONFIG = true;
  // The resume app-open sequence is running.
  bool isLoadingAOA = false;

  // Back to the values of program start (a new run in the same process).
  static void ResetStatics();

  void Start() override;

  // The ad-break overlay around a timed interstitial: mid runs after 0.5 s,
  // end after 1 s. A request while the overlay runs is ignored.
  void ShowAdBreakOverlay(std::function<void()> mid, std::function<void()> end);
  // The overlay around an app-open advertisement on return to the
  // foreground; ignored while it runs.
  void ShowResumeAppOpen();
  bool IsAdBreakOverlayRunning() const { return adBreakRunning_; }

  // Remote configuration, in the order they run.
  void FetchRemoteConfig();
  void FetchComplete(device::TaskOutcome outcome);
  void ApplyRemoteConfig();
  void ApplyRemoteConfigTyped();
  void ApplyRemoteConfigPlain();

  // The activated value of key read as T (bool, int, long, float, double or
  // std::string); false when the key is not active, its text is empty or
  // does not read as T (logged), or T is not supported (logged). out starts
  // as T's default.
  template <typename T>
  static bool TryGetRemoteValue(const device::RemoteConfigService& service, std::string_view key,
                                T& out);

  // The launch count of this run (1 on the first launch).
  int openCount() const { return openCount_; }

 protected:
  void OnSingletonAwake() override;

 private:
  engine::Routine RemoteConfigRoutine();
  engine::Routine LoadingRoutine();
  engine::Routine HomeSceneRoutine(int buildIndex);
  engine::Routine AdBreakRoutine(std::function<void()> mid, std::function<void()> end);
  engine::Routine ResumeAppOpenRoutine();
  bool AppOpenRuleHolds() const;
  void TweenBar(float to, float seconds);
  void RestoreMrecAfterOverlay();

  int openCount_ = 0;
  float loadingTime_ = 0.0f;
  float countedSeconds_ = 0.0f;
  bool configSeen_ = false;
  bool adBreakRunning_ = false;
};

template <typename T>
bool InitGame::TryGetRemoteValue(const device::RemoteConfigService& service, std::string_view key,
                                 T& out) {
  namespace d = remote_config_detail;
  out = T{};
  if (!service.Contains(key)) return false;
  const device::RemoteConfigValue value = service.GetValue(key);
  const std::string& text = value.AsString();
  if constexpr (std::is_same_v<T, bool>) {
    if (!d::ReadsAsBool(text)) return d::ReportUnreadable(key, "boolean", text), false;
    out = value.AsBool();
  } else if constexpr (std::is_same_v<T, int>) {
    if (!d::ReadsAsInt(text))
      return d::ReportUnreadable(key, "whole number that fits", text), false;
    out = static_cast<int>(value.AsInt());
  } else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>) {
    if (!d::ReadsAsWhole(text)) return d::ReportUnreadable(key, "whole number", text), false;
    out = static_cast<T>(value.AsInt());
  } else if constexpr (std::is_same_v<T, float>) {
    if (!d::ReadsAsFloat(text)) return d::ReportUnreadable(key, "number that fits", text), false;
    out = static_cast<float>(value.AsDouble());
  } else if constexpr (std::is_same_v<T, double>) {
    if (!d::ReadsAsNumber(text)) return d::ReportUnreadable(key, "number", text), false;
    out = value.AsDouble();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (text.empty()) return false;
    out = text;
  } else {
    d::ReportUnsupported(typeid(T).name(), key);
    return false;
  }
  return true;
}

}  // namespace frame
