#pragma once
// Meshes one chunk of a voxel grid by surface nets: a vertex in every cell
// (cube of eight samples) that the surface crosses, at the mean of the
// crossings on its edges, and a quad across every crossed sample edge that
// the chunk owns (edges starting at its own samples). The cells along the
// chunk's lower faces and the samples one past its upper faces belong to
// the neighbours; they are read from the grid, and a cell's vertex depends
// only on the samples around it, so two chunks place their shared border
// vertices alike and the seams close. Normals come from the density
// gradient (pointing into the air), colours from the texture of the cell's
// most solid sample. Positions are relative to the chunk's first sample.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/physics/mesh_collider.h"
#include "engine/terrain/voxel_grid.h"

namespace engine {

struct VoxelChunkMesh {
  std::shared_ptr<MeshData> triangles;  // null when the chunk has no surface
  std::vector<Vec3> normals;
  std::vector<Color> colors;
};

// Scratch space reused from chunk to chunk.
struct VoxelMesherScratch {
  std::vector<VoxelSample> block;
  std::vector<std::int32_t> cellVertex;
};

VoxelChunkMesh MeshVoxelChunk(const VoxelGrid& grid, glm::ivec3 chunk, float voxelSize,
                              std::span<const Color> palette, VoxelMesherScratch& scratch);

}  // namespace engine
