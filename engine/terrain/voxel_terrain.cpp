/*
 * Keeps a diggable voxel grid and the child objects that draw it and collide. Awake checks the
 * settings, fills the grid from the initial shape, lays saved edits over it, meshes each chunk and
 * adds the end-of-frame hook. Modify only queues; ApplyPendingEdits changes the grid and passes
 * the touched chunks to MeshChunk. The edited_ flags link the rest: Restore and edits set them,
 * resets read them, and PersistEdits chooses by them what to save. A null grid_ tells SetSettings
 * and Modify that the terrain is not built yet.
 */
#include "engine/terrain/voxel_terrain.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/mesh_geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/voxel_edits_file.h"

namespace engine {
namespace {

constexpr std::string_view kLog = "VoxelTerrain";

bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool ValidId(const std::string& id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

// Rounds towards minus infinity for b > 0, where plain division rounds towards zero: -1 by 32
// gives -((1 + 31) / 32) = -1, and -33 gives -2.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::string ChunkName(glm::ivec3 c) {
  return "Chunk " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.z);
}

}  // namespace

std::vector<Color> DefaultVoxelPalette() {
  return {
      {0.47f, 0.36f, 0.25f, 1.0f},  // 0 earth
      {0.36f, 0.55f, 0.27f, 1.0f},  // 1 grass
      {0.55f, 0.55f, 0.57f, 1.0f},  // 2 stone
      {0.80f, 0.72f, 0.50f, 1.0f},  // 3 sand
      {0.33f, 0.24f, 0.17f, 1.0f},  // 4 dug earth
      {0.62f, 0.30f, 0.22f, 1.0f},  // 5 clay
      {0.30f, 0.30f, 0.34f, 1.0f},  // 6 dark rock
      {0.85f, 0.85f, 0.88f, 1.0f},  // 7 chalk
  };
}

VoxelTerrain::VoxelTerrain(const VoxelTerrain& other)
    : Component(other), settings_(other.settings_) {}

// The hook's function holds this, so it must not outlive the object; hook_ is 0 here if OnDestroy
// has already removed it.
VoxelTerrain::~VoxelTerrain() {
  if (hook_ && runtime_) runtime_->RemoveHook(hook_);
}

// Once built, the grid's size and the sampler's reference to settings_.shape rest on the settings,
// so a change would leave them out of step.
void VoxelTerrain::SetSettings(VoxelTerrainSettings settings) {
  if (grid_) {
    Log::Warning(kLog, "{}: settings change after the terrain was built is ignored", name());
    return;
  }
  settings_ = std::move(settings);
}

void VoxelTerrain::Awake() {
  if (!(std::isfinite(settings_.voxelSize) && settings_.voxelSize > 0.0f)) {
    Log::Error(kLog, "{}: voxel size {} is not a positive number; 0.25 is used", name(),
               settings_.voxelSize);
    settings_.voxelSize = 0.25f;
  }
  if (!Finite(settings_.origin)) {
    Log::Error(kLog, "{}: origin is not finite; 0 is used", name());
    settings_.origin = Vec3(0.0f);
  }
  // Up to 64 chunks (2,048 voxels) on each axis.
  settings_.chunks = glm::clamp(settings_.chunks, glm::ivec3(1), glm::ivec3(64));
  if (!settings_.persistenceId.empty() && !ValidId(settings_.persistenceId)) {
    Log::Error(kLog,
               "{}: persistence id \"{}\" may hold only letters, digits, _ and -; edits "
               "are not saved",
               name(), settings_.persistenceId);
    settings_.persistenceId.clear();
  }
  // Chunks copied with the terrain's object are not this terrain's.
  const std::vector<Transform*> children = transform().children();
  for (Transform* child : children) {
    GameObject& go = child->gameObject();
    if (!go.GetComponent<VoxelChunk>()) continue;
    go.SetActive(false);
    go.runtime().Destroy(go);
  }
  grid_ = std::make_unique<VoxelGrid>(settings_.chunks);
  initial_ = std::make_unique<VoxelShapeSampler>(settings_.shape, settings_.voxelSize);
  const int total = grid_->totalChunks();
  // All chunks are filled before the first is meshed, since a mesh also reads the neighbours'
  // border samples.
  for (int i = 0; i < total; ++i) grid_->SetChunk(i, initial_->Chunk(*grid_, i));
  edited_.assign(static_cast<std::size_t>(total), false);
  chunkObjects_.assign(static_cast<std::size_t>(total), Ref<GameObject>());
  // Comes after the initial fill, which it overwrites, and before meshing, so that restored chunks
  // are meshed just once here.
  Restore();
  for (int i = 0; i < total; ++i) MeshChunk(i);
  runtime_ = &gameObject().runtime();
  hook_ = runtime_->AddHook(FramePhase::EndOfFrame, [this] { ApplyPendingEdits(); });
}

void VoxelTerrain::OnDestroy() {
  queue_.clear();
  if (hook_ && runtime_) runtime_->RemoveHook(hook_);
  hook_ = 0;
}

// Preferences held in memory have no folder, so the persistent data folder serves for them. The id
// is checked here as well, because the path may be asked for before Awake has cleared a bad one.
std::filesystem::path VoxelTerrain::editsPath() const {
  if (settings_.persistenceId.empty() || !ValidId(settings_.persistenceId)) return {};
  std::string prefs = gameObject().runtime().options().preferencesPath;
  std::filesystem::path folder;
  if (prefs.empty()) {
    folder = std::filesystem::path(PreferenceStore::DefaultPath()).parent_path();
  } else if (prefs == ":memory:") {
    folder = Application::PersistentDataPath();
  } else {
    folder = std::filesystem::path(prefs).parent_path();
  }
  return folder / ("terrain_" + settings_.persistenceId + ".voxels");
}

void VoxelTerrain::Restore() {
  const std::filesystem::path path = editsPath();
  if (path.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::string error;
  std::optional<std::string> bytes = ReadRegularFile(path, error);
  std::optional<VoxelEdits> edits;
  if (bytes) edits = DecodeVoxelEdits(*bytes, grid_->chunkCount(), settings_.voxelSize, error);
  if (!edits) {
    Log::Error(kLog,
               "{}: saved edits {} are ignored ({}); the terrain starts from its initial "
               "shape",
               name(), path.string(), error);
    return;
  }
  for (auto& [index, data] : edits->changed) {
    grid_->SetChunk(index, std::move(data));
    // Without the flag the next PersistEdits would leave this chunk out and lose the restored
    // edit.
    edited_[static_cast<std::size_t>(index)] = true;
  }
  Log::Info(kLog, "{}: {} edited chunks restored", name(), edits->changed.size());
}

// Saves what has been applied so far; edits still in the queue are not included. Flagged chunks
// are compared with a freshly sampled initial shape, and only those that differ are written.
bool VoxelTerrain::PersistEdits() {
  if (!grid_) return false;
  const std::filesystem::path path = editsPath();
  if (path.empty()) {
    Log::Warning(kLog, "{}: no persistence id; the edits are not saved", name());
    return false;
  }
  VoxelEdits edits;
  edits.chunks = grid_->chunkCount();
  edits.voxelSize = settings_.voxelSize;
  for (int i = 0; i < grid_->totalChunks(); ++i) {
    if (!edited_[static_cast<std::size_t>(i)]) continue;
    // A chunk edited back to its initial shape needs no saving.
    VoxelChunkData initial = initial_->Chunk(*grid_, i);
    grid_->KeepBoundaryAir(i, initial);
    if (grid_->chunk(i) == initial) {
      edited_[static_cast<std::size_t>(i)] = false;
      continue;
    }
    edits.changed[i] = grid_->chunk(i);
  }
  std::string error;
  // Called even when no chunk differs, so that an older file does not bring back edits since
  // undone.
  if (!WriteVoxelEditsFile(path, edits, error)) {
    Log::Error(kLog, "{}: the edits are not saved: {}", name(), error);
    return false;
  }
  return true;
}

// The result rests on whether the file is still there, so one that never existed counts as
// deleted. The edited_ flags stay, and a later PersistEdits writes the file anew.
bool VoxelTerrain::DeletePersistedEdits() {
  const std::filesystem::path path = editsPath();
  if (path.empty()) return true;
  std::error_code ec;
  std::filesystem::remove(path, ec);
  std::filesystem::path temp = path;
  temp += ".tmp";
  std::filesystem::remove(temp, ec);
  if (std::filesystem::exists(path, ec)) {
    Log::Error(kLog, "{}: saved edits {} cannot be deleted", name(), path.string());
    return false;
  }
  return true;
}

bool VoxelTerrain::Modify(const Vec3& position, VoxelBrush brush, VoxelAction action,
                          int textureIndex, float opacity, float size, float /*height*/,
                          bool /*flagA*/, bool /*flagB*/, DoneCallback onDone) {
  if (!Finite(position) || !std::isfinite(size) || size < 0.0f || std::isnan(opacity)) {
    Log::Error(kLog,
               "{}: edit refused: position ({}, {}, {}), size {} and opacity {} must be "
               "finite numbers, the size not negative",
               name(), position.x, position.y, position.z, size, opacity);
    return false;
  }
  if (!IsSupported(brush) || !IsSupported(action)) {
    Log::Warning(kLog, "{}: brush {} with action {} is not available; nothing changes", name(),
                 static_cast<int>(brush), static_cast<int>(action));
    return false;
  }
  if (!grid_) {
    Log::Warning(kLog, "{}: edit before the terrain was built is ignored", name());
    return false;
  }
  Pending p;
  // Converted now, so the edit keeps its place in the terrain even if the object moves before the
  // edit is applied.
  p.edit.position = transform().InverseTransformPoint(position) - settings_.origin;
  p.edit.brush = brush;
  p.edit.action = action;
  p.edit.texture = textureIndex;
  p.edit.opacity = opacity;
  p.edit.size = size;
  p.onDone = std::move(onDone);
  queue_.push_back(std::move(p));
  return true;
}

// With box.min.x = 32 and box.max.x = 40, from.x is 31 / 32 = 0 and to.x is 41 / 32 = 1: chunk 0
// is marked too, because it reads sample 32. The limits keep the range inside the grid at its
// outer faces.
void VoxelTerrain::MarkTouched(const VoxelSampleBox& box, std::vector<bool>& touched) const {
  // Chunk c reads samples 32c - 1 to 32c + 32.
  const glm::ivec3 count = grid_->chunkCount();
  glm::ivec3 from, to;
  for (int a = 0; a < 3; ++a) {
    from[a] = std::max(0, FloorDiv(box.min[a] - 1, kVoxelChunkSize));
    to[a] = std::min(count[a] - 1, FloorDiv(box.max[a] + 1, kVoxelChunkSize));
  }
  for (int z = from.z; z <= to.z; ++z)
    for (int y = from.y; y <= to.y; ++y)
      for (int x = from.x; x <= to.x; ++x)
        touched[static_cast<std::size_t>(grid_->ChunkIndex({x, y, z}))] = true;
}

void VoxelTerrain::ApplyPendingEdits() {
  if (!grid_ || queue_.empty()) return;
  std::vector<Pending> edits;
  // Emptied before any callback runs, so edits that a callback queues wait for the next call.
  edits.swap(queue_);
  // Shared by the whole batch: a chunk hit by several edits is meshed once.
  std::vector<bool> touched(static_cast<std::size_t>(grid_->totalChunks()), false);
  for (const Pending& p : edits) {
    // Chunks never changed hold their initial shape already: a reset
    // leaves them alone.
    std::function<bool(int)> changedOnly;
    // The flags are read as the edit is applied, so a reset sees chunks changed by earlier edits
    // of the same batch.
    if (p.edit.action == VoxelAction::Reset)
      changedOnly = [this](int i) { return edited_[static_cast<std::size_t>(i)]; };
    const std::optional<VoxelSampleBox> box =
        ApplyVoxelEdit(*grid_, *initial_, settings_.voxelSize, p.edit, changedOnly);
    // Without a box there is nothing to flag or mesh, but the edit's callback still runs below.
    if (!box) continue;
    MarkTouched(*box, touched);
    // The chunks whose own samples changed differ from the saved state.
    const glm::ivec3 lo = box->min / kVoxelChunkSize;
    const glm::ivec3 hi = box->max / kVoxelChunkSize;
    for (int z = lo.z; z <= hi.z; ++z)
      for (int y = lo.y; y <= hi.y; ++y)
        for (int x = lo.x; x <= hi.x; ++x)
          edited_[static_cast<std::size_t>(grid_->ChunkIndex({x, y, z}))] = true;
  }
  for (int i = 0; i < grid_->totalChunks(); ++i) {
    if (touched[static_cast<std::size_t>(i)]) MeshChunk(i);
  }
  // Callbacks may queue further edits (next frame) or destroy the terrain.
  Ref<VoxelTerrain> self(this);
  // The batch is a local, so it survives a callback that destroys the terrain; the callbacks after
  // that one are dropped.
  for (Pending& p : edits) {
    if (!self) break;
    if (p.onDone) p.onDone();
  }
}

// Brings one chunk's object in line with the grid: a chunk that gains a surface gets a new object,
// one that keeps it has its mesh and collider replaced, and one that loses it drops the object.
void VoxelTerrain::MeshChunk(int index) {
  const glm::ivec3 coord = grid_->ChunkCoord(index);
  VoxelChunkMesh mesh =
      MeshVoxelChunk(*grid_, coord, settings_.voxelSize, settings_.palette, scratch_);
  ++meshed_;
  Ref<GameObject>& slot = chunkObjects_[static_cast<std::size_t>(index)];
  std::shared_ptr<const MeshGeometry> geometry;
  if (mesh.triangles) {
    geometry = MeshGeometry::Make(ChunkName(coord), mesh.triangles, std::move(mesh.normals),
                                  std::move(mesh.colors));
  }
  if (!geometry) {
    if (GameObject* go = slot.Get()) {
      // Out of the world now; the object goes at the end of the frame.
      go->SetActive(false);
      go->runtime().Destroy(*go);
    }
    // Cleared at once, so a surface that returns later gets a new object instead of the one being
    // destroyed.
    slot = Ref<GameObject>();
    return;
  }
  GameObject* go = slot.Get();
  if (!go) {
    go = &gameObject().runtime().CreateGameObject(ChunkName(coord), &transform());
    go->SetLayer(settings_.layer);
    // Mesh positions count from the chunk's first sample, so the object sits there: chunk x = 2
    // with 0.25 m voxels lies 2 * 32 * 0.25 = 16 m from the origin.
    go->transform().SetLocalPosition(settings_.origin +
                                     Vec3(coord * kVoxelChunkSize) * settings_.voxelSize);
    go->AddComponent<VoxelChunk>().index = index;
    go->AddComponent<MeshRenderer>().SetSharedMaterialsByName({settings_.material});
    // Rebuilt at every edit: the tree that builds faster.
    go->AddComponent<MeshCollider>().SetCompactTree(false);
    slot = Ref<GameObject>(go);
  }
  go->GetComponent<MeshRenderer>()->SetMesh(Mesh::FromGeometry(go->name(), geometry));
  go->GetComponent<MeshCollider>()->SetMesh(geometry->triangles());
}

VoxelSample VoxelTerrain::SampleAt(const Vec3& world) const {
  if (!grid_ || !Finite(world)) return {};
  const Vec3 local =
      (transform().InverseTransformPoint(world) - settings_.origin) / settings_.voxelSize;
  // Clamped before the cast, as a far point might not fit an int; the slack of two samples keeps
  // outside points outside. With 0.25 m voxels, 1.1 m is 4.4 and reads sample 4.
  const Vec3 rounded = glm::round(glm::clamp(local, Vec3(-2.0f), Vec3(grid_->sampleCount() + 2)));
  return grid_->Get(glm::ivec3(rounded));
}

GameObject* VoxelTerrain::ChunkObject(glm::ivec3 chunk) const {
  if (!grid_ || !grid_->ContainsChunk(chunk)) return nullptr;
  return chunkObjects_[static_cast<std::size_t>(grid_->ChunkIndex(chunk))].Get();
}

// Counts only references that still hold an object, since a chunk without surface has an empty
// slot; before Awake the result is 0.
int VoxelTerrain::chunkObjectCount() const {
  return static_cast<int>(std::count_if(chunkObjects_.begin(), chunkObjects_.end(),
                                        [](const auto& r) { return static_cast<bool>(r); }));
}

}  // namespace engine
