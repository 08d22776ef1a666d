/*
 * Checks how routines, written as coroutines, start, wait, resume and stop. StartRoutine runs a
 * body up to its first wait inside the call; from then on Step advances the frames, and the kind
 * of wait decides when the body goes on. Bodies report through vectors and counters passed as
 * pointers, which the tests read between steps. Most routines belong to one Host component, made
 * on first use, whose object can end them by going inactive or being destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

class Host : public Component {};

class RoutineTest : public testing::RuntimeFixture {
 protected:
  Host& host() {
    if (!host_) host_ = &Create("Host").AddComponent<Host>();
    return *host_;
  }
  Host* host_ = nullptr;
};

// Records the game time at which the chosen wait ended, also for the real-time wait. The coroutine
// keeps its own copy of the pointer, so the vector must outlive the routine.
Routine WaitThenMark(float seconds, bool realtime, std::vector<double>* marks) {
  if (realtime) {
    co_await WaitForSecondsRealtime{seconds};
  } else {
    co_await WaitForSeconds{seconds};
  }
  marks->push_back(Time::timeAsDouble());
}

TEST_F(RoutineTest, RunsSynchronouslyToTheFirstWait) {
  std::vector<std::string> steps;
  // The vector comes in as a parameter because a coroutine keeps its parameters, while captures
  // stay in the lambda object and are gone once that is.
  auto r = [](std::vector<std::string>* out) -> Routine {
    out->push_back("before");
    co_await NextFrame{};
    out->push_back("after");
  };
  host().StartRoutine(r(&steps));
  EXPECT_EQ(steps, (std::vector<std::string>{"before"}));
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, FrameWaitsCountFrames) {
  std::vector<std::int64_t> frames;
  auto r = [](std::vector<std::int64_t>* out) -> Routine {
    co_await NextFrame{};
    out->push_back(Time::frameCount());
    co_await WaitFrames{3};
    out->push_back(Time::frameCount());
  };
  host().StartRoutine(r(&frames));
  Step(5);
  // NextFrame resumes in frame 1 and WaitFrames{3} counts on from there: 1 + 3 = 4.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 4}));
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroAndRealTimeWaitsDoNot) {
  std::vector<double> game, real;
  host().StartRoutine(WaitThenMark(1.0f, false, &game));
  host().StartRoutine(WaitThenMark(1.0f, true, &real));
  // Both routines are already waiting here. The 2 s at scale 0 add nothing to the game-time wait,
  // which therefore still needs its full second afterwards.
  Time::SetTimeScale(0.0f);
  StepSeconds(2.0f);
  EXPECT_TRUE(game.empty());
  EXPECT_EQ(real.size(), 1u);
  Time::SetTimeScale(1.0f);
  StepSeconds(1.05f);
  EXPECT_EQ(game.size(), 1u);
}

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFirstFrameAtOrPastTheTime) {
  std::vector<double> marks;
  host().StartRoutine(WaitThenMark(0.5f, false, &marks));
  // 29 frames make 0.483 s, short of 0.5. Two more reach 0.517, so the test does not depend on how
  // rounding falls at frame 30, which is 0.5 almost exactly.
  Step(29, 1.0f / 60.0f);
  EXPECT_TRUE(marks.empty());
  Step(2, 1.0f / 60.0f);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_NEAR(marks[0], 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(RoutineTest, UntilWhileAndOtherRoutineWaits) {
  bool flag = false;
  std::vector<std::string> steps;
  auto child = [](std::vector<std::string>* out) -> Routine {
    co_await WaitFrames{2};
    out->push_back("child done");
  };
  // This lambda and the predicates inside it use captures by reference, so parent, child and flag
  // must stay alive until the routine has ended.
  auto parent = [&](std::vector<std::string>* out) -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    out->push_back("until");
    co_await WaitWhile{[&] { return flag; }};
    out->push_back("while");
    co_await child(out);
    out->push_back("parent done");
  };
  host().StartRoutine(parent(&steps));
  Step(3);
  EXPECT_TRUE(steps.empty());
  flag = true;
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"until"}));
  flag = false;
  Step();
  EXPECT_EQ(steps.back(), "while");
  // The child began its two-frame wait in the frame that wrote "while", so these two steps end it,
  // and the parent goes on in the same frame as the child finishes.
  Step(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"until", "while", "child done", "parent done"}));
}

TEST_F(RoutineTest, AsyncOperationAndFixedStepWaits) {
  auto op = std::make_shared<AsyncOperation>();
  std::vector<std::string> steps;
  auto r = [](std::shared_ptr<AsyncOperation> o, std::vector<std::string>* out) -> Routine {
    co_await o;
    out->push_back("op");
    co_await WaitForFixedUpdate{};
    out->push_back(Time::inFixedTimeStep() ? "in fixed step" : "outside");
  };
  host().StartRoutine(r(op, &steps));
  Step(3);
  EXPECT_TRUE(steps.empty());
  op->Complete();
  // The fixed wait begun in this frame is not met within it; it ends inside a fixed step of the
  // next one.
  Step(1, 0.02f);
  EXPECT_EQ(steps, (std::vector<std::string>{"op"}));
  Step(1, 0.02f);
  EXPECT_EQ(steps, (std::vector<std::string>{"op", "in fixed step"}));
}

TEST_F(RoutineTest, StoppedOnDeactivateAndDestroyButKeptWhenComponentDisabled) {
  int ticks = 0;
  auto counter = [](int* n) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++*n;
    }
  };
  Host& h = host();
  auto handle = h.StartRoutine(counter(&ticks));
  Step(2);
  EXPECT_EQ(ticks, 2);

  h.SetEnabled(false);
  Step(2);
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(handle.IsRunning());

  h.gameObject().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  // Activating the object again does not bring the routine back: deactivation ended it for good,
  // so ticks stays at 4.
  h.gameObject().SetActive(true);
  Step(2);
  EXPECT_EQ(ticks, 4);

  auto second = h.StartRoutine(counter(&ticks));
  Step();
  EXPECT_EQ(ticks, 5);
  runtime().Destroy(h.gameObject());
  Step(3);
  EXPECT_FALSE(second.IsRunning());
  EXPECT_EQ(ticks, 6);  // it ran in the frame of the destroy call
}

TEST_F(RoutineTest, StopByHandleAndStopAllAlsoFromInsideARoutine) {
  int a = 0, b = 0;
  auto counter = [](int* n) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++*n;
    }
  };
  auto ha = host().StartRoutine(counter(&a));
  host().StartRoutine(counter(&b));
  Step();
  host().StopRoutine(ha);
  Step();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);

  auto selfStop = [](Host* h, int* n) -> Routine {
    co_await NextFrame{};
    ++*n;
    h->StopAllRoutines();
    ++*n;  // runs: a routine stopping itself ends at its next wait
    co_await NextFrame{};
    ++*n;
  };
  int c = 0;
  host().StartRoutine(selfStop(&host(), &c));
  Step(3);
  // Both increments around StopAllRoutines happen in the first of the three steps; the wait after
  // them never resumes, so the third is not reached.
  EXPECT_EQ(c, 2);
  // The counter ran once more in the frame of the stop, before selfStop did, which takes it from 2
  // to 3.
  EXPECT_EQ(b, 3);  // stopped with the others
  EXPECT_EQ(runtime().routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectIsRefusedWithAWarning) {
  Host& h = host();
  h.gameObject().SetActive(false);
  auto handle = h.StartRoutine([]() -> Routine { co_return; }());
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "routine not started"));
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsCancelByHandleAndWithTheObject) {
  int once = 0, repeat = 0;
  Host& h = host();
  h.Invoke([&] { ++once; }, 0.5f);
  // The first call comes after 0.1 s and the others 0.25 s apart; a fourth would be due at 0.85,
  // past the 0.6 s stepped.
  auto id = h.InvokeRepeating([&] { ++repeat; }, 0.1f, 0.25f);
  StepSeconds(0.6f);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeat, 3);  // 0.1, 0.35, 0.6
  h.CancelInvoke(id);
  StepSeconds(1.0f);
  EXPECT_EQ(repeat, 3);
  EXPECT_FALSE(h.IsInvoking());

  // A delay of 0 still does not call inside InvokeRepeating: the object goes inactive before any
  // frame, and the count stays at 3.
  h.InvokeRepeating([&] { ++repeat; }, 0.0f, 0.1f);
  h.gameObject().SetActive(false);
  StepSeconds(1.0f);
  EXPECT_EQ(repeat, 3);
}

TEST_F(RoutineTest, DestroyWithDelayUsesGameTime) {
  auto& go = Create("Temp");
  // The Ref turns false once the object is destroyed, so it can still be asked when go no longer
  // refers to a live object.
  Ref<GameObject> ref = &go;
  runtime().Destroy(go, 1.0f);
  StepSeconds(0.9f);
  EXPECT_TRUE(ref);
  StepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(RoutineTest, RuntimeOwnedRoutineSurvivesSceneChanges) {
  int n = 0;
  auto counter = [](int* c) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++*c;
    }
  };
  // With a null owner there is no object whose end would stop the routine, so it counts on through
  // the scene load until Stop is called.
  auto handle = runtime().routines().Start(counter(&n), nullptr);
  SceneRegistry::Register("S", 3, [](Scene&) {});
  runtime().sceneManager().LoadScene("S");
  Step(2);
  EXPECT_EQ(n, 2);
  runtime().routines().Stop(handle);
  Step();
  EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace engine
