#pragma once
// The tsunami brainrot round's scene data (data/tsunami/tsunami_brainrot.json):
// the kind table and mutation pool, the placeholder materials, the track
// along +z with its rarity zones in track order (the last is the celestial
// zone), the bases at the track's low end, the player's start, the music
// swap line, the mutation zone's places, the waves (their start and end
// points, one template per kind with its speed, the loop sound), the
// shelters between the zones, the bots' waiting line in front of the zones,
// the bots' colours and the VIP area beside the track. A missing or bad
// field logs the file and the field and keeps the default below.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/math.h"

namespace tsunami {

inline constexpr std::string_view kTsunamiLayoutFile = "tsunami/tsunami_brainrot.json";
inline constexpr std::string_view kEscapeLogsLayoutFile = "tsunami/escape_the_logs.json";

struct TsunamiZoneLayout {
  int limit = 4;         // brainrots kept in the zone
  float length = 20.0f;  // along the track
};
void from_json(const nlohmann::json& j, TsunamiZoneLayout& zone);

// A trench across the track after every zone but the last, deep enough for
// a character on its floor to stay below a passing wave or log. Its floor
// starts at the zone's far end (where a fetching bot waits, see
// TB_GetBrainrotAIState::Advance) and runs `floor` on; a ramp of `ramp`
// (along the track) leads down into it from the zone and another up out of
// it, so that the gap before the next zone is floor + ramp. A floor of 0
// leaves the zones end to end with no trench.
// A `start` above 0 also sinks a pit of that floor length across the track's
// start, before the first zone: the waves are born above it (waveStart) and
// the bots' waiting line lies on its floor, so that nobody walking out from
// the bases or waiting to set off stands where a new wave appears.
struct TsunamiShelterLayout {
  float floor = 3.5f;  // m along the track
  float ramp = 2.5f;   // m along the track, each side
  float depth = 2.5f;  // m below the ground's top
  float start = 0.0f;  // m, the start pit's floor; 0: no pit

  bool enabled() const { return floor > 0.0f && depth > 0.0f; }
  float gap() const { return enabled() ? floor + ramp : 0.0f; }
  bool startPit() const { return enabled() && start > 0.0f; }
  // The track before the first zone: ramp down, floor, ramp up.
  float startGap() const { return startPit() ? ramp + start + ramp : 0.0f; }
};
void from_json(const nlohmann::json& j, TsunamiShelterLayout& shelter);

struct TsunamiWaveLayout {
  std::string kind = "_normal";  // a GTS_TsunamiType name
  float speed = 10.0f;           // units per second
};
void from_json(const nlohmann::json& j, TsunamiWaveLayout& wave);

// The VIP area: a fenced pocket off one side of the track, open to it
// through a mouth in the track wall that a barrier closes until an
// advertisement takes it down. The pocket lies outside the track's width,
// so the waves and logs sweep past it. A length of 0 leaves it out.
struct TsunamiVipLayout {
  float side = 1.0f;     // +1 off the track's +x wall, -1 off its -x wall
  float z = 70.0f;       // the mouth's centre along the track
  float length = 12.0f;  // the mouth, along the track
  float depth = 10.0f;   // how far the pocket reaches out from the wall
};
void from_json(const nlohmann::json& j, TsunamiVipLayout& vip);

struct TsunamiLayout {
  std::string kinds = "brainrot/tsunami_kinds.json";
  std::string mutationPool = "brainrot/mutation_pool.json";
  std::vector<std::string> baseMaterials;
  std::map<std::string, std::string> materials;  // material name -> "#RRGGBB"
  float groundY = -0.7f;                         // the top of the ground
  float trackWidth = 40.0f;
  float trackStartZ = 0.0f;
  std::vector<TsunamiZoneLayout> zones;  // nine by default
  TsunamiShelterLayout shelter;
  int playerSlots = 30;
  int botSlots = 29;
  engine::Vec3 playerBase{0.0f, -0.7f, -26.0f};
  std::vector<engine::Vec3> botBases;
  engine::Vec3 playerStart{6.0f, -0.5f, -12.0f};
  float musicSwapZ = -5.0f;
  std::vector<engine::Vec3> mutationPlaces;
  float mutationZoneSize = 12.0f;
  int stackCapacity = 5;
  // The waves run up the track from its start to its far end; the end zone
  // stands at the end point.
  engine::Vec3 waveStart{0.0f, 1.3f, 1.0f};
  engine::Vec3 waveEnd{0.0f, 1.3f, 229.0f};
  float waveDepth = 2.0f;   // along the track
  float waveHeight = 4.0f;
  std::vector<TsunamiWaveLayout> waves;  // five by default
  std::string waveLoopSound = "wave_loop";
  float waitingLineZ = -3.0f;
  int botStackCapacity = 1;
  float botSpeed = 10.0f;  // m/s, the rival bots' walking speed
  // Escape the logs: rolling logs instead of waves and brainrots on the
  // zones' raised boxes (zoneRaise high; 0 leaves the zones flat).
  bool escapeLogs = false;
  float zoneRaise = 0.0f;
  TsunamiVipLayout vip;

  TsunamiLayout();
  // The track's length: the zones and the gaps of the shelters between them.
  float TrackLength() const;
};
void from_json(const nlohmann::json& j, TsunamiLayout& layout);

}  // namespace tsunami
