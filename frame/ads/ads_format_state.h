#pragma once
// The state of every advertisement format and the click flag, shared by the
// facade and the two networks: the mediation adapter and the app-open
// manager write the states as their SDKs report, the facade reads them and
// also writes them in its event handlers. AdsManager exposes them as its
// statics (AdsManager::inter_status). Main thread only.

#include <string_view>

namespace frame {

// The state of one format, values from 0.
enum class ads_status { loading, loaded, load_failed, showing, show_fail, hide, not_ready };

std::string_view StatusName(ads_status status);

struct AdsFormatState {
  static inline ads_status aoa_status = ads_status::loading;
  static inline ads_status banner_status = ads_status::loading;
  static inline ads_status mrec_status = ads_status::loading;
  static inline ads_status inter_status = ads_status::loading;
  static inline ads_status reward_status = ads_status::loading;
  // Set when the app-open, banner or MREC advertisement is clicked, so that
  // the next return to the foreground shows no app-open advertisement.
  static inline bool ads_clicked = false;

  // Back to the values at program start (a new facade starts from them).
  static void ResetFormatStates() {
    aoa_status = banner_status = mrec_status = inter_status = reward_status = ads_status::loading;
    ads_clicked = false;
  }
};

}  // namespace frame
