/*
 * Checks that the save store returns what was written, under the right key, with the right
 * default, and after a restart. Tables of getter and setter pointers drive the broad checks: the
 * defaults are read first, then every pair is given a value of its own and read back. The
 * remaining tests cover values keyed by the current mini-game, values keyed by an explicit id, and
 * the brainrot records stored as text. SaveStore::CurrentMinigame is shared static state that
 * selects the keys, so a test must set it back before it rereads a value written under another
 * mini-game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/prefs/runtime_preferences.h"
#include "frame/hooks/dig_defaults.h"
#include "frame/save/save_store.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

using engine::LogLevel;
using SaveStoreTest = testing::FrameFixture;

// The fallback is the value the getter must return while nothing has been saved. The name serves
// only to identify the pair in a failure message.
struct BoolPair {
  const char* name;
  bool (*get)();
  void (*set)(bool);
  bool fallback;
};
struct IntPair {
  const char* name;
  int (*get)();
  void (*set)(int);
  int fallback;
};
struct FloatPair {
  const char* name;
  float (*get)();
  void (*set)(float);
  float fallback;
};
// The setter takes a view while the getter returns its own string, so the pointer types differ
// from the other pairs in more than the value type.
struct TextPair {
  const char* name;
  std::string (*get)();
  void (*set)(std::string_view);
  std::string fallback;
};

// Builds both function names from one word, so a getter cannot be paired with the wrong setter.
// PAIR(MusicOn, true) becomes { "MusicOn", &SaveStore::GetMusicOn, &SaveStore::SetMusicOn, true }.
#define PAIR(Name, fallback) \
  { #Name, &SaveStore::Get##Name, &SaveStore::Set##Name, fallback }

const std::vector<BoolPair> kBools = {
    PAIR(MusicOn, true),
    PAIR(SoundOn, true),
    PAIR(VibrationOn, true),
    PAIR(RateDone, false),
    PAIR(AdsOn, true),
    PAIR(OpenAdOn, true),
    PAIR(ShowOpenAdsFirstOpen, true),
    PAIR(ResumeAdsOn, true),
    PAIR(BannerAdOn, true),
    PAIR(InterAdOn, true),
    PAIR(MrecAdOn, true),
    PAIR(AdsBreakOn, true),
    PAIR(AfkAdsOn, true),
    PAIR(BannerInLoadingOn, true),
    PAIR(NoInternetCheckOn, true),
    PAIR(RewardButtonOn, true),
    PAIR(AppUpdateOn, true),
    PAIR(HighEngagementOn, true),
    PAIR(RateOn, false),
    PAIR(DigStarterItemsFlag, false),
};

// The position in this list decides the number written for a pair, from 1000 upwards. No default
// reaches 1000, so a value that was not saved cannot pass for a written one.
const std::vector<IntPair> kInts = {
    PAIR(OpenCount, 0),
    PAIR(OpenAdsCappingTime, 25),
    PAIR(NoInterDurationFirstOpen, 40),
    PAIR(NoInterDurationLaterOpen, 30),
    PAIR(InterCappingTime, 30),
    PAIR(AdsBreakTime, 35),
    PAIR(AfkInterCappingTime, 20),
    PAIR(HighEngagementTime, 5),
    PAIR(HighEngagementDuration, 40),
    PAIR(DelayCall, 700),
    PAIR(AdminEventTimeLucky, 420),
    PAIR(AdminEventTimeTsunami, 420),
    PAIR(CelestialEventTimeTsunami, 300),
    PAIR(TutorialStep, 0),
    PAIR(CompletedQuestCount, 0),
    PAIR(RebirthCount, 0),
    PAIR(BaseSlotCount, -1),
    PAIR(BaseFloor, 0),
    PAIR(HeldBrainrotCount, 0),
    PAIR(G67TutorialProgress, 0),
    PAIR(TsunamiSpeedLevel, 0),
    PAIR(LuckyTutorialProgress, 0),
    PAIR(LuckyPickaxeId, 0),
    PAIR(LuckyRebirthCount, 0),
    PAIR(DigTutorialProgress, 0),
    PAIR(DigDayIndex, 0),
    PAIR(DigLastDayEventDay, -1),
    PAIR(DigLastNightEventDay, -1),
    PAIR(DigDayPart, 0),
    PAIR(DigEnergy, 50),
    PAIR(DigMaxEnergy, 100),
    PAIR(DigBagLevel, 0),
    PAIR(DigShovelLevel, 0),
    PAIR(FloorSpeedLevel, 0),
    PAIR(FloorMapIndex, 0),
    PAIR(SchoolRebirthCount, 0),
    PAIR(SchoolMapIndex, 0),
    PAIR(SchoolSpareInt, 0),
};

// The values written here are 0.5, 1.5 and 2.5. Binary floats hold them exactly, which is why they
// can be compared without a tolerance.
const std::vector<FloatPair> kFloats = {
    PAIR(CameraSensitivity, 0.025f),
    PAIR(SchoolSpeed, 0.0f),
    PAIR(SchoolMaxEnergy, 1000.0f),
};

const std::vector<TextPair> kTexts = {
    PAIR(AppUpdateMinVersion, std::string(SaveStore::kDefaultAppUpdateMinVersion)),
    PAIR(OpenAdId, std::string(SaveStore::kDefaultOpenAdId)),
    PAIR(PickaxeSaveJson, ""),
    PAIR(GearSaveJson, ""),
};

#undef PAIR

// Writes a value of its own into every pair, so that two pairs sharing a
// key would read each other's value.
void WriteDistinctValues() {
  // A boolean has no room for a unique value, so each one takes the opposite of its default, which
  // at least proves that the write took effect.
  for (const BoolPair& p : kBools) p.set(!p.fallback);
  for (std::size_t i = 0; i < kInts.size(); ++i) kInts[i].set(1000 + static_cast<int>(i));
  for (std::size_t i = 0; i < kFloats.size(); ++i) kFloats[i].set(0.5f + static_cast<float>(i));
  for (const TextPair& p : kTexts) p.set(std::string("text of ") + p.name);
}

// Must run after all the writes. If the pairs at positions 4 and 5 shared a key, the later write
// would win and position 4 would read 1005 instead of 1004.
void ExpectDistinctValues() {
  for (const BoolPair& p : kBools) EXPECT_EQ(p.get(), !p.fallback) << p.name;
  for (std::size_t i = 0; i < kInts.size(); ++i) {
    EXPECT_EQ(kInts[i].get(), 1000 + static_cast<int>(i)) << kInts[i].name;
  }
  for (std::size_t i = 0; i < kFloats.size(); ++i) {
    EXPECT_EQ(kFloats[i].get(), 0.5f + static_cast<float>(i)) << kFloats[i].name;
  }
  for (const TextPair& p : kTexts) EXPECT_EQ(p.get(), std::string("text of ") + p.name) << p.name;
}

TEST_F(SaveStoreTest, EveryPairReadsItsDefaultThenWhatWasSetUnderItsOwnKey) {
  for (const BoolPair& p : kBools) EXPECT_EQ(p.get(), p.fallback) << p.name;
  for (const IntPair& p : kInts) EXPECT_EQ(p.get(), p.fallback) << p.name;
  for (const FloatPair& p : kFloats) EXPECT_EQ(p.get(), p.fallback) << p.name;
  for (const TextPair& p : kTexts) EXPECT_EQ(p.get(), p.fallback) << p.name;
  // These two are not in the tables, so only their defaults are checked here.
  EXPECT_EQ(SaveStore::GetLoadingDuration(), 9);
  EXPECT_EQ(SaveStore::GetPlayerName(), "");

  WriteDistinctValues();
  ExpectDistinctValues();
}

TEST_F(SaveStoreTest, SavedValuesSurviveARestart) {
  WriteDistinctValues();
  SaveStore::SetMapUnlocked(4);
  SaveStore::SaveBaseSlotRecord(2, 12, 3, 1, 0);
  Step();  // the end of the frame commits the preferences

  RestartRuntime();  // a new runtime reopens the preference file
  // Confirms that the static entry point now leads to the new runtime's preferences; otherwise the
  // checks below could pass on values left in memory.
  ASSERT_EQ(&engine::Prefs::Current(), &engine::RuntimePreferences::Of(runtime()));
  // Part of the table is keyed by the current mini-game and was written under 0, so the same
  // number must be selected before reading.
  SaveStore::CurrentMinigame = 0;
  ExpectDistinctValues();
  EXPECT_TRUE(SaveStore::IsMapUnlocked(4));
  EXPECT_EQ(SaveStore::LoadBaseSlotRecord(2), (BrainrotRecord{12, 3, 1, 0}));
}

TEST_F(SaveStoreTest, BooleansAreTrueOnlyForTheStoredIntegerOne) {
  struct Case {
    int stored;
    bool reads;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    // Written under the raw key, because the boolean setter can store nothing but 0 and 1.
    engine::Prefs::SetInt("music_on", c.stored);
    EXPECT_EQ(SaveStore::GetMusicOn(), c.reads) << c.stored;
  }
  SaveStore::SetRateDone(true);
  // The fallback of -5 is never stored by the setter, so a missing key could not be mistaken for a
  // saved value.
  EXPECT_EQ(engine::Prefs::GetInt("rate_done", -5), 1);
  SaveStore::SetRateDone(false);
  EXPECT_EQ(engine::Prefs::GetInt("rate_done", -5), 0);
}

TEST_F(SaveStoreTest, PerMinigameValuesFollowTheCurrentMinigame) {
  EXPECT_EQ(SaveStore::CurrentMinigame, 0);  // also in the hub before any mini-game
  SaveStore::SetTutorialStep(3);
  SaveStore::SetGearSaveJson("{\"a\":1}");

  SaveStore::CurrentMinigame = 5;
  EXPECT_EQ(SaveStore::GetTutorialStep(), 0);
  EXPECT_EQ(SaveStore::GetGearSaveJson(), "");
  EXPECT_EQ(SaveStore::GetBaseSlotCount(), -1);
  SaveStore::SetTutorialStep(7);

  SaveStore::CurrentMinigame = -1;  // back home
  // -1 has keys of its own: reading there gives the default 0, not the 3 saved under mini-game 0.
  EXPECT_EQ(SaveStore::GetTutorialStep(), 0);

  SaveStore::CurrentMinigame = 0;
  EXPECT_EQ(SaveStore::GetTutorialStep(), 3);
  EXPECT_EQ(SaveStore::GetGearSaveJson(), "{\"a\":1}");
  SaveStore::CurrentMinigame = 5;
  EXPECT_EQ(SaveStore::GetTutorialStep(), 7);

  // Fixed-key game values are one copy whatever the mini-game.
  SaveStore::SetFloorSpeedLevel(4);
  SaveStore::CurrentMinigame = 6;
  EXPECT_EQ(SaveStore::GetFloorSpeedLevel(), 4);
}

TEST_F(SaveStoreTest, PerIdValuesDoNotDependOnTheCurrentMinigame) {
  SaveStore::CurrentMinigame = 8;  // one floor game
  SaveStore::SetFloorSpeed(8, 2.5f);
  SaveStore::SetMapUnlocked(3);
  SaveStore::SetDigFoodCount(11, 4);
  // Uses the same id as the food count but another amount, so 4 and 6 read back below show that
  // the two kinds do not share a key.
  SaveStore::SetDigItemCount(11, 6);
  SaveStore::SetSchoolCheckpointFlags(2, "0110");

  SaveStore::CurrentMinigame = 9;  // the other floor game, then the school run
  // Id 8 is read while mini-game 9 is current, so the value must follow the argument and not the
  // static.
  EXPECT_FLOAT_EQ(SaveStore::GetFloorSpeed(8), 2.5f);
  EXPECT_FLOAT_EQ(SaveStore::GetFloorSpeed(9), 0.0f);
  EXPECT_TRUE(SaveStore::IsMapUnlocked(3));
  EXPECT_FALSE(SaveStore::IsMapUnlocked(4));
  EXPECT_EQ(SaveStore::GetDigFoodCount(11), 4);
  EXPECT_EQ(SaveStore::GetDigItemCount(11), 6);
  EXPECT_EQ(SaveStore::GetDigFoodCount(12), 0);
  EXPECT_EQ(SaveStore::GetSchoolCheckpointFlags(2), "0110");
  EXPECT_EQ(SaveStore::GetSchoolCheckpointFlags(1), "");
}

TEST_F(SaveStoreTest, DigToolbarFallsBackToTheDigDefaultList) {
  DigDefaults::SetToolDefault("3|5|9");
  EXPECT_EQ(SaveStore::GetDigToolbarItems(), "3|5|9");
  SaveStore::SetDigToolbarItems("1|2");
  EXPECT_EQ(SaveStore::GetDigToolbarItems(), "1|2");
  // The default list is static and would otherwise carry over into later tests.
  DigDefaults::SetToolDefault("");
}

TEST_F(SaveStoreTest, BrainrotRecordsAreKeptPerSlotAndMinigame) {
  SaveStore::SaveBaseSlotRecord(0, 12, 3, 1, 0);
  SaveStore::SaveHeldBrainrotRecord(0, 7, 9, 4, 1);
  // BaseSlotKey depends on the current mini-game as well as on the slot, so the same call leads to
  // another entry once the mini-game changes.
  EXPECT_EQ(engine::Prefs::GetString(SaveStore::BaseSlotKey(0), ""), "12_3_1_0");
  EXPECT_EQ(SaveStore::LoadBaseSlotRecord(0), (BrainrotRecord{12, 3, 1, 0}));
  EXPECT_EQ(SaveStore::LoadHeldBrainrotRecord(0), (BrainrotRecord{7, 9, 4, 1}));
  EXPECT_TRUE(SaveStore::LoadBaseSlotRecord(1).Empty());

  SaveStore::CurrentMinigame = 2;
  EXPECT_TRUE(SaveStore::LoadBaseSlotRecord(0).Empty());
  // A record with id -1 is still written out as text and does not remove the key. Slot 0 of
  // mini-game 0 must stay untouched by it.
  SaveStore::SaveBaseSlotRecord(0, -1, 0, 0, 0);
  EXPECT_EQ(engine::Prefs::GetString(SaveStore::BaseSlotKey(0), ""), "-1_0_0_0");
  SaveStore::CurrentMinigame = 0;
  EXPECT_EQ(SaveStore::LoadBaseSlotRecord(0).id, 12);
}

TEST_F(SaveStoreTest, NegativeSlotsWriteNothingAndReadTheEmptyRecord) {
  SaveStore::SaveBaseSlotRecord(-1, 5, 1, 1, 0);
  SaveStore::SaveHeldBrainrotRecord(-1, 5, 1, 1, 0);
  EXPECT_FALSE(engine::Prefs::HasKey(SaveStore::BaseSlotKey(-1)));
  EXPECT_FALSE(engine::Prefs::HasKey(SaveStore::HeldBrainrotKey(-1)));
  // Plants a well-formed record under the negative slot's key. The empty result below therefore
  // comes from the slot check, not from a missing entry.
  engine::Prefs::SetString(SaveStore::BaseSlotKey(-1), "5_1_1_0");
  EXPECT_EQ(SaveStore::LoadBaseSlotRecord(-1), BrainrotRecord{});
  EXPECT_EQ(SaveStore::ReadBrainrotRecord(-1, SaveStore::BaseSlotKey(-1)), BrainrotRecord{});
}

TEST_F(SaveStoreTest, BrainrotRecordTextsParseToSafeValues) {
  struct Case {
    const char* text;
    BrainrotRecord expected;
    // Whether reading the text must log a warning. An empty text means nothing was saved and stays
    // silent.
    bool logged;
  };
  // The fields are id, mutation, level and event type. A wrong number of fields or an unreadable
  // id discards the whole record, while a bad value in a later field becomes 0 and the others are
  // kept: "7_x_2_y" gives {7, 0, 2, 0}. The numeric ranges end at 9 for the mutation and 1 for the
  // event type.
  const Case cases[] = {
      {"12_3_1_0", {12, 3, 1, 0}, false},
      {"-1_0_0_0", {-1, 0, 0, 0}, false},
      {"4_Gold_2_Rainbow", {4, 2, 2, 1}, false},  // value names
      {"", {}, false},                            // never saved
      {"5_2_1", {}, true},                        // short
      {"5_2_1_0_0", {}, true},                    // long
      {"1234", {}, true},                         // no separator
      {"abc_1_1_1", {}, true},                    // id not a number
      {"7_x_2_y", {7, 0, 2, 0}, true},            // fields not numbers
      {"7__2_0", {7, 0, 2, 0}, true},             // empty field
      {"7_1_z_1", {7, 1, 0, 1}, true},            // level not a number
      {"7_10_2_0", {7, 0, 2, 0}, true},           // mutation past the last value
      {"7_-1_2_0", {7, 0, 2, 0}, true},           // negative mutation
      {"7_3_2_2", {7, 3, 2, 0}, true},            // event type past the last value
      {"7_gold_2_0", {7, 0, 2, 0}, true},         // names are exact
      {"99999999999_1_1_1", {}, true},            // id beyond 32 bits
      {" 7_1_1_1", {}, true},                     // stray space
  };
  for (const Case& c : cases) {
    // Without this, a warning from an earlier text would count for the current one.
    logs_.Clear();
    engine::Prefs::SetString("record", c.text);
    EXPECT_EQ(SaveStore::ReadBrainrotRecord(0, "record"), c.expected) << c.text;
    EXPECT_EQ(logs_.Contains(LogLevel::Warning, "not a brainrot record"), c.logged) << c.text;
  }
}

}  // namespace
}  // namespace frame
