/*
 * Checks that each runtime keeps preferences in its own store, and that it commits them at the end
 * of a frame, on pause and on shutdown. Code under test writes through Prefs; a second store
 * opened on the default path, or a restarted runtime, then shows what was committed.
 */
#include "engine/prefs/runtime_preferences.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using RuntimePreferencesTest = testing::RuntimeFixture;

PreferenceStore& Store(Runtime& runtime) {
  return RuntimePreferences::Of(runtime);
}

TEST_F(RuntimePreferencesTest, ValuesSetDuringAFrameAreCommittedAtItsEndAndSurviveARestart) {
  struct Saver : Component {
    void Update() override { Prefs::SetInt("frames", Prefs::GetInt("frames") + 1); }
  };
  Create("Saver").AddComponent<Saver>();
  // End-of-frame work runs before the commit, so its changes go with the frame.
  runtime().AddHook(FramePhase::EndOfFrame, [] { Prefs::SetInt("late", Prefs::GetInt("late") + 1); });
  // A missing key reads as 0, so each of the two counters stands at 3 after three frames.
  Step(3);
  EXPECT_EQ(&Prefs::Current(), &Store(runtime()));
  EXPECT_FALSE(Store(runtime()).IsDirty());
  {
    PreferenceStore reader(PreferenceStore::DefaultPath());
    EXPECT_EQ(reader.GetInt("late"), 3);
  }
  RestartRuntime();
  EXPECT_EQ(Prefs::GetInt("frames"), 3);
}

TEST_F(RuntimePreferencesTest, PauseCommitsWithoutAFrame) {
  Step();
  Prefs::SetString("name", "kept");
  // No frame follows the write, so the pause alone has to commit it.
  Application::SetPaused(true);
  EXPECT_FALSE(Store(runtime()).IsDirty());
  // Another process reading the file sees the value.
  PreferenceStore reader(PreferenceStore::DefaultPath());
  EXPECT_EQ(reader.GetString("name"), "kept");
  Application::SetPaused(false);
}

TEST_F(RuntimePreferencesTest, WhatQuitAndTeardownWriteIsCommittedOnShutdown) {
  struct Quitter : Component {
    void OnApplicationQuit() override { Prefs::SetInt("quit", 1); }
    void OnDestroy() override { Prefs::SetInt("destroyed", 1); }
  };
  Create("Quitter").AddComponent<Quitter>();
  Step();
  // The restart ends the old runtime without another frame, so both values depend on the commit
  // made after the quit and destroy callbacks.
  RestartRuntime();
  EXPECT_EQ(Prefs::GetInt("quit"), 1);
  EXPECT_EQ(Prefs::GetInt("destroyed"), 1);
}

TEST_F(RuntimePreferencesTest, EachRuntimeAnswersWithItsOwnStoreWhileCurrent) {
  Prefs::SetInt("outer", 1);
  PreferenceStore& outer = Store(runtime());
  {
    RuntimeOptions options;
    options.clock = &clock_;
    options.preferencesPath = ":memory:";
    // While it lives, inner is the current runtime and Prefs answers from its store; the end of
    // the block makes the outer one current again.
    Runtime inner(options);
    EXPECT_FALSE(Prefs::HasKey("outer"));
    EXPECT_FALSE(Prefs::Current().IsPersistent());
  }
  EXPECT_EQ(&Prefs::Current(), &outer);
  EXPECT_EQ(Prefs::GetInt("outer"), 1);
}

}  // namespace
}  // namespace engine
