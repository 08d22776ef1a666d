// The 67 level: data/g67/level.json is the level the code builds, and a bad
// file gives way to the built-in level with a line that names it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/data/data_assets.h"
#include "engine/data/data_root.h"
#include "games/g67/g67_enemy_type.h"
#include "games/g67/level/g67_level_data.h"
#include "tests/support/runtime_fixture.h"

namespace g67::testing {
namespace {

// Needs the engine's runtime and data loading but no lane, so it skips the run's own fixture.
class G67LevelTest : public engine::testing::RuntimeFixture {};

TEST_F(G67LevelTest, TheLevelFileIsTheLevelTheCodeBuilds) {
  const G67_LevelData built = G67_DefaultLevel();
  if (std::getenv("G67_WRITE_LEVEL")) {
    nlohmann::json j = built;
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the load below reads it. A run that writes therefore also checks what it wrote.
    std::ofstream(engine::DefaultDataRoot() + "/" + std::string(kLevelFile)) << j.dump(2) << "\n";
  }
  const G67_LevelData* read = engine::DataAssets::Load<G67_LevelData>(kLevelFile);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(*read == built) << "data/g67/level.json differs from G67_DefaultLevel(); run the level test with "
                                "G67_WRITE_LEVEL=1 to write it again";
}

TEST_F(G67LevelTest, TheBuiltLevelHasEveryPieceTheGameCountsOn) {
  const G67_LevelData level = G67_DefaultLevel();
  ASSERT_EQ(level.checkpoints.size(), 15u);
  ASSERT_EQ(level.maps.size(), 2u);
  EXPECT_EQ(level.maps[0].goalCheckpoint, 2);
  EXPECT_EQ(level.bots.size(), 6u);
  EXPECT_EQ(level.steps.size(), 4u);
  // A set, so several entries of one type count once. As the names are all known types, a size
  // equal to the type count means that no type is missing.
  std::set<std::string> kinds;
  for (const G67_EnemyKind& e : level.enemies) {
    EXPECT_TRUE(EnemyTypeFromName(e.type)) << e.type;
    kinds.insert(e.type);
  }
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kEnemyTypeCount));
}

TEST_F(G67LevelTest, ALevelThatNamesNoEnemyKindOrAMissingGoalCheckpointIsRefused) {
  nlohmann::json good = G67_DefaultLevel();
  struct Case {
    const char* what;
    nlohmann::json j;
  };
  // Every case is a copy of the valid level with one thing changed, so a refusal can be traced to
  // that change.
  nlohmann::json badKind = good;
  badKind["enemies"][0]["type"] = "_dragon";
  nlohmann::json badGoal = good;
  // The level has 15 checkpoints, so 14 is the last index and 40 points past the end.
  badGoal["maps"][1]["goalCheckpoint"] = 40;
  nlohmann::json oneMap = good;
  // Removes the second map and leaves one of the two.
  oneMap["maps"].erase(1);
  for (const Case& c : {Case{"kind", badKind}, Case{"goal", badGoal}, Case{"maps", oneMap}}) {
    // The conversion from JSON is where the checks run, so a bad level never becomes a
    // G67_LevelData.
    EXPECT_ANY_THROW(c.j.get<G67_LevelData>()) << c.what;
  }
}

}  // namespace
}  // namespace g67::testing
