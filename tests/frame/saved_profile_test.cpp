// A player's saved file must read the same after any change to the stores.
//
// data/saved_profile_v1.sqlite holds every value of the save stores, each
// set to a value of its own (never its default), as written by an earlier
// build; data/saved_profile_v1_rows.txt lists, for each accessor, the row it
// wrote: "<accessor> @<mini-game>\t<key>\t<type>\t<value>". Both files are
// reference data: never regenerate them with the code under test.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/data/data_root.h"
#include "engine/prefs/preference_database.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs.h"
#include "frame/hooks/dig_defaults.h"
#include "frame/save/minigame_save_store.h"
#include "frame/save/save_store.h"
#include "frame/util/text_numbers.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

// One saved value: how to write it and what reading it must give, at each
// value of SaveStore::CurrentMinigame listed.
struct SavedValue {
  // The source text of the get expression, made by the macro. It is half of the label that finds
  // the reference rows, so rewording a get in Values() breaks the lookup.
  const char* accessor;
  // A view of one of the constant arrays below; it owns nothing.
  std::span<const int> minigames;
  // A plain function pointer, so the lambdas the macro makes cannot capture; the mini-game comes
  // in as m.
  void (*write)(int m);
  // Most accessors take no mini-game, so the caller must set SaveStore::CurrentMinigame to m
  // before calling this or write.
  void (*expect)(int m);
};

// Fixed keys do not depend on the mini-game; per-mini-game values are kept
// at two indices (a mini-game and home), with values that differ by index.
constexpr int kAnyMinigame[] = {0};
// Two indices with differing values show up a key that leaves the mini-game out: one row cannot
// give both 43 and 39 for 40 + m.
constexpr int kTwoMinigames[] = {3, -1};
// For values whose expected result does not change with m, one index is enough.
constexpr int kOneMinigame[] = {3};

// value may use m; set writes v.
// clang-format off
#define SAVED(minigames, value, get, set)                                       \
  SavedValue{#get, minigames,                                                   \
             [](int m) {                                                        \
               [[maybe_unused]] const auto v = (value);                         \
               (void)m;                                                         \
               set;                                                             \
             },                                                                 \
             [](int m) { EXPECT_EQ(get, (value)) << #get << " at mini-game " << m; }}
// clang-format on

using S = SaveStore;
using M = MinigameSaveStore;

// The single list the tests walk to write, read and look up rows. It is built on the first call
// and kept, so the reference stays valid. A new line here needs rows under its label in the
// reference list, or the lookups fail. The doubles cover several number forms: at mini-games 3 and
// -1 the gems are 8e21 and 4e21, and the coins 153.25 and 149.25.
const std::vector<SavedValue>& Values() {
  static const std::vector<SavedValue> values = {
      // Settings and counters
      SAVED(kAnyMinigame, false, S::GetMusicOn(), S::SetMusicOn(v)),
      SAVED(kAnyMinigame, false, S::GetSoundOn(), S::SetSoundOn(v)),
      SAVED(kAnyMinigame, false, S::GetVibrationOn(), S::SetVibrationOn(v)),
      SAVED(kAnyMinigame, 0.0625f, S::GetCameraSensitivity(), S::SetCameraSensitivity(v)),
      SAVED(kAnyMinigame, true, S::GetRateDone(), S::SetRateDone(v)),
      SAVED(kAnyMinigame, 17, S::GetOpenCount(), S::SetOpenCount(v)),
      // Read-only values: only the preferences write them.
      SAVED(kAnyMinigame, 12, S::GetLoadingDuration(),
            engine::Prefs::SetInt("loading_duration", v)),
      SAVED(kAnyMinigame, std::string("Mira"), S::GetPlayerName(),
            engine::Prefs::SetString("player_name", v)),

      // Remote-configuration mirror
      SAVED(kAnyMinigame, false, S::GetAdsOn(), S::SetAdsOn(v)),
      SAVED(kAnyMinigame, false, S::GetOpenAdOn(), S::SetOpenAdOn(v)),
      SAVED(kAnyMinigame, false, S::GetShowOpenAdsFirstOpen(), S::SetShowOpenAdsFirstOpen(v)),
      SAVED(kAnyMinigame, false, S::GetResumeAdsOn(), S::SetResumeAdsOn(v)),
      SAVED(kAnyMinigame, 26, S::GetOpenAdsCappingTime(), S::SetOpenAdsCappingTime(v)),
      SAVED(kAnyMinigame, false, S::GetBannerAdOn(), S::SetBannerAdOn(v)),
      SAVED(kAnyMinigame, false, S::GetInterAdOn(), S::SetInterAdOn(v)),
      SAVED(kAnyMinigame, 41, S::GetNoInterDurationFirstOpen(), S::SetNoInterDurationFirstOpen(v)),
      SAVED(kAnyMinigame, 31, S::GetNoInterDurationLaterOpen(), S::SetNoInterDurationLaterOpen(v)),
      SAVED(kAnyMinigame, 32, S::GetInterCappingTime(), S::SetInterCappingTime(v)),
      SAVED(kAnyMinigame, false, S::GetMrecAdOn(), S::SetMrecAdOn(v)),
      SAVED(kAnyMinigame, false, S::GetAdsBreakOn(), S::SetAdsBreakOn(v)),
      SAVED(kAnyMinigame, 36, S::GetAdsBreakTime(), S::SetAdsBreakTime(v)),
      SAVED(kAnyMinigame, false, S::GetAfkAdsOn(), S::SetAfkAdsOn(v)),
      SAVED(kAnyMinigame, 21, S::GetAfkInterCappingTime(), S::SetAfkInterCappingTime(v)),
      SAVED(kAnyMinigame, false, S::GetBannerInLoadingOn(), S::SetBannerInLoadingOn(v)),
      SAVED(kAnyMinigame, false, S::GetNoInternetCheckOn(), S::SetNoInternetCheckOn(v)),
      SAVED(kAnyMinigame, false, S::GetRewardButtonOn(), S::SetRewardButtonOn(v)),
      SAVED(kAnyMinigame, false, S::GetAppUpdateOn(), S::SetAppUpdateOn(v)),
      SAVED(kAnyMinigame, std::string("2.4.1"), S::GetAppUpdateMinVersion(),
            S::SetAppUpdateMinVersion(v)),
      SAVED(kAnyMinigame, false, S::GetHighEngagementOn(), S::SetHighEngagementOn(v)),
      SAVED(kAnyMinigame, 6, S::GetHighEngagementTime(), S::SetHighEngagementTime(v)),
      SAVED(kAnyMinigame, 42, S::GetHighEngagementDuration(), S::SetHighEngagementDuration(v)),
      SAVED(kAnyMinigame, 701, S::GetDelayCall(), S::SetDelayCall(v)),
      SAVED(kAnyMinigame, std::string("app-open-profile"), S::GetOpenAdId(), S::SetOpenAdId(v)),
      SAVED(kAnyMinigame, true, S::GetRateOn(), S::SetRateOn(v)),
      SAVED(kAnyMinigame, 421, S::GetAdminEventTimeLucky(), S::SetAdminEventTimeLucky(v)),
      SAVED(kAnyMinigame, 422, S::GetAdminEventTimeTsunami(), S::SetAdminEventTimeTsunami(v)),
      SAVED(kAnyMinigame, 301, S::GetCelestialEventTimeTsunami(),
            S::SetCelestialEventTimeTsunami(v)),

      // Progress per mini-game
      SAVED(kTwoMinigames, 40 + m, S::GetTutorialStep(), S::SetTutorialStep(v)),
      SAVED(kTwoMinigames, 50 + m, S::GetCompletedQuestCount(), S::SetCompletedQuestCount(v)),
      SAVED(kTwoMinigames, 60 + m, S::GetRebirthCount(), S::SetRebirthCount(v)),
      SAVED(kTwoMinigames, fmt::format("{{\"pickaxe\":{}}}", m), S::GetPickaxeSaveJson(),
            S::SetPickaxeSaveJson(v)),
      SAVED(kTwoMinigames, fmt::format("{{\"gear\":{}}}", m), S::GetGearSaveJson(),
            S::SetGearSaveJson(v)),
      SAVED(kTwoMinigames, 70 + m, S::GetBaseSlotCount(), S::SetBaseSlotCount(v)),
      SAVED(kTwoMinigames, 80 + m, S::GetBaseFloor(), S::SetBaseFloor(v)),
      SAVED(kTwoMinigames, 90 + m, S::GetHeldBrainrotCount(), S::SetHeldBrainrotCount(v)),

      // Game values under fixed keys
      SAVED(kAnyMinigame, 101, S::GetG67TutorialProgress(), S::SetG67TutorialProgress(v)),
      SAVED(kAnyMinigame, 102, S::GetTsunamiSpeedLevel(), S::SetTsunamiSpeedLevel(v)),
      SAVED(kAnyMinigame, 103, S::GetLuckyTutorialProgress(), S::SetLuckyTutorialProgress(v)),
      SAVED(kAnyMinigame, 104, S::GetLuckyPickaxeId(), S::SetLuckyPickaxeId(v)),
      SAVED(kAnyMinigame, 105, S::GetLuckyRebirthCount(), S::SetLuckyRebirthCount(v)),
      SAVED(kAnyMinigame, 106, S::GetDigTutorialProgress(), S::SetDigTutorialProgress(v)),
      SAVED(kAnyMinigame, 107, S::GetDigDayIndex(), S::SetDigDayIndex(v)),
      SAVED(kAnyMinigame, 108, S::GetDigLastDayEventDay(), S::SetDigLastDayEventDay(v)),
      SAVED(kAnyMinigame, 109, S::GetDigLastNightEventDay(), S::SetDigLastNightEventDay(v)),
      SAVED(kAnyMinigame, 2, S::GetDigDayPart(), S::SetDigDayPart(v)),
      SAVED(kAnyMinigame, 47, S::GetDigEnergy(), S::SetDigEnergy(v)),
      SAVED(kAnyMinigame, 120, S::GetDigMaxEnergy(), S::SetDigMaxEnergy(v)),
      SAVED(kAnyMinigame, 111, S::GetDigBagLevel(), S::SetDigBagLevel(v)),
      SAVED(kAnyMinigame, 112, S::GetDigShovelLevel(), S::SetDigShovelLevel(v)),
      SAVED(kAnyMinigame, true, S::GetDigStarterItemsFlag(), S::SetDigStarterItemsFlag(v)),
      SAVED(kAnyMinigame, std::string("7|8|9"), S::GetDigToolbarItems(), S::SetDigToolbarItems(v)),
      SAVED(kAnyMinigame, 113, S::GetFloorSpeedLevel(), S::SetFloorSpeedLevel(v)),
      SAVED(kAnyMinigame, 114, S::GetFloorMapIndex(), S::SetFloorMapIndex(v)),
      SAVED(kAnyMinigame, 115, S::GetSchoolRebirthCount(), S::SetSchoolRebirthCount(v)),
      SAVED(kAnyMinigame, 3.75f, S::GetSchoolSpeed(), S::SetSchoolSpeed(v)),
      SAVED(kAnyMinigame, 1250.5f, S::GetSchoolMaxEnergy(), S::SetSchoolMaxEnergy(v)),
      SAVED(kAnyMinigame, 116, S::GetSchoolMapIndex(), S::SetSchoolMapIndex(v)),
      SAVED(kAnyMinigame, 117, S::GetSchoolSpareInt(), S::SetSchoolSpareInt(v)),

      // Values per id
      SAVED(kAnyMinigame, 4, S::GetDigFoodCount(11), S::SetDigFoodCount(11, v)),
      SAVED(kAnyMinigame, 6, S::GetDigFoodCount(12), S::SetDigFoodCount(12, v)),
      SAVED(kAnyMinigame, 9, S::GetDigItemCount(3), S::SetDigItemCount(3, v)),
      SAVED(kAnyMinigame, 2, S::GetDigItemCount(4), S::SetDigItemCount(4, v)),
      SAVED(kAnyMinigame, 2.5f, S::GetFloorSpeed(8), S::SetFloorSpeed(8, v)),
      SAVED(kAnyMinigame, 3.25f, S::GetFloorSpeed(9), S::SetFloorSpeed(9, v)),
      SAVED(kAnyMinigame, true, S::IsMapUnlocked(3), S::SetMapUnlocked(3)),
      SAVED(kAnyMinigame, true, S::IsMapUnlocked(4), S::SetMapUnlocked(4)),
      SAVED(kAnyMinigame, std::string("0110"), S::GetSchoolCheckpointFlags(1),
            S::SetSchoolCheckpointFlags(1, v)),
      SAVED(kAnyMinigame, std::string("1001"), S::GetSchoolCheckpointFlags(2),
            S::SetSchoolCheckpointFlags(2, v)),

      // Brainrot records per slot and mini-game
      SAVED(kTwoMinigames, (BrainrotRecord{12 + m, 3, 1, 0}), S::LoadBaseSlotRecord(2),
            S::SaveBaseSlotRecord(2, v.id, v.mutation, v.level, v.eventType)),
      SAVED(kTwoMinigames, (BrainrotRecord{20 + m, 9, 4, 1}), S::LoadHeldBrainrotRecord(0),
            S::SaveHeldBrainrotRecord(0, v.id, v.mutation, v.level, v.eventType)),

      // Mini-game store: currencies and idle values per mini-game
      SAVED(kTwoMinigames, 150.25 + m, M::GetCoins("0"), M::SetCoins(v)),
      SAVED(kTwoMinigames, (m + 5) * 1e21, M::GetGems(), M::SetGems(v)),
      SAVED(kTwoMinigames, 0.1 * (m + 5), M::GetCups(), M::SetCups(v)),
      SAVED(kTwoMinigames, 123456789.125 + m, M::GetBestTotalMoney(), M::SetBestTotalMoney(v)),
      SAVED(kTwoMinigames, 1800 + m, M::GetPlaytimeRewardTimeLeft(),
            M::SetPlaytimeRewardTimeLeft(v)),
      SAVED(kTwoMinigames, std::string(m > 0 ? "1101" : "1011"), M::GetPlaytimeRewardStates(),
            M::SetPlaytimeRewardStates(v)),
      SAVED(kTwoMinigames, true, M::GetFirstEggUnlocked(), M::SetFirstEggUnlocked(v)),
      SAVED(kTwoMinigames, 5 + m, M::GetLuckySpinCount(), M::SetLuckySpinCount(v)),
      SAVED(kTwoMinigames, fmt::format("2026-12-30 10:0{}:00", m + 1), M::GetLastSaveTime(),
            M::SetLastSaveTime(v)),
      SAVED(kTwoMinigames, true, M::IsTeleportLocationUnlocked(2),
            M::SetTeleportLocationUnlocked(2, v)),
      SAVED(kTwoMinigames, 7 + m, M::GetTeleportLocationIndex(), M::SetTeleportLocationIndex(v)),
      SAVED(kTwoMinigames, std::string(m > 0 ? "0111" : "01001"), M::GetPetDiscoveredFlags(),
            M::SetPetDiscoveredFlags(v)),
      SAVED(kTwoMinigames, 30 + m, M::GetPetCount(1, 2), M::SetPetCount(1, 2, v)),
      SAVED(kOneMinigame, 8, M::GetPetCount(3, 0), M::SetPetCount(3, 0, v)),
      SAVED(kTwoMinigames, std::string(m > 0 ? "0110" : "1"), M::GetWingOwnedFlags(-1),
            M::SetWingOwnedFlags(v, -1)),
      // Kept per save slot: the settings profile (-1) and an idle game (7).
      SAVED(kOneMinigame, 2, M::GetEquippedWing(-1), M::SetEquippedWing(v, -1)),
      SAVED(kOneMinigame, 4, M::GetEquippedWing(7), M::SetEquippedWing(v, 7)),
      SAVED(kOneMinigame, 3, M::GetEquippedSkin(-1), M::SetEquippedSkin(v, -1)),
      SAVED(kOneMinigame, 1, M::GetEquippedSkin(7), M::SetEquippedSkin(v, 7)),
      SAVED(kOneMinigame, std::string("111"), M::GetSkinOwnedFlags(-1),
            M::SetSkinOwnedFlags(v, -1)),
      SAVED(kOneMinigame, std::string("101"), M::GetSkinOwnedFlags(7), M::SetSkinOwnedFlags(v, 7)),
  };
  return values;
}

#undef SAVED

// Must match the reference list's text before the first tab to the letter, for example
// "S::GetDigFoodCount(11) @0".
std::string Label(const SavedValue& value, int m) {
  return fmt::format("{} @{}", value.accessor, m);
}

// "<key>\t<type>\t<value>" of a stored row; floats in their shortest
// round-trip text.
std::string RowText(const engine::PreferenceDatabase::Row& row) {
  // A row without a value still gets its three columns, so it appears as a difference in the
  // comparison instead of dropping out of it.
  if (!row.value) return fmt::format("{}\tunreadable\t", row.key);
  return std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // The type is part of the text, so an int 2 and a text "2" under one key count as
        // different rows.
        if constexpr (std::is_same_v<T, std::int32_t>)
          return fmt::format("{}\tint\t{}", row.key, v);
        // 0.0625f becomes "0.0625", which parses back to the same float.
        if constexpr (std::is_same_v<T, float>) return fmt::format("{}\tfloat\t{}", row.key, v);
        if constexpr (std::is_same_v<T, std::string>)
          return fmt::format("{}\ttext\t{}", row.key, v);
      },
      *row.value);
}

// The rows of the file at path, as RowText, sorted.
std::vector<std::string> FileRows(const std::string& path) {
  std::vector<engine::PreferenceDatabase::Row> rows;
  // Open fills rows as it opens the file; db itself is needed just for the null check.
  const auto db = engine::PreferenceDatabase::Open(path, rows);
  // A failed open does not stop here: the function returns whatever rows there are, and the
  // caller's comparison reports the rest.
  EXPECT_NE(db, nullptr) << path;
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(RowText(row));
  // Callers compare whole lists, so both sides must be in one order that does not depend on how
  // the file keeps its rows.
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Lets a test point the preferences at a database file of its choice and look at the rows that end
// up in it. UseFile has to come before RowsWrittenBy, which works on the file in use.
class SavedProfileTest : public testing::FrameFixture {
 protected:
  // The order matters: the preferences hold a plain pointer to the store, so it is taken out
  // before the store goes, and the base fixture is torn down last. The tool default is shared by
  // the whole process, so it is set again here lest one test's "1|2" reach the next.
  void TearDown() override {
    engine::Prefs::Install(nullptr);
    store_.reset();
    DigDefaults::SetToolDefault("");
    FrameFixture::TearDown();
  }

  // Makes the stores read and write the file at path.
  void UseFile(const std::string& path) {
    // Assigning store_ below destroys a store from an earlier call, so the preferences must let go
    // of it first.
    engine::Prefs::Install(nullptr);
    store_ = std::make_unique<engine::PreferenceStore>(path);
    // Kept because RowsWrittenBy reads the file by its path, not through the store.
    path_ = path;
    engine::Prefs::Install(store_.get());
  }
  // The rows one saved value writes at mini-game m, on an empty file
  // (the file in use, emptied first).
  std::vector<std::string> RowsWrittenBy(const SavedValue& value, int m) {
    // What is left in the file afterwards comes from this one write, so an extra row shows up as
    // well as a missing one.
    engine::Prefs::DeleteAll();
    // Set before write, since the setters take the mini-game for their keys from here.
    SaveStore::CurrentMinigame = m;
    value.write(m);
    // FileRows opens the file on its own, so the store has to put its changes there first.
    EXPECT_TRUE(engine::Prefs::Save());
    return FileRows(path_);
  }

  // Owns the store while the preferences point to it; see TearDown for the order of release.
  std::unique_ptr<engine::PreferenceStore> store_;
  std::string path_;
};

// Looks beside the test program, so the result does not depend on the directory the tests are
// started from.
std::string ReferenceFile(const std::string& name) {
  return (engine::ExecutableDir() / "data" / name).string();
}

// The reference rows by accessor label, in file order.
std::map<std::string, std::vector<std::string>> ReferenceRowsByLabel() {
  // One accessor may write several rows, so a label maps to a list.
  std::map<std::string, std::vector<std::string>> rows;
  std::ifstream in(ReferenceFile("saved_profile_v1_rows.txt"));
  // If the file is missing the map comes back empty, and the tests that look labels up fail there
  // as well.
  EXPECT_TRUE(in.is_open());
  std::string line;
  while (std::getline(in, line)) {
    // Just the first tab splits the line; the later ones stay in the row. A line for
    // "S::GetLoadingDuration() @0" leaves "loading_duration", "int" and "12", still joined by
    // tabs, which is the form RowText gives.
    const std::size_t tab = line.find('\t');
    // Lines without a tab, such as blank ones, hold no row.
    if (tab == std::string::npos) continue;
    rows[line.substr(0, tab)].push_back(line.substr(tab + 1));
  }
  return rows;
}

// Reads the profile as a player's game would, with all the rows present at once.
TEST_F(SavedProfileTest, EveryValueOfASavedProfileReadsBackUnchanged) {
  const std::string copy = dataDir_.File("saved.sqlite");
  // The store gets a copy, so nothing it writes can alter the reference file.
  std::filesystem::copy_file(ReferenceFile("saved_profile_v1.sqlite"), copy);
  // The saved toolbar list is "7|8|9", so a read that fell back to this default would be noticed.
  DigDefaults::SetToolDefault("1|2");  // a saved list wins over the default
  UseFile(copy);
  for (const SavedValue& value : Values()) {
    for (const int m : value.minigames) {
      SaveStore::CurrentMinigame = m;
      value.expect(m);
    }
  }
  // A value that reads right but logs a complaint on the way also fails the test.
  EXPECT_EQ(logs_.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0);
}

// Guards the written form: key, type and text of the value must all be those of the reference, and
// no further row may appear.
TEST_F(SavedProfileTest, EachAccessorWritesTheRowOfTheSavedProfile) {
  const auto reference = ReferenceRowsByLabel();
  // One file serves all the values, because RowsWrittenBy empties it before each write.
  UseFile(dataDir_.File("written.sqlite"));
  // Counts the labels looked up. Comparing it with the size of the map works as long as no two
  // lines of Values() give the same label; a repeated one would be counted twice.
  std::size_t checked = 0;
  for (const SavedValue& value : Values()) {
    for (const int m : value.minigames) {
      const std::string label = Label(value, m);
      const auto it = reference.find(label);
      // Has to stop the test, since the iterator is used right after.
      ASSERT_NE(it, reference.end()) << label;
      // A copy, as the reference map is const and its rows are in file order while RowsWrittenBy
      // returns them sorted.
      std::vector<std::string> expected = it->second;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(RowsWrittenBy(value, m), expected) << label;
      ++checked;
    }
  }
  // Nothing in the reference is left unchecked.
  EXPECT_EQ(checked, reference.size());
}

// Stores one reference row ("<key>\t<type>\t<value>") as it is.
void StoreRow(const std::string& row) {
  // With no tab at all typeAt is npos, and npos + 1 wraps to 0; the second search then also finds
  // nothing, so the one check on valueAt covers both cases.
  const std::size_t typeAt = row.find('\t');
  const std::size_t valueAt = row.find('\t', typeAt + 1);
  ASSERT_NE(valueAt, std::string::npos) << row;
  const std::string key = row.substr(0, typeAt);
  const std::string type = row.substr(typeAt + 1, valueAt - typeAt - 1);
  // Takes everything after the second tab, so a text value may itself contain tabs.
  const std::string value = row.substr(valueAt + 1);
  if (type == "text") {
    engine::Prefs::SetString(key, value);
  } else if (type == "int") {
    const std::optional<int> number = ParseWholeText<int>(value);
    // A failed check in this helper returns from the helper alone; the test then goes on to read a
    // value that was not stored.
    ASSERT_TRUE(number) << row;
    engine::Prefs::SetInt(key, *number);
  } else {
    // Whatever is neither text nor int must be a float, so an "unreadable" row is reported here.
    ASSERT_EQ(type, "float") << row;
    const std::optional<float> number = ParseWholeText<float>(value);
    ASSERT_TRUE(number) << row;
    engine::Prefs::SetFloat(key, *number);
  }
}

// Each accessor on its own: with nothing saved but its reference row, it
// reads the saved value (an accessor reading another key of the same type
// and value would pass the whole-file test).
TEST_F(SavedProfileTest, EachAccessorReadsTheRowOfTheSavedProfile) {
  const auto reference = ReferenceRowsByLabel();
  for (const SavedValue& value : Values()) {
    for (const int m : value.minigames) {
      const auto it = reference.find(Label(value, m));
      ASSERT_NE(it, reference.end()) << Label(value, m);
      // This test does not call UseFile; it works on the preferences the base fixture set up and
      // clears them for each value.
      engine::Prefs::DeleteAll();
      // All the rows of a label go in before the read, since a record may be spread over several
      // keys.
      for (const std::string& row : it->second) StoreRow(row);
      SaveStore::CurrentMinigame = m;
      value.expect(m);
    }
  }
}

// Ties the two reference files together: the tests above use one or the other, and they describe
// the same profile just while these agree.
TEST_F(SavedProfileTest, TheListedRowsAreExactlyTheSavedFile) {
  std::vector<std::string> listed;
  // The labels are dropped, so a row listed under two labels would appear twice here and fail the
  // comparison.
  for (const auto& [label, rows] : ReferenceRowsByLabel()) {
    listed.insert(listed.end(), rows.begin(), rows.end());
  }
  // The rows were gathered in order of label, while FileRows sorts by the row text.
  std::sort(listed.begin(), listed.end());
  const std::string copy = dataDir_.File("copy.sqlite");
  std::filesystem::copy_file(ReferenceFile("saved_profile_v1.sqlite"), copy);
  EXPECT_EQ(FileRows(copy), listed);
}

}  // namespace
}  // namespace frame
