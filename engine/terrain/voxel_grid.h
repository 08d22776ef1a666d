#pragma once
// The samples of a voxel terrain: a density and a texture index per sample,
// kept in chunks of 32 x 32 x 32. A density above 0 is solid, 0 and below is
// air; values run from -127 (air, a voxel or more from the surface) to 127
// (solid, as deep). A chunk whose samples are all alike keeps one value
// until it is written. The outermost layer of samples of the volume is
// always air, so that the surface closes inside the volume; samples outside
// it read as air.

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

inline constexpr int kVoxelChunkSize = 32;
inline constexpr int kVoxelChunkSamples = kVoxelChunkSize * kVoxelChunkSize * kVoxelChunkSize;
inline constexpr std::int8_t kVoxelAir = -127;
inline constexpr std::int8_t kVoxelSolid = 127;

struct VoxelSample {
  std::int8_t density = kVoxelAir;
  std::uint8_t texture = 0;
  friend bool operator==(const VoxelSample&, const VoxelSample&) = default;
};

// One chunk's samples, x fastest, then y, then z. Uniform while `samples`
// is empty (every sample is `uniform`).
struct VoxelChunkData {
  std::vector<VoxelSample> samples;
  VoxelSample uniform;

  bool IsUniform() const { return samples.empty(); }
  VoxelSample At(int localIndex) const {
    return samples.empty() ? uniform : samples[static_cast<std::size_t>(localIndex)];
  }
  // Back to one value when every sample is alike.
  void Compact();
  friend bool operator==(const VoxelChunkData& a, const VoxelChunkData& b);
};

class VoxelGrid {
 public:
  // chunks: at least 1 on every axis.
  explicit VoxelGrid(glm::ivec3 chunks);

  glm::ivec3 chunkCount() const { return chunks_; }
  glm::ivec3 sampleCount() const { return chunks_ * kVoxelChunkSize; }
  int totalChunks() const { return static_cast<int>(data_.size()); }
  int ChunkIndex(glm::ivec3 chunk) const {
    return chunk.x + chunks_.x * (chunk.y + chunks_.y * chunk.z);
  }
  glm::ivec3 ChunkCoord(int index) const {
    return {index % chunks_.x, (index / chunks_.x) % chunks_.y, index / (chunks_.x * chunks_.y)};
  }
  bool ContainsChunk(glm::ivec3 c) const {
    return glm::all(glm::greaterThanEqual(c, glm::ivec3(0))) && glm::all(glm::lessThan(c, chunks_));
  }
  bool Contains(glm::ivec3 s) const {
    return glm::all(glm::greaterThanEqual(s, glm::ivec3(0))) &&
           glm::all(glm::lessThan(s, sampleCount()));
  }
  // True for the outermost layer, which stays air.
  bool OnBoundary(glm::ivec3 s) const;

  VoxelSample Get(glm::ivec3 s) const;
  // Outside the volume: ignored. On the boundary the density stays air.
  void Set(glm::ivec3 s, VoxelSample value);

  VoxelChunkData& chunk(int index) { return data_[static_cast<std::size_t>(index)]; }
  const VoxelChunkData& chunk(int index) const { return data_[static_cast<std::size_t>(index)]; }
  // Replaces a chunk's samples, keeping the boundary layer air.
  void SetChunk(int index, VoxelChunkData data);
  // The samples as SetChunk would keep them at that chunk (the outer layer
  // made air, then compacted).
  void KeepBoundaryAir(int index, VoxelChunkData& data) const;

  static int LocalIndex(glm::ivec3 local) {
    return local.x + kVoxelChunkSize * (local.y + kVoxelChunkSize * local.z);
  }

 private:
  glm::ivec3 chunks_;
  std::vector<VoxelChunkData> data_;
};

}  // namespace engine
