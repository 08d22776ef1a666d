/*
 * Turns a shape of boxes and a height field into voxel samples, each a signed density and a
 * texture index. Chunk first asks Classify whether one value fits the whole chunk, and calls At
 * for every sample only when that is not certain. The two must agree on the one-voxel fade, since
 * sampling may be skipped only where At would give full solid or full air. The sampler keeps a
 * reference to the shape and caches its height range, so the shape must outlive it and stay
 * unchanged.
 */
#include "engine/terrain/voxel_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// 0.5 voxels inside gives 63.5, rounded away from zero to 64. The clamp holds the result within
// -127 to 127; without it a deep point would not fit 8 bits.
std::int8_t ToDensity(float voxels) {
  // voxels: how far inside the solid, in voxels (negative outside).
  return static_cast<std::int8_t>(std::lround(std::clamp(voxels, -1.0f, 1.0f) * 127.0f));
}

// Signed distance to the box (negative inside), in metres. Plain floats:
// this runs for every sample of a chunk the shape's faces cross.
float BoxDistance(const VoxelBox& box, float px, float py, float pz) {
  // Each q is the distance past the faces on one axis, negative between them. For a box from 0 to
  // 4 on each axis, the point (5, 2, 2) gives q = (1, -2, -2) and distance 1; (3, 2, 2) gives (-1,
  // -2, -2) and -1. A box with min above max gets half size 0 on that axis, so no point is inside
  // it.
  const float qx = std::abs(px - (box.min.x + box.max.x) * 0.5f) -
                   std::max((box.max.x - box.min.x) * 0.5f, 0.0f);
  const float qy = std::abs(py - (box.min.y + box.max.y) * 0.5f) -
                   std::max((box.max.y - box.min.y) * 0.5f, 0.0f);
  const float qz = std::abs(pz - (box.min.z + box.max.z) * 0.5f) -
                   std::max((box.max.z - box.min.z) * 0.5f, 0.0f);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f), oz = std::max(qz, 0.0f);
  return std::sqrt(ox * ox + oy * oy + oz * oz) + std::min(std::max(qx, std::max(qy, qz)), 0.0f);
}

}  // namespace

bool VoxelHeightField::enabled() const {
  return width > 0 && depth > 0 && heights.size() == static_cast<std::size_t>(width) * depth &&
         std::isfinite(cellSize) && cellSize > 0.0f;
}

// Needs enabled(): a width of 0 would put the clamp's upper bound below its lower one. With cells
// of 2 m from origin 0, x = 3 gives fx = 1.5, so columns 1 and 2 count half each. At the far edge
// i1 equals i, which keeps the lookup inside heights.
float VoxelHeightField::HeightAt(float x, float z) const {
  const float fx = std::clamp((x - origin.x) / cellSize, 0.0f, static_cast<float>(width - 1));
  const float fz = std::clamp((z - origin.y) / cellSize, 0.0f, static_cast<float>(depth - 1));
  const int i = std::min(static_cast<int>(fx), width - 1);
  const int j = std::min(static_cast<int>(fz), depth - 1);
  const int i1 = std::min(i + 1, width - 1);
  const int j1 = std::min(j + 1, depth - 1);
  auto h = [&](int a, int b) {
    return heights[static_cast<std::size_t>(a) + static_cast<std::size_t>(width) * b];
  };
  const float tx = fx - static_cast<float>(i);
  const float tz = fz - static_cast<float>(j);
  return Lerp(Lerp(h(i, j), h(i1, j), tx), Lerp(h(i, j1), h(i1, j1), tx), tz);
}

VoxelShapeSampler::VoxelShapeSampler(const VoxelShape& shape, float voxelSize)
    : shape_(shape), voxelSize_(voxelSize) {
  if (shape_.heightField.enabled()) {
    const auto [lo, hi] =
        std::minmax_element(shape_.heightField.heights.begin(), shape_.heightField.heights.end());
    minHeight_ = *lo;
    maxHeight_ = *hi;
  }
}

VoxelSample VoxelShapeSampler::At(glm::ivec3 sample) const {
  const float px = static_cast<float>(sample.x) * voxelSize_;
  const float py = static_cast<float>(sample.y) * voxelSize_;
  const float pz = static_cast<float>(sample.z) * voxelSize_;
  float best = -1e30f;
  int texture = 0;
  const VoxelHeightField& field = shape_.heightField;
  if (field.enabled()) {
    best = field.HeightAt(px, pz) - py;
    texture = field.texture;
  }
  // Later boxes paint over earlier ones (and over the height field) where
  // they hold the point; the density is the deepest of all.
  bool held = best > 0.0f;
  for (const VoxelBox& box : shape_.boxes) {
    const float inside = -BoxDistance(box, px, py, pz);
    if (inside > 0.0f || (!held && inside > best)) texture = box.texture;
    held = held || inside > 0.0f;
    best = std::max(best, inside);
  }
  VoxelSample out;
  out.density = ToDensity(best / voxelSize_);
  // A density that rounds to 0 counts as air, and air takes texture 0 whatever part is near.
  out.texture = out.density > 0 ? static_cast<std::uint8_t>(std::clamp(texture, 0, 255)) : 0;
  return out;
}

VoxelShapeSampler::Region VoxelShapeSampler::Classify(const Vec3& lo, const Vec3& hi,
                                                      int& texture) const {
  // Each part holds the whole region (a voxel deep), lies apart from it (a
  // voxel away), or crosses it, which leaves it mixed.
  const float margin = voxelSize_;
  bool inside = false;
  if (shape_.heightField.enabled()) {
    // Bilinear heights stay between the lowest and the highest, so the cached range decides for
    // any x and z.
    if (hi.y < minHeight_ - margin) {
      inside = true;
      texture = shape_.heightField.texture;
    } else if (lo.y <= maxHeight_ + margin) {
      return Region::Mixed;
    }
  }
  // The loop goes on after a box holds the region, since a later box may cross or repaint it; the
  // last holder's texture wins, as in At.
  for (const VoxelBox& box : shape_.boxes) {
    if (glm::all(glm::greaterThanEqual(lo, box.min + margin)) &&
        glm::all(glm::lessThanEqual(hi, box.max - margin))) {
      inside = true;
      texture = box.texture;
      continue;
    }
    const bool apart = glm::any(glm::lessThan(hi, box.min - margin)) ||
                       glm::any(glm::greaterThan(lo, box.max + margin));
    if (!apart) return Region::Mixed;
  }
  return inside ? Region::Inside : Region::Outside;
}

VoxelChunkData VoxelShapeSampler::Chunk(const VoxelGrid& grid, int index) const {
  const glm::ivec3 base = grid.ChunkCoord(index) * kVoxelChunkSize;
  const Vec3 lo = Vec3(base) * voxelSize_;
  const Vec3 hi = Vec3(base + (kVoxelChunkSize - 1)) * voxelSize_;
  VoxelChunkData data;
  int texture = 0;
  switch (Classify(lo, hi, texture)) {
    case Region::Outside:
      return data;
    case Region::Inside:
      data.uniform = {kVoxelSolid, static_cast<std::uint8_t>(std::clamp(texture, 0, 255))};
      return data;
    case Region::Mixed:
      break;
  }
  data.samples.resize(kVoxelChunkSamples);
  for (int z = 0; z < kVoxelChunkSize; ++z)
    for (int y = 0; y < kVoxelChunkSize; ++y)
      for (int x = 0; x < kVoxelChunkSize; ++x) {
        data.samples[static_cast<std::size_t>(VoxelGrid::LocalIndex({x, y, z}))] =
            At(base + glm::ivec3(x, y, z));
      }
  data.Compact();
  return data;
}

}  // namespace engine
