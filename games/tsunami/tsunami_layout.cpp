/*
 * Fills the round's layout in two stages: the constructor sets the default lists, then from_json
 * overwrites them field by field from the scene file. Each from_json builds a default object of
 * its own type and passes that object's values as the fallbacks. Shelter sizes and the bots' speed
 * are also checked after reading and put back to their defaults when unusable. TrackLength derives
 * the length from the zones and shelters, but the wave points and mutation places are plain data
 * that do not follow it.
 */
#include "games/tsunami/tsunami_layout.h"

#include <cmath>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/json_fields.h"

namespace tsunami {

// The default numbers fit together. With nine zones of 20 and a shelter gap of 6, zone i starts at
// 26 x i, so the mutation places at z 36, 62, 114 and 166 are the centres of zones 1, 2, 4 and 6,
// counted from 0. Changing the zone lengths or the shelter therefore means moving these places
// too.
TsunamiLayout::TsunamiLayout() {
  for (int limit : {8, 7, 6, 5, 5, 4, 4, 3, 3}) zones.push_back(TsunamiZoneLayout{limit, 20.0f});
  // The row is spaced by 16 and skips x 0, where the player's base stands by default at the same
  // z.
  for (float x : {-64.0f, -48.0f, -32.0f, -16.0f, 16.0f, 32.0f, 48.0f}) {
    botBases.emplace_back(x, -0.7f, -26.0f);
  }
  mutationPlaces = {engine::Vec3(0.0f, -0.7f, 36.0f), engine::Vec3(10.0f, -0.7f, 62.0f),
                    engine::Vec3(-10.0f, -0.7f, 114.0f), engine::Vec3(0.0f, -0.7f, 166.0f)};
  waves = {TsunamiWaveLayout{"_verySlow", 6.0f}, TsunamiWaveLayout{"_normal", 10.0f},
           TsunamiWaveLayout{"_normal2", 12.0f}, TsunamiWaveLayout{"_fast", 16.0f},
           TsunamiWaveLayout{"_veryFast", 24.0f}};
}

// nlohmann::json finds the from_json functions by argument-dependent lookup, so they have to stay
// in the namespace of their types.
void from_json(const nlohmann::json& j, TsunamiZoneLayout& zone) {
  const TsunamiZoneLayout defaults;
  engine::ReadOptional(j, "limit", zone.limit, defaults.limit);
  engine::ReadOptional(j, "length", zone.length, defaults.length);
}

// By default this is 9 x 20 for the zones plus 8 gaps of 6, so 228, with no start pit. A start of
// 10 would add 2.5 + 10 + 2.5, giving 243.
float TsunamiLayout::TrackLength() const {
  float length = 0.0f;
  for (const TsunamiZoneLayout& zone : zones) length += zone.length;
  // There is one gap fewer than there are zones. The size is unsigned, so without this guard an
  // empty list would wrap around to a huge count.
  if (zones.size() > 1) length += shelter.gap() * static_cast<float>(zones.size() - 1);
  return length + shelter.startGap();
}

void from_json(const nlohmann::json& j, TsunamiShelterLayout& shelter) {
  const TsunamiShelterLayout defaults;
  engine::ReadOptional(j, "floor", shelter.floor, defaults.floor);
  engine::ReadOptional(j, "ramp", shelter.ramp, defaults.ramp);
  engine::ReadOptional(j, "depth", shelter.depth, defaults.depth);
  engine::ReadOptional(j, "start", shelter.start, defaults.start);
  // A negative or non-finite size would fold the track into itself.
  for (auto [name, value, fallback] : {std::tuple{"floor", &shelter.floor, defaults.floor},
                                       std::tuple{"ramp", &shelter.ramp, defaults.ramp},
                                       std::tuple{"depth", &shelter.depth, defaults.depth},
                                       std::tuple{"start", &shelter.start, defaults.start}}) {
    // The finite test is needed besides the comparison, since NaN < 0 is false. Zero passes on
    // purpose of the format: a floor or depth of 0 switches the shelters off, and a start of 0
    // means no pit.
    if (!std::isfinite(*value) || *value < 0.0f) {
      // Logged before the overwrite, so the message shows the bad value; value points into the
      // shelter itself, so the assignment below changes the result.
      engine::Log::Error("TsunamiLayout", "shelter.{} is {}; it is {}", name, *value, fallback);
      *value = fallback;
    }
  }
}

void from_json(const nlohmann::json& j, TsunamiWaveLayout& wave) {
  const TsunamiWaveLayout defaults;
  engine::ReadOptional(j, "kind", wave.kind, defaults.kind);
  engine::ReadOptional(j, "speed", wave.speed, defaults.speed);
}

void from_json(const nlohmann::json& j, TsunamiVipLayout& vip) {
  const TsunamiVipLayout defaults;
  engine::ReadOptional(j, "side", vip.side, defaults.side);
  engine::ReadOptional(j, "z", vip.z, defaults.z);
  engine::ReadOptional(j, "length", vip.length, defaults.length);
  engine::ReadOptional(j, "depth", vip.depth, defaults.depth);
}

void from_json(const nlohmann::json& j, TsunamiLayout& layout) {
  // Constructed in full, so the lists set by the constructor serve as fallbacks too, not just the
  // plain members.
  const TsunamiLayout defaults;
  engine::ReadOptional(j, "kinds", layout.kinds, defaults.kinds);
  engine::ReadOptional(j, "mutationPool", layout.mutationPool, defaults.mutationPool);
  engine::ReadOptional(j, "baseMaterials", layout.baseMaterials, defaults.baseMaterials);
  engine::ReadOptional(j, "materials", layout.materials, defaults.materials);
  engine::ReadOptional(j, "groundY", layout.groundY, defaults.groundY);
  engine::ReadOptional(j, "trackWidth", layout.trackWidth, defaults.trackWidth);
  engine::ReadOptional(j, "trackStartZ", layout.trackStartZ, defaults.trackStartZ);
  engine::ReadOptional(j, "zones", layout.zones, defaults.zones);
  engine::ReadOptional(j, "shelter", layout.shelter, defaults.shelter);
  engine::ReadOptional(j, "playerSlots", layout.playerSlots, defaults.playerSlots);
  engine::ReadOptional(j, "botSlots", layout.botSlots, defaults.botSlots);
  engine::ReadOptional(j, "playerBase", layout.playerBase, defaults.playerBase);
  engine::ReadOptional(j, "botBases", layout.botBases, defaults.botBases);
  engine::ReadOptional(j, "playerStart", layout.playerStart, defaults.playerStart);
  engine::ReadOptional(j, "musicSwapZ", layout.musicSwapZ, defaults.musicSwapZ);
  engine::ReadOptional(j, "mutationPlaces", layout.mutationPlaces, defaults.mutationPlaces);
  engine::ReadOptional(j, "mutationZoneSize", layout.mutationZoneSize, defaults.mutationZoneSize);
  engine::ReadOptional(j, "stackCapacity", layout.stackCapacity, defaults.stackCapacity);
  engine::ReadOptional(j, "waveStart", layout.waveStart, defaults.waveStart);
  // Read on its own and not computed from TrackLength: with a shelter floor of 0 the default track
  // shrinks to 180, yet this point stays at z 229 unless the file moves it.
  engine::ReadOptional(j, "waveEnd", layout.waveEnd, defaults.waveEnd);
  engine::ReadOptional(j, "waveDepth", layout.waveDepth, defaults.waveDepth);
  engine::ReadOptional(j, "waveHeight", layout.waveHeight, defaults.waveHeight);
  engine::ReadOptional(j, "waves", layout.waves, defaults.waves);
  engine::ReadOptional(j, "waveLoopSound", layout.waveLoopSound, defaults.waveLoopSound);
  engine::ReadOptional(j, "waitingLineZ", layout.waitingLineZ, defaults.waitingLineZ);
  engine::ReadOptional(j, "botStackCapacity", layout.botStackCapacity, defaults.botStackCapacity);
  engine::ReadOptional(j, "botSpeed", layout.botSpeed, defaults.botSpeed);
  // A bot that cannot walk would stand at its base for the whole round.
  if (!std::isfinite(layout.botSpeed) || layout.botSpeed <= 0.0f) {
    engine::Log::Error("TsunamiLayout", "botSpeed is {}; it is {}", layout.botSpeed, defaults.botSpeed);
    // Unlike the shelter sizes, zero is refused here as well.
    layout.botSpeed = defaults.botSpeed;
  }
  engine::ReadOptional(j, "escapeLogs", layout.escapeLogs, defaults.escapeLogs);
  engine::ReadOptional(j, "zoneRaise", layout.zoneRaise, defaults.zoneRaise);
  engine::ReadOptional(j, "vip", layout.vip, defaults.vip);
}

}  // namespace tsunami
