// Saved terrain edits: a dig persisted comes back when the scene is built
// again, deleting them and resetting gives the initial shape, and a file that
// does not read (cut short, of another version, of another grid, not one at
// all) is logged and ignored. The file format itself round-trips and refuses
// damaged bytes whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/terrain/voxel_edits_file.h"
#include "tests/engine/terrain_fixture.h"

namespace engine::testing {
namespace {

// Tests that need an edits file go through Saved(), since both the terrain that writes the file
// and the one that reads it back must use the same id and grid.
class VoxelTerrainPersistenceTest : public TerrainFixture {
 protected:
  static VoxelTerrainSettings Saved() {
    VoxelTerrainSettings s = BlockSettings();
    s.persistenceId = "test_block";
    return s;
  }
  // Well inside the solid block, which spans 0.5 m to 15.5 m on each axis, so the point is solid
  // until a dig reaches it.
  const Vec3 dug_{4.0f, 4.0f, 4.0f};
};

TEST_F(VoxelTerrainPersistenceTest, PersistedEditsComeBackWhenTheSceneIsBuiltAgain) {
  VoxelTerrain& terrain = MakeTerrain(Saved());
  const auto initial = Samples(terrain);
  ASSERT_TRUE(Dig(terrain, dug_));
  Step();
  const auto dug = Samples(terrain);
  ASSERT_TRUE(terrain.PersistEdits());
  const std::filesystem::path path = terrain.editsPath();
  EXPECT_EQ(path.parent_path(), std::filesystem::path(dataDir_.path()))
      << "beside the preferences file";
  EXPECT_EQ(path.filename(), "terrain_test_block.voxels");
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));

  // The restart ends the first scene, so from here on `terrain` must not be used; `path` is a copy
  // and stays valid.
  RestartRuntime();
  VoxelTerrain& again = MakeTerrain(Saved());
  EXPECT_EQ(Samples(again), dug);
  EXPECT_FALSE(again.IsSolidAt(dug_));
  RaycastHit hit;
  // The ray starts in the hole and reaches x = 9 at most, while the block goes on to 15.5, so a
  // hit can only be the wall left by the dig.
  EXPECT_TRUE(world().Raycast(dug_, {1, 0, 0}, hit, 5.0f)) << "the hole's wall has its collider";

  // Deleting and resetting: the initial shape, also after another build.
  EXPECT_TRUE(again.DeletePersistedEdits());
  EXPECT_FALSE(std::filesystem::exists(path));
  // The brush of size 100 around the centre covers the whole volume, whose corners are about 13.9
  // m away, so no dug voxel can stay behind.
  ASSERT_TRUE(ResetAll(again));
  Step();
  EXPECT_EQ(Samples(again), initial);
  // Saved now, nothing differs from the initial shape.
  ASSERT_TRUE(again.PersistEdits());
  {
    // The inner scope closes the stream before the file is deleted below; some platforms refuse to
    // delete an open file.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    const auto edits = DecodeVoxelEdits(bytes, glm::ivec3(2), 0.25f, error);
    ASSERT_TRUE(edits) << error;
    // Only chunks that differ from the initial shape are stored, so a terrain that was dug and
    // then reset saves an empty set.
    EXPECT_TRUE(edits->changed.empty());
  }
  ASSERT_TRUE(again.DeletePersistedEdits());
  RestartRuntime();
  EXPECT_EQ(Samples(MakeTerrain(Saved())), initial);
}

TEST_F(VoxelTerrainPersistenceTest, AFileThatDoesNotReadIsLoggedAndTheInitialShapeStays) {
  VoxelTerrain& terrain = MakeTerrain(Saved());
  const auto initial = Samples(terrain);
  ASSERT_TRUE(Dig(terrain, dug_));
  Step();
  ASSERT_TRUE(terrain.PersistEdits());
  const std::filesystem::path path = terrain.editsPath();
  std::string good;
  {
    std::ifstream in(path, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  VoxelEdits otherGrid;
  otherGrid.chunks = glm::ivec3(3);
  otherGrid.voxelSize = 0.25f;
  std::string version = good;
  // Changes one byte of an otherwise good file, so that case can fail for no other reason.
  version[4] = 9;
  const std::pair<const char*, std::string> cases[] = {
      {"cut short", good.substr(0, good.size() / 2)},
      {"another version", version},
      {"another grid", EncodeVoxelEdits(otherGrid)},
      {"not a terrain file", "SQLite format 3"},
      {"empty", ""},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    RestartRuntime();
    {
      // Truncating matters: without it, a shorter case would leave the tail of the previous file
      // in place.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    // Cleared for each case, so the error found below must come from this build and not from an
    // earlier one.
    logs_.Clear();
    VoxelTerrain& rebuilt = MakeTerrain(Saved());
    EXPECT_EQ(Samples(rebuilt), initial);
    EXPECT_TRUE(logs_.Contains(LogLevel::Error, "ignored"));
    // A refused file must not cost the terrain its chunks: 2 x 2 x 2 = 8 objects, as every chunk
    // of the block has surface.
    EXPECT_EQ(rebuilt.chunkObjectCount(), 8);
  }
}

TEST(VoxelEditsFileTest, RoundTripsAndRefusesDamagedBytesWhole) {
  VoxelEdits edits;
  edits.chunks = glm::ivec3(2, 1, 3);
  edits.voxelSize = 0.25f;
  VoxelChunkData mixed;
  mixed.samples.assign(kVoxelChunkSamples, VoxelSample{kVoxelSolid, 1});
  // One sample unlike the rest keeps this chunk from being uniform, while chunk 5 below covers the
  // uniform form. The grid has 2 x 1 x 3 = 6 chunks, so 5 is also the highest valid index.
  mixed.samples[17] = {-20, 4};
  edits.changed[1] = mixed;
  edits.changed[5].uniform = {kVoxelAir, 0};
  const std::string bytes = EncodeVoxelEdits(edits);
  std::string error;
  const std::optional<VoxelEdits> back = DecodeVoxelEdits(bytes, edits.chunks, 0.25f, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->chunks, edits.chunks);
  EXPECT_EQ(back->voxelSize, edits.voxelSize);
  ASSERT_EQ(back->changed.size(), 2u);
  EXPECT_EQ(back->changed.at(1), mixed);
  EXPECT_EQ(back->changed.at(5), edits.changed[5]);

  std::string badIndex = bytes;
  badIndex[28] = 99;  // the first chunk's index
  std::string badCount = bytes;
  // The count goes from 2 to 7, one more than the 6 chunks of the grid.
  badCount[24] = 7;
  std::string badData = bytes;
  badData[40] ^= 0x5A;
  const std::pair<const char*, std::string> damaged[] = {
      {"cut in the header", bytes.substr(0, 10)},
      {"cut in a chunk", bytes.substr(0, bytes.size() - 3)},
      {"bytes after the end", bytes + "x"},
      {"chunk index out of range", badIndex},
      {"more chunks than the grid", badCount},
      {"data that does not decompress", badData},
  };
  EXPECT_FALSE(DecodeVoxelEdits(bytes, glm::ivec3(2, 1, 2), 0.25f, error)) << "another grid";
  EXPECT_FALSE(DecodeVoxelEdits(bytes, edits.chunks, 0.5f, error)) << "another voxel size";
  for (const auto& [what, input] : damaged) {
    SCOPED_TRACE(what);
    // Cleared so that each damaged input has to set a message of its own.
    error.clear();
    EXPECT_FALSE(DecodeVoxelEdits(input, edits.chunks, 0.25f, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine::testing
