/*
 * Plays the consent flow on timers: an update sets the consent status and the privacy requirement,
 * a load hands out a form, and showing that form leads to the final status. Each answer is a
 * guarded task on the scheduler, so it arrives after the call has returned and is dropped once the
 * SDK is gone. The consent form and the privacy-options form share one on-screen flag, so one of
 * them shows at a time. The scenario is read when a task runs, so a change made through Settings()
 * also affects work already waiting.
 */
#include "device/consent/local_consent_sdk.h"

#include <utility>

#include "engine/core/log.h"

namespace device {
namespace {

// These codes belong to refusals made here; a scenario error carries the code from the settings, 2
// by default.
constexpr int kErrorNoInternet = 1;
constexpr int kErrorFormUsed = 3;
constexpr int kErrorNotRequired = 5;
constexpr int kErrorFormOnScreen = 6;

}  // namespace

class LocalConsentSdk::Form final : public ConsentForm {
 public:
  // A form that outlives its SDK no longer shows.
  explicit Form(LocalConsentSdk& sdk) : sdk_(sdk), sdkAlive_(sdk.lifetime_.Watch()) {}

  void Show(DismissCallback dismissed) override {
    // This test must come before any use of sdk_, which dangles once the SDK is destroyed. The
    // callback is not run in this case.
    if (sdkAlive_.expired()) {
      engine::Log::Warning("Consent", "consent form shown after its SDK was replaced; ignored");
      return;
    }
    if (used_) {
      return sdk_.Refuse(std::move(dismissed), {kErrorFormUsed, "consent form was already shown"});
    }
    // Set before the SDK is asked, so a form refused because another is on screen counts as used
    // too, and its next Show answers with code 3.
    used_ = true;
    sdk_.ShowConsentForm(std::move(dismissed));
  }

 private:
  LocalConsentSdk& sdk_;
  std::weak_ptr<int> sdkAlive_;
  bool used_ = false;
};

LocalConsentSdk::LocalConsentSdk(DeviceScheduler& scheduler, ConsentSettings settings,
                                 std::function<bool()> isOnline)
    : scheduler_(scheduler), settings_(std::move(settings)), isOnline_(std::move(isOnline)) {}

void LocalConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                               UpdateCallback done) {
  updates_.push_back(parameters);
  scheduler_.Schedule(settings_.updateSeconds, lifetime_.Guard([this, done = std::move(done)] {
    std::optional<DeviceError> error;
    // Being offline outranks the scenario. Either error leaves the status and the privacy
    // requirement as the last successful update set them.
    if (isOnline_ && !isOnline_()) {
      error = DeviceError{kErrorNoInternet, "no internet connection"};
    } else if (settings_.scenario == ConsentScenario::UpdateError) {
      error = ConfiguredError();
    } else {
      // The two form-error scenarios also report Required, so that the caller goes on to load a
      // form and meets the error there.
      status_ = settings_.scenario == ConsentScenario::NotRequired ? ConsentStatus::NotRequired
                                                                   : ConsentStatus::Required;
      privacyRequirement_ = settings_.privacyOptionsRequired
                                ? PrivacyOptionsRequirement::Required
                                : PrivacyOptionsRequirement::NotRequired;
    }
    if (done) done(error);
  }));
}

void LocalConsentSdk::LoadConsentForm(LoadFormCallback done) {
  scheduler_.Schedule(settings_.formLoadSeconds, lifetime_.Guard([this, done = std::move(done)] {
    if (!done) return;
    // Here the scenario error comes before the offline check, the reverse of the update.
    if (settings_.scenario == ConsentScenario::FormLoadError) {
      done(nullptr, ConfiguredError());
    } else if (isOnline_ && !isOnline_()) {
      done(nullptr, DeviceError{kErrorNoInternet, "no internet connection"});
    } else {
      done(std::make_shared<Form>(*this), std::nullopt);
    }
  }));
}

void LocalConsentSdk::Refuse(DismissCallback dismissed, DeviceError error) {
  // A zero delay still waits for the next Tick, so the caller never gets its refusal inside its
  // own call.
  scheduler_.Schedule(0, lifetime_.Guard([dismissed = std::move(dismissed), error] {
    if (dismissed) dismissed(error);
  }));
}

void LocalConsentSdk::ShowConsentForm(DismissCallback dismissed) {
  if (formOnScreen_) {
    return Refuse(std::move(dismissed), {kErrorFormOnScreen, "another form is on screen"});
  }
  formOnScreen_ = true;
  ++consentFormsShown_;
  engine::Log::Info("Consent", "consent form on screen; the user answers in {} s",
                    settings_.userResponseSeconds);
  scheduler_.Schedule(settings_.userResponseSeconds,
                      lifetime_.Guard([this, dismissed = std::move(dismissed)] {
                        // Cleared before the callback runs, so that the callback can show another
                        // form at once.
                        formOnScreen_ = false;
                        std::optional<DeviceError> error;
                        // On a dismiss error the status keeps its earlier value, for example
                        // Required after an update.
                        if (settings_.scenario == ConsentScenario::FormDismissError) {
                          error = ConfiguredError();
                        } else {
                          status_ = ConsentStatus::Obtained;
                        }
                        engine::Log::Info("Consent", "consent form closed{}",
                                          error ? " with an error" : ", consent given");
                        if (dismissed) dismissed(error);
                      }));
}

void LocalConsentSdk::ShowPrivacyOptionsForm(DismissCallback dismissed) {
  std::optional<DeviceError> refusal;
  // The requirement is Unknown before the first successful update, so that case is refused with
  // code 5 as well, even while another form is on screen.
  if (privacyRequirement_ != PrivacyOptionsRequirement::Required) {
    refusal = DeviceError{kErrorNotRequired, "privacy options are not required"};
  } else if (formOnScreen_) {
    refusal = DeviceError{kErrorFormOnScreen, "another form is on screen"};
  }
  if (refusal) {
    return Refuse(std::move(dismissed), *refusal);
  }
  formOnScreen_ = true;
  ++privacyFormsShown_;
  engine::Log::Info("Consent", "privacy-options form on screen; the user closes it in {} s",
                    settings_.userResponseSeconds);
  // Closing this form leaves the consent status alone and reports no error in any scenario.
  scheduler_.Schedule(settings_.userResponseSeconds,
                      lifetime_.Guard([this, dismissed = std::move(dismissed)] {
                        formOnScreen_ = false;
                        if (dismissed) dismissed(std::nullopt);
                      }));
}

}  // namespace device
