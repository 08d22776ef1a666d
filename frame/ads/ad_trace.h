#pragma once
// One step of the advertisements, written to the log and to the session
// trace (kind "ad") in one form:
//   <format> <placement or -> <what>
//   interstitial inter_back_home requested
//   interstitial inter_back_home skipped (capped, 12.0 s since the last)
//   rewarded rw_free rewarded
//   interstitial - load failed (code 204: No fill); retry 3 in 8 s
// Formats: interstitial, rewarded, banner, mrec, app_open.

#include <string_view>

#include "frame/ad_requests/ad_placement.h"

namespace frame {

class AdTrace {
 public:
  static void Write(std::string_view format, AdPlacement placement, std::string_view what);
  // A step of the network that belongs to no request.
  static void Write(std::string_view format, std::string_view what);
};

}  // namespace frame
