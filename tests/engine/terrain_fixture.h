#pragma once
// Voxel terrains for the tests: a solid block filling a small volume (every
// chunk has surface), a thin slab, and snapshots of which chunk objects and
// meshes exist, to tell the chunks an edit meshed again from the others.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/voxel_terrain.h"
#include "tests/support/runtime_fixture.h"

namespace engine::testing {

// What a chunk object holds.
struct ChunkState {
  GameObject* object = nullptr;
  const MeshGeometry* geometry = nullptr;
  const MeshData* colliderMesh = nullptr;
  friend bool operator==(const ChunkState&, const ChunkState&) = default;
};

class TerrainFixture : public RuntimeFixture {
 protected:
  // 2 x 2 x 2 chunks (16 m of 0.25 m voxels on each axis) solid from 0.5 m
  // to 15.5 m, so every chunk has surface.
  static VoxelTerrainSettings BlockSettings() {
    VoxelTerrainSettings s;
    s.chunks = glm::ivec3(2);
    s.shape.boxes.push_back({Vec3(0.5f), Vec3(15.5f), 0});
    return s;
  }
  // The same volume with a slab 2 m thick (y 2 to 4) over all of x and z.
  static VoxelTerrainSettings SlabSettings() {
    VoxelTerrainSettings s;
    s.chunks = glm::ivec3(2, 1, 2);
    s.shape.boxes.push_back({Vec3(0.5f, 2.0f, 0.5f), Vec3(15.5f, 4.0f, 15.5f), 2});
    return s;
  }

  VoxelTerrain& MakeTerrain(const VoxelTerrainSettings& settings, const char* name = "Terrain") {
    VoxelTerrain* terrain = nullptr;
    Build([&] {
      terrain = &Create(name).AddComponentWith<VoxelTerrain>(
          [&](VoxelTerrain& t) { t.SetSettings(settings); });
    });
    return *terrain;
  }

  static std::map<int, ChunkState> Chunks(const VoxelTerrain& terrain) {
    std::map<int, ChunkState> out;
    const VoxelGrid& grid = *terrain.grid();
    for (int i = 0; i < grid.totalChunks(); ++i) {
      GameObject* go = terrain.ChunkObject(grid.ChunkCoord(i));
      if (!go) continue;
      ChunkState s;
      s.object = go;
      s.geometry = go->GetComponent<MeshRenderer>()->mesh().geometry.get();
      s.colliderMesh = go->GetComponent<MeshCollider>()->mesh().get();
      out[i] = s;
    }
    return out;
  }

  // Indices of the chunks whose state differs between two snapshots.
  static std::set<int> Changed(const std::map<int, ChunkState>& before,
                               const std::map<int, ChunkState>& after) {
    std::set<int> out;
    for (const auto& [i, s] : before) {
      auto it = after.find(i);
      if (it == after.end() || !(it->second == s)) out.insert(i);
    }
    for (const auto& [i, s] : after) {
      if (!before.count(i)) out.insert(i);
    }
    return out;
  }

  static std::vector<VoxelChunkData> Samples(const VoxelTerrain& terrain) {
    std::vector<VoxelChunkData> out;
    for (int i = 0; i < terrain.grid()->totalChunks(); ++i) out.push_back(terrain.grid()->chunk(i));
    return out;
  }

  bool Dig(VoxelTerrain& terrain, const Vec3& at, float size = 4.0f, float opacity = 50.0f,
           VoxelTerrain::DoneCallback done = {}) {
    return terrain.Modify(at, VoxelBrush::RoundedCube, VoxelAction::Dig, 4, opacity, size, 8.0f,
                          false, false, std::move(done));
  }
  bool ResetAll(VoxelTerrain& terrain) {
    return terrain.Modify(Vec3(8.0f), VoxelBrush::Sphere, VoxelAction::Reset, 0, 100.0f, 100.0f,
                          8.0f, false, false, {});
  }

  PhysicsWorld& world() { return PhysicsWorld::Of(runtime()); }
};

}  // namespace engine::testing
