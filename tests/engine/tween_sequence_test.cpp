/*
 * Plays tween sequences with fixed time steps and checks both the tweened floats and the order and
 * time of callbacks. Tracked() and Mark() build tweens and callbacks that report to Note(), which
 * stamps each entry with the game time and adds it to events_. A test builds its timeline first,
 * advances it with Step() and then compares the whole log, so an extra, missing or misplaced event
 * fails it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// A quarter is exact in binary, so summed steps land exactly on the timeline's boundaries and the
// stamps need no tolerance.
constexpr float kDt = 0.25f;

class TweenSequenceTest : public testing::RuntimeFixture {
 protected:
  // A linear tween of `value` from its value at start to `end`, noting its
  // start and completion with the game time.
  Tween Tracked(const std::string& name, float& value, float end, float duration) {
    // The getter and setter hold a reference to the caller's float, which must therefore outlive
    // the tween's last step.
    return tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end,
                            duration)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { Note(name + " start"); })
        .OnComplete([this, name] { Note(name + " done"); });
  }
  TweenCallback Mark(const std::string& name) {
    return [this, name] { Note(name); };
  }
  void Note(const std::string& what) {
    events_.push_back(fmt::format("{}@{:.2f}", what, Time::time()));
  }

  std::vector<std::string> events_;
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalAndCallbacksHappenAtTheirTimes) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  Sequence s = tween::NewSequence();
  s.Append(Tracked("a", a, 1.0f, 1.0f))            // 0 .. 1
      .AppendCallback(Mark("cb1"))                 // 1
      .Join(Tracked("b", b, 1.0f, 0.5f))           // 1 .. 1.5, with the callback
      .AppendInterval(0.5f)                        // 1.5 .. 2
      .AppendCallback(Mark("cb2"))                 // 2
      .Insert(0.25f, Tracked("c", c, 1.0f, 0.5f))  // 0.25 .. 0.75
      .InsertCallback(0.5f, Mark("cb0"));          // 0.5
  s.OnComplete(Mark("sequence done"));

  // At 0.5 s a is halfway through its second, and c, which began at 0.25, is at (0.5 - 0.25) / 0.5
  // = 0.5.
  Step(2, kDt);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(c, 0.5f);
  // 1 for a, 0.5 for b and 0.5 for the interval; the two inserted items lie inside that span and
  // add nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  // Runs on to 3 s, past the end, so a callback that fired twice would show up in the log.
  Step(10, kDt);
  // At 1.00 three events share a stamp: the tween that ends comes first, then the callback, then
  // the tween joined to it.
  EXPECT_EQ(events_,
            (std::vector<std::string>{"a start@0.25", "c start@0.25", "cb0@0.50", "c done@0.75",
                                      "a done@1.00", "cb1@1.00", "b start@1.00", "b done@1.50",
                                      "cb2@2.00", "sequence done@2.00"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, AppendedTweenStartsFromWhereThePreviousOneLeftTheValue) {
  float x = 0.0f;
  Sequence s = tween::NewSequence();
  // Both tweens are built while x is 0. If "down" took its start value then, it would run from 0
  // to 2 and x would be 1 after three steps.
  s.Append(Tracked("up", x, 4.0f, 0.5f)).Append(Tracked("down", x, 2.0f, 0.5f));
  Step(3, kDt);
  EXPECT_FLOAT_EQ(x, 3.0f);  // halfway from 4 down to 2
  Step(1, kDt);
  EXPECT_FLOAT_EQ(x, 2.0f);
}

TEST_F(TweenSequenceTest, NestedSequencesAndLoopsReplayCallbacksEachCycle) {
  float x = 0.0f;
  Sequence inner = tween::NewSequence();
  inner.Append(Tracked("move", x, 1.0f, 0.5f)).AppendCallback(Mark("inner end"));
  Sequence outer = tween::NewSequence();
  // One cycle lasts 0.5 for the inner sequence plus 0.25 for the interval, so two cycles end at
  // 1.5.
  outer.AppendCallback(Mark("begin")).Append(inner).AppendInterval(0.25f);
  outer.SetLoops(2, LoopType::Restart).OnComplete(Mark("outer done"));

  Step(2, kDt);
  EXPECT_FLOAT_EQ(x, 1.0f);
  Step(1, kDt);  // the interval; the second cycle starts from the start value again
  // Now 0.25 into the second cycle, halfway through the move from 0 to 1.
  Step(1, kDt);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(4, kDt);
  // Callbacks and completions repeat in each cycle, but "move start" is logged once, as the tween
  // starts just once.
  EXPECT_EQ(events_, (std::vector<std::string>{"begin@0.25", "move start@0.25", "move done@0.50",
                                               "inner end@0.50", "begin@0.75", "move done@1.25",
                                               "inner end@1.25", "outer done@1.50"}));
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, YoyoSequencePlaysItsTimelineBackwards) {
  float x = 0.0f;
  Sequence s = tween::NewSequence();
  s.Append(Tracked("x", x, 1.0f, 1.0f)).InsertCallback(0.5f, Mark("middle"));
  s.SetLoops(2, LoopType::Yoyo);
  Step(4, kDt);
  EXPECT_FLOAT_EQ(x, 1.0f);
  // 1.25 s is 0.25 into the way back, so x has dropped from 1 to 0.75.
  Step(1, kDt);
  EXPECT_FLOAT_EQ(x, 0.75f);
  Step(3, kDt);
  EXPECT_FLOAT_EQ(x, 0.0f);
  // "middle" sits at 0.5 on the timeline and is passed again at 2 - 0.5 = 1.5. Neither "x start"
  // nor "x done" is logged on the way back.
  EXPECT_EQ(events_, (std::vector<std::string>{"x start@0.25", "middle@0.50", "x done@1.00",
                                               "middle@1.50"}));
}

TEST_F(TweenSequenceTest, KillingASequenceKillsItsTweensAndTheyAreNotKilledByTarget) {
  float x = 0.0f;
  int target = 0;
  Tween child = Tracked("x", x, 1.0f, 1.0f).SetTarget(&target);
  Sequence s = tween::NewSequence();
  s.Append(child);
  // The result counts the tweens killed. The target matches, yet the count is 0 because the child
  // has already been appended.
  EXPECT_EQ(tween::Kill(&target), 0);  // nested tweens belong to the sequence
  child.Kill();                        // ignored for the same reason
  Step(1, kDt);
  EXPECT_FLOAT_EQ(x, 0.25f);
  s.Kill();
  // Killing the parent does end the child, and x stays where the last step left it.
  EXPECT_FALSE(child.IsActive());
  Step(1, kDt);
  EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(TweenSequenceTest, CompletingASequenceRunsEverythingLeft) {
  float x = 0.0f, y = 0.0f;
  Sequence s = tween::NewSequence();
  s.Append(Tracked("x", x, 1.0f, 1.0f))
      .Append(Tracked("y", y, 2.0f, 1.0f))
      .AppendCallback(Mark("end"));
  Step(1, kDt);
  // Only x has begun, at 0.25. Completing takes no game time, so y jumps to its end too and the
  // callback is stamped 0.25.
  s.Complete();
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 2.0f);
  EXPECT_EQ(events_.back(), "end@0.25");
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, OnlyFreshTweensCanBeAddedAndOnlyBeforeTheSequenceStarts) {
  float x = 0.0f, y = 0.0f;
  Tween running = Tracked("x", x, 1.0f, 1.0f);
  Step(1, kDt);
  Sequence s = tween::NewSequence();
  // The refused tween is left as it was and goes on playing by itself.
  s.Append(running);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "cannot be added"));
  EXPECT_TRUE(running.IsPlaying());
  s.Append(Tracked("y", y, 1.0f, 0.5f).SetLoops(-1));
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "endless"));
  Step(1, kDt);
  // Both additions come too late. Had the interval of 1 been accepted, the sequence would still be
  // active at the end of this test.
  s.AppendInterval(1.0f).Append(tween::Delay(1.0f));
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "has started"));
  Step(2, kDt);
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine
