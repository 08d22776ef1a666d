#include "engine/terrain/voxel_mesher.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// The block read for a chunk: samples from one before its first to one past
// its last, on every axis.
constexpr int kBlock = kVoxelChunkSize + 2;
// Cells with a vertex: from the one before the chunk's first to its last.
constexpr int kCells = kVoxelChunkSize + 1;

constexpr int BlockIndex(int x, int y, int z) {
  return x + kBlock * (y + kBlock * z);
}
constexpr int CellIndex(int x, int y, int z) {
  return x + kCells * (y + kCells * z);
}

// The twelve edges of a cell as pairs of corner numbers (corner bit 0: +x,
// bit 1: +y, bit 2: +z).
constexpr std::array<std::array<int, 2>, 12> kEdges{{{0, 1},
                                                     {2, 3},
                                                     {4, 5},
                                                     {6, 7},
                                                     {0, 2},
                                                     {1, 3},
                                                     {4, 6},
                                                     {5, 7},
                                                     {0, 4},
                                                     {1, 5},
                                                     {2, 6},
                                                     {3, 7}}};

Vec3 CornerOffset(int corner) {
  return {static_cast<float>(corner & 1), static_cast<float>((corner >> 1) & 1),
          static_cast<float>((corner >> 2) & 1)};
}

// Copies the samples the chunk's mesh reads, chunk by chunk of the grid
// (uniform chunks fill their part at once); what lies outside the volume is
// air. True when the block holds both solid and air.
bool LoadBlock(const VoxelGrid& grid, glm::ivec3 base, std::vector<VoxelSample>& block) {
  block.assign(static_cast<std::size_t>(kBlock) * kBlock * kBlock, VoxelSample{});
  bool anySolid = false;
  bool anyAir = false;
  const glm::ivec3 first = base - 1;
  const glm::ivec3 chunk = base / kVoxelChunkSize;
  for (int dz = -1; dz <= 1; ++dz)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const glm::ivec3 c = chunk + glm::ivec3(dx, dy, dz);
        const glm::ivec3 cBase = c * kVoxelChunkSize;
        // The part of the block inside chunk c, in block coordinates.
        int lo[3], hi[3];
        for (int a = 0; a < 3; ++a) {
          lo[a] = std::max(0, cBase[a] - first[a]);
          hi[a] = std::min(kBlock - 1, cBase[a] + kVoxelChunkSize - 1 - first[a]);
        }
        if (lo[0] > hi[0] || lo[1] > hi[1] || lo[2] > hi[2]) continue;
        if (!grid.ContainsChunk(c)) {
          anyAir = true;
          continue;
        }
        const VoxelChunkData& data = grid.chunk(grid.ChunkIndex(c));
        for (int z = lo[2]; z <= hi[2]; ++z)
          for (int y = lo[1]; y <= hi[1]; ++y) {
            VoxelSample* row = &block[static_cast<std::size_t>(BlockIndex(0, y, z))];
            if (data.IsUniform()) {
              std::fill(row + lo[0], row + hi[0] + 1, data.uniform);
              (data.uniform.density > 0 ? anySolid : anyAir) = true;
              continue;
            }
            const int local = VoxelGrid::LocalIndex(
                {lo[0] + first.x - cBase.x, y + first.y - cBase.y, z + first.z - cBase.z});
            const VoxelSample* src = &data.samples[static_cast<std::size_t>(local)];
            for (int x = lo[0]; x <= hi[0]; ++x) {
              const VoxelSample s = src[x - lo[0]];
              row[x] = s;
              if (s.density > 0) {
                anySolid = true;
              } else {
                anyAir = true;
              }
            }
          }
      }
  return anySolid && anyAir;
}

// Whether a whole chunk and everything its mesh reads is alike: then it
// has no surface and the block need not be read.
bool SurroundedAlike(const VoxelGrid& grid, glm::ivec3 chunk) {
  const VoxelChunkData& own = grid.chunk(grid.ChunkIndex(chunk));
  if (!own.IsUniform()) return false;
  const bool solid = own.uniform.density > 0;
  for (int dz = -1; dz <= 1; ++dz)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const glm::ivec3 c = chunk + glm::ivec3(dx, dy, dz);
        if (!grid.ContainsChunk(c)) {
          if (solid) return false;  // outside reads as air
          continue;
        }
        const VoxelChunkData& other = grid.chunk(grid.ChunkIndex(c));
        if (!other.IsUniform() || (other.uniform.density > 0) != solid) return false;
      }
  return true;
}

}  // namespace

VoxelChunkMesh MeshVoxelChunk(const VoxelGrid& grid, glm::ivec3 chunk, float voxelSize,
                              std::span<const Color> palette, VoxelMesherScratch& scratch) {
  VoxelChunkMesh out;
  if (!grid.ContainsChunk(chunk) || SurroundedAlike(grid, chunk)) return out;
  const glm::ivec3 base = chunk * kVoxelChunkSize;
  std::vector<VoxelSample>& block = scratch.block;
  if (!LoadBlock(grid, base, block)) return out;

  auto sample = [&](int x, int y, int z) -> const VoxelSample& {
    return block[static_cast<std::size_t>(BlockIndex(x, y, z))];
  };

  // What each row of samples along x holds (y, z in block coordinates):
  // rows that are all solid or all air next to rows alike cross no surface,
  // so whole rows of cells and edges are skipped.
  enum : std::uint8_t { kRowAir = 1, kRowSolid = 2, kRowMixed = 3 };
  std::uint8_t rows[kBlock][kBlock];
  for (int z = 0; z < kBlock; ++z)
    for (int y = 0; y < kBlock; ++y) {
      std::uint8_t state = 0;
      const VoxelSample* row = &block[static_cast<std::size_t>(BlockIndex(0, y, z))];
      for (int x = 0; x < kBlock && state != kRowMixed; ++x)
        state |= row[x].density > 0 ? kRowSolid : kRowAir;
      rows[z][y] = state;
    }
  auto rowsAlike = [&](int y, int z, int y1, int z1) {
    const std::uint8_t a = rows[z][y];
    return a != kRowMixed && a == rows[z][y1] && a == rows[z1][y] && a == rows[z1][y1];
  };

  auto mesh = std::make_shared<MeshData>();
  std::vector<std::int32_t>& cellVertex = scratch.cellVertex;
  cellVertex.assign(static_cast<std::size_t>(kCells) * kCells * kCells, -1);

  // Vertices. Cell (x, y, z) of the block spans block samples x..x+1; its
  // position relative to the chunk's first sample is (x - 1) voxels.
  for (int z = 0; z < kCells; ++z)
    for (int y = 0; y < kCells; ++y) {
      if (rowsAlike(y, z, y + 1, z + 1)) continue;
      for (int x = 0; x < kCells; ++x) {
        float d[8];
        int solidMask = 0;
        int deepest = 0;
        for (int c = 0; c < 8; ++c) {
          const VoxelSample& s = sample(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1));
          d[c] = static_cast<float>(s.density);
          if (s.density > 0) solidMask |= 1 << c;
          if (d[c] > d[deepest]) deepest = c;
        }
        if (solidMask == 0 || solidMask == 0xFF) continue;
        Vec3 sum(0.0f);
        int crossings = 0;
        for (const auto& e : kEdges) {
          const bool a = (solidMask >> e[0]) & 1;
          const bool b = (solidMask >> e[1]) & 1;
          if (a == b) continue;
          const float da = d[e[0]];
          const float db = d[e[1]];
          // Where the density, taken linearly along the edge, reaches 0
          // (the solid side is above 0, the air side at or below it).
          const float t = std::clamp(da / (da - db), 0.0f, 1.0f);
          sum += glm::mix(CornerOffset(e[0]), CornerOffset(e[1]), t);
          ++crossings;
        }
        const Vec3 local = sum / static_cast<float>(crossings);
        Vec3 gradient(d[1] - d[0] + d[3] - d[2] + d[5] - d[4] + d[7] - d[6],
                      d[2] - d[0] + d[3] - d[1] + d[6] - d[4] + d[7] - d[5],
                      d[4] - d[0] + d[5] - d[1] + d[6] - d[2] + d[7] - d[3]);
        const float length = glm::length(gradient);
        const Vec3 normal = length > 1e-6f ? -gradient / length : Vec3Up;
        const int texture =
            sample(x + (deepest & 1), y + ((deepest >> 1) & 1), z + ((deepest >> 2) & 1)).texture;
        cellVertex[static_cast<std::size_t>(CellIndex(x, y, z))] =
            static_cast<std::int32_t>(mesh->vertices.size());
        mesh->vertices.push_back((Vec3(x - 1, y - 1, z - 1) + local) * voxelSize);
        out.normals.push_back(normal);
        out.colors.push_back(palette.empty()
                                 ? Color{1, 1, 1, 1}
                                 : palette[static_cast<std::size_t>(texture) % palette.size()]);
      }
    }

  // Quads across the crossed edges the chunk owns: those starting at its own
  // samples (block 1..32), towards +x, +y or +z.
  auto quad = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t e, bool flip) {
    if (a < 0 || b < 0 || c < 0 || e < 0) return;
    auto push = [&](std::int32_t i) { mesh->indices.push_back(static_cast<std::uint32_t>(i)); };
    if (!flip) {
      push(a), push(b), push(c), push(a), push(c), push(e);
    } else {
      push(a), push(c), push(b), push(a), push(e), push(c);
    }
  };
  auto cell = [&](int x, int y, int z) {
    return cellVertex[static_cast<std::size_t>(CellIndex(x, y, z))];
  };
  for (int z = 1; z <= kVoxelChunkSize; ++z)
    for (int y = 1; y <= kVoxelChunkSize; ++y) {
      // This row, and the rows above and behind it, alike: no edge crosses.
      if (rows[z][y] != kRowMixed && rows[z][y] == rows[z][y + 1] && rows[z][y] == rows[z + 1][y])
        continue;
      for (int x = 1; x <= kVoxelChunkSize; ++x) {
        const bool here = sample(x, y, z).density > 0;
        // Along +x: the cells around the edge, counter-clockwise seen from +x
        // in (y, z); a solid start faces +x.
        if (here != (sample(x + 1, y, z).density > 0)) {
          quad(cell(x, y - 1, z - 1), cell(x, y, z - 1), cell(x, y, z), cell(x, y - 1, z), !here);
        }
        if (here != (sample(x, y + 1, z).density > 0)) {
          quad(cell(x - 1, y, z - 1), cell(x - 1, y, z), cell(x, y, z), cell(x, y, z - 1), !here);
        }
        if (here != (sample(x, y, z + 1).density > 0)) {
          quad(cell(x - 1, y - 1, z), cell(x, y - 1, z), cell(x, y, z), cell(x - 1, y, z), !here);
        }
      }
    }
  if (mesh->indices.empty()) return {};
  out.triangles = std::move(mesh);
  return out;
}

}  // namespace engine
