/*
 * Walks the static Prefs calls from the memory fallback to an installed store on disk and back
 * again. The installed store is process-wide state, so the test uninstalls at the start and
 * detaches its local store before that store is destroyed.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

TEST(PrefsTest, ForwardsToTheInstalledStoreAndFallsBackToMemory) {
  engine::testing::TempDir folder;
  engine::testing::LogCapture log;
  Prefs::Uninstall();
  Prefs::SetInt("fallback", 1);
  EXPECT_FALSE(Prefs::Current().IsPersistent());
  EXPECT_EQ(Prefs::GetInt("fallback"), 1);

  PreferenceStore store(folder.File("prefs.sqlite"));
  Prefs::Install(&store);
  EXPECT_EQ(&Prefs::Current(), &store);
  // Installing switches the target and carries nothing over, so the fallback's key is invisible
  // here.
  EXPECT_FALSE(Prefs::HasKey("fallback"));
  Prefs::SetInt("int", 2);
  Prefs::SetFloat("float", 0.5f);
  Prefs::SetString("text", "three");
  Prefs::SetInt("gone", 4);
  Prefs::DeleteKey("gone");
  EXPECT_EQ(store.GetInt("int"), 2);
  EXPECT_EQ(Prefs::GetFloat("float"), 0.5f);
  EXPECT_EQ(Prefs::GetString("text"), "three");
  EXPECT_EQ(Prefs::GetString("missing", "default"), "default");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  EXPECT_TRUE(Prefs::Save());
  EXPECT_FALSE(store.IsDirty());
  {
    // A second store on the same path sees what Save wrote, not memory shared with the first.
    PreferenceStore reopened(folder.File("prefs.sqlite"));
    EXPECT_EQ(reopened.GetString("text"), "three");
  }

  Prefs::Install(nullptr);  // same as Uninstall
  EXPECT_NE(&Prefs::Current(), &store);
  EXPECT_EQ(Prefs::GetInt("fallback"), 1);
  EXPECT_FALSE(Prefs::HasKey("int"));
  // Clears only the fallback, because the store is already detached.
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("fallback"));
  EXPECT_TRUE(store.HasKey("int"));
}

}  // namespace
}  // namespace engine
