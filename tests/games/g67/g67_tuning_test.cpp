// The 67 tuning and wave lists from data: the shipped files, and bad files
// that log and leave the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"
#include "games/g67/g67_tuning.h"
#include "tests/support/runtime_fixture.h"

namespace g67::testing {
namespace {

// Loads the tuning and the wave lists through DataAssets, first from the shipped files and then
// from broken ones written to the test's own data directory. SetRoot chooses where Get reads, so
// the bad-file test writes its files first, then sets the root, then calls Get. TearDown puts the
// root back, since it is static state that would otherwise reach the next test.
class G67TuningTest : public engine::testing::RuntimeFixture {
 protected:
  void TearDown() override {
    engine::DataAssets::SetRoot("");
    RuntimeFixture::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    // An ofstream creates no directories, so this comes first. The temporary stream closes at the
    // end of its statement, so the file is complete before a load.
    std::filesystem::create_directories(dataDir_.File("g67"));
    std::ofstream(dataDir_.File("g67/" + name)) << text;
  }
};

TEST_F(G67TuningTest, TheShippedFilesHoldTheGameValues) {
  const G67_Tuning& t = G67_Tuning::Get();
  EXPECT_EQ(t.speed.startLevel, 20);
  EXPECT_FLOAT_EQ(t.speed.timeDoubleSpeed, 60.0f);
  EXPECT_EQ(t.health.maxHealth, 100);
  EXPECT_FLOAT_EQ(t.waves.timeSpawn, 16.0f);
  EXPECT_EQ(G67_WaveData::Get().lists.special.size(), 6u);
  EXPECT_EQ(G67_WaveData::Get().lists.christmas.front(), G67_EnemyType::_deer);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

TEST_F(G67TuningTest, BadFilesAreLoggedAndTheDefaultsHold) {
  struct Case {
    const char* name;
    const char* tuning;
    const char* waves;
  };
  const Case cases[] = {
      {"not JSON", "{\"speed\": ", "[1, 2"},
      {"wrong types", "{\"speed\": {\"startLevel\": 2.5}}", "{\"special\": \"_satan\"}"},
      {"out of order ranges and an unknown enemy", "{\"waves\": {\"nextMinSeconds\": 30, \"nextMaxSeconds\": 20}}",
       "{\"christmas\": [\"_deer\", \"_reindeer\"]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("tuning.json", c.tuning);
    Write("waves.json", c.waves);
    engine::DataAssets::SetRoot(dataDir_.path());
    // Clearing after SetRoot means the errors counted below come from the Get calls of this case
    // alone.
    logs_.Clear();
    const G67_Tuning& t = G67_Tuning::Get();
    const G67_WaveLists& w = G67_WaveData::Get().lists;
    EXPECT_EQ(t.speed.startLevel, 20);
    // The third case gives 30 and 20; both bounds return to 20 and 30.
    EXPECT_FLOAT_EQ(t.waves.nextMinSeconds, 20.0f);
    EXPECT_FLOAT_EQ(t.waves.nextMaxSeconds, 30.0f);
    EXPECT_EQ(w.special, G67_WaveLists{}.special);
    // One unknown name rejects the whole list, so the valid `_deer` beside it does not count on
    // its own.
    EXPECT_EQ(w.christmas, G67_WaveLists{}.christmas);
    EXPECT_GE(logs_.Count(engine::LogLevel::Error, "g67/tuning.json"), 1);
    EXPECT_GE(logs_.Count(engine::LogLevel::Error, "g67/waves.json"), 1);
  }
}

}  // namespace
}  // namespace g67::testing
