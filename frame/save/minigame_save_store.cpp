#include "frame/save/minigame_save_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "frame/save/save_store.h"
#include "frame/util/text_numbers.h"

namespace frame {
namespace {

constexpr const char* kContext = "MinigameSaveStore";

constexpr std::string_view kPlaytimeRewardTimeLeft = "playtime_reward_time_left";
constexpr std::string_view kPlaytimeRewardStates = "playtime_reward_states";
constexpr std::string_view kFirstEggUnlocked = "first_egg_unlocked";
constexpr std::string_view kLuckySpinCount = "lucky_spin_count";
constexpr std::string_view kLastSaveTime = "last_save_time";
constexpr std::string_view kTeleportUnlocked = "teleport_unlocked";
constexpr std::string_view kTeleportLocationIndex = "teleport_location_index";
constexpr std::string_view kPetDiscovered = "pet_discovered";
constexpr std::string_view kPetCount = "pet_count";
constexpr std::string_view kWingOwned = "wing_owned";
constexpr std::string_view kEquippedWing = "equipped_wing";
constexpr std::string_view kEquippedSkin = "equipped_skin";
constexpr std::string_view kSkinOwned = "skin_owned";

int Current() {
  return SaveStore::CurrentMinigame;
}

}  // namespace

std::string MinigameSaveStore::Key(std::string_view name, int m) {
  return fmt::format("{}@{}", name, m);
}

int MinigameSaveStore::GetInt(std::string_view name, int m, int defaultValue) {
  return engine::Prefs::GetInt(Key(name, m), defaultValue);
}

void MinigameSaveStore::SetInt(std::string_view name, int m, int value) {
  engine::Prefs::SetInt(Key(name, m), value);
}

std::string MinigameSaveStore::GetString(std::string_view name, int m,
                                         std::string_view defaultText) {
  return engine::Prefs::GetString(Key(name, m), defaultText);
}

void MinigameSaveStore::SetString(std::string_view name, int m, std::string_view text) {
  engine::Prefs::SetString(Key(name, m), text);
}

void MinigameSaveStore::WriteString(std::string_view name, int m, std::string_view text) {
  SetString(name, m, text);
}

double MinigameSaveStore::GetDouble(std::string_view name, int m, std::string_view defaultText) {
  const std::string key = Key(name, m);
  const std::string text = engine::Prefs::GetString(key, defaultText);
  if (const std::optional<double> value = ParseWholeText<double>(text)) return *value;
  engine::Log::Warning(kContext, "{} holds \"{}\", which is not a number; read as 0", key, text);
  return 0.0;
}

void MinigameSaveStore::SetDouble(std::string_view name, int m, double value) {
  // fmt writes the shortest text that reads back as the same double, with
  // '.' whatever the locale.
  engine::Prefs::SetString(Key(name, m), fmt::format("{}", value));
}

std::string MinigameSaveStore::GetFlagString(const std::string& key, int length) {
  std::string flags = engine::Prefs::GetString(key, "");
  if (flags.empty()) {
    flags.assign(static_cast<std::size_t>(std::max(length, 0)), '0');
    engine::Prefs::SetString(key, flags);
  }
  return flags;
}

std::string MinigameSaveStore::GetMinigameFlagString(std::string_view name, int m, int length) {
  return GetFlagString(Key(name, m), length);
}

std::string MinigameSaveStore::ReplaceAt(std::string_view text, int index, int count,
                                         std::string_view replacement) {
  if (index < 0 || index > kMaxFlagIndex || count < 0) {
    engine::Log::Error(kContext,
                       "ReplaceAt: cannot replace {1} characters at position {0} (positions "
                       "0..{2}); text unchanged",
                       index, count, kMaxFlagIndex);
    return std::string(text);
  }
  const auto at = static_cast<std::size_t>(index);
  std::string padded(text);
  if (at >= padded.size()) padded.append(at - padded.size() + 1, '0');
  std::string result = padded.substr(0, at);
  result.append(replacement);
  const std::size_t restFrom = at + static_cast<std::size_t>(count);
  if (restFrom < padded.size()) result.append(padded, restFrom);
  return result;
}

double MinigameSaveStore::GetCoins(std::string_view defaultText) {
  return GetDouble(CoinName, Current(), defaultText);
}
void MinigameSaveStore::SetCoins(double value) {
  SetDouble(CoinName, Current(), value);
}
double MinigameSaveStore::GetGems() {
  return GetDouble(GemName, Current(), "0");
}
void MinigameSaveStore::SetGems(double value) {
  SetDouble(GemName, Current(), value);
}
double MinigameSaveStore::GetCups() {
  return GetDouble(CupName, Current(), "0");
}
void MinigameSaveStore::SetCups(double value) {
  SetDouble(CupName, Current(), value);
}
double MinigameSaveStore::GetBestTotalMoney() {
  return GetDouble(BestTotalMoneyName, Current(), "0");
}
void MinigameSaveStore::SetBestTotalMoney(double value) {
  SetDouble(BestTotalMoneyName, Current(), value);
}

int MinigameSaveStore::GetPlaytimeRewardTimeLeft() {
  return GetInt(kPlaytimeRewardTimeLeft, Current(), 3600);
}
void MinigameSaveStore::SetPlaytimeRewardTimeLeft(int seconds) {
  SetInt(kPlaytimeRewardTimeLeft, Current(), seconds);
}
std::string MinigameSaveStore::GetPlaytimeRewardStates() {
  return GetMinigameFlagString(kPlaytimeRewardStates, Current(), kFlagLength);
}
void MinigameSaveStore::SetPlaytimeRewardStates(std::string_view flags) {
  SetString(kPlaytimeRewardStates, Current(), flags);
}

bool MinigameSaveStore::GetFirstEggUnlocked() {
  return GetInt(kFirstEggUnlocked, Current(), 0) == 1;
}
void MinigameSaveStore::SetFirstEggUnlocked(bool unlocked) {
  SetInt(kFirstEggUnlocked, Current(), unlocked ? 1 : 0);
}
int MinigameSaveStore::GetLuckySpinCount() {
  return GetInt(kLuckySpinCount, Current(), 1);
}
void MinigameSaveStore::SetLuckySpinCount(int count) {
  SetInt(kLuckySpinCount, Current(), count);
}
std::string MinigameSaveStore::GetLastSaveTime() {
  return GetString(kLastSaveTime, Current(), "");
}
void MinigameSaveStore::SetLastSaveTime(std::string_view text) {
  SetString(kLastSaveTime, Current(), text);
}

bool MinigameSaveStore::IsTeleportLocationUnlocked(int location) {
  return GetInt(fmt::format("{}{}", kTeleportUnlocked, location), Current(), 0) != 0;
}
void MinigameSaveStore::SetTeleportLocationUnlocked(int location, bool unlocked) {
  SetInt(fmt::format("{}{}", kTeleportUnlocked, location), Current(), unlocked ? 1 : 0);
}
int MinigameSaveStore::GetTeleportLocationIndex() {
  return GetInt(kTeleportLocationIndex, Current(), 0);
}
void MinigameSaveStore::SetTeleportLocationIndex(int location) {
  SetInt(kTeleportLocationIndex, Current(), location);
}

std::string MinigameSaveStore::GetPetDiscoveredFlags() {
  return GetMinigameFlagString(kPetDiscovered, Current(), kFlagLength);
}
void MinigameSaveStore::SetPetDiscoveredFlags(std::string_view flags) {
  SetString(kPetDiscovered, Current(), flags);
}
int MinigameSaveStore::GetPetCount(int pet, int level) {
  return GetInt(fmt::format("{}#{}#{}", kPetCount, pet, level), Current(), 0);
}
void MinigameSaveStore::SetPetCount(int pet, int level, int count) {
  SetInt(fmt::format("{}#{}#{}", kPetCount, pet, level), Current(), count);
}

std::string MinigameSaveStore::GetWingOwnedFlags(int /*slot*/) {
  return GetMinigameFlagString(kWingOwned, Current(), kFlagLength);
}
void MinigameSaveStore::SetWingOwnedFlags(std::string_view flags, int /*slot*/) {
  SetString(kWingOwned, Current(), flags);
}
int MinigameSaveStore::GetEquippedWing(int slot) {
  return GetInt(kEquippedWing, slot, 0);
}
void MinigameSaveStore::SetEquippedWing(int value, int slot) {
  SetInt(kEquippedWing, slot, value);
}
int MinigameSaveStore::GetEquippedSkin(int slot) {
  return GetInt(kEquippedSkin, slot, 0);
}
void MinigameSaveStore::SetEquippedSkin(int value, int slot) {
  SetInt(kEquippedSkin, slot, value);
}
std::string MinigameSaveStore::GetSkinOwnedFlags(int slot) {
  return GetMinigameFlagString(kSkinOwned, slot, kFlagLength);
}
void MinigameSaveStore::SetSkinOwnedFlags(std::string_view flags, int slot) {
  SetString(kSkinOwned, slot, flags);
}

}  // namespace frame
