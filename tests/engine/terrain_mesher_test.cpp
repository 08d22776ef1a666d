// Surface nets on small grids: a flat slab lies where its face is, a sphere's
// vertices sit on it with outward normals, a tunnel carved across a chunk
// border closes without cracks (every edge of the joined mesh is shared by
// two triangles), and chunks that are all air or all solid have no mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/terrain/voxel_mesher.h"
#include "engine/terrain/voxel_shape.h"

namespace engine {
namespace {

constexpr float kVoxel = 0.25f;

void Fill(VoxelGrid& grid, const std::function<float(const Vec3&)>& insideMetres) {
  const glm::ivec3 n = grid.sampleCount();
  for (int z = 0; z < n.z; ++z)
    for (int y = 0; y < n.y; ++y)
      for (int x = 0; x < n.x; ++x) {
        const float d = std::clamp(insideMetres(Vec3(x, y, z) * kVoxel) / kVoxel, -1.0f, 1.0f);
        grid.Set({x, y, z}, {static_cast<std::int8_t>(std::lround(d * 127.0f)), 1});
      }
}

VoxelChunkMesh Mesh(const VoxelGrid& grid, glm::ivec3 chunk) {
  VoxelMesherScratch scratch;
  const std::vector<Color> palette = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  return MeshVoxelChunk(grid, chunk, kVoxel, palette, scratch);
}

TEST(VoxelMesherTest, AFlatSlabIsMeshedAtItsFaceWithUpwardNormalsInItsTextureColour) {
  VoxelGrid grid({1, 1, 1});
  VoxelShape shape;
  shape.boxes.push_back({Vec3(1.0f), Vec3(6.75f, 3.0f, 6.75f), 1});
  VoxelShapeSampler sampler(shape, kVoxel);
  grid.SetChunk(0, sampler.Chunk(grid, 0));
  const VoxelChunkMesh mesh = Mesh(grid, {0, 0, 0});
  ASSERT_TRUE(mesh.triangles);
  int top = 0;
  for (std::size_t i = 0; i < mesh.triangles->vertices.size(); ++i) {
    const Vec3 p = mesh.triangles->vertices[i];
    EXPECT_EQ(mesh.colors[i], (Color{0, 1, 0, 1}));
    if (p.x < 2.0f || p.x > 5.75f || p.z < 2.0f || p.z > 5.75f || p.y < 2.0f) continue;
    ++top;
    EXPECT_NEAR(p.y, 3.0f, 0.02f);
    EXPECT_GT(mesh.normals[i].y, 0.99f);
  }
  EXPECT_GT(top, 200);
}

TEST(VoxelMesherTest, ASphereIsMeshedOnItsSurfaceWithOutwardNormals) {
  VoxelGrid grid({1, 1, 1});
  const Vec3 centre(4.0f);
  Fill(grid, [&](const Vec3& p) { return 2.5f - glm::distance(p, centre); });
  const VoxelChunkMesh mesh = Mesh(grid, {0, 0, 0});
  ASSERT_TRUE(mesh.triangles);
  EXPECT_GT(mesh.triangles->indices.size(), 300u);
  for (std::size_t i = 0; i < mesh.triangles->vertices.size(); ++i) {
    const Vec3 out = mesh.triangles->vertices[i] - centre;
    EXPECT_NEAR(glm::length(out), 2.5f, kVoxel * 0.5f);
    EXPECT_GT(glm::dot(mesh.normals[i], glm::normalize(out)), 0.9f);
  }
  // Triangles face out, as their normals do.
  const auto& v = mesh.triangles->vertices;
  const auto& idx = mesh.triangles->indices;
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    const Vec3 n = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
    EXPECT_GT(glm::dot(n, v[idx[t]] - centre), 0.0f);
  }
}

TEST(VoxelMesherTest, ATunnelAcrossAChunkBorderClosesWithoutCracks) {
  // A block over two chunks along x with a round tunnel through it along x.
  VoxelGrid grid({2, 1, 1});
  Fill(grid, [](const Vec3& p) {
    const Vec3 lo(1.0f), hi(15.0f, 6.5f, 6.5f);
    const float box =
        std::min({p.x - lo.x, hi.x - p.x, p.y - lo.y, hi.y - p.y, p.z - lo.z, hi.z - p.z});
    const float tunnel = glm::length(Vec2(p.y - 3.7f, p.z - 3.9f)) - 1.3f;
    return std::min(box, tunnel);
  });

  // Join both chunks' triangles in world space, welding positions closer
  // than 1e-4 m (looked up on a millimetre grid and its neighbours).
  using Key = std::tuple<long, long, long>;
  std::map<Key, int> weld;
  std::vector<Vec3> welded;
  auto weldId = [&](const Vec3& p) {
    const Key k{std::lround(p.x * 1e3f), std::lround(p.y * 1e3f), std::lround(p.z * 1e3f)};
    for (long dz = -1; dz <= 1; ++dz)
      for (long dy = -1; dy <= 1; ++dy)
        for (long dx = -1; dx <= 1; ++dx) {
          auto it = weld.find({std::get<0>(k) + dx, std::get<1>(k) + dy, std::get<2>(k) + dz});
          if (it != weld.end() &&
              glm::distance(welded[static_cast<std::size_t>(it->second)], p) < 1e-4f)
            return it->second;
        }
    const int id = static_cast<int>(welded.size());
    welded.push_back(p);
    weld.emplace(k, id);
    return id;
  };
  std::vector<int> triangles;
  std::map<int, std::vector<Vec3>> border;
  for (int c = 0; c < 2; ++c) {
    const VoxelChunkMesh mesh = Mesh(grid, {c, 0, 0});
    ASSERT_TRUE(mesh.triangles) << c;
    const Vec3 origin(static_cast<float>(c * kVoxelChunkSize) * kVoxel, 0.0f, 0.0f);
    std::vector<int> ids;
    for (const Vec3& local : mesh.triangles->vertices) {
      const Vec3 p = origin + local;
      const int id = weldId(p);
      ids.push_back(id);
      // The border cells (between samples 31 and 32) appear in both chunks.
      if (p.x > 7.75f && p.x < 8.0f) border[id].push_back(p);
    }
    for (std::uint32_t i : mesh.triangles->indices) triangles.push_back(ids[i]);
  }
  ASSERT_FALSE(border.empty());
  for (const auto& [id, seen] : border) {
    ASSERT_EQ(seen.size(), 2u) << "each border vertex is made by both chunks";
    EXPECT_LT(glm::distance(seen[0], seen[1]), 1e-5f);
  }
  std::map<std::pair<int, int>, int> edges;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    for (int e = 0; e < 3; ++e) {
      int a = triangles[t + e], b = triangles[t + (e + 1) % 3];
      ++edges[{std::min(a, b), std::max(a, b)}];
    }
  }
  int open = 0;
  for (const auto& [edge, count] : edges) open += count != 2;
  EXPECT_EQ(open, 0) << "edges not shared by exactly two triangles";
}

TEST(VoxelMesherTest, ChunksAllAirOrAllSolidHaveNoMesh) {
  VoxelGrid grid({3, 3, 3});
  EXPECT_FALSE(Mesh(grid, {1, 1, 1}).triangles) << "all air";
  VoxelChunkData solid;
  solid.uniform = {kVoxelSolid, 2};
  for (int i = 0; i < grid.totalChunks(); ++i) grid.SetChunk(i, solid);
  EXPECT_FALSE(Mesh(grid, {1, 1, 1}).triangles) << "all solid, neighbours too";
  EXPECT_TRUE(Mesh(grid, {0, 1, 1}).triangles) << "solid up to the volume's air layer";
}

}  // namespace
}  // namespace engine
