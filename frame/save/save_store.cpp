/*
 * Gives typed access to values saved on the device: settings, a mirror of remote configuration,
 * game progress and brainrot records. The plain accessors forward to entries of saved_keys and
 * keep no copy here. CurrentMinigame is the shared state: the per-mini-game accessors and the
 * record keys read it at call time, so it must be chosen before they are used, and a run reset
 * puts it back to 0. Saving a record joins four integers into one text; loading reads the text
 * under the same key, parses it and warns when it is malformed.
 */
#include "frame/save/save_store.h"

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/hooks/dig_defaults.h"
#include "frame/save/saved_keys.h"

namespace frame {

namespace {
// The mini-game being played is chosen anew in every run.
const engine::RunStaticsReset kRunReset{"SaveStore::CurrentMinigame",
                                        [] { SaveStore::CurrentMinigame = 0; }};
}  // namespace

// ---- Global settings and counters
bool SaveStore::GetMusicOn() {
  // No default is passed, so what an unset key reads as is decided by the entry in saved_keys. The
  // same holds for the other getters that call Get.
  return saved_keys::kMusicOn.Get();
}
void SaveStore::SetMusicOn(bool value) {
  saved_keys::kMusicOn.Set(value);
}
bool SaveStore::GetSoundOn() {
  return saved_keys::kSoundOn.Get();
}
void SaveStore::SetSoundOn(bool value) {
  saved_keys::kSoundOn.Set(value);
}
bool SaveStore::GetVibrationOn() {
  return saved_keys::kVibrationOn.Get();
}
void SaveStore::SetVibrationOn(bool value) {
  saved_keys::kVibrationOn.Set(value);
}
float SaveStore::GetCameraSensitivity() {
  return saved_keys::kCameraSensitivity.Get();
}
// The value is handed on as given; a limit on the sensitivity has to be applied by whoever sets
// it.
void SaveStore::SetCameraSensitivity(float value) {
  saved_keys::kCameraSensitivity.Set(value);
}
bool SaveStore::GetRateDone() {
  return saved_keys::kRateDone.Get();
}
// Separate from SetRateOn further down: this one is a local setting, the other mirrors remote
// configuration, and changing one leaves the other as it was.
void SaveStore::SetRateDone(bool value) {
  saved_keys::kRateDone.Set(value);
}
int SaveStore::GetOpenCount() {
  return saved_keys::kOpenCount.Get();
}
// Stores the number given and does not add to it; counting one more open takes a read, an addition
// and this call.
void SaveStore::SetOpenCount(int value) {
  saved_keys::kOpenCount.Set(value);
}
// Only read here, as is the player name below; neither has a setter beside it.
int SaveStore::GetLoadingDuration() {
  return saved_keys::kLoadingDuration.Get();
}
std::string SaveStore::GetPlayerName() {
  return saved_keys::kPlayerName.Get();
}

// ---- Mirror of remote configuration, under the remote keys
bool SaveStore::GetAdsOn() {
  // The switches and the numbers of this section are independent values. A getter for a time or a
  // duration does not look at the switch that goes with it, so a caller has to ask for both.
  return saved_keys::kAdsOn.Get();
}
void SaveStore::SetAdsOn(bool value) {
  saved_keys::kAdsOn.Set(value);
}
bool SaveStore::GetOpenAdOn() {
  return saved_keys::kOpenAdOn.Get();
}
void SaveStore::SetOpenAdOn(bool value) {
  saved_keys::kOpenAdOn.Set(value);
}
bool SaveStore::GetShowOpenAdsFirstOpen() {
  return saved_keys::kShowOpenAdsFirstOpen.Get();
}
void SaveStore::SetShowOpenAdsFirstOpen(bool value) {
  saved_keys::kShowOpenAdsFirstOpen.Set(value);
}
bool SaveStore::GetResumeAdsOn() {
  return saved_keys::kResumeAdsOn.Get();
}
void SaveStore::SetResumeAdsOn(bool value) {
  saved_keys::kResumeAdsOn.Set(value);
}
int SaveStore::GetOpenAdsCappingTime() {
  return saved_keys::kOpenAdsCappingTime.Get();
}
void SaveStore::SetOpenAdsCappingTime(int value) {
  saved_keys::kOpenAdsCappingTime.Set(value);
}
bool SaveStore::GetBannerAdOn() {
  return saved_keys::kBannerAdOn.Get();
}
void SaveStore::SetBannerAdOn(bool value) {
  saved_keys::kBannerAdOn.Set(value);
}
bool SaveStore::GetInterAdOn() {
  return saved_keys::kInterAdOn.Get();
}
void SaveStore::SetInterAdOn(bool value) {
  saved_keys::kInterAdOn.Set(value);
}
// Stored apart from the later-open duration below. Nothing here decides which of the two applies;
// the open count is not consulted.
int SaveStore::GetNoInterDurationFirstOpen() {
  return saved_keys::kNoInterDurationFirstOpen.Get();
}
void SaveStore::SetNoInterDurationFirstOpen(int value) {
  saved_keys::kNoInterDurationFirstOpen.Set(value);
}
int SaveStore::GetNoInterDurationLaterOpen() {
  return saved_keys::kNoInterDurationLaterOpen.Get();
}
void SaveStore::SetNoInterDurationLaterOpen(int value) {
  saved_keys::kNoInterDurationLaterOpen.Set(value);
}
int SaveStore::GetInterCappingTime() {
  return saved_keys::kInterCappingTime.Get();
}
void SaveStore::SetInterCappingTime(int value) {
  saved_keys::kInterCappingTime.Set(value);
}
bool SaveStore::GetMrecAdOn() {
  return saved_keys::kMrecAdOn.Get();
}
void SaveStore::SetMrecAdOn(bool value) {
  saved_keys::kMrecAdOn.Set(value);
}
bool SaveStore::GetAdsBreakOn() {
  return saved_keys::kAdsBreakOn.Get();
}
void SaveStore::SetAdsBreakOn(bool value) {
  saved_keys::kAdsBreakOn.Set(value);
}
// Answers with the stored number even while GetAdsBreakOn is false.
int SaveStore::GetAdsBreakTime() {
  return saved_keys::kAdsBreakTime.Get();
}
void SaveStore::SetAdsBreakTime(int value) {
  saved_keys::kAdsBreakTime.Set(value);
}
bool SaveStore::GetAfkAdsOn() {
  return saved_keys::kAfkAdsOn.Get();
}
void SaveStore::SetAfkAdsOn(bool value) {
  saved_keys::kAfkAdsOn.Set(value);
}
int SaveStore::GetAfkInterCappingTime() {
  return saved_keys::kAfkInterCappingTime.Get();
}
void SaveStore::SetAfkInterCappingTime(int value) {
  saved_keys::kAfkInterCappingTime.Set(value);
}
bool SaveStore::GetBannerInLoadingOn() {
  return saved_keys::kBannerInLoadingOn.Get();
}
void SaveStore::SetBannerInLoadingOn(bool value) {
  saved_keys::kBannerInLoadingOn.Set(value);
}
bool SaveStore::GetNoInternetCheckOn() {
  return saved_keys::kNoInternetCheckOn.Get();
}
void SaveStore::SetNoInternetCheckOn(bool value) {
  saved_keys::kNoInternetCheckOn.Set(value);
}
bool SaveStore::GetRewardButtonOn() {
  return saved_keys::kRewardButtonOn.Get();
}
void SaveStore::SetRewardButtonOn(bool value) {
  saved_keys::kRewardButtonOn.Set(value);
}
bool SaveStore::GetAppUpdateOn() {
  return saved_keys::kAppUpdateOn.Get();
}
void SaveStore::SetAppUpdateOn(bool value) {
  saved_keys::kAppUpdateOn.Set(value);
}
// Plain text to this class: it is neither checked for form nor compared with the running version
// here.
std::string SaveStore::GetAppUpdateMinVersion() {
  return saved_keys::kAppUpdateMinVersion.Get();
}
void SaveStore::SetAppUpdateMinVersion(std::string_view value) {
  saved_keys::kAppUpdateMinVersion.Set(value);
}
bool SaveStore::GetHighEngagementOn() {
  return saved_keys::kHighEngagementOn.Get();
}
void SaveStore::SetHighEngagementOn(bool value) {
  saved_keys::kHighEngagementOn.Set(value);
}
// Like the duration below, this is returned whether or not GetHighEngagementOn is true.
int SaveStore::GetHighEngagementTime() {
  return saved_keys::kHighEngagementTime.Get();
}
void SaveStore::SetHighEngagementTime(int value) {
  saved_keys::kHighEngagementTime.Set(value);
}
int SaveStore::GetHighEngagementDuration() {
  return saved_keys::kHighEngagementDuration.Get();
}
void SaveStore::SetHighEngagementDuration(int value) {
  saved_keys::kHighEngagementDuration.Set(value);
}
int SaveStore::GetDelayCall() {
  return saved_keys::kDelayCall.Get();
}
void SaveStore::SetDelayCall(int value) {
  saved_keys::kDelayCall.Set(value);
}
std::string SaveStore::GetOpenAdId() {
  return saved_keys::kOpenAdId.Get();
}
void SaveStore::SetOpenAdId(std::string_view value) {
  saved_keys::kOpenAdId.Set(value);
}
bool SaveStore::GetRateOn() {
  return saved_keys::kRateOn.Get();
}
void SaveStore::SetRateOn(bool value) {
  saved_keys::kRateOn.Set(value);
}
// The three event times that follow have a key entry each, so setting the lucky time does not move
// either tsunami time.
int SaveStore::GetAdminEventTimeLucky() {
  return saved_keys::kAdminEventTimeLucky.Get();
}
void SaveStore::SetAdminEventTimeLucky(int value) {
  saved_keys::kAdminEventTimeLucky.Set(value);
}
int SaveStore::GetAdminEventTimeTsunami() {
  return saved_keys::kAdminEventTimeTsunami.Get();
}
void SaveStore::SetAdminEventTimeTsunami(int value) {
  saved_keys::kAdminEventTimeTsunami.Set(value);
}
int SaveStore::GetCelestialEventTimeTsunami() {
  return saved_keys::kCelestialEventTimeTsunami.Get();
}
void SaveStore::SetCelestialEventTimeTsunami(int value) {
  saved_keys::kCelestialEventTimeTsunami.Set(value);
}

// ---- Progress kept per mini-game
int SaveStore::GetTutorialStep() {
  // The mini-game is picked at the moment of the call. A step read while CurrentMinigame is 2 and
  // written back after it became 3 overwrites the progress of mini-game 3.
  return saved_keys::kTutorialStep.Get(CurrentMinigame);
}
void SaveStore::SetTutorialStep(int value) {
  // In this section the index goes first and the value second. Both are integers for the counters,
  // so a swap would compile and write the wrong entry.
  saved_keys::kTutorialStep.Set(CurrentMinigame, value);
}
int SaveStore::GetCompletedQuestCount() {
  return saved_keys::kCompletedQuestCount.Get(CurrentMinigame);
}
void SaveStore::SetCompletedQuestCount(int value) {
  saved_keys::kCompletedQuestCount.Set(CurrentMinigame, value);
}
int SaveStore::GetRebirthCount() {
  return saved_keys::kRebirthCount.Get(CurrentMinigame);
}
void SaveStore::SetRebirthCount(int value) {
  saved_keys::kRebirthCount.Set(CurrentMinigame, value);
}
// The JSON passes through as text, here and for the gear below. It is not parsed, so broken JSON
// shows up only where the caller reads it.
std::string SaveStore::GetPickaxeSaveJson() {
  return saved_keys::kPickaxeSaveJson.Get(CurrentMinigame);
}
void SaveStore::SetPickaxeSaveJson(std::string_view value) {
  saved_keys::kPickaxeSaveJson.Set(CurrentMinigame, value);
}
std::string SaveStore::GetGearSaveJson() {
  return saved_keys::kGearSaveJson.Get(CurrentMinigame);
}
void SaveStore::SetGearSaveJson(std::string_view value) {
  saved_keys::kGearSaveJson.Set(CurrentMinigame, value);
}
int SaveStore::GetBaseSlotCount() {
  return saved_keys::kBaseSlotCount.Get(CurrentMinigame);
}
// Only the number is stored. SaveBaseSlotRecord does not compare its slot with it, and lowering it
// leaves the records of higher slots in place.
void SaveStore::SetBaseSlotCount(int value) {
  saved_keys::kBaseSlotCount.Set(CurrentMinigame, value);
}
int SaveStore::GetBaseFloor() {
  return saved_keys::kBaseFloor.Get(CurrentMinigame);
}
void SaveStore::SetBaseFloor(int value) {
  saved_keys::kBaseFloor.Set(CurrentMinigame, value);
}
// Kept apart from the held records themselves: SaveHeldBrainrotRecord does not update this count,
// so code that adds or removes a held brainrot has to write both.
int SaveStore::GetHeldBrainrotCount() {
  return saved_keys::kHeldBrainrotCount.Get(CurrentMinigame);
}
void SaveStore::SetHeldBrainrotCount(int value) {
  saved_keys::kHeldBrainrotCount.Set(CurrentMinigame, value);
}

// ---- Mini-game values under fixed keys
int SaveStore::GetG67TutorialProgress() {
  // From here on no index is passed, so these values do not follow CurrentMinigame and can be read
  // whichever mini-game is being played.
  return saved_keys::kG67TutorialProgress.Get();
}
void SaveStore::SetG67TutorialProgress(int value) {
  saved_keys::kG67TutorialProgress.Set(value);
}
int SaveStore::GetTsunamiSpeedLevel() {
  return saved_keys::kTsunamiSpeedLevel.Get();
}
void SaveStore::SetTsunamiSpeedLevel(int value) {
  saved_keys::kTsunamiSpeedLevel.Set(value);
}
int SaveStore::GetLuckyTutorialProgress() {
  return saved_keys::kLuckyTutorialProgress.Get();
}
void SaveStore::SetLuckyTutorialProgress(int value) {
  saved_keys::kLuckyTutorialProgress.Set(value);
}
int SaveStore::GetLuckyPickaxeId() {
  return saved_keys::kLuckyPickaxeId.Get();
}
void SaveStore::SetLuckyPickaxeId(int value) {
  saved_keys::kLuckyPickaxeId.Set(value);
}
// Not the count behind GetRebirthCount, which is kept per mini-game; this one and the school count
// below have entries of their own.
int SaveStore::GetLuckyRebirthCount() {
  return saved_keys::kLuckyRebirthCount.Get();
}
void SaveStore::SetLuckyRebirthCount(int value) {
  saved_keys::kLuckyRebirthCount.Set(value);
}
int SaveStore::GetDigTutorialProgress() {
  return saved_keys::kDigTutorialProgress.Get();
}
void SaveStore::SetDigTutorialProgress(int value) {
  saved_keys::kDigTutorialProgress.Set(value);
}
// The day index, the two last event days and the day part are four separate writes. Moving to a
// new day through one setter leaves the other three unchanged.
int SaveStore::GetDigDayIndex() {
  return saved_keys::kDigDayIndex.Get();
}
void SaveStore::SetDigDayIndex(int value) {
  saved_keys::kDigDayIndex.Set(value);
}
int SaveStore::GetDigLastDayEventDay() {
  return saved_keys::kDigLastDayEventDay.Get();
}
void SaveStore::SetDigLastDayEventDay(int value) {
  saved_keys::kDigLastDayEventDay.Set(value);
}
int SaveStore::GetDigLastNightEventDay() {
  return saved_keys::kDigLastNightEventDay.Get();
}
void SaveStore::SetDigLastNightEventDay(int value) {
  saved_keys::kDigLastNightEventDay.Set(value);
}
int SaveStore::GetDigDayPart() {
  return saved_keys::kDigDayPart.Get();
}
void SaveStore::SetDigDayPart(int value) {
  saved_keys::kDigDayPart.Set(value);
}
int SaveStore::GetDigEnergy() {
  return saved_keys::kDigEnergy.Get();
}
// Not held to GetDigMaxEnergy: the two are stored independently, so the caller keeps energy within
// the maximum, also after changing that maximum.
void SaveStore::SetDigEnergy(int value) {
  saved_keys::kDigEnergy.Set(value);
}
int SaveStore::GetDigMaxEnergy() {
  return saved_keys::kDigMaxEnergy.Get();
}
void SaveStore::SetDigMaxEnergy(int value) {
  saved_keys::kDigMaxEnergy.Set(value);
}
int SaveStore::GetDigBagLevel() {
  return saved_keys::kDigBagLevel.Get();
}
void SaveStore::SetDigBagLevel(int value) {
  saved_keys::kDigBagLevel.Set(value);
}
int SaveStore::GetDigShovelLevel() {
  return saved_keys::kDigShovelLevel.Get();
}
void SaveStore::SetDigShovelLevel(int value) {
  saved_keys::kDigShovelLevel.Set(value);
}
bool SaveStore::GetDigStarterItemsFlag() {
  return saved_keys::kDigStarterItemsFlag.Get();
}
void SaveStore::SetDigStarterItemsFlag(bool value) {
  saved_keys::kDigStarterItemsFlag.Set(value);
}
// The default comes from DigDefaults and not from the table entry. ToolDefault is called on each
// read, even when a toolbar is already saved.
std::string SaveStore::GetDigToolbarItems() {
  return saved_keys::kDigToolbarItems.GetOr(DigDefaults::ToolDefault());
}
void SaveStore::SetDigToolbarItems(std::string_view value) {
  saved_keys::kDigToolbarItems.Set(value);
}
int SaveStore::GetFloorSpeedLevel() {
  return saved_keys::kFloorSpeedLevel.Get();
}
void SaveStore::SetFloorSpeedLevel(int value) {
  saved_keys::kFloorSpeedLevel.Set(value);
}
int SaveStore::GetFloorMapIndex() {
  return saved_keys::kFloorMapIndex.Get();
}
void SaveStore::SetFloorMapIndex(int value) {
  saved_keys::kFloorMapIndex.Set(value);
}
int SaveStore::GetSchoolRebirthCount() {
  return saved_keys::kSchoolRebirthCount.Get();
}
void SaveStore::SetSchoolRebirthCount(int value) {
  saved_keys::kSchoolRebirthCount.Set(value);
}
// Speed and maximum energy are floats here, while the dig energy above is an integer.
float SaveStore::GetSchoolSpeed() {
  return saved_keys::kSchoolSpeed.Get();
}
void SaveStore::SetSchoolSpeed(float value) {
  saved_keys::kSchoolSpeed.Set(value);
}
float SaveStore::GetSchoolMaxEnergy() {
  return saved_keys::kSchoolMaxEnergy.Get();
}
void SaveStore::SetSchoolMaxEnergy(float value) {
  saved_keys::kSchoolMaxEnergy.Set(value);
}
int SaveStore::GetSchoolMapIndex() {
  return saved_keys::kSchoolMapIndex.Get();
}
void SaveStore::SetSchoolMapIndex(int value) {
  saved_keys::kSchoolMapIndex.Set(value);
}
int SaveStore::GetSchoolSpareInt() {
  return saved_keys::kSchoolSpareInt.Get();
}
void SaveStore::SetSchoolSpareInt(int value) {
  saved_keys::kSchoolSpareInt.Set(value);
}

// ---- Values per id
int SaveStore::GetDigFoodCount(int itemId) {
  // Counts are kept per item id, while GetDigItemCount below goes by item index. They use
  // different entries, so the same number in both calls does not mean the same count.
  return saved_keys::kDigFoodCount.Get(itemId);
}
// Replaces the count and does not add to it; a negative count is not stopped here.
void SaveStore::SetDigFoodCount(int itemId, int count) {
  saved_keys::kDigFoodCount.Set(itemId, count);
}
int SaveStore::GetDigItemCount(int itemIndex) {
  return saved_keys::kDigItemCount.Get(itemIndex);
}
void SaveStore::SetDigItemCount(int itemIndex, int count) {
  saved_keys::kDigItemCount.Set(itemIndex, count);
}
// Takes the mini-game from its argument and not from CurrentMinigame, so the speed of another
// mini-game can be read without switching to it.
float SaveStore::GetFloorSpeed(int minigameIndex) {
  return saved_keys::kFloorSpeed.Get(minigameIndex);
}
void SaveStore::SetFloorSpeed(int minigameIndex, float speed) {
  saved_keys::kFloorSpeed.Set(minigameIndex, speed);
}
bool SaveStore::IsMapUnlocked(int mapId) {
  return saved_keys::kMapUnlocked.Get(mapId);
}
// Writes nothing but true, so unlocking twice does no harm and there is no way to lock a map again
// through this call.
void SaveStore::SetMapUnlocked(int mapId) {
  saved_keys::kMapUnlocked.Set(mapId, true);
}
std::string SaveStore::GetSchoolCheckpointFlags(int mapId) {
  return saved_keys::kSchoolCheckpointFlags.Get(mapId);
}
// Replaces the whole string of the map. To change one checkpoint, read the string, alter that
// position and pass the full result, or the other flags are lost.
void SaveStore::SetSchoolCheckpointFlags(int mapId, std::string_view flags) {
  saved_keys::kSchoolCheckpointFlags.Set(mapId, flags);
}

// ---- Brainrot records
std::string SaveStore::BaseSlotKey(int slot) {
  // Uses the same entry and the same argument order, slot then mini-game, as SaveBaseSlotRecord.
  // Loading finds what saving wrote only while the two agree.
  return saved_keys::kBaseSlotRecord.Key(slot, CurrentMinigame);
}

std::string SaveStore::HeldBrainrotKey(int index) {
  return saved_keys::kHeldBrainrotRecord.Key(index, CurrentMinigame);
}

// Slot 4 with the values 12, 3, 1 and 0 stores "12_3_1_0". To clear a slot, save id -1 with zeros,
// which gives the text of an empty slot. The fields are not checked, so a mutation outside the
// defined values is stored and reads back as 0.
void SaveStore::SaveBaseSlotRecord(int slot, int id, int mutation, int level, int eventType) {
  // A negative slot is dropped without a log line, so a "not found" index of -1 never becomes a
  // key.
  if (slot < 0) return;
  saved_keys::kBaseSlotRecord.Set(slot, CurrentMinigame,
                                  BrainrotRecord{id, mutation, level, eventType}.ToText());
}

// Touches the one index only. Removing a held brainrot from the middle needs the later records to
// be saved again at their new indexes if the list is to stay without gaps.
void SaveStore::SaveHeldBrainrotRecord(int index, int id, int mutation, int level, int eventType) {
  if (index < 0) return;
  saved_keys::kHeldBrainrotRecord.Set(index, CurrentMinigame,
                                      BrainrotRecord{id, mutation, level, eventType}.ToText());
}

// A negative slot reads as the default record, whose id is -1, so Empty() covers both a bad slot
// and an empty one.
BrainrotRecord SaveStore::LoadBaseSlotRecord(int slot) {
  if (slot < 0) return {};
  return ReadBrainrotRecord(slot, BaseSlotKey(slot));
}

BrainrotRecord SaveStore::LoadHeldBrainrotRecord(int index) {
  if (index < 0) return {};
  return ReadBrainrotRecord(index, HeldBrainrotKey(index));
}

// The key alone picks the record; slot serves only to refuse negative values. A caller must pass a
// key built for that same slot.
BrainrotRecord SaveStore::ReadBrainrotRecord(int slot, const std::string& key) {
  if (slot < 0) return {};
  const std::string text = SavedText::Read(key, "");
  bool malformed = false;
  const BrainrotRecord record = BrainrotRecord::Parse(text, &malformed);
  // A malformed text is reported but not repaired: "12_3_x_0" is logged and read as "12_3_0_0",
  // and since the stored text stays as it was, the warning returns with each load until the record
  // is saved again.
  if (malformed) {
    engine::Log::Warning("SaveStore", "{} holds \"{}\", not a brainrot record; read as {}", key,
                         text, record.ToText());
  }
  return record;
}

}  // namespace frame
