#pragma once
// The round's track along +z: its ground, the shelter trenches between the
// zones and the low walls on both sides. Each trench (TsunamiShelterLayout)
// starts with a ramp down at the end of a zone, keeps a flat floor deep
// enough for a character standing on it to stay clear of a passing wave or
// log, and ends with a ramp up to the next zone. The floors are green and
// labelled "SAFE" on both edges. Inside a Runtime::Build.

#include <vector>

#include "engine/core/runtime.h"
#include "games/tsunami/tsunami_layout.h"

namespace tsunami {

// The ground behind the track's start, where the bases stand, is this wide
// (centred on the track); the start pit spans it.
constexpr float kBaseAreaWidth = 160.0f;

// A trench's floor: from the far end of the zone before it along +z.
struct TsunamiShelter {
  float startZ = 0.0f;
  float endZ = 0.0f;
  float floorY = 0.0f;  // the floor's top
};

// The z at which each zone starts, in track order.
std::vector<float> ZoneStarts(const TsunamiLayout& layout);
// Builds the track and returns the shelters' floors, one after every zone but the last.
std::vector<TsunamiShelter> BuildTrack(engine::Runtime& runtime, const TsunamiLayout& layout);

}  // namespace tsunami
