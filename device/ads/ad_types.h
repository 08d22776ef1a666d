#pragma once
// Vocabulary shared by the two advertisement SDKs.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "device/core/device_error.h"

namespace device {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec, AppOpen };

// The format label an impression record carries.
std::string_view ToString(AdFormat format);

// An impression record.
struct AdInfo {
  std::string adUnitId;
  std::string format;  // ToString(AdFormat)
  std::string networkName;
  std::string placement;  // as given to the show call; empty when none was
  double revenue = 0;     // USD
};

// Error codes of the advertisement stand-ins.
namespace ad_error {
inline constexpr int kNoFill = 204;
inline constexpr int kNoInternet = -1009;
inline constexpr int kNotInitialized = -1;
inline constexpr int kInvalidUnit = -2;
inline constexpr int kNotCreated = -3;
inline constexpr int kDisplayFailed = -5;
inline constexpr int kFullScreenBusy = -23;
inline constexpr int kNotReady = -24;
}  // namespace ad_error

// The error record for one of the codes above, with its readable message.
DeviceError MakeAdError(int code);

// Draws whether a load fills, from a seeded generator so that a run repeats.
class FillDraw {
 public:
  explicit FillDraw(std::uint32_t seed) : rng_(seed) {}
  bool Fills(double fillRate) {
    if (fillRate >= 1) return true;
    if (fillRate <= 0) return false;
    return static_cast<double>(rng_()) / 4294967296.0 < fillRate;
  }

 private:
  std::mt19937 rng_;
};

}  // namespace device
