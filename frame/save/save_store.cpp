#include "frame/save/save_store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/prefs/prefs.h"
#include "frame/hooks/dig_defaults.h"
#include "frame/save/minigame_save_store.h"

namespace frame {

namespace {
// The mini-game being played is chosen anew in every run.
const engine::RunStaticsReset kRunReset{"SaveStore::CurrentMinigame",
                                        [] { SaveStore::CurrentMinigame = 0; }};

bool GetBool(std::string_view key, bool defaultValue) {
  return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetBool(std::string_view key, bool value) {
  engine::Prefs::SetInt(key, value ? 1 : 0);
}
int GetInt(std::string_view key, int defaultValue) {
  return engine::Prefs::GetInt(key, defaultValue);
}
void SetInt(std::string_view key, int value) {
  engine::Prefs::SetInt(key, value);
}
float GetFloat(std::string_view key, float defaultValue) {
  return engine::Prefs::GetFloat(key, defaultValue);
}
void SetFloat(std::string_view key, float value) {
  engine::Prefs::SetFloat(key, value);
}
std::string GetText(std::string_view key, std::string_view defaultValue) {
  return engine::Prefs::GetString(key, defaultValue);
}
void SetText(std::string_view key, std::string_view value) {
  engine::Prefs::SetString(key, value);
}

std::string IdKey(std::string_view name, int id) {
  return fmt::format("{}#{}", name, id);
}

constexpr std::string_view kBaseSlotRecord = "brainrot_base_slot";
constexpr std::string_view kHeldBrainrotRecord = "brainrot_held";

}  // namespace

// ---- Global settings and counters
bool SaveStore::GetMusicOn() {
  return GetBool("music_on", true);
}
void SaveStore::SetMusicOn(bool value) {
  SetBool("music_on", value);
}
bool SaveStore::GetSoundOn() {
  return GetBool("sound_on", true);
}
void SaveStore::SetSoundOn(bool value) {
  SetBool("sound_on", value);
}
bool SaveStore::GetVibrationOn() {
  return GetBool("vibration_on", true);
}
void SaveStore::SetVibrationOn(bool value) {
  SetBool("vibration_on", value);
}
float SaveStore::GetCameraSensitivity() {
  return GetFloat("camera_sensitivity", 0.025f);
}
void SaveStore::SetCameraSensitivity(float value) {
  SetFloat("camera_sensitivity", value);
}
bool SaveStore::GetRateDone() {
  return GetBool("rate_done", false);
}
void SaveStore::SetRateDone(bool value) {
  SetBool("rate_done", value);
}
int SaveStore::GetOpenCount() {
  return GetInt("open_count", 0);
}
void SaveStore::SetOpenCount(int value) {
  SetInt("open_count", value);
}
int SaveStore::GetLoadingDuration() {
  return GetInt("loading_duration", 9);
}
std::string SaveStore::GetPlayerName() {
  return GetText("player_name", "");
}

// ---- Mirror of remote configuration, under the remote keys
bool SaveStore::GetAdsOn() {
  return GetBool("on_off_ads", true);
}
void SaveStore::SetAdsOn(bool value) {
  SetBool("on_off_ads", value);
}
bool SaveStore::GetOpenAdOn() {
  return GetBool("open_ad_on_off", true);
}
void SaveStore::SetOpenAdOn(bool value) {
  SetBool("open_ad_on_off", value);
}
bool SaveStore::GetShowOpenAdsFirstOpen() {
  return GetBool("show_open_ads_first_open", true);
}
void SaveStore::SetShowOpenAdsFirstOpen(bool value) {
  SetBool("show_open_ads_first_open", value);
}
bool SaveStore::GetResumeAdsOn() {
  return GetBool("resume_ads", true);
}
void SaveStore::SetResumeAdsOn(bool value) {
  SetBool("resume_ads", value);
}
int SaveStore::GetOpenAdsCappingTime() {
  return GetInt("open_ads_capping_time", 25);
}
void SaveStore::SetOpenAdsCappingTime(int value) {
  SetInt("open_ads_capping_time", value);
}
bool SaveStore::GetBannerAdOn() {
  return GetBool("banner_ad_on_off", true);
}
void SaveStore::SetBannerAdOn(bool value) {
  SetBool("banner_ad_on_off", value);
}
bool SaveStore::GetInterAdOn() {
  return GetBool("inter_ad_on_off", true);
}
void SaveStore::SetInterAdOn(bool value) {
  SetBool("inter_ad_on_off", value);
}
int SaveStore::GetNoInterDurationFirstOpen() {
  return GetInt("no_inter_duration_1st_open", 40);
}
void SaveStore::SetNoInterDurationFirstOpen(int value) {
  SetInt("no_inter_duration_1st_open", value);
}
int SaveStore::GetNoInterDurationLaterOpen() {
  return GetInt("no_inter_duration_2nd_open", 30);
}
void SaveStore::SetNoInterDurationLaterOpen(int value) {
  SetInt("no_inter_duration_2nd_open", value);
}
int SaveStore::GetInterCappingTime() {
  return GetInt("inter_capping_time", 30);
}
void SaveStore::SetInterCappingTime(int value) {
  SetInt("inter_capping_time", value);
}
bool SaveStore::GetMrecAdOn() {
  return GetBool("mrec_ad_on_off", true);
}
void SaveStore::SetMrecAdOn(bool value) {
  SetBool("mrec_ad_on_off", value);
}
bool SaveStore::GetAdsBreakOn() {
  return GetBool("on_off_ads_break", true);
}
void SaveStore::SetAdsBreakOn(bool value) {
  SetBool("on_off_ads_break", value);
}
int SaveStore::GetAdsBreakTime() {
  return GetInt("ads_break_time", 35);
}
void SaveStore::SetAdsBreakTime(int value) {
  SetInt("ads_break_time", value);
}
bool SaveStore::GetAfkAdsOn() {
  return GetBool("on_off_ads_afk", true);
}
void SaveStore::SetAfkAdsOn(bool value) {
  SetBool("on_off_ads_afk", value);
}
int SaveStore::GetAfkInterCappingTime() {
  return GetInt("afk_inter_capping_time", 20);
}
void SaveStore::SetAfkInterCappingTime(int value) {
  SetInt("afk_inter_capping_time", value);
}
bool SaveStore::GetBannerInLoadingOn() {
  return GetBool("on_off_banner_in_loading", true);
}
void SaveStore::SetBannerInLoadingOn(bool value) {
  SetBool("on_off_banner_in_loading", value);
}
bool SaveStore::GetNoInternetCheckOn() {
  return GetBool("on_off_no_internet", true);
}
void SaveStore::SetNoInternetCheckOn(bool value) {
  SetBool("on_off_no_internet", value);
}
bool SaveStore::GetRewardButtonOn() {
  return GetBool("on_off_reward_button", true);
}
void SaveStore::SetRewardButtonOn(bool value) {
  SetBool("on_off_reward_button", value);
}
bool SaveStore::GetAppUpdateOn() {
  return GetBool("app_update_on_off", true);
}
void SaveStore::SetAppUpdateOn(bool value) {
  SetBool("app_update_on_off", value);
}
std::string SaveStore::GetAppUpdateMinVersion() {
  return GetText("app_update_min_version", kDefaultAppUpdateMinVersion);
}
void SaveStore::SetAppUpdateMinVersion(std::string_view value) {
  SetText("app_update_min_version", value);
}
bool SaveStore::GetHighEngagementOn() {
  return GetBool("user_highly_engagement_on_off", true);
}
void SaveStore::SetHighEngagementOn(bool value) {
  SetBool("user_highly_engagement_on_off", value);
}
int SaveStore::GetHighEngagementTime() {
  return GetInt("user_highly_engagement_time", 5);
}
void SaveStore::SetHighEngagementTime(int value) {
  SetInt("user_highly_engagement_time", value);
}
int SaveStore::GetHighEngagementDuration() {
  return GetInt("user_highly_engagement_duration", 40);
}
void SaveStore::SetHighEngagementDuration(int value) {
  SetInt("user_highly_engagement_duration", value);
}
int SaveStore::GetDelayCall() {
  return GetInt("delay_call", 700);
}
void SaveStore::SetDelayCall(int value) {
  SetInt("delay_call", value);
}
std::string SaveStore::GetOpenAdId() {
  return GetText("open_ad_id", kDefaultOpenAdId);
}
void SaveStore::SetOpenAdId(std::string_view value) {
  SetText("open_ad_id", value);
}
bool SaveStore::GetRateOn() {
  return GetBool("on_off_rate", false);
}
void SaveStore::SetRateOn(bool value) {
  SetBool("on_off_rate", value);
}
int SaveStore::GetAdminEventTimeLucky() {
  return GetInt("time_event_admin_lucky", 420);
}
void SaveStore::SetAdminEventTimeLucky(int value) {
  SetInt("time_event_admin_lucky", value);
}
int SaveStore::GetAdminEventTimeTsunami() {
  return GetInt("time_event_admin_tsunami", 420);
}
void SaveStore::SetAdminEventTimeTsunami(int value) {
  SetInt("time_event_admin_tsunami", value);
}
int SaveStore::GetCelestialEventTimeTsunami() {
  return GetInt("time_event_celestial_tsunami", 300);
}
void SaveStore::SetCelestialEventTimeTsunami(int value) {
  SetInt("time_event_celestial_tsunami", value);
}

// ---- Progress kept per mini-game
int SaveStore::GetTutorialStep() {
  return MinigameSaveStore::GetInt("tutorial_step", CurrentMinigame, 0);
}
void SaveStore::SetTutorialStep(int value) {
  MinigameSaveStore::SetInt("tutorial_step", CurrentMinigame, value);
}
int SaveStore::GetCompletedQuestCount() {
  return MinigameSaveStore::GetInt("completed_quest_count", CurrentMinigame, 0);
}
void SaveStore::SetCompletedQuestCount(int value) {
  MinigameSaveStore::SetInt("completed_quest_count", CurrentMinigame, value);
}
int SaveStore::GetRebirthCount() {
  return MinigameSaveStore::GetInt("rebirth_count", CurrentMinigame, 0);
}
void SaveStore::SetRebirthCount(int value) {
  MinigameSaveStore::SetInt("rebirth_count", CurrentMinigame, value);
}
std::string SaveStore::GetPickaxeSaveJson() {
  return MinigameSaveStore::GetString("pickaxe_save_json", CurrentMinigame, "");
}
void SaveStore::SetPickaxeSaveJson(std::string_view value) {
  MinigameSaveStore::SetString("pickaxe_save_json", CurrentMinigame, value);
}
std::string SaveStore::GetGearSaveJson() {
  return MinigameSaveStore::GetString("gear_save_json", CurrentMinigame, "");
}
void SaveStore::SetGearSaveJson(std::string_view value) {
  MinigameSaveStore::SetString("gear_save_json", CurrentMinigame, value);
}
int SaveStore::GetBaseSlotCount() {
  return MinigameSaveStore::GetInt("base_slot_count", CurrentMinigame, -1);
}
void SaveStore::SetBaseSlotCount(int value) {
  MinigameSaveStore::SetInt("base_slot_count", CurrentMinigame, value);
}
int SaveStore::GetBaseFloor() {
  return MinigameSaveStore::GetInt("base_floor", CurrentMinigame, 0);
}
void SaveStore::SetBaseFloor(int value) {
  MinigameSaveStore::SetInt("base_floor", CurrentMinigame, value);
}
int SaveStore::GetHeldBrainrotCount() {
  return MinigameSaveStore::GetInt("held_brainrot_count", CurrentMinigame, 0);
}
void SaveStore::SetHeldBrainrotCount(int value) {
  MinigameSaveStore::SetInt("held_brainrot_count", CurrentMinigame, value);
}

// ---- Mini-game values under fixed keys
int SaveStore::GetG67TutorialProgress() {
  return GetInt("g67_tutorial_progress", 0);
}
void SaveStore::SetG67TutorialProgress(int value) {
  SetInt("g67_tutorial_progress", value);
}
int SaveStore::GetTsunamiSpeedLevel() {
  return GetInt("tsunami_speed_level", 0);
}
void SaveStore::SetTsunamiSpeedLevel(int value) {
  SetInt("tsunami_speed_level", value);
}
int SaveStore::GetLuckyTutorialProgress() {
  return GetInt("lucky_tutorial_progress", 0);
}
void SaveStore::SetLuckyTutorialProgress(int value) {
  SetInt("lucky_tutorial_progress", value);
}
int SaveStore::GetLuckyPickaxeId() {
  return GetInt("lucky_pickaxe_id", 0);
}
void SaveStore::SetLuckyPickaxeId(int value) {
  SetInt("lucky_pickaxe_id", value);
}
int SaveStore::GetLuckyRebirthCount() {
  return GetInt("lucky_rebirth_count", 0);
}
void SaveStore::SetLuckyRebirthCount(int value) {
  SetInt("lucky_rebirth_count", value);
}
int SaveStore::GetDigTutorialProgress() {
  return GetInt("dig_tutorial_progress", 0);
}
void SaveStore::SetDigTutorialProgress(int value) {
  SetInt("dig_tutorial_progress", value);
}
int SaveStore::GetDigDayIndex() {
  return GetInt("dig_day_index", 0);
}
void SaveStore::SetDigDayIndex(int value) {
  SetInt("dig_day_index", value);
}
int SaveStore::GetDigLastDayEventDay() {
  return GetInt("dig_last_day_event_day", -1);
}
void SaveStore::SetDigLastDayEventDay(int value) {
  SetInt("dig_last_day_event_day", value);
}
int SaveStore::GetDigLastNightEventDay() {
  return GetInt("dig_last_night_event_day", -1);
}
void SaveStore::SetDigLastNightEventDay(int value) {
  SetInt("dig_last_night_event_day", value);
}
int SaveStore::GetDigDayPart() {
  return GetInt("dig_day_part", 0);
}
void SaveStore::SetDigDayPart(int value) {
  SetInt("dig_day_part", value);
}
int SaveStore::GetDigEnergy() {
  return GetInt("dig_energy", 50);
}
void SaveStore::SetDigEnergy(int value) {
  SetInt("dig_energy", value);
}
int SaveStore::GetDigMaxEnergy() {
  return GetInt("dig_max_energy", 100);
}
void SaveStore::SetDigMaxEnergy(int value) {
  SetInt("dig_max_energy", value);
}
int SaveStore::GetDigBagLevel() {
  return GetInt("dig_bag_level", 0);
}
void SaveStore::SetDigBagLevel(int value) {
  SetInt("dig_bag_level", value);
}
int SaveStore::GetDigShovelLevel() {
  return GetInt("dig_shovel_level", 0);
}
void SaveStore::SetDigShovelLevel(int value) {
  SetInt("dig_shovel_level", value);
}
bool SaveStore::GetDigStarterItemsFlag() {
  return GetBool("dig_starter_items", false);
}
void SaveStore::SetDigStarterItemsFlag(bool value) {
  SetBool("dig_starter_items", value);
}
std::string SaveStore::GetDigToolbarItems() {
  return GetText("dig_toolbar_items", DigDefaults::ToolDefault());
}
void SaveStore::SetDigToolbarItems(std::string_view value) {
  SetText("dig_toolbar_items", value);
}
int SaveStore::GetFloorSpeedLevel() {
  return GetInt("floor_speed_level", 0);
}
void SaveStore::SetFloorSpeedLevel(int value) {
  SetInt("floor_speed_level", value);
}
int SaveStore::GetFloorMapIndex() {
  return GetInt("floor_map_index", 0);
}
void SaveStore::SetFloorMapIndex(int value) {
  SetInt("floor_map_index", value);
}
int SaveStore::GetSchoolRebirthCount() {
  return GetInt("school_rebirth_count", 0);
}
void SaveStore::SetSchoolRebirthCount(int value) {
  SetInt("school_rebirth_count", value);
}
float SaveStore::GetSchoolSpeed() {
  return GetFloat("school_speed", 0.0f);
}
void SaveStore::SetSchoolSpeed(float value) {
  SetFloat("school_speed", value);
}
float SaveStore::GetSchoolMaxEnergy() {
  return GetFloat("school_max_energy", 1000.0f);
}
void SaveStore::SetSchoolMaxEnergy(float value) {
  SetFloat("school_max_energy", value);
}
int SaveStore::GetSchoolMapIndex() {
  return GetInt("school_map_index", 0);
}
void SaveStore::SetSchoolMapIndex(int value) {
  SetInt("school_map_index", value);
}
int SaveStore::GetSchoolSpareInt() {
  return GetInt("school_spare_int", 0);
}
void SaveStore::SetSchoolSpareInt(int value) {
  SetInt("school_spare_int", value);
}

// ---- Values per id
int SaveStore::GetDigFoodCount(int itemId) {
  return GetInt(IdKey("dig_food_count", itemId), 0);
}
void SaveStore::SetDigFoodCount(int itemId, int count) {
  SetInt(IdKey("dig_food_count", itemId), count);
}
int SaveStore::GetDigItemCount(int itemIndex) {
  return GetInt(IdKey("dig_item_count", itemIndex), 0);
}
void SaveStore::SetDigItemCount(int itemIndex, int count) {
  SetInt(IdKey("dig_item_count", itemIndex), count);
}
float SaveStore::GetFloorSpeed(int minigameIndex) {
  return GetFloat(IdKey("floor_speed", minigameIndex), 0.0f);
}
void SaveStore::SetFloorSpeed(int minigameIndex, float speed) {
  SetFloat(IdKey("floor_speed", minigameIndex), speed);
}
bool SaveStore::IsMapUnlocked(int mapId) {
  return GetBool(IdKey("map_unlocked", mapId), false);
}
void SaveStore::SetMapUnlocked(int mapId) {
  SetBool(IdKey("map_unlocked", mapId), true);
}
std::string SaveStore::GetSchoolCheckpointFlags(int mapId) {
  return GetText(IdKey("school_checkpoints", mapId), "");
}
void SaveStore::SetSchoolCheckpointFlags(int mapId, std::string_view flags) {
  SetText(IdKey("school_checkpoints", mapId), flags);
}

// ---- Brainrot records
std::string SaveStore::BaseSlotKey(int slot) {
  return fmt::format("{}#{}@{}", kBaseSlotRecord, slot, CurrentMinigame);
}

std::string SaveStore::HeldBrainrotKey(int index) {
  return fmt::format("{}#{}@{}", kHeldBrainrotRecord, index, CurrentMinigame);
}

void SaveStore::SaveBaseSlotRecord(int slot, int id, int mutation, int level, int eventType) {
  if (slot < 0) return;
  SetText(BaseSlotKey(slot), BrainrotRecord{id, mutation, level, eventType}.ToText());
}

void SaveStore::SaveHeldBrainrotRecord(int index, int id, int mutation, int level, int eventType) {
  if (index < 0) return;
  SetText(HeldBrainrotKey(index), BrainrotRecord{id, mutation, level, eventType}.ToText());
}

BrainrotRecord SaveStore::LoadBaseSlotRecord(int slot) {
  if (slot < 0) return {};
  return ReadBrainrotRecord(slot, BaseSlotKey(slot));
}

BrainrotRecord SaveStore::LoadHeldBrainrotRecord(int index) {
  if (index < 0) return {};
  return ReadBrainrotRecord(index, HeldBrainrotKey(index));
}

BrainrotRecord SaveStore::ReadBrainrotRecord(int slot, const std::string& key) {
  if (slot < 0) return {};
  const std::string text = GetText(key, "");
  bool malformed = false;
  const BrainrotRecord record = BrainrotRecord::Parse(text, &malformed);
  if (malformed) {
    engine::Log::Warning("SaveStore", "{} holds \"{}\", not a brainrot record; read as {}", key,
                         text, record.ToText());
  }
  return record;
}

}  // namespace frame
