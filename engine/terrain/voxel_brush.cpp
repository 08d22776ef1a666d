/*
 * Applies one brush edit to a voxel grid and reports the box of samples it changed. ApplyVoxelEdit
 * turns the brush into a clamped range of sample indices and visits it chunk by chunk. For each
 * sample Reach gives the relative distance from the centre, which becomes a weight and then a new
 * density or texture. Only samples that really differ are written and widen the returned box.
 */
#include "engine/terrain/voxel_brush.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

// Distance from the centre as a fraction of the half-size (1 on the
// brush's surface; infinity where the brush never reaches).
float Reach(VoxelBrush brush, const Vec3& q, float half) {
  switch (brush) {
    case VoxelBrush::Sphere:
      return glm::length(q) / half;
    case VoxelBrush::HalfSphere:
      return q.y > 0.0f ? kFar : glm::length(q) / half;
    case VoxelBrush::RoundedCube: {
      const Vec3 a = q / half;
      const Vec3 a2 = a * a;
      return std::sqrt(std::sqrt(glm::dot(a2, a2)));
    }
    case VoxelBrush::Stalagmite:
    case VoxelBrush::Custom:
      break;
  }
  return kFar;
}

// Samples index of a coordinate in metres, clamped to [lo, hi] before the
// conversion so that huge values do not overflow.
int ClampedIndex(float metres, float voxelSize, int lo, int hi, bool up) {
  float f = metres / voxelSize;
  f = up ? std::ceil(f) : std::floor(f);
  // The one-step margin lets a brush wholly outside the grid yield an empty range: beyond the far
  // end, from becomes last + 1 while to is held at last.
  f = std::clamp(f, static_cast<float>(lo) - 1.0f, static_cast<float>(hi) + 1.0f);
  return static_cast<int>(f);
}

// Scales -1..1 to -127..127, so -128 never appears; 0 stays 0, which counts as air.
std::int8_t ToDensity(float unit) {
  return static_cast<std::int8_t>(std::lround(std::clamp(unit, -1.0f, 1.0f) * 127.0f));
}

}  // namespace

bool IsSupported(VoxelBrush brush) {
  return brush == VoxelBrush::Sphere || brush == VoxelBrush::HalfSphere ||
         brush == VoxelBrush::RoundedCube;
}

bool IsSupported(VoxelAction action) {
  return action == VoxelAction::Dig || action == VoxelAction::Add || action == VoxelAction::Paint ||
         action == VoxelAction::Reset;
}

std::optional<VoxelSampleBox> ApplyVoxelEdit(VoxelGrid& grid, const VoxelShapeSampler& initial,
                                             float voxelSize, const VoxelEdit& edit,
                                             const std::function<bool(int)>& include) {
  const float half = edit.size * 0.5f;
  // The negated comparison refuses a NaN size along with zero and negative ones.
  if (!(half > 0.0f) || !IsSupported(edit.brush) || !IsSupported(edit.action)) return std::nullopt;
  const float core = std::clamp(edit.opacity, 0.0f, 100.0f) / 100.0f;
  const glm::ivec3 last = grid.sampleCount() - 1;
  Vec3 lo = edit.position - Vec3(half);
  Vec3 hi = edit.position + Vec3(half);
  if (edit.brush == VoxelBrush::HalfSphere) hi.y = edit.position.y;
  glm::ivec3 from, to;
  for (int a = 0; a < 3; ++a) {
    // Rounding up here and down below keeps just the samples inside the brush's box: 3.5 to 6.5
    // voxels gives 4 to 6.
    from[a] = std::max(0, ClampedIndex(lo[a], voxelSize, 0, last[a], true));
    to[a] = std::min(last[a], ClampedIndex(hi[a], voxelSize, 0, last[a], false));
    if (from[a] > to[a]) return std::nullopt;
  }
  const std::uint8_t texture = static_cast<std::uint8_t>(std::clamp(edit.texture, 0, 255));

  bool changed = false;
  // Starts inside out, min at the far corner and max at the near one, so the first changed sample
  // sets both ends.
  VoxelSampleBox box{to, from};
  auto edit1 = [&](const glm::ivec3& s) {
    const float t = Reach(edit.brush, Vec3(s) * voxelSize - edit.position, half);
    if (!(t < 1.0f)) return;
    // No division by zero at opacity 100: core is then 1, and t, already below 1, takes the first
    // branch.
    const float w = t <= core ? 1.0f : (1.0f - t) / (1.0f - core);
    if (w <= 0.0f) return;
    const VoxelSample before = grid.Get(s);
    VoxelSample after = before;
    // full reaches 1 at w = 0.5. At w = 0.25 it is 0.5, so dig and add both aim at density 0 and
    // reset goes halfway.
    const float full = std::min(1.0f, 2.0f * w);
    switch (edit.action) {
      case VoxelAction::Dig:
        after.density = std::min(before.density, ToDensity(1.0f - 2.0f * full));
        after.texture = texture;
        break;
      case VoxelAction::Add:
        after.density = std::max(before.density, ToDensity(2.0f * full - 1.0f));
        after.texture = texture;
        break;
      case VoxelAction::Paint:
        if (w >= 0.5f) after.texture = texture;
        break;
      case VoxelAction::Reset: {
        const VoxelSample target = initial.At(s);
        after.density = static_cast<std::int8_t>(std::lround(
            Lerp(static_cast<float>(before.density), static_cast<float>(target.density), full)));
        if (full >= 1.0f) after.texture = target.texture;
        break;
      }
      case VoxelAction::PaintHoles:
      case VoxelAction::Smooth:
        break;
    }
    // Set would force this anyway; doing it before the comparison keeps a boundary sample from
    // counting as changed for density alone.
    if (grid.OnBoundary(s)) after.density = kVoxelAir;
    if (after == before) return;
    grid.Set(s, after);
    changed = true;
    box.min = glm::min(box.min, s);
    box.max = glm::max(box.max, s);
  };
  // Chunk by chunk, so that a filter can leave whole chunks out.
  const glm::ivec3 firstChunk = from / kVoxelChunkSize;
  const glm::ivec3 lastChunk = to / kVoxelChunkSize;
  for (int cz = firstChunk.z; cz <= lastChunk.z; ++cz)
    for (int cy = firstChunk.y; cy <= lastChunk.y; ++cy)
      for (int cx = firstChunk.x; cx <= lastChunk.x; ++cx) {
        const glm::ivec3 c(cx, cy, cz);
        if (include && !include(grid.ChunkIndex(c))) continue;
        // Trims the range to this chunk: samples 30 to 40 are visited as 30..31 in chunk 0 and
        // 32..40 in chunk 1.
        const glm::ivec3 lo = glm::max(from, c * kVoxelChunkSize);
        const glm::ivec3 hi = glm::min(to, c * kVoxelChunkSize + (kVoxelChunkSize - 1));
        for (int z = lo.z; z <= hi.z; ++z)
          for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x) edit1({x, y, z});
      }
  if (!changed) return std::nullopt;
  return box;
}

}  // namespace engine
