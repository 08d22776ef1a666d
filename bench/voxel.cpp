// Voxel terrain edits: one dig of the dig game's brush (rounded cube, size
// 4, opacity 50) with the chunk meshed again and its collider rebuilt,
// inside one chunk and at the corner of eight; and the build of the terrain
// test course's block (9 x 3 x 9 chunks). Figures to reach on the
// development machine (release build):
//   BM_DigOneChunk             at most 2 ms
//   BM_DigCornerOfEightChunks  reported beside it
//   BM_BuildTerrainCourse      reported
#include <benchmark/benchmark.h>

#include "bench/bench_runtime.h"
#include "engine/core/game_object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/terrain/voxel_terrain.h"

namespace {

using namespace engine;

// Ground whose top crosses the chunks at `top` metres (its bottom and sides
// lie in other chunks).
VoxelTerrainSettings Slab(glm::ivec3 chunks, float top) {
  VoxelTerrainSettings s;
  s.chunks = chunks;
  s.shape.boxes.push_back({Vec3(0.5f), Vec3(Vec3(chunks) * 8.0f - 0.5f), 0});
  s.shape.boxes.back().max.y = top;
  return s;
}

VoxelTerrain& MakeTerrain(BenchRuntime& bench, const VoxelTerrainSettings& settings) {
  VoxelTerrain* terrain = nullptr;
  bench.runtime->Build([&] {
    terrain = &bench.runtime->CreateGameObject("Terrain").AddComponentWith<VoxelTerrain>(
        [&](VoxelTerrain& t) { t.SetSettings(settings); });
  });
  return *terrain;
}

void DigAndRestore(benchmark::State& state, const VoxelTerrainSettings& settings, Vec3 at) {
  BenchRuntime bench;
  VoxelTerrain& terrain = MakeTerrain(bench, settings);
  std::uint64_t meshed = 0;
  for (auto _ : state) {
    const std::uint64_t before = terrain.chunkMeshCount();
    terrain.Modify(at, VoxelBrush::RoundedCube, VoxelAction::Dig, 4, 50.0f, 4.0f, 8.0f, false,
                   false, {});
    terrain.ApplyPendingEdits();
    meshed += terrain.chunkMeshCount() - before;
    state.PauseTiming();
    terrain.Modify(at, VoxelBrush::Sphere, VoxelAction::Reset, 0, 100.0f, 8.0f, 8.0f, false, false,
                   {});
    terrain.ApplyPendingEdits();
    state.ResumeTiming();
  }
  state.counters["chunks_meshed"] =
      benchmark::Counter(static_cast<double>(meshed), benchmark::Counter::kAvgIterations);
}

void BM_DigOneChunk(benchmark::State& state) {
  DigAndRestore(state, Slab({3, 2, 3}, 12.0f), {12.0f, 12.0f, 12.0f});
}
BENCHMARK(BM_DigOneChunk)->Unit(benchmark::kMillisecond);

void BM_DigCornerOfEightChunks(benchmark::State& state) {
  DigAndRestore(state, Slab({4, 2, 4}, 8.0f), {16.0f, 8.0f, 16.0f});
}
BENCHMARK(BM_DigCornerOfEightChunks)->Unit(benchmark::kMillisecond);

// The two halves of an edit's cost, on the ground's chunk: meshing it, and
// giving its collider the new triangles (Bullet builds the tree).
void BM_MeshChunk(benchmark::State& state) {
  BenchRuntime bench;
  VoxelTerrain& terrain = MakeTerrain(bench, Slab({3, 2, 3}, 12.0f));
  VoxelMesherScratch scratch;
  const std::vector<Color> palette = DefaultVoxelPalette();
  std::size_t triangles = 0;
  for (auto _ : state) {
    VoxelChunkMesh mesh = MeshVoxelChunk(*terrain.grid(), {1, 1, 1}, 0.25f, palette, scratch);
    triangles = mesh.triangles->indices.size() / 3;
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_MeshChunk)->Unit(benchmark::kMillisecond);

void BM_ChunkColliderRebuild(benchmark::State& state) {
  BenchRuntime bench;
  VoxelTerrain& terrain = MakeTerrain(bench, Slab({3, 2, 3}, 12.0f));
  MeshCollider& collider = *terrain.ChunkObject({1, 1, 1})->GetComponent<MeshCollider>();
  const std::shared_ptr<const MeshData> mesh = collider.mesh();
  for (auto _ : state) {
    collider.SetMesh(std::make_shared<MeshData>(*mesh));
  }
}
BENCHMARK(BM_ChunkColliderRebuild)->Unit(benchmark::kMillisecond);

void BM_BuildTerrainCourse(benchmark::State& state) {
  VoxelTerrainSettings s;
  s.origin = Vec3(-4.0f);
  s.chunks = glm::ivec3(9, 3, 9);
  s.shape.boxes.push_back({Vec3(4.0f), Vec3(68.0f, 20.0f, 68.0f), 0});
  s.shape.boxes.push_back({Vec3(4.0f), Vec3(68.0f, 10.0f, 68.0f), 2});
  s.shape.boxes.push_back({Vec3(4.0f, 19.6f, 4.0f), Vec3(68.0f, 20.0f, 68.0f), 1});
  for (auto _ : state) {
    BenchRuntime bench;
    benchmark::DoNotOptimize(&MakeTerrain(bench, s));
  }
}
BENCHMARK(BM_BuildTerrainCourse)->Unit(benchmark::kMillisecond);

}  // namespace
