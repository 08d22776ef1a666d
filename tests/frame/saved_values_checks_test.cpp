// Values read back from the profile or the remote configuration where they
// count, index or time something: counters stop at their largest value,
// indices past their list and non-finite numbers read as the listed default,
// and capping times and intervals at or below 0 give the default.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "frame/boot/loading_duration.h"
#include "frame/save/minigame_save_store.h"
#include "frame/save/save_store.h"
#include "frame/save/saved_keys.h"
#include "frame/settings/game_settings.h"
#include "tests/frame/ads_manager_fixture.h"
#include "tests/frame/unlock_test_support.h"

namespace frame {
namespace {

using engine::LogLevel;
using engine::Prefs;

// One more than this overflows a signed int, which is undefined in C++, so counters and
// conversions must stop before it.
constexpr int kIntMax = std::numeric_limits<int>::max();
// NaN compares unequal to everything, itself included, so a plain range check can let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class SavedValuesChecksTest : public testing::AdsManagerFixture {};

// Each case stores a raw value under its key, then reads it where the game
// uses it; a replaced value is logged with its key.
TEST_F(SavedValuesChecksTest, StoredValuesThatDoNotFitTheirUseReadAsTheDefault) {
  struct Case {
    // Serves twice: as the name of the case and as the text the warning must contain.
    const char* key;
    // Writes through the preferences directly, so the value arrives as a damaged profile would
    // hold it, without passing a setter.
    std::function<void()> store;
    // Returns double so that float, double and int readers fit one table.
    std::function<double()> read;
    double expected;
    bool logged;
  };
  // The keys ending in "@2" below are the ones the mini-game store reads at this index.
  SaveStore::CurrentMinigame = 2;
  // Ordinary values sit among the bad ones to show that they pass through without a warning.
  // "1e999" is too large for a double, and the "25" given to GetCoins is the default it must
  // return.
  const std::vector<Case> cases = {
      {"camera_sensitivity", [] { Prefs::SetFloat("camera_sensitivity", kNaN); },
       [] { return SaveStore::GetCameraSensitivity(); }, 0.025, true},
      {"camera_sensitivity", [] { Prefs::SetFloat("camera_sensitivity", -kInf); },
       [] { return SaveStore::GetCameraSensitivity(); }, 0.025, true},
      {"camera_sensitivity", [] { Prefs::SetFloat("camera_sensitivity", 0.5f); },
       [] { return SaveStore::GetCameraSensitivity(); }, 0.5, false},
      {"school_max_energy", [] { Prefs::SetFloat("school_max_energy", kInf); },
       [] { return SaveStore::GetSchoolMaxEnergy(); }, 1000.0, true},
      {"gems@2", [] { Prefs::SetString("gems@2", "inf"); },
       [] { return MinigameSaveStore::GetGems(); }, 0.0, true},
      {"coins@2", [] { Prefs::SetString("coins@2", "-nan"); },
       [] { return MinigameSaveStore::GetCoins("25"); }, 25.0, true},
      {"best_total_money@2", [] { Prefs::SetString("best_total_money@2", "1e999"); },
       [] { return MinigameSaveStore::GetBestTotalMoney(); }, 0.0, true},
      {"loading_duration", [] { Prefs::SetInt("loading_duration", kIntMax); },
       [] { return LoadingSeconds(); }, 9.0, true},
      {"loading_duration", [] { Prefs::SetInt("loading_duration", -1); },
       [] { return LoadingSeconds(); }, 9.0, true},
      {"loading_duration", [] { Prefs::SetInt("loading_duration", 4); },
       [] { return LoadingSeconds(); }, 4.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Cleared for each case, as several cases share a key and their warnings would add up.
    logs_.Clear();
    c.store();
    // Compared as floats because 0.025 held in a float is not equal to the double 0.025.
    EXPECT_FLOAT_EQ(static_cast<float>(c.read()), static_cast<float>(c.expected));
    EXPECT_EQ(logs_.Count(LogLevel::Warning, c.key), c.logged ? 1 : 0);
  }
}

TEST_F(SavedValuesChecksTest, ALaunchCounterAtItsLargestValueStaysThere) {
  // Starting the ads counts a launch, and this one has no room left to count.
  SaveStore::SetOpenCount(kIntMax);
  CreateAds();
  Step();
  EXPECT_EQ(SaveStore::GetOpenCount(), kIntMax);
}

TEST_F(SavedValuesChecksTest, EquippedItemsPastTheirListReadAsTheFirst) {
  // Three skins make 0 to 2 the valid indices, so 3 is the nearest bad one.
  SO_ShopData skins = testing::MakeSkins({0, 2, 5});
  SO_WingShopData wings = testing::MakeWings({0, 1});
  MinigameSaveStore::SetEquippedSkin(3, -1);  // one past the three skins
  // Negative indices are the other way out of the list.
  MinigameSaveStore::SetEquippedWing(-4, -1);
  // The component is given the addresses of the local lists, so these must outlive the calls
  // below.
  Create("Settings").AddComponentWith<GameSettings>([&](GameSettings& s) {
    s.m_skinData = &skins;
    s.m_wingData = &wings;
  });
  SkinController& controller = GameSettings::CubraSkinController;
  EXPECT_EQ(controller.EquippedSkin(), 0);
  EXPECT_EQ(controller.EquippedWing(), 0);
  // Items are passed by address, so this must point into the list given to the component, not to a
  // copy.
  EXPECT_TRUE(controller.IsSkinItemEquipped(&skins.m_shopItemData[0]));
  // Exactly one warning, although the equipped skin is asked for twice above.
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "equipped_skin@-1"), 1);
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "equipped_wing@-1"), 1);
}

// Remote times and intervals as the facade reads them.
TEST_F(SavedValuesChecksTest, RemoteTimesAtOrBelowZeroGiveTheirDefault) {
  struct Case {
    const char* key;
    int stored;
    std::function<double(const AdsManager&)> used;
    double expected;
  };
  // The largest engagement time must come through as itself, without wrapping. The delay is
  // written 0.7f because the check is exact and the double 0.7 is another number.
  const std::vector<Case> cases = {
      {"inter_capping_time", 0, [](const AdsManager& a) { return a.inter_capping_seconds; }, 30},
      {"inter_capping_time", -5, [](const AdsManager& a) { return a.inter_capping_seconds; }, 30},
      {"inter_capping_time", 12, [](const AdsManager& a) { return a.inter_capping_seconds; }, 12},
      {"ads_break_time", 0, [](const AdsManager& a) { return a.ads_break_seconds; }, 35},
      {"afk_inter_capping_time", -1, [](const AdsManager& a) { return a.afk_capping_seconds; }, 20},
      {"user_highly_engagement_duration", 0,
       [](const AdsManager& a) { return a.high_engagement_spacing; }, 40},
      {"user_highly_engagement_time", -3,
       [](const AdsManager& a) { return a.high_engagement_after; }, 5 * 60},
      {"user_highly_engagement_time", kIntMax,
       [](const AdsManager& a) { return a.high_engagement_after; }, kIntMax},
      {"delay_call", -100, [](const AdsManager& a) { return a.second_inter_delay; }, 0.7f},
      {"no_inter_duration_2nd_open", -5, [](const AdsManager& a) { return a.grace_seconds; }, 30},
      {"no_inter_duration_2nd_open", 0, [](const AdsManager& a) { return a.grace_seconds; }, 0},
  };
  AdsManager& ads = CreateAds();
  // Must be set before ReadSettings, so that the grace time is taken from the "2nd_open" key and
  // not from a first launch.
  SaveStore::SetOpenCount(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    Prefs::SetInt(c.key, c.stored);
    logs_.Clear();
    ads.ReadSettings();
    EXPECT_EQ(c.used(ads), c.expected);
    // Zero is a valid grace time, so it is kept for the "no_inter" key and replaced for the
    // others: "ads_break_time" at 0 warns, "no_inter_duration_2nd_open" at 0 does not.
    const bool replaced =
        c.stored < 0 || (c.stored == 0 && std::string(c.key).find("no_inter") == std::string::npos);
    EXPECT_EQ(logs_.Count(LogLevel::Warning, c.key), replaced ? 1 : 0);
    // Leaves the next case with just its own stored value.
    Prefs::DeleteKey(c.key);
  }
}

TEST_F(SavedValuesChecksTest, AnAppOpenCappingTimeAtZeroStillCapsByTheDefault) {
  AdsManager& ads = StartAds();
  Prefs::SetInt("open_ads_capping_time", 0);
  ads.ShowAppOpen();
  Frames(2);
  ASSERT_TRUE(AppOpen().IsShowing());
  // Read while the ad is up, as the cap is measured from this time and closing the ad takes more
  // of it.
  const float shownAt = ads.last_app_open_time;
  UntilClosed();
  // Without a loaded ad the second request would show nothing for that reason alone, and the test
  // would prove nothing about the cap.
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::aoa_status == ads_status::loaded; }));
  // With the stored 0 taken literally, an ad would be allowed again by now; the 25 s default still
  // blocks it at 20 s.
  UntilGameTime(shownAt + 20.0f);  // within the default 25 s
  ads.ShowAppOpen();
  Frames(2);
  EXPECT_FALSE(AppOpen().IsShowing()) << "capped by the default";
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "open_ads_capping_time"));
}

}  // namespace
}  // namespace frame
