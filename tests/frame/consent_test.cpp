// The consent gate and the shared time freeze.
#include <gtest/gtest.h>

#include "device/consent/local_consent_sdk.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "frame/boot/consent_gate.h"
#include "frame/boot/consent_service.h"
#include "frame/util/time_freeze.h"
#include "tests/frame/boot_fixture.h"

namespace frame {
namespace {

using device::ConsentScenario;

class ConsentTest : public testing::BootFixture {
 protected:
  device::LocalConsentSdk& sdk() { return *device::DeviceServices::LocalConsent(); }
  ConsentGate& Gate() { return Create("Consent").AddComponent<ConsentGate>(); }
};

TEST_F(ConsentTest, FlowEndsInitializedForEveryScenarioAndFreezesOnlyWhileAFormWaits) {
  // "pause" and "frozen" differ for NotRequired: the form phase begins, but no form waits for the
  // user, so the game is not stopped. The two errors before a form exists leave both false.
  struct Case {
    ConsentScenario scenario;
    bool pause;   // the form phase began
    bool frozen;  // the game froze while the form waited
  };
  for (const Case c : {Case{ConsentScenario::NotRequired, true, false},
                       Case{ConsentScenario::Required, true, true},
                       Case{ConsentScenario::UpdateError, false, false},
                       Case{ConsentScenario::FormLoadError, false, false},
                       Case{ConsentScenario::FormDismissError, true, true}}) {
    SCOPED_TRACE(device::ToString(c.scenario));
    sdk().Settings().scenario = c.scenario;
    sdk().Settings().userResponseSeconds = 2.0;
    ConsentGate& gate = Gate();
    // The freeze is over by the end of the loop, so both flags gather what was seen in any frame.
    bool sawFrozen = false;
    bool sawAudioPaused = false;
    // Four seconds cover the longest path: 0.3 s update, 0.3 s form load and 2 s of waiting for
    // the user.
    for (int i = 0; i < 60 * 4; ++i) {
      Step();
      sawFrozen |= engine::Time::timeScale() == 0.0f;
      sawAudioPaused |= engine::AudioListener::pause();
    }
    EXPECT_TRUE(ConsentGate::Initialized);
    EXPECT_TRUE(gate.validated());
    EXPECT_EQ(ConsentGate::Pause, c.pause);
    EXPECT_EQ(sawFrozen, c.frozen);
    EXPECT_EQ(sawAudioPaused, c.frozen);
    // However the flow ended, time and audio must be running again.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
    Relaunch();  // the next scenario on a new launch
  }
}

TEST_F(ConsentTest, GameStaysFrozenFromTheFormUntilItIsDismissed) {
  sdk().Settings().scenario = ConsentScenario::Required;
  sdk().Settings().userResponseSeconds = 3.0;
  Gate();
  StepSeconds(0.5f);  // update (0.3 s) and form load (0.3 s) still running
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // At 0.7 s the update and the load, 0.6 s together, are done and the form is up.
  StepSeconds(0.2f);
  EXPECT_TRUE(ConsentGate::Pause);
  EXPECT_FALSE(ConsentGate::Initialized);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const double frozenAt = engine::Time::timeAsDouble();
  // The form's wait runs on real time while game time stands still, so the game clock must read
  // exactly the same value 2.5 s later.
  StepSeconds(2.5f);
  EXPECT_EQ(engine::Time::timeAsDouble(), frozenAt);
  // The form appears at about 0.6 s and is answered 3 s later, at 3.6 s; this step reaches 3.9 s.
  StepSeconds(0.7f);
  EXPECT_TRUE(ConsentGate::Initialized);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ConsentTest, RequestIsNotTaggedUnderAgeAndPrivacyOptionsFollowTheSdk) {
  sdk().Settings().privacyOptionsRequired = true;
  Gate();
  // Half a second is past the 0.3 s update, so the request has been made and answered.
  StepSeconds(0.5f);
  ASSERT_EQ(sdk().UpdateRequests().size(), 1u);
  EXPECT_FALSE(sdk().UpdateRequests()[0].tagForUnderAgeOfConsent);
  EXPECT_TRUE(ConsentGate::RequireCmp);
  EXPECT_TRUE(ConsentService::IsPrivacyOptionsRequire());
  ConsentService::ShowPrivacyOptionsForm();
  StepSeconds(0.1f);
  EXPECT_EQ(sdk().PrivacyFormsShown(), 1);
}

TEST_F(ConsentTest, OfflineUpdateFailsAndTheFlowStillEnds) {
  SetOnline(false);
  Gate();
  StepSeconds(0.5f);
  EXPECT_TRUE(ConsentGate::Initialized);
  // A failed update ends the flow before the form phase, so Pause stays false although Initialized
  // becomes true.
  EXPECT_FALSE(ConsentGate::Pause);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "consent information update failed"));
}

// A game frozen by two reasons runs again only when both have let go.
TEST_F(ConsentTest, TimeFreezeHoldsWhileAnyReasonIsHeld) {
  TimeFreeze::Freeze(FreezeReason::ForceUpdate);
  TimeFreeze::Freeze(FreezeReason::NoInternet);
  // Freezing twice for one reason counts once: the single release below lets NoInternet go, and
  // ForceUpdate alone keeps time at 0.
  TimeFreeze::Freeze(FreezeReason::NoInternet);
  TimeFreeze::Release(FreezeReason::NoInternet);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  TimeFreeze::Release(FreezeReason::ConsentForm);  // not held: nothing changes
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  TimeFreeze::Release(FreezeReason::ForceUpdate);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(TimeFreeze::IsFrozen());
}

TEST_F(ConsentTest, ConsentFormEndingDoesNotUnfreezeAGameHeldByAnotherReason) {
  sdk().Settings().scenario = ConsentScenario::Required;
  sdk().Settings().userResponseSeconds = 1.0;
  Gate();
  StepSeconds(0.7f);
  // Makes sure that the form really holds the freeze before a second reason joins it; otherwise
  // the test would pass without any overlap.
  ASSERT_TRUE(TimeFreeze::IsHeld(FreezeReason::ConsentForm));
  TimeFreeze::Freeze(FreezeReason::ForceUpdate);
  // The form, up since about 0.6 s, is answered at 1.6 s, and this step reaches 1.7 s.
  StepSeconds(1.0f);
  EXPECT_TRUE(ConsentGate::Initialized);
  EXPECT_FALSE(TimeFreeze::IsHeld(FreezeReason::ConsentForm));
  // Audio runs again once the form has gone, although ForceUpdate still keeps the time scale at 0.
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace frame
