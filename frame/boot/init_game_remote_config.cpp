// InitGame: fetch, activation and the two ways of writing remote values into
// the save store's mirror.
#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "device/device_services.h"
#include "engine/core/log.h"
#include "frame/boot/init_game.h"
#include "frame/boot/remote_config_keys.h"
#include "frame/save/save_store.h"
#include "frame/util/debug_log.h"

namespace frame {

namespace remote_config_detail {

// The copy is lowered so that "TRUE" and "On" match too. Text outside these eight words, empty
// text included, is refused, and both apply paths then leave the saved value alone.
bool ReadsAsBool(std::string_view text) {
  std::string t(text);
  // std::tolower needs a value in the range of unsigned char; a plain char above 127 could reach
  // it as a negative number.
  std::transform(t.begin(), t.end(), t.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return t == "true" || t == "false" || t == "1" || t == "0" || t == "yes" || t == "no" ||
         t == "on" || t == "off";
}

// from_chars takes no leading space or plus sign and stops at the first character that does not
// fit. The end check therefore refuses "12abc" and "12.5", where ptr stays at the third character.
bool ReadsAsWhole(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

bool ReadsAsInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // Parsing straight into an int lets from_chars report the overflow: "3000000000" passes
  // ReadsAsWhole but fails here, so the callers' cast to int loses nothing.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

bool ReadsAsNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars itself accepts "inf" and "nan", hence the isfinite test.
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ReadsAsFloat(std::string_view text) {
  if (!ReadsAsNumber(text)) return false;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  // 1e39 is a finite double but lies above the largest float, about 3.4e38, so it is refused
  // before a caller casts it.
  return std::fabs(value) <= std::numeric_limits<float>::max();
}

void ReportUnreadable(std::string_view key, std::string_view type, std::string_view text) {
  engine::Log::Warning("RemoteConfig", "value of \"{}\" is not a {}: \"{}\"; the saved value stays",
                       key, type, text);
}

void ReportUnsupported(std::string_view typeName, std::string_view key) {
  int status = 0;
  // The demangler needs text that ends in a null character, which a string_view does not promise.
  const std::string mangled(typeName);
  // __cxa_demangle allocates its result with malloc, so std::free must release it. When it fails,
  // the raw type name is logged instead.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
  engine::Log::Error("RemoteConfig", "[RemoteConfig] Type {} not supported (key: {})",
                     status == 0 && demangled ? demangled.get() : mangled.c_str(), key);
}

}  // namespace remote_config_detail

void InitGame::FetchRemoteConfig() {
  DebugLog::Log(*this, "Fetching data...");
  // The callback holds a Ref instead of this, so a fetch that ends after the boot object is gone
  // does nothing.
  engine::Ref<InitGame> self(this);
  device::DeviceServices::RemoteConfig().Fetch(0.0, [self](device::TaskOutcome outcome) {
    if (InitGame* boot = self.Get()) boot->FetchComplete(outcome);
  });
}

// The status kept by the service decides, not the outcome passed in. Only Success goes on to
// activation; with another status the saved mirror and config_loaded stay as they were.
void InitGame::FetchComplete(device::TaskOutcome /*outcome*/) {
  device::RemoteConfigService& service = device::DeviceServices::RemoteConfig();
  const device::FetchStatus status = service.LastFetchStatus();
  if (status == device::FetchStatus::Pending || status == device::FetchStatus::NoFetchYet) {
    DebugLog::LogError(*this, "Retrieval hasn't finished.");
    return;
  }
  if (status != device::FetchStatus::Success) {
    DebugLog::LogError(*this, fmt::format("{0} was unsuccessful\n{1}: {2}", "FetchComplete",
                                          "LastFetchStatus", device::ToString(status)));
    return;
  }
  engine::Ref<InitGame> self(this);
  service.Activate([self](device::TaskOutcome, bool) {
    InitGame* boot = self.Get();
    if (!boot) return;
    boot->ApplyRemoteConfig();
    // Set after the apply, so code that sees the flag set here finds the apply already finished.
    config_loaded = true;
  });
}

void InitGame::ApplyRemoteConfig() {
  // The typed path covers all 29 keys. The plain path never writes the two AFK keys, the
  // banner-in-loading switch or the three event times.
  if (USE_TRY_GET_REMOTE_CONFIG) {
    ApplyRemoteConfigTyped();
  } else {
    ApplyRemoteConfigPlain();
  }
  // This must follow the apply, since either path can write the reward-button switch and would
  // otherwise overwrite the forced value.
  if (FORCE_REMOTE_CONFIG) SaveStore::SetRewardButtonOn(true);
}

void InitGame::ApplyRemoteConfigTyped() {
  const device::RemoteConfigService& service = device::DeviceServices::RemoteConfig();
  for (const RemoteConfigKey& key : RemoteConfigKeys::All()) {
    const bool isRate = key.name == RemoteConfigKeys::kRateOn;
    switch (key.type) {
      case RemoteValueType::Bool: {
        bool value = false;
        // This break leaves the switch, not the loop, so one missing or unreadable key does not
        // hold up the rest. The setter must be skipped because value now holds the type's default,
        // not the saved value.
        if (!TryGetRemoteValue(service, key.name, value)) break;
        key.setBool(value);
        if (isRate) {
          on_off_rate = value;
        } else {
          DebugLog::LogError(*this, fmt::format("{}: {}", key.name, value ? "True" : "False"));
        }
        break;
      }
      case RemoteValueType::Int: {
        int value = 0;
        if (!TryGetRemoteValue(service, key.name, value)) break;
        key.setInt(value);
        DebugLog::LogError(*this, fmt::format("{}: {}", key.name, value));
        break;
      }
      case RemoteValueType::Text: {
        std::string value;
        if (!TryGetRemoteValue(service, key.name, value)) break;
        key.setText(value);
        DebugLog::LogError(*this, fmt::format("{}: {}", key.name, value));
        break;
      }
    }
  }
}

void InitGame::ApplyRemoteConfigPlain() {
  const device::RemoteConfigService& service = device::DeviceServices::RemoteConfig();
  // The ads switch stands for the whole set: without it no key is written, even if others arrived,
  // yet the configuration still counts as loaded.
  if (!service.Contains(RemoteConfigKeys::kAdsOn)) {
    config_loaded = true;
    return;
  }
  // Only keys that arrived are written: a key left out of the activated set
  // would otherwise save the service's empty default (an empty app-open
  // unit, the reward buttons off, a zero delay) over the saved value.
  for (const RemoteConfigKey* key : RemoteConfigKeys::PlainOrder()) {
    if (!service.Contains(key->name)) continue;
    const device::RemoteConfigValue value = service.GetValue(key->name);
    const std::string& text = value.AsString();
    switch (key->type) {
      case RemoteValueType::Bool:
        if (!remote_config_detail::ReadsAsBool(text)) {
          remote_config_detail::ReportUnreadable(key->name, "boolean", text);
          break;
        }
        key->setBool(value.AsBool());
        if (key->name == RemoteConfigKeys::kRateOn) on_off_rate = value.AsBool();
        break;
      case RemoteValueType::Int:
        if (!remote_config_detail::ReadsAsInt(text)) {
          remote_config_detail::ReportUnreadable(key->name, "whole number that fits", text);
          break;
        }
        key->setInt(static_cast<int>(value.AsInt()));
        break;
      case RemoteValueType::Text:
        key->setText(text);
        break;
    }
  }
}

}  // namespace frame
