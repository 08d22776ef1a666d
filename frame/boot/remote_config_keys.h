#pragma once
// The keys of remote configuration, their types and the save-store setters
// that mirror them, in the order the typed apply writes them. The plain
// apply writes a subset in an order of its own (PlainOrder).

#include <span>
#include <string_view>

namespace frame {

enum class RemoteValueType { Bool, Int, Text };

struct RemoteConfigKey {
  std::string_view name;
  RemoteValueType type;
  void (*setBool)(bool) = nullptr;
  void (*setInt)(int) = nullptr;
  void (*setText)(std::string_view) = nullptr;
};

class RemoteConfigKeys {
 public:
  static constexpr std::string_view kAdsOn = "on_off_ads";
  static constexpr std::string_view kRateOn = "on_off_rate";

  // All 29 keys.
  static std::span<const RemoteConfigKey> All();
  // The 23 keys of the plain apply, in its order.
  static std::span<const RemoteConfigKey* const> PlainOrder();
  static const RemoteConfigKey* Find(std::string_view name);
};

}  // namespace frame
