// Gameplay lines of the session trace.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "frame/trace/game_trace.h"
#include "tests/frame/trace_capture.h"

namespace {

// Counts how often it is formatted.
struct Counted {
  // A pointer, so that copies made on the way to the formatter still share one counter.
  int* formats;
};

}  // namespace

// A specialisation cannot be placed inside frame or its unnamed namespace, and it must come before
// the first use, so it stands here between the two blocks.
template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
  auto format(const Counted& c, fmt::format_context& ctx) const {
    // Counts before printing, so the first formatting gives 1. The parsing of the braces is
    // inherited from the int formatter.
    return fmt::formatter<int>::format(++*c.formats, ctx);
  }
};

namespace frame {
namespace {

TEST(GameTraceTest, LinesAreTimeGameEventAndFields) {
  testing::TraceCapture trace;
  GameTrace::Write("goal");
  GameTrace::Write("checkpoint", "3");
  GameTrace::Write("respawn", "checkpoint=3 bot=Bot1");
  // Doubles are written in their shortest form: 120.0 appears as 120 and 150.5 keeps its decimal.
  GameTrace::WriteFormat("wallet", "{} {} -> {}", "Coin", 120.0, 150.5);
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{"game goal", "game checkpoint 3",
                                                         "game respawn checkpoint=3 bot=Bot1",
                                                         "game wallet Coin 120 -> 150.5"}));
  // Each line starts with the run's clock, two decimals.
  const std::string text = trace.Text();
  ASSERT_FALSE(text.empty());
  const std::size_t space = text.find(' ');
  ASSERT_NE(space, std::string::npos);
  const std::string seconds = text.substr(0, space);
  // The shortest clock text has four characters, such as 0.00; this also keeps the index three
  // from the end within range.
  ASSERT_GE(seconds.size(), 4u);
  EXPECT_EQ(seconds[seconds.size() - 3], '.') << text;
  EXPECT_EQ(text.back(), '\n');
}

TEST(GameTraceTest, LinesAboutABotNameItLast) {
  testing::TraceCapture trace;
  GameTrace::WriteAbout("death", "fall", "");  // the player
  GameTrace::WriteAbout("death", "fall", "Bot1");
  // An empty detail and an empty name add nothing, not even a trailing space.
  GameTrace::WriteAbout("respawn", "", "");
  GameTrace::WriteAbout("respawn", "", "Bot1");
  GameTrace::WriteAbout("respawn", "checkpoint=2", "Bot1");
  EXPECT_EQ(trace.GameLines(), (std::vector<std::string>{
                                   "game death fall", "game death fall bot=Bot1", "game respawn",
                                   "game respawn bot=Bot1", "game respawn checkpoint=2 bot=Bot1"}));
}

TEST(GameTraceTest, AClosedTraceWritesAndFormatsNothing) {
  int formats = 0;
  {
    testing::TraceCapture trace;
    // Opening with null closes the trace while the capture is still alive, so its text can prove
    // that nothing was written.
    SessionTrace::Open(nullptr);
    EXPECT_FALSE(GameTrace::IsOpen());
    GameTrace::Write("checkpoint", "3");
    GameTrace::WriteFormat("death", "{} bot={}", Counted{&formats}, "Bot1");
    EXPECT_EQ(trace.Text(), "");
  }
  // Checked through the counter, since an empty text alone would not show that the formatting work
  // was skipped too.
  EXPECT_EQ(formats, 0);

  testing::TraceCapture open;
  GameTrace::WriteFormat("count", "{}", Counted{&formats});
  EXPECT_EQ(formats, 1);
  EXPECT_EQ(open.GameLines(), std::vector<std::string>{"game count 1"});
}

}  // namespace
}  // namespace frame
