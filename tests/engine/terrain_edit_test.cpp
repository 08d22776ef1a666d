// Brush edits of a voxel terrain: which chunks an edit meshes again (the
// others keep their objects, meshes and colliders), what dig, add, paint and
// reset do, edits refused, the order of edits in one frame, the callback at
// the end of the frame once the colliders follow, and edits dropped with
// the terrain.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/terrain_fixture.h"

namespace engine::testing {
namespace {

// NaN makes every ordering comparison false, so a check such as size < 0 lets it through; the
// refused edits below therefore include it separately from infinity and negative sizes.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The tests lean on the fixture's helpers: Chunks and Samples take snapshots of a terrain, and
// Changed gives the indices of the chunks that differ between two of them.
class VoxelTerrainEditTest : public TerrainFixture {};

TEST_F(VoxelTerrainEditTest, BuildsOneChunkObjectPerChunkWithSurfaceOnItsLayer) {
  VoxelTerrainSettings settings = BlockSettings();
  settings.layer = 9;
  VoxelTerrain& terrain = MakeTerrain(settings);
  // These settings give two chunks of 8 units along each axis, 2 x 2 x 2 in all, so the inner
  // borders lie at 8 and the far sides at 16.
  EXPECT_EQ(terrain.chunkObjectCount(), 8);
  GameObject* chunk = terrain.ChunkObject({1, 0, 1});
  ASSERT_NE(chunk, nullptr);
  EXPECT_EQ(chunk->name(), "Chunk 1 0 1");
  EXPECT_EQ(chunk->layer(), 9);
  EXPECT_EQ(chunk->transform().parent(), &terrain.transform());
  const Mesh& mesh = chunk->GetComponent<MeshRenderer>()->mesh();
  ASSERT_TRUE(mesh.geometry);
  EXPECT_EQ(mesh.geometry->triangles(), chunk->GetComponent<MeshCollider>()->mesh())
      << "renderer and collider share one MeshData";
  EXPECT_TRUE(mesh.geometry->hasColors());

  RaycastHit hit;
  // The ray is limited to layer 9, so it hits only if the chunks took the layer from the settings.
  // With x and z at 12 and the surface at 15.5, each coordinate falls in the second chunk of its
  // axis, which gives {1, 1, 1}.
  ASSERT_TRUE(world().Raycast({12.0f, 30.0f, 12.0f}, {0, -1, 0}, hit, 100.0f, LayerBit(9)));
  EXPECT_NEAR(hit.point.y, 15.5f, 0.05f);
  EXPECT_EQ(&hit.collider->gameObject(), terrain.ChunkObject({1, 1, 1}));
  EXPECT_FALSE(world().Raycast({12.0f, 30.0f, 12.0f}, {0, 0, 0}, hit, 100.0f))
      << "a zero direction hits nothing";
}

TEST_F(VoxelTerrainEditTest, AnEditMeshesAgainOnlyTheChunksItTouches) {
  struct Case {
    const char* what;
    Vec3 at;
    std::set<int> chunks;  // by index: x + 2 y + 4 z
    // False where the brush misses the terrain altogether. Such an edit is still accepted and
    // still calls back, but leaves the samples as they were.
    bool changesInside;
  };
  const Case cases[] = {
      {"inside one chunk", {4.0f, 4.0f, 4.0f}, {0}, true},
      {"at the corner of eight", {8.0f, 8.0f, 8.0f}, {0, 1, 2, 3, 4, 5, 6, 7}, true},
      {"at the border of two", {8.0f, 4.0f, 4.0f}, {0, 1}, true},
      {"partly outside", {-1.0f, 4.0f, 4.0f}, {0}, true},
      {"wholly outside", {40.0f, 40.0f, 40.0f}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VoxelTerrain& terrain = MakeTerrain(BlockSettings());
    const auto before = Chunks(terrain);
    const auto samplesBefore = Samples(terrain);
    int done = 0;
    ASSERT_TRUE(Dig(terrain, c.at, 4.0f, 50.0f, [&] { ++done; }));
    EXPECT_EQ(done, 0) << "never inside the call";
    EXPECT_EQ(Chunks(terrain), before) << "nothing before the end of the frame";
    Step();
    EXPECT_EQ(done, 1);
    // For the case at {8, 4, 4} the brush crosses the border in x alone, so chunks 0 and 1 change,
    // while those further along y (from index 2) and z (from index 4) keep what they had.
    EXPECT_EQ(Changed(before, Chunks(terrain)), c.chunks);
    EXPECT_EQ(Samples(terrain) != samplesBefore, c.changesInside);
    // Testing x is enough here, because the centres that lie outside the terrain in these cases
    // are outside it along x.
    if (c.at.x >= 0.0f && c.at.x < 16.0f) {
      EXPECT_FALSE(terrain.IsSolidAt(c.at));
    }
    // Destroys at once rather than later in a frame, so the old terrain is gone before the next
    // case makes its own.
    runtime().DestroyImmediate(terrain.gameObject());
  }
}

TEST_F(VoxelTerrainEditTest, DigAddPaintAndResetChangeTheGroundAsTheyShould) {
  VoxelTerrain& terrain = MakeTerrain(BlockSettings());
  const auto initial = Samples(terrain);
  const Vec3 at(4.0f, 4.0f, 4.0f);
  // One dig at opacity 50 opens a clean hole 3.5 across; its wall takes the
  // dig's texture.
  ASSERT_TRUE(Dig(terrain, at));
  Step();
  // The hole's radius is 1.75, half of 3.5: 1.5 from the centre is open and 2.0 is solid. The
  // dig's texture 4 shows at 1.75, on the wall, and no longer at 2.5.
  EXPECT_FALSE(terrain.IsSolidAt(at + Vec3(1.5f, 0.0f, 0.0f)));
  EXPECT_TRUE(terrain.IsSolidAt(at + Vec3(2.0f, 0.0f, 0.0f)));
  EXPECT_EQ(terrain.SampleAt(at + Vec3(1.75f, 0.0f, 0.0f)).texture, 4);
  EXPECT_EQ(terrain.SampleAt(at + Vec3(2.5f, 0.0f, 0.0f)).texture, 0);

  // Add fills it back; paint changes the texture and not the shape.
  ASSERT_TRUE(terrain.Modify(at, VoxelBrush::Sphere, VoxelAction::Add, 5, 100.0f, 2.0f, 8.0f, false,
                             false, {}));
  Step();
  // The add is smaller than the hole, so it fills the middle and leaves a gap around it, still
  // open at 1.5 from the centre.
  EXPECT_TRUE(terrain.IsSolidAt(at));
  EXPECT_EQ(terrain.SampleAt(at).texture, 5);
  EXPECT_FALSE(terrain.IsSolidAt(at + Vec3(1.5f, 0.0f, 0.0f))) << "outside the small add";
  // Ground that the dig and the add did not reach, so the paint is the one edit that can change
  // texture or shape here.
  const Vec3 far(12.0f, 12.0f, 12.0f);
  ASSERT_TRUE(terrain.Modify(far, VoxelBrush::HalfSphere, VoxelAction::Paint, 3, 100.0f, 2.0f, 8.0f,
                             false, false, {}));
  Step();
  EXPECT_EQ(terrain.SampleAt(far - Vec3(0.0f, 0.5f, 0.0f)).texture, 3);
  EXPECT_EQ(terrain.SampleAt(far + Vec3(0.0f, 0.5f, 0.0f)).texture, 0) << "the lower half only";
  EXPECT_TRUE(terrain.IsSolidAt(far));

  // A reset sphere of size 100 brings back the initial shape.
  ASSERT_TRUE(ResetAll(terrain));
  Step();
  // Compared with the snapshot from before the first dig, so the reset has to undo the dig, the
  // add and the paint together.
  EXPECT_EQ(Samples(terrain), initial);
}

TEST_F(VoxelTerrainEditTest, EditsOfOneFrameApplyInOrderAndCallBackInOrder) {
  struct Case {
    VoxelAction first, second;
    bool solid;
  };
  // The later edit decides: dig then add ends solid, add then dig ends empty. Running both orders
  // rules out that one action wins whatever its place.
  for (const Case c : {Case{VoxelAction::Dig, VoxelAction::Add, true},
                       Case{VoxelAction::Add, VoxelAction::Dig, false}}) {
    VoxelTerrain& terrain = MakeTerrain(BlockSettings());
    std::vector<int> calls;
    const Vec3 at(4.0f);
    terrain.Modify(at, VoxelBrush::Sphere, c.first, 0, 100.0f, 2.0f, 8.0f, false, false,
                   [&] { calls.push_back(1); });
    terrain.Modify(at, VoxelBrush::Sphere, c.second, 0, 100.0f, 2.0f, 8.0f, false, false,
                   [&] { calls.push_back(2); });
    Step();
    EXPECT_EQ(terrain.IsSolidAt(at), c.solid);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    runtime().DestroyImmediate(terrain.gameObject());
  }
}

TEST_F(VoxelTerrainEditTest, RefusedEditsChangeNothingAndNeverCallBack) {
  VoxelTerrain& terrain = MakeTerrain(BlockSettings());
  // Read after the terrain is built, so a higher count at the end would mean that a refused edit
  // caused meshing.
  const std::uint64_t meshed = terrain.chunkMeshCount();
  struct Case {
    const char* what;
    Vec3 at;
    VoxelBrush brush;
    VoxelAction action;
    float opacity, size;
    // The level the refusal is logged at: Error for a position, size or opacity that cannot be
    // used, Warning for a brush or action the terrain does not carry out.
    LogLevel level;
  };
  const Case cases[] = {
      {"position not a number",
       {kNaN, 1, 1},
       VoxelBrush::Sphere,
       VoxelAction::Dig,
       50,
       4,
       LogLevel::Error},
      {"position infinite",
       {1, kInf, 1},
       VoxelBrush::Sphere,
       VoxelAction::Dig,
       50,
       4,
       LogLevel::Error},
      {"size infinite", {4, 4, 4}, VoxelBrush::Sphere, VoxelAction::Dig, 50, kInf, LogLevel::Error},
      {"size not a number",
       {4, 4, 4},
       VoxelBrush::Sphere,
       VoxelAction::Dig,
       50,
       kNaN,
       LogLevel::Error},
      {"size negative", {4, 4, 4}, VoxelBrush::Sphere, VoxelAction::Dig, 50, -1, LogLevel::Error},
      {"opacity not a number",
       {4, 4, 4},
       VoxelBrush::Sphere,
       VoxelAction::Dig,
       kNaN,
       4,
       LogLevel::Error},
      {"stalagmite", {4, 4, 4}, VoxelBrush::Stalagmite, VoxelAction::Dig, 50, 4, LogLevel::Warning},
      {"custom brush", {4, 4, 4}, VoxelBrush::Custom, VoxelAction::Dig, 50, 4, LogLevel::Warning},
      {"paint holes",
       {4, 4, 4},
       VoxelBrush::Sphere,
       VoxelAction::PaintHoles,
       50,
       4,
       LogLevel::Warning},
      {"smooth", {4, 4, 4}, VoxelBrush::Sphere, VoxelAction::Smooth, 50, 4, LogLevel::Warning},
  };
  const auto samples = Samples(terrain);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing for each case makes the single message counted below belong to this edit alone.
    logs_.Clear();
    bool called = false;
    EXPECT_FALSE(terrain.Modify(c.at, c.brush, c.action, 4, c.opacity, c.size, 8.0f, false, false,
                                [&] { called = true; }));
    EXPECT_EQ(logs_.Count(c.level), 1);
    // The refusal already shows in the return value and the log; the frame is still run so that a
    // callback queued by mistake would have its chance to arrive.
    Step();
    EXPECT_FALSE(called);
  }
  EXPECT_EQ(terrain.chunkMeshCount(), meshed);
  EXPECT_EQ(Samples(terrain), samples);
}

TEST_F(VoxelTerrainEditTest, TheCallbackRunsOnceTheCollidersFollowTheEdit) {
  VoxelTerrain& terrain = MakeTerrain(SlabSettings());
  const Vec3 above(4.0f, 10.0f, 4.0f);
  RaycastHit hit;
  // The same ray must hit the slab before the dig, at y = 4, or its passing afterwards would prove
  // nothing.
  ASSERT_TRUE(world().Raycast(above, {0, -1, 0}, hit, 20.0f));
  EXPECT_NEAR(hit.point.y, 4.0f, 0.05f);

  bool rayPassed = false;
  bool wallFound = false;
  Vec3 wall(0.0f);
  // The queries run inside the callback because that is the moment the colliders must already
  // match the edit. Both flags start false, so the checks after Step also fail if the callback
  // never runs.
  ASSERT_TRUE(Dig(terrain, {4.0f, 3.0f, 4.0f}, 4.0f, 50.0f, [&] {
    RaycastHit h;
    // The hole reaches about 1.75 from its centre at y = 3, up to 4.75, so it breaks through the
    // surface at 4 and the ray meets nothing on its way down.
    rayPassed = !world().Raycast(above, {0, -1, 0}, h, 20.0f);
    // From the middle of the hole to its wall, then a small sphere just
    // inside the wall.
    if (world().Raycast({4.0f, 3.0f, 4.0f}, {1, 0, 0}, h, 5.0f)) {
      wall = h.point;
      // The sphere's centre sits 0.1 beyond the wall and its radius is 0.2, so it straddles the
      // surface and can touch it even if the collider is only a shell.
      wallFound = !world().OverlapSphere(h.point + Vec3(0.1f, 0.0f, 0.0f), 0.2f).empty();
    }
  }));
  Step();
  EXPECT_TRUE(rayPassed) << "a ray through the new hole passes";
  EXPECT_TRUE(wallFound) << "a sphere overlap in the wall finds the terrain";
  EXPECT_NEAR(wall.x, 4.0f + 1.75f, 0.2f);
}

TEST_F(VoxelTerrainEditTest, ATerrainDestroyedWithEditsQueuedDropsThem) {
  VoxelTerrain& terrain = MakeTerrain(BlockSettings());
  bool called = false;
  ASSERT_TRUE(Dig(terrain, Vec3(4.0f), 4.0f, 50.0f, [&] { called = true; }));
  // The dig was accepted but waits for the end of the frame; destroying the terrain first must
  // discard the edit together with its callback.
  runtime().Destroy(terrain.gameObject());
  Step(2);
  EXPECT_FALSE(called);
}

TEST_F(VoxelTerrainEditTest, ACallbackMayEditAgainForTheNextFrame) {
  VoxelTerrain& terrain = MakeTerrain(BlockSettings());
  int second = 0;
  ASSERT_TRUE(Dig(terrain, Vec3(4.0f), 2.0f, 100.0f,
                  [&] { Dig(terrain, Vec3(12.0f), 2.0f, 100.0f, [&] { ++second; }); }));
  Step();
  // The inner dig is queued while the first frame is finishing its edits, so it must wait for the
  // next one: neither its callback nor its hole at 12 may show yet.
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(terrain.IsSolidAt(Vec3(12.0f)));
  Step();
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(terrain.IsSolidAt(Vec3(12.0f)));
}

}  // namespace
}  // namespace engine::testing
