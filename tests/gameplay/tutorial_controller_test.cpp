/*
 * Checks how the controller moves between steps, which handlers it begins and ends on the way, and
 * what it logs. The shared fixture records handler calls as text such as "begin H0", and the tests
 * compare that record and the logged step numbers after each move. TakeRecord empties the record,
 * while the logged events stay until they are cleared. A bare TakeRecord call therefore drops the
 * entries of the setup before the move under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "tests/gameplay/tutorial_fixture.h"

namespace gameplay::testing {
namespace {

using engine::LogLevel;
using Strings = std::vector<std::string>;

class TutorialControllerTest : public TutorialFixture {};

TEST_F(TutorialControllerTest, BeginLogsOnlyAFreshStartAndLaterStepsAreLogged) {
  tutorial_->Begin();
  EXPECT_EQ(TakeRecord(), Strings{"begin H0"});
  EXPECT_EQ(LoggedSteps(), Strings{"0"});

  // Resumed at saved step 3.
  FiveStepTutorial& resumed = *tutorial_;
  // Restoring only sets the step; the Begin below starts it. Events are cleared in between because
  // LoggedSteps reads the whole log and would return the "0" from the first start again.
  resumed.Restore(3);
  device::DeviceServices::LocalAnalytics()->ClearEvents();
  resumed.Begin();
  EXPECT_EQ(TakeRecord(), Strings{"begin H3"});
  EXPECT_TRUE(LoggedSteps().empty());
  resumed.NextStep();
  EXPECT_EQ(TakeRecord(), (Strings{"end H3", "begin H4"}));
  EXPECT_EQ(LoggedSteps(), Strings{"4"});
  EXPECT_EQ(resumed.currentStep(), 4);
}

TEST_F(TutorialControllerTest, TheGuideLineIsBegunForEveryStepThoughNoStepListsIt) {
  tutorial_->Begin();
  // The last round calls NextStep on step 4 and so finishes the tutorial; the checks come first in
  // each round, while the step is still running.
  for (int step = 0; step < kSteps; ++step) {
    EXPECT_TRUE(direction_->IsActive()) << step;
    EXPECT_EQ(tutorial_->GetTarget(), direction_->targets[static_cast<std::size_t>(step)]) << step;
    tutorial_->NextStep();
  }
}

TEST_F(TutorialControllerTest, SkipToEndsEveryStepBeforeTheTargetAndStartsIt) {
  tutorial_->Restore(1);
  tutorial_->Begin();
  TakeRecord();
  // From step 1 to 4, steps 1 to 3 are ended, but 2 and 3 are never begun. The single logged step
  // is the target, so skipped steps leave no trace in analytics.
  tutorial_->SkipTo(4);
  EXPECT_EQ(TakeRecord(), (Strings{"end H1", "end H2", "end H3", "begin H4"}));
  EXPECT_EQ(LoggedSteps(), Strings{"4"});
  EXPECT_EQ(tutorial_->currentStep(), 4);
}

TEST_F(TutorialControllerTest, SkipToAtOrBelowTheCurrentStepEndsNothingAndRestartsThere) {
  // 3 is the running step itself and 1 lies below it. In both cases H3 gets no end call, unlike
  // with GoToStep, which ends the current step before it jumps back.
  for (const int target : {3, 1}) {
    tutorial_->Restore(3);
    tutorial_->Begin();
    TakeRecord();
    device::DeviceServices::LocalAnalytics()->ClearEvents();
    tutorial_->SkipTo(target);
    EXPECT_EQ(TakeRecord(), Strings{"begin H" + std::to_string(target)}) << target;
    EXPECT_EQ(LoggedSteps(), Strings{std::to_string(target)}) << target;
    EXPECT_EQ(tutorial_->currentStep(), target);
  }
}

TEST_F(TutorialControllerTest, GoToStepEndsOnlyTheCurrentStep) {
  tutorial_->Restore(3);
  tutorial_->Begin();
  TakeRecord();
  tutorial_->GoToStep(1);
  EXPECT_EQ(TakeRecord(), (Strings{"end H3", "begin H1"}));
  EXPECT_EQ(LoggedSteps(), Strings{"1"});
}

TEST_F(TutorialControllerTest, PastTheLastStepItCompletesAgainOnEveryStart) {
  tutorial_->Restore(4);
  tutorial_->Begin();
  TakeRecord();
  // Step 4 is the last of five, so the next index, 5, finishes the tutorial: H4 ends, no handler
  // begins, and the guide line loses its target and is hidden.
  tutorial_->NextStep();
  EXPECT_EQ(TakeRecord(), Strings{"end H4"});
  EXPECT_EQ(tutorial_->finished, 1);
  EXPECT_EQ(Completions(), 1);
  EXPECT_FALSE(direction_->IsActive());
  EXPECT_EQ(direction_->target(), nullptr);
  EXPECT_FALSE(line_->gameObject().activeSelf());

  tutorial_->NextStep();
  // Any index past the list counts as finishing, not just the next one. With the two calls above
  // it makes three finishes and three logged completions, so OnTutorialFinished has to bear being
  // called repeatedly.
  tutorial_->GoToStep(9);
  EXPECT_TRUE(TakeRecord().empty());
  EXPECT_EQ(tutorial_->finished, 3);
  EXPECT_EQ(Completions(), 3);
}

TEST_F(TutorialControllerTest, ACompletedTutorialOnlyFinishes) {
  tutorial_->completed = true;
  // With the tutorial already completed, Play runs the finish callback without beginning a step or
  // logging a completion a second time.
  tutorial_->Play();
  EXPECT_EQ(tutorial_->finished, 1);
  EXPECT_TRUE(TakeRecord().empty());
  EXPECT_TRUE(LoggedSteps().empty());
  EXPECT_EQ(Completions(), 0);
}

TEST_F(TutorialControllerTest, ANegativeStepIsRefusedAndANegativeSavedStepCountsAsZero) {
  tutorial_->Restore(2);
  tutorial_->Begin();
  TakeRecord();
  // A refused move leaves the current step running: no end call is recorded, and each of the two
  // calls logs its own error.
  tutorial_->GoToStep(-1);
  tutorial_->SkipTo(-3);
  EXPECT_EQ(logs_.Count(LogLevel::Error, "stays at step 2"), 2);
  EXPECT_EQ(tutorial_->currentStep(), 2);
  EXPECT_TRUE(TakeRecord().empty());
  // Called directly, outside the steps: nothing.
  tutorial_->StartStep(-1, true);
  tutorial_->EndStep(-1);
  EXPECT_TRUE(TakeRecord().empty());

  // A negative saved step is corrected with a warning instead of an error, and the Begin below
  // then counts as a fresh start, so step 0 is logged.
  tutorial_->Restore(-4);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "saved tutorial step -4"));
  EXPECT_EQ(tutorial_->currentStep(), 0);
  device::DeviceServices::LocalAnalytics()->ClearEvents();
  tutorial_->Begin();
  EXPECT_EQ(TakeRecord(), Strings{"begin H0"});
  EXPECT_EQ(LoggedSteps(), Strings{"0"});
}

TEST_F(TutorialControllerTest, HandlerReferencesThatReadNoneAreSkipped) {
  // Two references that must read as none: a handler destroyed before the tutorial begins, and a
  // component that is no step handler. The first still has its record set, so a call that wrongly
  // reached it would show up as "begin Gone".
  auto& gone = Create("Gone").AddComponent<RecordingHandler>();
  gone.record = &record_;
  auto& text = Create("Label").AddComponent<engine::Text>();
  tutorial_->tutorials[0].tutors = {InterfaceRef<ITutorialStepHandler>(&gone),
                                    InterfaceRef<ITutorialStepHandler>(&text),
                                    InterfaceRef<ITutorialStepHandler>(handlers_[0])};
  runtime().Destroy(gone);
  Step();
  tutorial_->Begin();
  tutorial_->NextStep();
  EXPECT_EQ(TakeRecord(), (Strings{"begin H0", "end H0", "begin H1"}));
}

}  // namespace
}  // namespace gameplay::testing
