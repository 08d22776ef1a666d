#pragma once
// The saved values of the game over the device preferences: one typed get
// and set pair per value, read and written through at every call (no cache).
// Each pair forwards to its entry in the table of saved keys
// (frame/save/saved_keys.h), which gives its key, stored form and default.
// Booleans are stored as integers (1 true, 0 false) and read true only when
// the stored integer is 1.
//
// Key kinds (docs/frame.md lists them):
//   fixed                 "music_on"; the remote-configuration mirror uses the
//                         remote key itself ("inter_capping_time")
//   per mini-game         "<name>@<CurrentMinigame>"
//   per id                "<name>#<id>"
//   per slot, mini-game   "<name>#<slot>@<CurrentMinigame>"
//
// Main thread only.

#include <string>
#include <string_view>

#include "frame/save/brainrot_record.h"

namespace frame {

class SaveStore {
 public:
  // Index of the mini-game whose per-mini-game values are read and written.
  // 0 at start and until the first mini-game is loaded; the scene navigator
  // sets the chosen index, and -1 when it returns home.
  static inline int CurrentMinigame = 0;

  static constexpr std::string_view kDefaultAppUpdateMinVersion = "1.0";
  static constexpr std::string_view kDefaultOpenAdId = "app-open-default";

  // ---- Global settings and counters
  static bool GetMusicOn();
  static void SetMusicOn(bool on);
  static bool GetSoundOn();
  static void SetSoundOn(bool on);
  static bool GetVibrationOn();
  static void SetVibrationOn(bool on);
  static float GetCameraSensitivity();  // 0.025
  static void SetCameraSensitivity(float sensitivity);
  static bool GetRateDone();
  static void SetRateDone(bool done);
  static int GetOpenCount();
  static void SetOpenCount(int count);
  static int GetLoadingDuration();  // seconds, 9
  static std::string GetPlayerName();

  // ---- Mirror of remote configuration (defaults until a fetch applies)
  static bool GetAdsOn();
  static void SetAdsOn(bool on);
  static bool GetOpenAdOn();
  static void SetOpenAdOn(bool on);
  static bool GetShowOpenAdsFirstOpen();
  static void SetShowOpenAdsFirstOpen(bool on);
  static bool GetResumeAdsOn();
  static void SetResumeAdsOn(bool on);
  static int GetOpenAdsCappingTime();  // seconds, 25
  static void SetOpenAdsCappingTime(int seconds);
  static bool GetBannerAdOn();
  static void SetBannerAdOn(bool on);
  static bool GetInterAdOn();
  static void SetInterAdOn(bool on);
  static int GetNoInterDurationFirstOpen();  // seconds, 40
  static void SetNoInterDurationFirstOpen(int seconds);
  static int GetNoInterDurationLaterOpen();  // seconds, 30
  static void SetNoInterDurationLaterOpen(int seconds);
  static int GetInterCappingTime();  // seconds, 30
  static void SetInterCappingTime(int seconds);
  static bool GetMrecAdOn();
  static void SetMrecAdOn(bool on);
  static bool GetAdsBreakOn();
  static void SetAdsBreakOn(bool on);
  static int GetAdsBreakTime();  // seconds, 35
  static void SetAdsBreakTime(int seconds);
  static bool GetAfkAdsOn();
  static void SetAfkAdsOn(bool on);
  static int GetAfkInterCappingTime();  // seconds, 20
  static void SetAfkInterCappingTime(int seconds);
  static bool GetBannerInLoadingOn();
  static void SetBannerInLoadingOn(bool on);
  static bool GetNoInternetCheckOn();
  static void SetNoInternetCheckOn(bool on);
  static bool GetRewardButtonOn();
  static void SetRewardButtonOn(bool on);
  static bool GetAppUpdateOn();
  static void SetAppUpdateOn(bool on);
  static std::string GetAppUpdateMinVersion();
  static void SetAppUpdateMinVersion(std::string_view version);
  static bool GetHighEngagementOn();
  static void SetHighEngagementOn(bool on);
  static int GetHighEngagementTime();  // minutes, 5
  static void SetHighEngagementTime(int minutes);
  static int GetHighEngagementDuration();  // seconds, 40
  static void SetHighEngagementDuration(int seconds);
  static int GetDelayCall();  // milliseconds, 700
  static void SetDelayCall(int milliseconds);
  static std::string GetOpenAdId();
  static void SetOpenAdId(std::string_view id);
  static bool GetRateOn();  // false
  static void SetRateOn(bool on);
  static int GetAdminEventTimeLucky();  // seconds, 420
  static void SetAdminEventTimeLucky(int seconds);
  static int GetAdminEventTimeTsunami();  // seconds, 420
  static void SetAdminEventTimeTsunami(int seconds);
  static int GetCelestialEventTimeTsunami();  // seconds, 300
  static void SetCelestialEventTimeTsunami(int seconds);

  // ---- Progress kept per mini-game (of CurrentMinigame)
  static int GetTutorialStep();
  static void SetTutorialStep(int step);
  static int GetCompletedQuestCount();
  static void SetCompletedQuestCount(int count);
  static int GetRebirthCount();
  static void SetRebirthCount(int count);
  static std::string GetPickaxeSaveJson();
  static void SetPickaxeSaveJson(std::string_view json);
  static std::string GetGearSaveJson();
  static void SetGearSaveJson(std::string_view json);
  static int GetBaseSlotCount();  // -1 = none saved
  static void SetBaseSlotCount(int count);
  static int GetBaseFloor();
  static void SetBaseFloor(int floor);
  static int GetHeldBrainrotCount();
  static void SetHeldBrainrotCount(int count);

  // ---- Mini-game values under fixed keys (shared by the games using them)
  static int GetG67TutorialProgress();
  static void SetG67TutorialProgress(int progress);
  static int GetTsunamiSpeedLevel();
  static void SetTsunamiSpeedLevel(int level);
  static int GetLuckyTutorialProgress();
  static void SetLuckyTutorialProgress(int progress);
  static int GetLuckyPickaxeId();
  static void SetLuckyPickaxeId(int id);
  static int GetLuckyRebirthCount();
  static void SetLuckyRebirthCount(int count);
  static int GetDigTutorialProgress();
  static void SetDigTutorialProgress(int progress);
  static int GetDigDayIndex();
  static void SetDigDayIndex(int day);
  static int GetDigLastDayEventDay();  // -1
  static void SetDigLastDayEventDay(int day);
  static int GetDigLastNightEventDay();  // -1
  static void SetDigLastNightEventDay(int day);
  static int GetDigDayPart();
  static void SetDigDayPart(int part);
  static int GetDigEnergy();  // 50
  static void SetDigEnergy(int energy);
  static int GetDigMaxEnergy();  // 100
  static void SetDigMaxEnergy(int energy);
  static int GetDigBagLevel();
  static void SetDigBagLevel(int level);
  static int GetDigShovelLevel();
  static void SetDigShovelLevel(int level);
  static bool GetDigStarterItemsFlag();
  static void SetDigStarterItemsFlag(bool given);
  // The dig game's default tool list (DigDefaults) while none is saved.
  static std::string GetDigToolbarItems();
  static void SetDigToolbarItems(std::string_view items);
  static int GetFloorSpeedLevel();
  static void SetFloorSpeedLevel(int level);
  static int GetFloorMapIndex();
  static void SetFloorMapIndex(int map);
  static int GetSchoolRebirthCount();
  static void SetSchoolRebirthCount(int count);
  static float GetSchoolSpeed();
  static void SetSchoolSpeed(float speed);
  static float GetSchoolMaxEnergy();  // 1000
  static void SetSchoolMaxEnergy(float energy);
  static int GetSchoolMapIndex();
  static void SetSchoolMapIndex(int map);
  static int GetSchoolSpareInt();
  static void SetSchoolSpareInt(int value);

  // ---- Values per id (the id does not depend on the current mini-game)
  static int GetDigFoodCount(int itemId);
  static void SetDigFoodCount(int itemId, int count);
  static int GetDigItemCount(int itemIndex);
  static void SetDigItemCount(int itemIndex, int count);
  static float GetFloorSpeed(int minigameIndex);
  static void SetFloorSpeed(int minigameIndex, float speed);
  static bool IsMapUnlocked(int mapId);
  static void SetMapUnlocked(int mapId);  // always stores 1
  static std::string GetSchoolCheckpointFlags(int mapId);
  static void SetSchoolCheckpointFlags(int mapId, std::string_view flags);

  // ---- Brainrot records (per slot or carried position, and mini-game)
  // Nothing is written for slot (index) < 0.
  static void SaveBaseSlotRecord(int slot, int id, int mutation, int level, int eventType);
  static void SaveHeldBrainrotRecord(int index, int id, int mutation, int level, int eventType);
  // The empty record for slot (index) < 0, without reading.
  static BrainrotRecord LoadBaseSlotRecord(int slot);
  static BrainrotRecord LoadHeldBrainrotRecord(int index);
  // The record saved under key; the empty record for slot < 0, an absent or
  // malformed text (logged). Mutation and event type outside their defined
  // values read as 0.
  static BrainrotRecord ReadBrainrotRecord(int slot, const std::string& key);
  static std::string BaseSlotKey(int slot);
  static std::string HeldBrainrotKey(int index);
};

}  // namespace frame
