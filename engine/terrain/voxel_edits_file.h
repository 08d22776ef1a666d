#pragma once
// The saved edits of a voxel terrain: the chunks that differ from the
// initial shape, each compressed (zlib), in one file. Layout, little-endian:
//   "HVOX", u32 version (1), i32 chunks x, y, z, f32 voxel size, u32 count,
//   then per chunk: u32 chunk index, u32 byte count, that many bytes of zlib
//   data holding 32^3 densities (i8) then 32^3 texture indices (u8).
// Written to "<file>.tmp" and renamed over the file, so a crash while saving
// leaves the previous file whole.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "engine/terrain/voxel_grid.h"

namespace engine {

inline constexpr std::uint32_t kVoxelEditsVersion = 1;

struct VoxelEdits {
  glm::ivec3 chunks{0};
  float voxelSize = 0.0f;
  std::map<int, VoxelChunkData> changed;  // by chunk index
};

// The file's bytes for the edits.
std::string EncodeVoxelEdits(const VoxelEdits& edits);
// nullopt with `error` set when the bytes are not a whole file of this
// version for a grid of `chunks` and `voxelSize` (wrong magic or version,
// another grid, a chunk index out of range, data that does not decompress
// to exactly one chunk, bytes left over). Nothing partial is returned. The
// grid is checked before any chunk is unpacked, so a file holds at most one
// chunk's worth of samples per chunk of the grid.
std::optional<VoxelEdits> DecodeVoxelEdits(std::string_view bytes, glm::ivec3 chunks,
                                           float voxelSize, std::string& error);

// Writes through a temporary file and a rename; false with `error` set when
// it cannot (the previous file is then untouched).
bool WriteVoxelEditsFile(const std::filesystem::path& path, const VoxelEdits& edits,
                         std::string& error);

}  // namespace engine
