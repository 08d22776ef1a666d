#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using RuntimePreferencesTest = testing::RuntimeFixture;

TEST_F(RuntimePreferencesTest, ValuesSetDuringAFrameAreCommittedAtItsEndAndSurviveARestart) {
  struct Saver : Component {
    void Update() override { Prefs::SetInt("frames", Prefs::GetInt("frames") + 1); }
  };
  Create("Saver").AddComponent<Saver>();
  Step(3);
  EXPECT_FALSE(runtime().preferences().IsDirty());
  RestartRuntime();
  EXPECT_EQ(Prefs::GetInt("frames"), 3);
}

TEST_F(RuntimePreferencesTest, PauseCommitsWithoutAFrame) {
  Step();
  Prefs::SetString("name", "kept");
  Application::SetPaused(true);
  EXPECT_FALSE(runtime().preferences().IsDirty());
  // Another process reading the file sees the value.
  PreferenceStore reader(PreferenceStore::DefaultPath());
  EXPECT_EQ(reader.GetString("name"), "kept");
  Application::SetPaused(false);
}

}  // namespace
}  // namespace engine
