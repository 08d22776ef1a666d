#include "games/tsunami/tsunami_track.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "brainrot/yard/yard_looks.h"
#include "games/tsunami/tsunami_look.h"
#include "games/tsunami/tsunami_vip_area.h"

namespace tsunami {

namespace {

const engine::Color kTrackColor{0.75f, 0.7f, 0.55f, 1.0f};
const engine::Color kRampColor{0.62f, 0.58f, 0.45f, 1.0f};
const engine::Color kShelterColor{0.3f, 0.85f, 0.4f, 1.0f};
const engine::Color kWallColor{0.35f, 0.3f, 0.3f, 1.0f};
constexpr float kGroundThickness = 1.0f;
constexpr float kRampThickness = 0.5f;
constexpr float kRampOverlap = 0.3f;  // a ramp reaches this far under the floor it meets
// Above a jump (1.7 m), so that a bot hopping at a wall stays on the track.
constexpr float kWallHeight = 2.5f;

// The ground's top surface from z0 to z1 (a slab of kGroundThickness).
void Ground(engine::Runtime& runtime, const std::string& name, const TsunamiLayout& layout, float z0,
            float z1, float top, const engine::Color& color, float width = 0.0f) {
  if (z1 - z0 <= 0.0f) return;
  PaintedBox(runtime, name, engine::Vec3(0.0f, top - kGroundThickness * 0.5f, (z0 + z1) * 0.5f),
             engine::Vec3(width > 0.0f ? width : layout.trackWidth, kGroundThickness, z1 - z0), color,
             true);
}

// A slab across the track whose top face runs straight from (za, ya) to
// (zb, yb), za < zb, continued by kRampOverlap past its low end.
void Ramp(engine::Runtime& runtime, const std::string& name, const TsunamiLayout& layout, float za,
          float ya, float zb, float yb, float width = 0.0f) {
  const float dz = zb - za;
  const float dy = yb - ya;
  const float length = std::sqrt(dz * dz + dy * dy);
  if (dz <= 0.0f || length <= 0.01f) return;
  const engine::Vec3 along(0.0f, dy / length, dz / length);
  const engine::Vec3 up(0.0f, along.z, -along.y);  // the top face's normal
  engine::Vec3 a(0.0f, ya, za);
  engine::Vec3 b(0.0f, yb, zb);
  if (dy < 0.0f) {
    b += along * kRampOverlap;
  } else {
    a -= along * kRampOverlap;
  }
  const engine::Vec3 center = (a + b) * 0.5f - up * (kRampThickness * 0.5f);
  const float degrees = glm::degrees(std::atan2(-dy, dz));
  PaintedBox(runtime, name, center,
             engine::Vec3(width > 0.0f ? width : layout.trackWidth, kRampThickness, glm::length(b - a)),
             kRampColor, true, nullptr, engine::AngleAxis(degrees, engine::Vec3Right));
}

// "SAFE" over both edges of a shelter floor whose middle lies at z.
void SafeLabels(engine::Runtime& runtime, const TsunamiLayout& layout, float z) {
  for (float side : {-1.0f, 1.0f}) {
    brainrot::AddBillboardLabel(
        runtime, "SAFE", engine::Vec3(side * (layout.trackWidth * 0.5f - 3.0f), layout.groundY + 1.5f, z),
        kShelterColor, 18);
  }
}

}  // namespace

std::vector<float> ZoneStarts(const TsunamiLayout& layout) {
  std::vector<float> starts;
  float z = layout.trackStartZ + layout.shelter.startGap();
  for (const TsunamiZoneLayout& zone : layout.zones) {
    starts.push_back(z);
    z += zone.length + layout.shelter.gap();
  }
  return starts;
}

std::vector<TsunamiShelter> BuildTrack(engine::Runtime& runtime, const TsunamiLayout& layout) {
  std::vector<TsunamiShelter> shelters;
  const float top = layout.groundY;
  const float length = layout.TrackLength();
  const TsunamiShelterLayout& shelter = layout.shelter;
  const std::vector<float> starts = ZoneStarts(layout);
  float groundFrom = layout.trackStartZ;
  float wallFrom = layout.trackStartZ;
  if (shelter.startPit()) {
    // The pit runs across the whole base area, so that a bot walking
    // straight from its base to the waiting line goes down into it wherever
    // it meets it; only the track leads up out of it, between two walls.
    const float from = layout.trackStartZ;
    const float floorY = top - shelter.depth;
    const float floorFrom = from + shelter.ramp;
    const float floorTo = floorFrom + shelter.start;
    Ramp(runtime, "StartPitRampDown", layout, from, top, floorFrom, floorY, kBaseAreaWidth);
    Ground(runtime, "StartPit", layout, floorFrom, floorTo, floorY, kShelterColor, kBaseAreaWidth);
    Ramp(runtime, "StartPitRampUp", layout, floorTo, floorY, floorTo + shelter.ramp, top);
    const float beside = (kBaseAreaWidth - layout.trackWidth) * 0.5f;  // width of each end wall
    const float wallTop = top + kWallHeight;
    for (float side : {-1.0f, 1.0f}) {
      PaintedBox(runtime, "StartPitEnd",
                 engine::Vec3(side * (layout.trackWidth + beside) * 0.5f, (floorY + wallTop) * 0.5f,
                              floorTo + shelter.ramp * 0.5f),
                 engine::Vec3(beside, wallTop - floorY, shelter.ramp), kWallColor, true);
    }
    wallFrom = floorTo;
    SafeLabels(runtime, layout, (floorFrom + floorTo) * 0.5f);
    groundFrom = floorTo + shelter.ramp;
  }
  for (std::size_t i = 0; i < layout.zones.size(); ++i) {
    const float end = starts[i] + layout.zones[i].length;
    const bool trench = shelter.enabled() && i + 1 < layout.zones.size();
    if (!trench) continue;
    const float ramp = std::min(shelter.ramp, layout.zones[i].length * 0.5f);
    const float floorY = top - shelter.depth;
    Ground(runtime, fmt::format("Track{}", i), layout, groundFrom, end - ramp, top, kTrackColor);
    Ramp(runtime, fmt::format("Shelter{}RampDown", i), layout, end - ramp, top, end, floorY);
    Ground(runtime, fmt::format("Shelter{}", i), layout, end, end + shelter.floor, floorY, kShelterColor);
    Ramp(runtime, fmt::format("Shelter{}RampUp", i), layout, end + shelter.floor, floorY,
         end + shelter.gap(), top);
    SafeLabels(runtime, layout, end + shelter.floor * 0.5f);
    shelters.push_back(TsunamiShelter{end, end + shelter.floor, floorY});
    groundFrom = end + shelter.gap();
  }
  Ground(runtime, "Track", layout, groundFrom, layout.trackStartZ + length, top, kTrackColor);
  // Low walls along the track, so that the run stays on it; with trenches they
  // reach down past the trench floors.
  const float bottom = shelter.enabled() ? top - shelter.depth - kGroundThickness : top;
  const float wallTop = top + kWallHeight;
  // The VIP area's side leaves the area's mouth open (its barrier closes it).
  const std::optional<VipMouth> mouth = FindVipMouth(layout);
  const float trackEnd = layout.trackStartZ + length;
  for (float side : {-1.0f, 1.0f}) {
    std::vector<std::pair<float, float>> spans{{wallFrom, trackEnd}};
    if (mouth && mouth->side == side) spans = {{wallFrom, mouth->from}, {mouth->to, trackEnd}};
    for (const auto& [from, to] : spans) {
      if (to <= from) continue;
      PaintedBox(runtime, side < 0 ? "TrackWallLeft" : "TrackWallRight",
                 engine::Vec3(side * (layout.trackWidth * 0.5f + 0.5f), (bottom + wallTop) * 0.5f,
                              (from + to) * 0.5f),
                 engine::Vec3(1.0f, wallTop - bottom, to - from), kWallColor, true);
    }
  }
  return shelters;
}

}  // namespace tsunami
