/*
 * Stores and edits terrain samples under two rules: a chunk of like samples can shrink to one
 * value, and the volume's outer layer stays air. Set and SetChunk both enforce the air layer;
 * writing through the mutable chunk accessor does not. Set expands a uniform chunk but never
 * shrinks it back, which is Compact's work.
 */
#include "engine/terrain/voxel_grid.h"

#include <algorithm>

#include <glm/vector_relational.hpp>

namespace engine {

void VoxelChunkData::Compact() {
  if (samples.empty()) return;
  const VoxelSample first = samples.front();
  if (std::all_of(samples.begin(), samples.end(), [&](VoxelSample s) { return s == first; })) {
    uniform = first;
    samples.clear();
    samples.shrink_to_fit();
  }
}

// Compares by value, not by storage, so an expanded chunk equals a uniform one with the same
// samples.
bool operator==(const VoxelChunkData& a, const VoxelChunkData& b) {
  if (a.IsUniform() && b.IsUniform()) return a.uniform == b.uniform;
  for (int i = 0; i < kVoxelChunkSamples; ++i) {
    if (!(a.At(i) == b.At(i))) return false;
  }
  return true;
}

VoxelGrid::VoxelGrid(glm::ivec3 chunks) : chunks_(glm::max(chunks, glm::ivec3(1))) {
  data_.resize(static_cast<std::size_t>(chunks_.x) * static_cast<std::size_t>(chunks_.y) *
               static_cast<std::size_t>(chunks_.z));
}

bool VoxelGrid::OnBoundary(glm::ivec3 s) const {
  const glm::ivec3 last = sampleCount() - 1;
  return glm::any(glm::equal(s, glm::ivec3(0))) || glm::any(glm::equal(s, last));
}

VoxelSample VoxelGrid::Get(glm::ivec3 s) const {
  // This must come before the division, which rounds toward zero: -1 / 32 is 0 and would land in
  // chunk 0. Inside, x = 40 is chunk 1, local 8.
  if (!Contains(s)) return {};
  const glm::ivec3 c = s / kVoxelChunkSize;
  return chunk(ChunkIndex(c)).At(LocalIndex(s - c * kVoxelChunkSize));
}

void VoxelGrid::Set(glm::ivec3 s, VoxelSample value) {
  if (!Contains(s)) return;
  // Done before the uniform check, so a solid write on the boundary of an air chunk with the same
  // texture allocates nothing.
  if (OnBoundary(s)) value.density = kVoxelAir;
  const glm::ivec3 c = s / kVoxelChunkSize;
  VoxelChunkData& data = chunk(ChunkIndex(c));
  const int local = LocalIndex(s - c * kVoxelChunkSize);
  if (data.IsUniform()) {
    if (data.uniform == value) return;
    data.samples.assign(kVoxelChunkSamples, data.uniform);
  }
  data.samples[static_cast<std::size_t>(local)] = value;
}

void VoxelGrid::SetChunk(int index, VoxelChunkData data) {
  KeepBoundaryAir(index, data);
  chunk(index) = std::move(data);
}

void VoxelGrid::KeepBoundaryAir(int index, VoxelChunkData& data) const {
  const glm::ivec3 base = ChunkCoord(index) * kVoxelChunkSize;
  const glm::ivec3 last = sampleCount() - 1;
  // The local ranges of the chunk that lie on the volume's outer layer.
  int lo[3], hi[3];
  bool touches = false;
  for (int a = 0; a < 3; ++a) {
    // Values no local index can equal mean the chunk does not touch that face. With two chunks on
    // an axis, chunk 0 gets lo 0 and hi -1, chunk 1 gets lo 32 and hi 31.
    lo[a] = base[a] == 0 ? 0 : kVoxelChunkSize;  // first layer inside
    hi[a] = base[a] + kVoxelChunkSize - 1 == last[a] ? kVoxelChunkSize - 1 : -1;
    touches = touches || lo[a] == 0 || hi[a] >= 0;
  }
  // Uniform air already meets the rule, so it is left unexpanded.
  if (touches && !(data.IsUniform() && data.uniform.density == kVoxelAir)) {
    if (data.IsUniform()) data.samples.assign(kVoxelChunkSamples, data.uniform);
    for (int z = 0; z < kVoxelChunkSize; ++z)
      for (int y = 0; y < kVoxelChunkSize; ++y)
        for (int x = 0; x < kVoxelChunkSize; ++x) {
          const bool outer = (lo[0] == 0 && x == 0) || x == hi[0] || (lo[1] == 0 && y == 0) ||
                             y == hi[1] || (lo[2] == 0 && z == 0) || z == hi[2];
          if (outer)
            data.samples[static_cast<std::size_t>(LocalIndex({x, y, z}))].density = kVoxelAir;
        }
  }
  data.Compact();
}

}  // namespace engine
