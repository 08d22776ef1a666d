/*
 * Runs the consent flow as a chain of SDK callbacks: information update, status check, form load
 * and form dismissal. The outcomes lead to Finish, which passes the result to the stored callback.
 * On the way the chain sets RequireCmp and Pause on ConsentGate, whose routine waits for Pause.
 */
#include "frame/boot/consent_service.h"

#include <utility>

#include "device/device_services.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/boot/consent_gate.h"

namespace frame {

namespace {
const engine::RunStaticsReset kRunReset{"ConsentService", &ConsentService::ResetStatics};
}  // namespace

void ConsentService::ShowConsentForm(Callback callback) {
  callback_ = std::move(callback);
  device::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  device::DeviceServices::Consent().RequestConsentInfoUpdate(
      parameters, [](std::optional<device::DeviceError> error) { OnConsentInfoUpdated(error); });
}

void ConsentService::Finish(bool succeeded) {
  // The flow reports its end once; the callback is released with it.
  Callback callback = std::exchange(callback_, nullptr);
  // The member is already empty at this point, so a callback that starts a new flow can store its
  // own without losing it afterwards.
  if (callback) callback(succeeded);
}

void ConsentService::OnConsentInfoUpdated(std::optional<device::DeviceError> error) {
  device::ConsentSdk& sdk = device::DeviceServices::Consent();
  // Read before the error check, so the flag is set even when the update failed.
  ConsentGate::RequireCmp =
      sdk.GetPrivacyOptionsRequirement() == device::PrivacyOptionsRequirement::Required;
  if (error) {
    engine::Log::Error("ConsentService", "consent information update failed ({}): {}", error->code,
                       error->message);
    Finish(false);
    return;
  }
  if (sdk.GetConsentStatus() != device::ConsentStatus::Required) {
    // Raised although no form appears: it lets the gate's routine end its wait, find the flow
    // validated and return without freezing.
    ConsentGate::Pause = true;
    Finish(true);
    return;
  }
  sdk.LoadConsentForm(
      [](std::shared_ptr<device::ConsentForm> form, std::optional<device::DeviceError> loadError) {
        // A missing form counts as a failure even without an error. Pause is still false here, so
        // the game is not frozen for a form that cannot be shown.
        if (loadError || !form) {
          Finish(false);
          return;
        }
        ConsentGate::Pause = true;
        // An empty dismissal error becomes true, a filled one false.
        form->Show([](std::optional<device::DeviceError> dismissError) { Finish(!dismissError); });
      });
}

bool ConsentService::RequirePrivacyOptionsForm() {
  return device::DeviceServices::Consent().GetPrivacyOptionsRequirement() ==
         device::PrivacyOptionsRequirement::Required;
}

bool ConsentService::IsPrivacyOptionsRequire() {
  return RequirePrivacyOptionsForm();
}

void ConsentService::ShowPrivacyOptionsForm() {
  device::DeviceServices::Consent().ShowPrivacyOptionsForm(
      [](std::optional<device::DeviceError>) {});
}

}  // namespace frame
