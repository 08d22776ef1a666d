/*
 * Drives the idle progress manager through start-up, pausing and leaving, and checks its static
 * queries against the text left in the saved preferences. The cases make a manager with
 * MakeManager and act through it or its statics; several then read the same value back through
 * MinigameSaveStore or Prefs. Destroying the object and stepping the runtime stands for leaving
 * the scene, and another MakeManager for the next start. What the manager loads depends on the
 * state before it is made, so saved times, the pet list and the current mini-game index are set
 * first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/prefs/prefs.h"
#include "frame/save/minigame_save_store.h"
#include "frame/save/saved_keys.h"
#include "tests/idle/idle_fixture.h"

namespace idle {
namespace {

using frame::MinigameSaveStore;
using testing::IdleFixture;

// Offsets are in seconds, the unit that TimeText and AdvanceWallClock are given here; a day is
// 86400.
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

class IdleProgressTest : public IdleFixture {};

// One start-up and one leaving of the scene for each saved last-save time.
TEST_F(IdleProgressTest, OfflineSpinsOverAFixedLocalClock) {
  // The expected spins add one per whole day away to the saved count, or to 1 when none is saved:
  // 3 days 5 h gives 1 + 3 = 4. Ten days turn 2 into 7 rather than 12, so a long absence is not
  // credited in full. Less than a day, or a saved time in the future, adds nothing.
  struct Case {
    const char* name;
    std::optional<std::int64_t> savedAgo;  // seconds before now
    const char* savedText;                 // raw text when no offset
    int savedSpins;                        // -1: none saved
    int spins;
    // True just for the missing and the unreadable time, which start-up replaces at once. A
    // readable time survives start-up even when it has earned spins.
    bool timeNowAfterStart;  // else the old text is kept
    // Leaving after 23 h keeps the old text, so the hours go on adding up towards a full day. A
    // time 2 days ahead is replaced on leaving, though start-up left it alone.
    bool timeNowAfterLeave;
  } cases[] = {
      {"first start", std::nullopt, nullptr, -1, 1, true, true},
      {"3 days 5 h ago", 3 * kDay + 5 * kHour, nullptr, -1, 4, false, true},
      {"10 days ago", 10 * kDay, nullptr, 2, 7, false, true},
      {"23 h ago", 23 * kHour, nullptr, -1, 1, false, false},
      {"2 days ahead", -2 * kDay, nullptr, 3, 3, false, true},
      {"unreadable", std::nullopt, "31/12/2025 22:00", -1, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows share one preference store, so a spin count or time left by the previous row would
    // change the next result.
    engine::Prefs::DeleteAll();
    std::string saved;
    // TimeText takes an offset from now, hence the sign change: 23 h ago becomes -82800, and the
    // row 2 days ahead holds -172800 and becomes +172800.
    if (c.savedAgo) saved = TimeText(-*c.savedAgo);
    if (c.savedText) saved = c.savedText;
    // An empty text means that no time is saved at all, which is the first-start row.
    if (!saved.empty()) MinigameSaveStore::SetLastSaveTime(saved);
    if (c.savedSpins >= 0) MinigameSaveStore::SetLuckySpinCount(c.savedSpins);
    const std::string now = TimeText(0);

    IdleProgressManager& m = MakeManager();
    EXPECT_EQ(IdleProgressManager::GetSpinCount(), c.spins);
    // The live count and the saved one must agree right after start-up, so earned spins are stored
    // then and not on leaving.
    EXPECT_EQ(MinigameSaveStore::GetLuckySpinCount(), c.spins);
    EXPECT_EQ(MinigameSaveStore::GetLastSaveTime(), c.timeNowAfterStart ? now : saved);
    // The step completes the removal before the saved time is read. The old manager must also be
    // gone before the next row, because a manager made while another lives stays inert.
    runtime().Destroy(m.gameObject());
    Step();
    EXPECT_EQ(MinigameSaveStore::GetLastSaveTime(), c.timeNowAfterLeave ? now : saved);
  }
}

TEST_F(IdleProgressTest, FirstStartHoldsTheDefaults) {
  IdleProgressManager& m = MakeManager();
  EXPECT_EQ(IdleProgressManager::Instance(), &m);
  EXPECT_EQ(IdleProgressManager::GetSpinCount(), 1);
  EXPECT_TRUE(IdleProgressManager::IsMapUnlocked(0));
  EXPECT_FALSE(IdleProgressManager::IsMapUnlocked(1));
  EXPECT_EQ(IdleProgressManager::GetCurrentMap(), 0);
  for (int w = 0; w < 3; ++w) EXPECT_FALSE(IdleProgressManager::IsWingOwned(w)) << w;
  // No wing equipped is reported as a negative index; the test leaves the exact value open.
  EXPECT_LT(IdleProgressManager::GetEquippedWing(), 0);
  for (int p = 0; p < kMaxPets; ++p) {
    for (int l = 0; l < kPetLevels; ++l) EXPECT_EQ(m.GetPetCount(p, l), 0);
    EXPECT_FALSE(IdleProgressManager::IsPetDiscovered(p));
  }
  EXPECT_FALSE(IdleProgressManager::IsTutorialDone());
  // The skin controller belongs to this mini-game and owns its first skin.
  EXPECT_EQ(IdleProgressManager::CubraSkinController.skinSlot, 0);
  EXPECT_TRUE(IdleProgressManager::CubraSkinController.IsSkinOwned(0));
}

TEST_F(IdleProgressTest, UnlockFirstWingOwnsAndEquipsWingZero) {
  MakeManager("Progress", /*unlockFirstWing=*/true);
  EXPECT_TRUE(IdleProgressManager::IsWingOwned(0));
  EXPECT_FALSE(IdleProgressManager::IsWingOwned(1));
  EXPECT_EQ(IdleProgressManager::GetEquippedWing(), 0);
  // The flags are text with one character per wing, so "10" reads as wing 0 owned and wing 1 not.
  // Comparing a prefix leaves the full length open.
  EXPECT_EQ(MinigameSaveStore::GetWingOwnedFlags(0).substr(0, 2), "10");
}

TEST_F(IdleProgressTest, ACompletedWingIsOwnedThroughTheSkinController) {
  IdleProgressManager& m = MakeManager();
  ASSERT_NE(m.WingUnlocks(), nullptr);
  EXPECT_EQ(m.WingUnlocks()->Count(), 3);
  EXPECT_EQ(m.WingUnlocks()->GetProgress(2)->required, 3);
  // Wing 0 goes in through the manager and wing 2 through the unlock registry. Both end in the
  // same flag text, so the second write has to keep the first: "101".
  m.OwnWing(0);
  m.WingUnlocks()->Complete(2);
  EXPECT_TRUE(IdleProgressManager::IsWingOwned(2));
  EXPECT_TRUE(m.IsWingItemOwned(&wings_.m_wingShopItemData[2]));
  // The earlier owned wing survives the controller's write.
  EXPECT_TRUE(IdleProgressManager::IsWingOwned(0));
  EXPECT_EQ(MinigameSaveStore::GetWingOwnedFlags(0).substr(0, 3), "101");
  m.EquipWingItem(&wings_.m_wingShopItemData[2]);
  EXPECT_TRUE(m.IsWingItemEquipped(&wings_.m_wingShopItemData[2]));
  EXPECT_FALSE(m.IsWingItemEquipped(&wings_.m_wingShopItemData[1]));
}

TEST_F(IdleProgressTest, ASecondManagerIsInert) {
  IdleProgressManager& first = MakeManager("First");
  // 4 differs from the first-start value of 1, so a second manager that put the defaults back
  // would be noticed.
  IdleProgressManager::SetSpinCount(4);
  IdleProgressManager& second = MakeManager("Second");
  EXPECT_EQ(IdleProgressManager::Instance(), &first);
  EXPECT_EQ(IdleProgressManager::GetSpinCount(), 4);
  second.EnsureInitialized();
  EXPECT_EQ(IdleProgressManager::Instance(), &first);
  // An inert manager has no wing registry, so callers holding one get null here.
  EXPECT_EQ(second.WingUnlocks(), nullptr);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Info, "inert"));
}

TEST_F(IdleProgressTest, MiniGamesKeepSeparateProgressAndStaticsReloadAtTheNextStart) {
  struct Progress {
    int spins, map, petCount;
    bool discovered, tutorial;
  };
  const Progress wanted[] = {{3, 2, 5, true, true}, {7, 1, 9, false, false}};
  // Both games are written before either is read back. If they shared a key, game 0 would come
  // back with the later values 7, 1 and 9.
  for (int game = 0; game < 2; ++game) {
    frame::SaveStore::CurrentMinigame = game;
    IdleProgressManager& m = MakeManager();
    const Progress& p = wanted[game];
    IdleProgressManager::SetSpinCount(p.spins);
    IdleProgressManager::SetCurrentMap(p.map);
    IdleProgressManager::UnlockMap(p.map);
    m.SetPetCountAt(4, 1, p.petCount);
    IdleProgressManager::SetPetDiscovered(4, p.discovered);
    IdleProgressManager::SetTutorialDone(p.tutorial ? 1 : 0);
    runtime().Destroy(m.gameObject());
    Step();
  }
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(game);
    // The index has to change before MakeManager, since start-up loads the progress of the game
    // that is current then.
    frame::SaveStore::CurrentMinigame = game;
    IdleProgressManager& m = MakeManager();
    const Progress& p = wanted[game];
    EXPECT_EQ(IdleProgressManager::GetSpinCount(), p.spins);
    EXPECT_EQ(IdleProgressManager::GetCurrentMap(), p.map);
    EXPECT_TRUE(IdleProgressManager::IsMapUnlocked(p.map));
    // 3 - map names the other game's map, 2 for 1 and 1 for 2, so an unlock that leaked across
    // games fails here.
    EXPECT_FALSE(IdleProgressManager::IsMapUnlocked(3 - p.map));
    EXPECT_EQ(m.GetPetCount(4, 1), p.petCount);
    EXPECT_EQ(IdleProgressManager::IsPetDiscovered(4), p.discovered);
    EXPECT_EQ(IdleProgressManager::IsTutorialDone(), p.tutorial);
    runtime().Destroy(m.gameObject());
    Step();
  }
}

TEST_F(IdleProgressTest, PauseResumeAndDisablingMoveTheSavedTimeOnceADayHasPassed) {
  IdleProgressManager& m = MakeManager();
  const std::string start = MinigameSaveStore::GetLastSaveTime();
  // 23 h is short of a day, so pausing leaves the time alone. Two more hours make 25, and the
  // resume moves it. The later advances are exactly one day each, which shows that the limit
  // itself counts as passed.
  AdvanceWallClock(23 * kHour);
  engine::Application::SetPaused(true);
  EXPECT_EQ(MinigameSaveStore::GetLastSaveTime(), start);
  AdvanceWallClock(2 * kHour);
  engine::Application::SetPaused(false);
  EXPECT_EQ(MinigameSaveStore::GetLastSaveTime(), TimeText(0));
  AdvanceWallClock(kDay);
  engine::Application::SetPaused(true);
  EXPECT_EQ(MinigameSaveStore::GetLastSaveTime(), TimeText(0));
  engine::Application::SetPaused(false);
  AdvanceWallClock(kDay);
  m.SetEnabled(false);
  EXPECT_EQ(MinigameSaveStore::GetLastSaveTime(), TimeText(0));
  // A day passing in the scene adds no spin.
  EXPECT_EQ(IdleProgressManager::GetSpinCount(), 1);
}

TEST_F(IdleProgressTest, APetCellSavesOnlyItsOwnKey) {
  IdleProgressManager& m = MakeManager();
  m.SetPetCountAt(7, 2, 3);
  EXPECT_EQ(m.GetPetCount(7, 2), 3);
  for (int p = 0; p < kMaxPets; ++p) {
    for (int l = 0; l < kPetLevels; ++l) {
      // This scan must come before the SetPetCount call below, which creates a second key for pet
      // 5.
      EXPECT_EQ(engine::Prefs::HasKey(frame::saved_keys::kPetCount.Key(p, l, 0)), p == 7 && l == 2)
          << p << "," << l;
    }
  }
  // This overload is given the pet item instead of an index; the entry at position 5 of the list
  // has to land in cell 5.
  m.SetPetCount(pets_.m_petItems[5], 0, 2);
  EXPECT_EQ(MinigameSaveStore::GetPetCount(5, 0), 2);
}

TEST_F(IdleProgressTest, DiscoveringWritesOnlyAChange) {
  MakeManager();
  IdleProgressManager::SetPetDiscovered(3, true);
  const std::string key = frame::saved_keys::kPetDiscoveredFlags.Key(0);
  // Character 3 of the flag text belongs to pet 3.
  EXPECT_EQ(engine::Prefs::GetString(key)[3], '1');
  // A marker in the stored text shows whether the next call writes.
  engine::Prefs::SetString(key, "marker");
  IdleProgressManager::SetPetDiscovered(3, true);
  EXPECT_EQ(engine::Prefs::GetString(key), "marker");
  // A real change does write: the 'k' at position 3 of "marker" gives way to '0'.
  IdleProgressManager::SetPetDiscovered(3, false);
  EXPECT_EQ(engine::Prefs::GetString(key)[3], '0');
  EXPECT_FALSE(IdleProgressManager::IsPetDiscovered(3));
}

TEST_F(IdleProgressTest, PetsOutsideTheGridReadZeroAndWriteNothing) {
  // One pet more than the grid holds, set before the manager is made because start-up reports the
  // surplus.
  pets_ = MakePets(41);
  IdleProgressManager& m = MakeManager();
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "the first 40 are used"));
  EXPECT_EQ(m.PetCount(), kMaxPets);
  // Each coordinate needs its own check. With three levels per pet, a flat index would take {0, 3}
  // for pet 1 at level 0 and write into a valid cell.
  struct Cell {
    int pet, level;
  } outside[] = {{40, 0}, {-1, 0}, {0, 3}, {0, -1}, {1000, 1000}};
  for (const Cell& c : outside) {
    logs_.Clear();
    EXPECT_EQ(m.GetPetCount(c.pet, c.level), 0);
    m.SetPetCountAt(c.pet, c.level, 5);
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "outside")) << c.pet << "," << c.level;
    EXPECT_FALSE(engine::Prefs::HasKey(frame::saved_keys::kPetCount.Key(c.pet, c.level, 0)));
  }
  logs_.Clear();
  // The 41st pet is in the list but beyond the part in use, so it is refused as unknown and not
  // turned into index 40.
  m.SetPetCount(pets_.m_petItems[40], 0, 1);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "no pet of this game"));
  EXPECT_FALSE(engine::Prefs::HasKey(frame::saved_keys::kPetCount.Key(40, 0, 0)));
}

}  // namespace
}  // namespace idle
