#pragma once
// Every value the save stores keep: one row per value with the accessor
// stem, the kind (how it is stored, frame/save/saved_key.h), the key format,
// the default and the types of the ids filling the format's holes. Each row
// becomes the entry saved_keys::k<Name>; SaveStore's and MinigameSaveStore's
// accessors Get<Name> / Set<Name> (Is<Name> for some yes/no values) forward
// to it, so a getter and its setter always use the same key.
//
// Key formats: "<name>" fixed, "<name>@{}" per mini-game (the accessor
// passes SaveStore::CurrentMinigame, or the save slot for the equipped and
// owned skins and the equipped wing), "<name>#{}" per id. The remote-
// configuration mirror uses the remote keys themselves.
//
// Rows are never renamed, retyped or given other defaults: a player's saved
// file must keep reading the same.

#include "frame/save/minigame_save_store.h"
#include "frame/save/save_store.h"
#include "frame/save/saved_key.h"

// clang-format off
#define FRAME_SAVED_KEYS(X)                                                                          \
  /* Settings and counters */                                                                        \
  X(MusicOn,                   SavedBool,        "music_on",                        true)            \
  X(SoundOn,                   SavedBool,        "sound_on",                        true)            \
  X(VibrationOn,               SavedBool,        "vibration_on",                    true)            \
  X(CameraSensitivity,         SavedFloat,       "camera_sensitivity",              0.025f)          \
  X(RateDone,                  SavedBool,        "rate_done",                       false)           \
  X(OpenCount,                 SavedInt,         "open_count",                      0)               \
  X(LoadingDuration,           SavedInt,         "loading_duration",                9) /* seconds */ \
  X(PlayerName,                SavedText,        "player_name",                     "")              \
  /* Mirror of remote configuration, under the remote keys */                                        \
  X(AdsOn,                     SavedBool,        "on_off_ads",                      true)            \
  X(OpenAdOn,                  SavedBool,        "open_ad_on_off",                  true)            \
  X(ShowOpenAdsFirstOpen,      SavedBool,        "show_open_ads_first_open",        true)            \
  X(ResumeAdsOn,               SavedBool,        "resume_ads",                      true)            \
  X(OpenAdsCappingTime,        SavedInt,         "open_ads_capping_time",           25)              \
  X(BannerAdOn,                SavedBool,        "banner_ad_on_off",                true)            \
  X(InterAdOn,                 SavedBool,        "inter_ad_on_off",                 true)            \
  X(NoInterDurationFirstOpen,  SavedInt,         "no_inter_duration_1st_open",      40)              \
  X(NoInterDurationLaterOpen,  SavedInt,         "no_inter_duration_2nd_open",      30)              \
  X(InterCappingTime,          SavedInt,         "inter_capping_time",              30)              \
  X(MrecAdOn,                  SavedBool,        "mrec_ad_on_off",                  true)            \
  X(AdsBreakOn,                SavedBool,        "on_off_ads_break",                true)            \
  X(AdsBreakTime,              SavedInt,         "ads_break_time",                  35)              \
  X(AfkAdsOn,                  SavedBool,        "on_off_ads_afk",                  true)            \
  X(AfkInterCappingTime,       SavedInt,         "afk_inter_capping_time",          20)              \
  X(BannerInLoadingOn,         SavedBool,        "on_off_banner_in_loading",        true)            \
  X(NoInternetCheckOn,         SavedBool,        "on_off_no_internet",              true)            \
  X(RewardButtonOn,            SavedBool,        "on_off_reward_button",            true)            \
  X(AppUpdateOn,               SavedBool,        "app_update_on_off",               true)            \
  X(AppUpdateMinVersion,       SavedText,        "app_update_min_version",                           \
                                                 SaveStore::kDefaultAppUpdateMinVersion)             \
  X(HighEngagementOn,          SavedBool,        "user_highly_engagement_on_off",   true)            \
  X(HighEngagementTime,        SavedInt,         "user_highly_engagement_time",     5) /* minutes */ \
  X(HighEngagementDuration,    SavedInt,         "user_highly_engagement_duration", 40)              \
  X(DelayCall,                 SavedInt,         "delay_call",                      700) /* ms */    \
  X(OpenAdId,                  SavedText,        "open_ad_id",                      SaveStore::kDefaultOpenAdId) \
  X(RateOn,                    SavedBool,        "on_off_rate",                     false)           \
  X(AdminEventTimeLucky,       SavedInt,         "time_event_admin_lucky",          420)             \
  X(AdminEventTimeTsunami,     SavedInt,         "time_event_admin_tsunami",        420)             \
  X(CelestialEventTimeTsunami, SavedInt,         "time_event_celestial_tsunami",    300)             \
  /* Progress per mini-game */                                                                       \
  X(TutorialStep,              SavedInt,         "tutorial_step@{}",                0,     int)      \
  X(CompletedQuestCount,       SavedInt,         "completed_quest_count@{}",        0,     int)      \
  X(RebirthCount,              SavedInt,         "rebirth_count@{}",                0,     int)      \
  X(PickaxeSaveJson,           SavedText,        "pickaxe_save_json@{}",            "",    int)      \
  X(GearSaveJson,              SavedText,        "gear_save_json@{}",               "",    int)      \
  X(BaseSlotCount,             SavedInt,         "base_slot_count@{}",              -1,    int)      \
  X(BaseFloor,                 SavedInt,         "base_floor@{}",                   0,     int)      \
  X(HeldBrainrotCount,         SavedInt,         "held_brainrot_count@{}",          0,     int)      \
  /* Brainrot record texts per slot (carried position) and mini-game */                              \
  X(BaseSlotRecord,            SavedText,        "brainrot_base_slot#{}@{}",        "",    int, int) \
  X(HeldBrainrotRecord,        SavedText,        "brainrot_held#{}@{}",             "",    int, int) \
  /* Game values under fixed keys (shared by the games using them) */                                \
  X(G67TutorialProgress,       SavedInt,         "g67_tutorial_progress",           0)               \
  /* The 67 progress, written together in this order (games/g67/g67_save_data.h) */        \
  X(G67Cups,                   SavedInt,         "g67_cups",                        0)               \
  X(G67SpeedLevel,             SavedFloat,       "g67_speed_level",                 0.0f)            \
  X(G67MaxHealth,              SavedInt,         "g67_max_health",                  0)               \
  X(G67PickupMultiplier,       SavedFloat,       "g67_pickup_multiplier",           1.0f)            \
  X(G67DollarReward,           SavedText,        "g67_dollar_reward",               "0")             \
  X(G67Dollars,                SavedText,        "g67_dollars",                     "0")             \
  X(G67RebirthCount,           SavedInt,         "g67_rebirth_count",               0)               \
  X(G67RewardMultiplier,       SavedFloat,       "g67_reward_multiplier",           0.0f)            \
  X(G67RebirthPrice,           SavedText,        "g67_rebirth_price",               "")              \
  X(G67RewardUpgradePrice,     SavedText,        "g67_reward_upgrade_price",        "")              \
  X(G67SpeedUpgradePrice,      SavedText,        "g67_speed_upgrade_price",         "")              \
  X(G67HealthUpgradePrice,     SavedText,        "g67_health_upgrade_price",        "")              \
  /* The tsunami run's progress: the 67 values under keys of its own (games/tsunami/tb_run_save_keys.h) */ \
  X(TsunamiRunCups,            SavedInt,         "tsunami_run_cups",                0)               \
  X(TsunamiRunSpeedLevel,      SavedFloat,       "tsunami_run_speed_level",         0.0f)            \
  X(TsunamiRunMaxHealth,       SavedInt,         "tsunami_run_max_health",          0)               \
  X(TsunamiRunPickupMultiplier, SavedFloat,      "tsunami_run_pickup_multiplier",   1.0f)            \
  X(TsunamiRunDollarReward,    SavedText,        "tsunami_run_dollar_reward",       "0")             \
  X(TsunamiRunDollars,         SavedText,        "tsunami_run_dollars",             "0")             \
  X(TsunamiRunRebirthCount,    SavedInt,         "tsunami_run_rebirth_count",       0)               \
  X(TsunamiRunRewardMultiplier, SavedFloat,      "tsunami_run_reward_multiplier",   0.0f)            \
  X(TsunamiRunRebirthPrice,    SavedText,        "tsunami_run_rebirth_price",       "")              \
  X(TsunamiRunRewardUpgradePrice, SavedText,     "tsunami_run_reward_upgrade_price", "")             \
  X(TsunamiRunSpeedUpgradePrice, SavedText,      "tsunami_run_speed_upgrade_price", "")              \
  X(TsunamiRunHealthUpgradePrice, SavedText,     "tsunami_run_health_upgrade_price", "")             \
  X(TsunamiSpeedLevel,         SavedInt,         "tsunami_speed_level",             0)               \
  X(LuckyTutorialProgress,     SavedInt,         "lucky_tutorial_progress",         0)               \
  X(LuckyPickaxeId,            SavedInt,         "lucky_pickaxe_id",                0)               \
  X(LuckyRebirthCount,         SavedInt,         "lucky_rebirth_count",             0)               \
  X(DigTutorialProgress,       SavedInt,         "dig_tutorial_progress",           0)               \
  X(DigDayIndex,               SavedInt,         "dig_day_index",                   0)               \
  X(DigLastDayEventDay,        SavedInt,         "dig_last_day_event_day",          -1)              \
  X(DigLastNightEventDay,      SavedInt,         "dig_last_night_event_day",        -1)              \
  X(DigDayPart,                SavedInt,         "dig_day_part",                    0)               \
  X(DigEnergy,                 SavedInt,         "dig_energy",                      50)              \
  X(DigMaxEnergy,              SavedInt,         "dig_max_energy",                  100)             \
  X(DigBagLevel,               SavedInt,         "dig_bag_level",                   0)               \
  X(DigShovelLevel,            SavedInt,         "dig_shovel_level",                0)               \
  X(DigStarterItemsFlag,       SavedBool,        "dig_starter_items",               false)           \
  /* The getter's default is the dig game's list (DigDefaults) */                                    \
  X(DigToolbarItems,           SavedText,        "dig_toolbar_items",               "")              \
  X(FloorSpeedLevel,           SavedInt,         "floor_speed_level",               0)               \
  X(FloorMapIndex,             SavedInt,         "floor_map_index",                 0)               \
  X(SchoolRebirthCount,        SavedInt,         "school_rebirth_count",            0)               \
  X(SchoolSpeed,               SavedFloat,       "school_speed",                    0.0f)            \
  X(SchoolMaxEnergy,           SavedFloat,       "school_max_energy",               1000.0f)         \
  X(SchoolMapIndex,            SavedInt,         "school_map_index",                0)               \
  X(SchoolSpareInt,            SavedInt,         "school_spare_int",                0)               \
  /* Values per id (whatever the current mini-game) */                                               \
  X(DigFoodCount,              SavedInt,         "dig_food_count#{}",               0,     int)      \
  X(DigItemCount,              SavedInt,         "dig_item_count#{}",               0,     int)      \
  X(FloorSpeed,                SavedFloat,       "floor_speed#{}",                  0.0f,  int)      \
  X(MapUnlocked,               SavedBool,        "map_unlocked#{}",                 false, int)      \
  X(SchoolCheckpointFlags,     SavedText,        "school_checkpoints#{}",           "",    int)      \
  /* Mini-game store: currencies and idle values per mini-game */                                    \
  /* (the coins getter takes its default text from the caller) */                                    \
  X(Coins,                     SavedDouble,      "coins@{}",                        "0",   int)      \
  X(Gems,                      SavedDouble,      "gems@{}",                         "0",   int)      \
  X(Cups,                      SavedDouble,      "cups@{}",                         "0",   int)      \
  X(BestTotalMoney,            SavedDouble,      "best_total_money@{}",             "0",   int)      \
  X(PlaytimeRewardTimeLeft,    SavedInt,         "playtime_reward_time_left@{}",    3600,  int)      \
  X(PlaytimeRewardStates,      SavedFlags,       "playtime_reward_states@{}",                        \
                                                 MinigameSaveStore::kFlagLength,    int)             \
  X(FirstEggUnlocked,          SavedBool,        "first_egg_unlocked@{}",           false, int)      \
  X(LuckySpinCount,            SavedInt,         "lucky_spin_count@{}",             1,     int)      \
  X(LastSaveTime,              SavedText,        "last_save_time@{}",               "",    int)      \
  /* location, mini-game */                                                                          \
  X(TeleportLocationUnlocked,  SavedNonZeroBool, "teleport_unlocked{}@{}",          false, int, int) \
  X(TeleportLocationIndex,     SavedInt,         "teleport_location_index@{}",      0,     int)      \
  X(PetDiscoveredFlags,        SavedFlags,       "pet_discovered@{}",                                \
                                                 MinigameSaveStore::kFlagLength,    int)             \
  /* pet, level, mini-game */                                                                        \
  X(PetCount,                  SavedInt,         "pet_count#{}#{}@{}",              0,     int, int, int) \
  X(WingOwnedFlags,            SavedFlags,       "wing_owned@{}",                                    \
                                                 MinigameSaveStore::kFlagLength,    int)             \
  /* Per save slot (-1 the settings profile, the mini-game index for an idle game) */                \
  X(EquippedWing,              SavedInt,         "equipped_wing@{}",                0,     int)      \
  X(EquippedSkin,              SavedInt,         "equipped_skin@{}",                0,     int)      \
  X(SkinOwnedFlags,            SavedFlags,       "skin_owned@{}",                                    \
                                                 MinigameSaveStore::kFlagLength,    int)
// clang-format on

namespace frame::saved_keys {

#define FRAME_DEFINE_SAVED_KEY(name, kind, format, fallback, ...) \
  inline constexpr SavedKey<kind __VA_OPT__(, ) __VA_ARGS__> k##name{format, fallback};
FRAME_SAVED_KEYS(FRAME_DEFINE_SAVED_KEY)
#undef FRAME_DEFINE_SAVED_KEY

// Calls fn(name, entry) for every row, in table order.
template <typename Fn>
void ForEach(Fn&& fn) {
#define FRAME_VISIT_SAVED_KEY(name, ...) fn(std::string_view(#name), k##name);
  FRAME_SAVED_KEYS(FRAME_VISIT_SAVED_KEY)
#undef FRAME_VISIT_SAVED_KEY
}

}  // namespace frame::saved_keys
