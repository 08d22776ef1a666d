/*
 * Plays the consent flow of LocalConsentSdk for each configured scenario and checks the status and
 * errors it leaves behind. RunFlow chains update, form load and form show through their callbacks,
 * then advances the clock far enough for all three. The remaining tests call the steps themselves
 * to check timing, lost connections and the privacy options form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "device/consent/local_consent_sdk.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

class ConsentTest : public testing::DeviceTest {
 protected:
  // Runs the consent flow as the game does: update, then load and show the
  // form when consent is required. Records what each step answered.
  struct Flow {
    // Two levels of optional: an empty outer one means that the callback never ran, an empty inner
    // one that it ran without an error. `EXPECT_FALSE(f.load)` therefore checks that the step was
    // skipped, and `EXPECT_FALSE(*f.update)` that it succeeded.
    std::optional<std::optional<DeviceError>> update;
    std::optional<std::optional<DeviceError>> load;
    std::optional<std::optional<DeviceError>> dismissed;
  };
  Flow RunFlow(LocalConsentSdk& sdk) {
    Flow flow;
    sdk.RequestConsentInfoUpdate({}, [&](std::optional<DeviceError> e) {
      flow.update = e;
      // An error or any status but Required ends the flow here, leaving `load` and `dismissed`
      // unset.
      if (e || sdk.GetConsentStatus() != ConsentStatus::Required) return;
      sdk.LoadConsentForm([&](std::shared_ptr<ConsentForm> form, std::optional<DeviceError> le) {
        flow.load = le;
        if (form) form->Show([&](std::optional<DeviceError> de) { flow.dismissed = de; });
      });
    });
    // The callbacks refer to the local `flow`, so every step has to finish before this returns.
    // The extra 0.5 s is four frames of slack for rounding and for steps that start a frame late.
    Advance(settings_.updateSeconds + settings_.formLoadSeconds + settings_.userResponseSeconds +
            0.5);
    return flow;
  }
  ConsentSettings settings_;
  bool online_ = true;
};

// Each block sets the scenario before building a new SDK, so no status or form count carries over
// from the block before. The error code and message are shared by the three failing scenarios.
TEST_F(ConsentTest, ScenariosPlayAsConfigured) {
  settings_.errorCode = 7;
  settings_.errorMessage = "boom";
  {
    settings_.scenario = ConsentScenario::NotRequired;
    LocalConsentSdk sdk(scheduler_, settings_, nullptr);
    Flow f = RunFlow(sdk);
    ASSERT_TRUE(f.update);
    EXPECT_FALSE(*f.update);
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(f.load) << "no form when consent is not required";
  }
  {
    settings_.scenario = ConsentScenario::Required;
    LocalConsentSdk sdk(scheduler_, settings_, nullptr);
    Flow f = RunFlow(sdk);
    ASSERT_TRUE(f.dismissed);
    EXPECT_FALSE(*f.dismissed);
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(sdk.ConsentFormsShown(), 1);
  }
  {
    settings_.scenario = ConsentScenario::UpdateError;
    LocalConsentSdk sdk(scheduler_, settings_, nullptr);
    Flow f = RunFlow(sdk);
    // Both levels are tested: the callback ran, and it carried an error. Only then is
    // `(*f.update)->code` valid to read.
    ASSERT_TRUE(f.update && *f.update);
    EXPECT_EQ((*f.update)->code, 7);
    EXPECT_EQ((*f.update)->message, "boom");
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_EQ(sdk.GetPrivacyOptionsRequirement(), PrivacyOptionsRequirement::Unknown);
  }
  {
    settings_.scenario = ConsentScenario::FormLoadError;
    LocalConsentSdk sdk(scheduler_, settings_, nullptr);
    Flow f = RunFlow(sdk);
    ASSERT_TRUE(f.load && *f.load);
    EXPECT_EQ((*f.load)->code, 7);
    EXPECT_FALSE(f.dismissed);
  }
  {
    settings_.scenario = ConsentScenario::FormDismissError;
    LocalConsentSdk sdk(scheduler_, settings_, nullptr);
    Flow f = RunFlow(sdk);
    ASSERT_TRUE(f.dismissed && *f.dismissed);
    // An error while dismissing is not an answer from the user, so the status must not move on to
    // Obtained.
    EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::Required);
  }
}

TEST_F(ConsentTest, TheFormStaysOnScreenForTheUsersResponseTime) {
  settings_.scenario = ConsentScenario::Required;
  settings_.userResponseSeconds = 5;
  LocalConsentSdk sdk(scheduler_, settings_, nullptr);
  std::shared_ptr<ConsentForm> form;
  sdk.RequestConsentInfoUpdate({}, [](std::optional<DeviceError>) {});
  sdk.LoadConsentForm(
      [&](std::shared_ptr<ConsentForm> f, std::optional<DeviceError>) { form = f; });
  // Covers both the update and the form load, which were requested back to back.
  Advance(0.5);
  ASSERT_TRUE(form);
  bool dismissed = false;
  form->Show([&](std::optional<DeviceError>) { dismissed = true; });
  // 4.875 s is 39 of the 40 frames in a 5 s response time, so the form is still open; one more
  // frame dismisses it.
  Advance(4.875);
  EXPECT_FALSE(dismissed);
  EXPECT_EQ(sdk.GetConsentStatus(), ConsentStatus::Required);
  Advance(0.125);
  EXPECT_TRUE(dismissed);

  // The form object is still held but used up, so the second Show answers with an error on the
  // next frame instead of waiting for the user.
  std::optional<DeviceError> again;
  form->Show([&](std::optional<DeviceError> e) { again = e; });
  Advance(0.125);
  EXPECT_TRUE(again) << "a form shows once";
}

TEST_F(ConsentTest, UpdateWithoutInternetFailsAndRecordsTheUnderAgeTag) {
  LocalConsentSdk sdk(scheduler_, settings_, [this] { return online_; });
  online_ = false;
  std::optional<DeviceError> error;
  sdk.RequestConsentInfoUpdate({.tagForUnderAgeOfConsent = false},
                               [&](std::optional<DeviceError> e) { error = e; });
  Advance(1);
  EXPECT_TRUE(error);
  // The request is recorded even though it failed, so a test can check what was asked without a
  // connection.
  ASSERT_EQ(sdk.UpdateRequests().size(), 1u);
  EXPECT_FALSE(sdk.UpdateRequests()[0].tagForUnderAgeOfConsent);
}

TEST_F(ConsentTest, PrivacyOptionsFormOnlyWhenRequired) {
  // Both values run the same steps. When the form is not required, the callback still runs but
  // carries an error, and no form is counted as shown.
  for (bool required : {true, false}) {
    settings_.privacyOptionsRequired = required;
    LocalConsentSdk sdk(scheduler_, settings_, nullptr);
    sdk.RequestConsentInfoUpdate({}, [](std::optional<DeviceError>) {});
    Advance(0.5);
    EXPECT_EQ(sdk.GetPrivacyOptionsRequirement(), required
                                                      ? PrivacyOptionsRequirement::Required
                                                      : PrivacyOptionsRequirement::NotRequired);
    std::optional<std::optional<DeviceError>> dismissed;
    sdk.ShowPrivacyOptionsForm([&](std::optional<DeviceError> e) { dismissed = e; });
    Advance(settings_.userResponseSeconds + 0.125);
    ASSERT_TRUE(dismissed);
    EXPECT_EQ(dismissed->has_value(), !required);
    EXPECT_EQ(sdk.PrivacyFormsShown(), required ? 1 : 0);
  }
}

}  // namespace
}  // namespace device
