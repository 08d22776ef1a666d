#pragma once
// The initial shape of a voxel terrain, as a scene describes it: filled
// boxes and a height field, each with its texture index, in the terrain's
// own space (metres). A point is solid when it lies in any box or below the
// height field; the density fades over one voxel across each surface, so the
// mesh lies where the shapes' faces are. Where parts overlap, a later box's
// texture paints over earlier boxes and the height field (layers listed from
// the bottom up).

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/terrain/voxel_grid.h"

namespace engine {

struct VoxelBox {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  int texture = 0;
  friend bool operator==(const VoxelBox&, const VoxelBox&) = default;
};

// Heights on a grid over x-z: heights[i + width * j] at origin + (i, j) *
// cellSize, bilinear between them and held at the edges. Off while width or
// depth is 0 or the heights do not number width * depth.
struct VoxelHeightField {
  Vec2 origin{0.0f};      // x, z of the first height (metres)
  float cellSize = 1.0f;  // metres between heights
  int width = 0;
  int depth = 0;
  std::vector<float> heights;  // metres
  int texture = 0;

  bool enabled() const;
  float HeightAt(float x, float z) const;
  friend bool operator==(const VoxelHeightField&, const VoxelHeightField&) = default;
};

struct VoxelShape {
  std::vector<VoxelBox> boxes;
  VoxelHeightField heightField;
  friend bool operator==(const VoxelShape&, const VoxelShape&) = default;
};

// Samples the shape on a grid: sample s lies at s * voxelSize.
class VoxelShapeSampler {
 public:
  VoxelShapeSampler(const VoxelShape& shape, float voxelSize);

  VoxelSample At(glm::ivec3 sample) const;
  // The initial samples of one chunk of the grid.
  VoxelChunkData Chunk(const VoxelGrid& grid, int index) const;

 private:
  enum class Region { Inside, Outside, Mixed };
  // Whether every sample of the box [lo, hi] (metres) reads full solid (in
  // `texture`), full air, or neither.
  Region Classify(const Vec3& lo, const Vec3& hi, int& texture) const;

  const VoxelShape& shape_;
  float voxelSize_;
  float minHeight_ = 0.0f;
  float maxHeight_ = 0.0f;
};

}  // namespace engine
