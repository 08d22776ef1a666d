/*
 * Turns advertisement formats and error codes into the fixed text that records carry, by plain
 * switches without state.
 */
#include "device/ads/ad_types.h"

namespace device {

std::string_view ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::MRec:
      return "MREC";
    case AdFormat::AppOpen:
      return "APP_OPEN";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new format lacks a label.
  return "?";
}

DeviceError MakeAdError(int code) {
  switch (code) {
    case ad_error::kNoFill:
      return {code, "No fill"};
    case ad_error::kNoInternet:
      return {code, "No internet connection"};
    case ad_error::kNotInitialized:
      return {code, "SDK not initialised"};
    case ad_error::kInvalidUnit:
      return {code, "Invalid ad unit id"};
    case ad_error::kNotCreated:
      return {code, "Ad view not created"};
    case ad_error::kDisplayFailed:
      return {code, "Ad failed to display"};
    case ad_error::kFullScreenBusy:
      return {code, "Another full-screen ad is showing"};
    case ad_error::kNotReady:
      return {code, "Ad not ready"};
    // An unlisted code is kept beside a general message: 7 gives {7, "Ad error"}.
    default:
      return {code, "Ad error"};
  }
}

}  // namespace device
