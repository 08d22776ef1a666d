// The round layout's reader for the start pit and the bots' speed, and where
// the pit puts the zones.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_track.h"
#include "tests/support/log_capture.h"

namespace tsunami::testing {
namespace {

// Bad sizes and speeds log the field and keep the default; good ones are read.
// (A number that is not finite stops at the data reader before these checks.)
TEST(TsunamiLayoutTest, TheStartPitAndTheBotSpeedReadOrFallBackWithALogLine) {
  struct Case {
    const char* name;
    nlohmann::json start;     // shelter.start; null: absent
    nlohmann::json botSpeed;  // null: absent
    float wantStart;
    float wantSpeed;
    const char* error;  // the error line's text, or nullptr for none
  };
  const TsunamiLayout defaults;
  const Case cases[] = {
      {"both given", 32.0, 16.0, 32.0f, 16.0f, nullptr},
      {"both absent", nullptr, nullptr, 0.0f, 10.0f, nullptr},
      {"start 0: no pit", 0.0, 16.0, 0.0f, 16.0f, nullptr},
      {"negative start", -1.0, 16.0, 0.0f, 16.0f, "shelter.start is -1; it is 0"},
      {"zero speed", 32.0, 0.0, 32.0f, 10.0f, "botSpeed is 0; it is 10"},
      {"negative speed", 32.0, -3.0, 32.0f, 10.0f, "botSpeed is -3; it is 10"},
  };
  ASSERT_FLOAT_EQ(defaults.shelter.start, 0.0f);
  ASSERT_FLOAT_EQ(defaults.botSpeed, 10.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json j = nlohmann::json::object();
    j["shelter"] = nlohmann::json{{"floor", 3.5}, {"ramp", 4.5}, {"depth", 4.5}};
    if (!c.start.is_null()) j["shelter"]["start"] = c.start;
    if (!c.botSpeed.is_null()) j["botSpeed"] = c.botSpeed;
    engine::testing::LogCapture logs;
    const TsunamiLayout layout = j.get<TsunamiLayout>();
    EXPECT_FLOAT_EQ(layout.shelter.start, c.wantStart);
    EXPECT_FLOAT_EQ(layout.botSpeed, c.wantSpeed);
    EXPECT_FLOAT_EQ(layout.shelter.depth, 4.5f) << "the other shelter sizes are kept";
    if (c.error) {
      EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
      EXPECT_EQ(logs.Count(engine::LogLevel::Error, c.error), 1) << c.error;
    } else {
      EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
    }
  }
}

// The pit (ramp down, floor, ramp up) comes before the first zone and moves
// every zone and the track's end on by its length; without trenches there
// is no pit either.
TEST(TsunamiLayoutTest, TheStartPitMovesTheZonesOnByItsLength) {
  struct Case {
    const char* name;
    float start;
    float depth;
    std::vector<float> zoneStarts;
    float trackLength;
  };
  const Case cases[] = {
      {"a 32 m pit", 32.0f, 4.5f, {46.0f, 62.0f}, 65.0f},  // 5 + 4.5 + 32 + 4.5; zone, floor, ramp
      {"no pit", 0.0f, 4.5f, {5.0f, 21.0f}, 24.0f},
      {"no trenches: no pit", 32.0f, 0.0f, {5.0f, 13.0f}, 16.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TsunamiLayout layout;
    layout.trackStartZ = 5.0f;
    layout.zones = {TsunamiZoneLayout{4, 8.0f}, TsunamiZoneLayout{3, 8.0f}};
    layout.shelter = TsunamiShelterLayout{3.5f, 4.5f, c.depth, c.start};
    EXPECT_EQ(ZoneStarts(layout), c.zoneStarts);
    EXPECT_FLOAT_EQ(layout.TrackLength(), c.trackLength);
  }
}

}  // namespace
}  // namespace tsunami::testing
