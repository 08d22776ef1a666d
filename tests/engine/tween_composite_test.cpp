/*
 * Groups several tweens in a CompositeTween and checks that they can be ended together. Each test
 * adds counters that log their complete and kill callbacks, steps time, kills the group, and then
 * compares both the values reached and the order of the events. The group holds handles, so a
 * member may end on its own or be killed by a callback while the group still refers to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/composite_tween.h"
#include "engine/tween/tweens.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

constexpr float kDt = 0.25f;

class CompositeTweenTest : public testing::RuntimeFixture {
 protected:
  // The tween keeps the raw pointer and writes through it on each update, so `value` must outlive
  // the tween.
  Tween Counter(float* value, float duration) {
    return tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
                            duration)
        .SetEase(Ease::Linear)
        .OnComplete([this] { events_.push_back("complete"); })
        .OnKill([this] { events_.push_back("kill"); });
  }

  float a_ = 0.0f, b_ = 0.0f, c_ = 0.0f;
  std::vector<std::string> events_;
};

TEST_F(CompositeTweenTest, KillStopsEveryMemberAtOnce) {
  CompositeTween group;
  Sequence seq = tween::NewSequence();
  seq.Append(Counter(&c_, 1.0f));
  group.Add(Counter(&a_, 1.0f)).Add(Counter(&b_, 2.0f)).Add(seq);
  Step(1, kDt);
  // The sequence counts as one member; the counter inside it is not counted separately.
  EXPECT_EQ(group.ActiveCount(), 3);
  group.Kill();
  EXPECT_FALSE(group.IsActive());
  EXPECT_EQ(tween::ActiveCount(), 0);
  // Killed without completing: the sequence's member dies with it silently.
  EXPECT_EQ(events_, (std::vector<std::string>{"kill", "kill"}));
  Step(8, kDt);
  EXPECT_FLOAT_EQ(a_, 0.25f);
  // One step of 0.25 s out of 2 s gives 0.125, and the eight steps after the kill must not move
  // it.
  EXPECT_FLOAT_EQ(b_, 0.125f);
  EXPECT_FLOAT_EQ(c_, 0.25f);
}

TEST_F(CompositeTweenTest, KillWithCompleteJumpsEveryMemberToItsEnd) {
  CompositeTween group;
  group.Add(Counter(&a_, 1.0f)).Add(Counter(&b_, 2.0f));
  Step(1, kDt);
  group.Kill(true);
  EXPECT_FLOAT_EQ(a_, 1.0f);
  EXPECT_FLOAT_EQ(b_, 1.0f);
  // Members are finished one after the other: the first completes and is killed before the second
  // is touched.
  EXPECT_EQ(events_, (std::vector<std::string>{"complete", "kill", "complete", "kill"}));
}

TEST_F(CompositeTweenTest, MembersThatEndedOnTheirOwnAreSkippedAndDropped) {
  CompositeTween group;
  Tween shortOne = Counter(&a_, 0.5f);
  Tween longOne = Counter(&b_, 2.0f);
  group.Add(shortOne).Add(longOne).Add(shortOne);  // a second add of a member is ignored
  group.Add(Tween{});                              // an empty handle is never a member
  EXPECT_EQ(group.ActiveCount(), 2);
  Step(2, kDt);  // the short one completes
  EXPECT_FALSE(shortOne.IsActive());
  EXPECT_EQ(group.ActiveCount(), 1);
  EXPECT_TRUE(group.IsActive());
  events_.clear();
  group.Kill();
  EXPECT_EQ(events_, (std::vector<std::string>{"kill"}));
  group.Kill();  // nothing left: harmless
  EXPECT_FALSE(group.IsActive());
}

// The inner Kill runs while the outer one is still going through the members, so the group has to
// stand being changed in the middle of its own loop.
TEST_F(CompositeTweenTest, AMemberKilledFromAnotherMembersCallbackIsSafe) {
  CompositeTween group;
  Tween second = Counter(&b_, 1.0f);
  Tween first = tween::Delay(1.0f).OnKill([&group] { group.Kill(); });
  group.Add(first).Add(second);
  group.Kill();  // the first member's OnKill kills the group again
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
