#pragma once
// Consent SDK playing the scenario of the settings: consent not required;
// required, with the form accepted after the user's response time; or an
// error at the update, at the form load or when the form is dismissed. An
// update without internet fails. Forms are not drawn: they log a line and
// close by themselves after the response time.

#include <functional>
#include <memory>
#include <vector>

#include "device/config/device_settings.h"
#include "device/consent/consent_sdk.h"
#include "device/core/device_scheduler.h"
#include "device/core/lifetime.h"

namespace device {

class LocalConsentSdk final : public ConsentSdk {
 public:
  LocalConsentSdk(DeviceScheduler& scheduler, ConsentSettings settings,
                  std::function<bool()> isOnline);

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                UpdateCallback done) override;
  ConsentStatus GetConsentStatus() const override { return status_; }
  PrivacyOptionsRequirement GetPrivacyOptionsRequirement() const override {
    return privacyRequirement_;
  }
  void LoadConsentForm(LoadFormCallback done) override;
  void ShowPrivacyOptionsForm(DismissCallback dismissed) override;

  ConsentSettings& Settings() { return settings_; }
  // The parameters of every update request, in order.
  const std::vector<ConsentRequestParameters>& UpdateRequests() const { return updates_; }
  int ConsentFormsShown() const { return consentFormsShown_; }
  int PrivacyFormsShown() const { return privacyFormsShown_; }

 private:
  class Form;

  DeviceError ConfiguredError() const { return {settings_.errorCode, settings_.errorMessage}; }
  void ShowConsentForm(DismissCallback dismissed);
  // A form that cannot show answers with `error` on the next frame.
  void Refuse(DismissCallback dismissed, DeviceError error);

  DeviceScheduler& scheduler_;
  ConsentSettings settings_;
  std::function<bool()> isOnline_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  PrivacyOptionsRequirement privacyRequirement_ = PrivacyOptionsRequirement::Unknown;
  std::vector<ConsentRequestParameters> updates_;
  int consentFormsShown_ = 0;
  int privacyFormsShown_ = 0;
  bool formOnScreen_ = false;
  Lifetime lifetime_;
};

}  // namespace device
