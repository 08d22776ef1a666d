// The scene registry: registering again replaces, and a scene that loses its
// build index to another name is named in a warning.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

TEST(SceneRegistryTest, AnotherNameAtATakenIndexReplacesTheSceneWithAWarning) {
  testing::LogCapture logs;
  SceneRegistry::Register("RegistryFirst", 9001, [](Scene&) {});
  SceneRegistry::Register("RegistryFirst", 9001, [](Scene&) {});  // again: no warning
  EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
  ASSERT_NE(SceneRegistry::Find("RegistryFirst"), nullptr);

  SceneRegistry::Register("RegistrySecond", 9001, [](Scene&) {});
  EXPECT_TRUE(logs.Contains(LogLevel::Warning,
                            "scene \"RegistrySecond\" takes build index 9001 from "
                            "\"RegistryFirst\", which is no longer registered"));
  EXPECT_EQ(SceneRegistry::Find("RegistryFirst"), nullptr);
  ASSERT_NE(SceneRegistry::Find(9001), nullptr);
  EXPECT_EQ(SceneRegistry::Find(9001)->name, "RegistrySecond");
}

}  // namespace
}  // namespace engine
