#pragma once
// A voxel terrain that can be dug: a density grid in chunks of 32^3 voxels,
// meshed chunk by chunk (voxel_mesher.h) into a child object per chunk with
// surface, "Chunk x y z", that carries a MeshRenderer and a MeshCollider
// sharing one MeshData. A chunk without surface (all air or all solid) has
// no object. The chunks' colliders are on the settings' layer, so rays,
// casts and overlaps find the terrain like any other collider; they are
// surfaces, so an overlap deep inside solid ground, away from every face,
// finds nothing.
//
// Space: sample (i, j, k) lies at origin + (i, j, k) * voxelSize in the
// terrain object's space; edit positions are world points taken into that
// space. Keep the terrain's object unscaled (brush sizes are in metres).
//
// Edits (Modify) are queued and applied in the order they came, at the end of
// the frame (the EndOfFrame hook); then every chunk they touched (one voxel
// of margin, as the neighbours' meshes read it) is meshed again and gets its
// new collider, and then the edits' callbacks run, in order, on the main
// thread. Chunks an edit did not touch keep their objects, meshes and
// colliders. A terrain destroyed with edits queued drops them without their
// callbacks.
//
// Persistence: PersistEdits writes the chunks that differ from the initial
// shape to "terrain_<persistence id>.voxels" beside the preferences file
// (voxel_edits_file.h); a terrain with that id restores them when it is
// built. DeletePersistedEdits removes the file (the terrain keeps its shape:
// a reset edit restores it). A file that does not read, is of another
// version or belongs to another grid is logged and ignored, and the terrain
// starts from its initial shape. The navigation mesh is not rebaked after
// edits.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/terrain/voxel_brush.h"
#include "engine/terrain/voxel_grid.h"
#include "engine/terrain/voxel_mesher.h"
#include "engine/terrain/voxel_shape.h"

namespace engine {

// Colours of texture indices 0 to 7 (later indices wrap round).
std::vector<Color> DefaultVoxelPalette();

// Marks a chunk object of a terrain, so that a copied terrain (Instantiate)
// drops the copied chunks and builds its own.
class VoxelChunk : public Component {
 public:
  int index = -1;  // in the terrain's grid
};

struct VoxelTerrainSettings {
  Vec3 origin{0.0f};          // metres, in the object's space: where sample 0 lies
  float voxelSize = 0.25f;    // metres between samples
  glm::ivec3 chunks{1};       // chunks of 32^3 voxels on each axis
  int layer = 0;              // of the chunk objects and their colliders
  VoxelShape shape;           // the initial shape, in the terrain's own space (from `origin`)
  std::string persistenceId;  // names the saved edits; empty: never saved
  std::vector<Color> palette = DefaultVoxelPalette();
  std::string material = "Terrain";  // shared by the chunks (white unless registered)
  friend bool operator==(const VoxelTerrainSettings&, const VoxelTerrainSettings&) = default;
};

class VoxelTerrain : public Component {
 public:
  using DoneCallback = std::function<void()>;
  using Settings = VoxelTerrainSettings;

  VoxelTerrain() = default;
  // Copies the settings only: the copy builds its own grid and chunks.
  VoxelTerrain(const VoxelTerrain& other);
  ~VoxelTerrain() override;

  const VoxelTerrainSettings& settings() const { return settings_; }
  // Before Awake (AddComponentWith); later changes are refused with a warning.
  void SetSettings(VoxelTerrainSettings settings);

  void Awake() override;
  void OnDestroy() override;

  // Queues an edit at a world position. brush: sphere 0, half sphere 1,
  // rounded cube 2; action: dig 0, add 1, paint 2, reset 4 (voxel_brush.h
  // says what each does with opacity and size); height and the two flags
  // serve only brushes not built here and are ignored. False, with a log
  // line, and the callback never runs, when the position or size is not
  // finite, the size is negative, the opacity is not a number, or the brush
  // or action is not built (stalagmite 3, custom 4; paint holes 3, smooth 5:
  // a warning). Otherwise onDone (may be empty) runs at the end of this frame
  // once the colliders follow the edit, never inside this call.
  bool Modify(const Vec3& position, VoxelBrush brush, VoxelAction action, int textureIndex,
              float opacity, float size, float height, bool flagA, bool flagB, DoneCallback onDone);

  // False (logged) when the terrain has no persistence id or the file
  // cannot be written.
  bool PersistEdits();
  // True when no file remains.
  bool DeletePersistedEdits();
  // Where the edits are saved (empty without a persistence id).
  std::filesystem::path editsPath() const;

  // The sample nearest to a world point (air outside the volume).
  VoxelSample SampleAt(const Vec3& world) const;
  bool IsSolidAt(const Vec3& world) const { return SampleAt(world).density > 0; }
  // The object of a chunk with surface; null otherwise.
  GameObject* ChunkObject(glm::ivec3 chunk) const;
  int chunkObjectCount() const;
  int pendingEditCount() const { return static_cast<int>(queue_.size()); }
  // Chunks meshed since the terrain was built (the build's own included).
  std::uint64_t chunkMeshCount() const { return meshed_; }
  const VoxelGrid* grid() const { return grid_.get(); }

  // What the end of the frame does: applies the queued edits, meshes what
  // they touched and runs their callbacks. Tools and benchmarks call it.
  void ApplyPendingEdits();

 private:
  struct Pending {
    VoxelEdit edit;
    DoneCallback onDone;
  };

  void Restore();
  void MeshChunk(int index);
  void MarkTouched(const VoxelSampleBox& box, std::vector<bool>& touched) const;

  VoxelTerrainSettings settings_;
  std::unique_ptr<VoxelGrid> grid_;
  std::unique_ptr<VoxelShapeSampler> initial_;
  std::vector<Ref<GameObject>> chunkObjects_;
  std::vector<bool> edited_;  // chunks an edit or the saved file changed
  std::vector<Pending> queue_;
  VoxelMesherScratch scratch_;
  Runtime* runtime_ = nullptr;
  Runtime::HookId hook_ = 0;
  std::uint64_t meshed_ = 0;
};

}  // namespace engine
