#pragma once
// The consent-management SDK: ask whether the user's consent is needed, load
// and show the consent form, and show the privacy-options form. Every
// completion runs on the main thread.

#include <functional>
#include <memory>
#include <optional>

#include "device/core/device_error.h"

namespace device {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

using DismissCallback = std::function<void(std::optional<DeviceError>)>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // Shows the form; `dismissed` runs when the user closes it (with an error
  // when the form could not be shown or closed abnormally). A form shows once.
  virtual void Show(DismissCallback dismissed) = 0;
};

class ConsentSdk {
 public:
  using UpdateCallback = std::function<void(std::optional<DeviceError>)>;
  // Exactly one of the two is set.
  using LoadFormCallback =
      std::function<void(std::shared_ptr<ConsentForm>, std::optional<DeviceError>)>;

  virtual ~ConsentSdk() = default;

  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                        UpdateCallback done) = 0;
  // Both read as Unknown until an update has succeeded.
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual PrivacyOptionsRequirement GetPrivacyOptionsRequirement() const = 0;
  virtual void LoadConsentForm(LoadFormCallback done) = 0;
  virtual void ShowPrivacyOptionsForm(DismissCallback dismissed) = 0;
};

}  // namespace device
