#pragma once
// The game's side of the consent SDK: asks whether consent is needed (the
// request is not tagged as under the age of consent), shows the consent
// form when it is, and reports the end of the flow once to the callback
// given to ShowConsentForm (true when it ended without an error). It also
// answers whether the privacy-options entry must be offered and shows that
// form.

#include <functional>
#include <optional>

#include "device/core/device_error.h"

namespace frame {

class ConsentService {
 public:
  using Callback = std::function<void(bool succeeded)>;

  static void ShowConsentForm(Callback callback);
  static void OnConsentInfoUpdated(std::optional<device::DeviceError> error);

  static bool RequirePrivacyOptionsForm();
  static bool IsPrivacyOptionsRequire();
  // The form's dismissal result is not used.
  static void ShowPrivacyOptionsForm();

  static void ResetStatics() { callback_ = nullptr; }

 private:
  static void Finish(bool succeeded);
  static inline Callback callback_;
};

}  // namespace frame
