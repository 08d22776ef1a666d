/*
 * Checks that DeviceScheduler holds delayed tasks, posts the due ones to MainThreadDispatcher at
 * Tick() and leaves running them to RunPending(). Time is whatever number a test passes to Tick(),
 * so nothing sleeps, and each task adds its name to order_ to show what ran and when.
 */
#include "device/core/device_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/main_thread_dispatcher.h"

namespace device {
namespace {

using engine::MainThreadDispatcher;

class SchedulerTest : public ::testing::Test {
 protected:
  // The dispatcher is static, and a task left in it would hold a pointer to a fixture that is
  // already gone.
  void SetUp() override { MainThreadDispatcher::Clear(); }
  void TearDown() override { MainThreadDispatcher::Clear(); }
  DeviceScheduler::Task Mark(std::string name) {
    return [this, name] { order_.push_back(name); };
  }
  void Run(double now) {
    scheduler_.Tick(now);
    MainThreadDispatcher::RunPending();
  }
  DeviceScheduler scheduler_;
  std::vector<std::string> order_;
};

TEST_F(SchedulerTest, DueTasksArePostedAtTickAndRunByTheDispatcherInDueOrder) {
  // With the time at 10, the tasks fall due at 12, 11, 11 and 10. The tick at 11 takes three of
  // them by due time, and the two equal ones keep the order in which they were scheduled.
  scheduler_.Tick(10);
  scheduler_.Schedule(2, Mark("late"));
  scheduler_.Schedule(1, Mark("early"));
  scheduler_.Schedule(1, Mark("early-second"));
  scheduler_.Schedule(0, Mark("now"));
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u) << "nothing is posted before a tick";

  scheduler_.Tick(11);
  EXPECT_TRUE(order_.empty()) << "posted tasks wait for the dispatcher";
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(order_, (std::vector<std::string>{"now", "early", "early-second"}));

  Run(11.999);
  EXPECT_EQ(order_.size(), 3u);
  Run(12);
  EXPECT_EQ(order_.back(), "late");
  EXPECT_EQ(scheduler_.PendingCount(), 0u);
}

TEST_F(SchedulerTest, WorkScheduledWhileRunningWaitsForTheNextTick) {
  scheduler_.Tick(0);
  scheduler_.Schedule(0, [this] {
    order_.push_back("first");
    scheduler_.Schedule(0, Mark("second"));
  });
  Run(1);
  EXPECT_EQ(order_, std::vector<std::string>{"first"});
  // The time is still 1: the second task was due already and lacked only another tick.
  Run(1);
  EXPECT_EQ(order_, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SchedulerTest, CancelledTasksNeverRun) {
  scheduler_.Tick(0);
  auto id = scheduler_.Schedule(1, Mark("cancelled"));
  scheduler_.Schedule(1, Mark("kept"));
  scheduler_.Cancel(id);
  // An id that was never handed out is ignored.
  scheduler_.Cancel(9999);
  Run(5);
  EXPECT_EQ(order_, std::vector<std::string>{"kept"});
}

TEST_F(SchedulerTest, FirstTickFixesTheOriginAndTimeNeverRunsBackwards) {
  // Scheduled before any tick: counted from the first tick, not from 0.
  scheduler_.Schedule(2, Mark("a"));
  // The first tick sets the origin to 100, so the task is due at 102; counted from 0 it would run
  // here.
  Run(100);
  EXPECT_TRUE(order_.empty());
  Run(101.5);
  EXPECT_TRUE(order_.empty());
  Run(102);
  EXPECT_EQ(order_, std::vector<std::string>{"a"});

  scheduler_.Schedule(1, Mark("b"));
  Run(50);  // a clock that jumps back counts as standing still
  EXPECT_EQ(scheduler_.Now(), 102);
  // b was scheduled at 102 and is due at 103, so the jump back to 50 has not delayed it.
  Run(103);
  EXPECT_EQ(order_.back(), "b");
}

}  // namespace
}  // namespace device
