/*
 * Reads and writes values that belong to one mini-game. The generic functions join a name and an
 * index into a key and hand it to the typed helpers (SavedInt, SavedText, SavedDouble,
 * SavedFlags). The named accessors go through entries of saved_keys instead, and most of them take
 * the index from SaveStore::CurrentMinigame, which therefore has to be right before they are
 * called. Flag strings are changed in three steps: read the string, pass it through ReplaceAt,
 * store the result.
 */
#include "frame/save/minigame_save_store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "frame/save/save_store.h"
#include "frame/save/saved_keys.h"

namespace frame {
namespace {

constexpr const char* kContext = "MinigameSaveStore";

// Read anew on each call, so the accessors below follow a change of mini-game at once. A value
// read before the change and written after it lands in the other mini-game.
int Current() {
  return SaveStore::CurrentMinigame;
}

}  // namespace

// Name "coins" and index 2 give "coins@2". Saved values are found by this text, so another format
// would orphan them.
std::string MinigameSaveStore::Key(std::string_view name, int m) {
  return fmt::format("{}@{}", name, m);
}

int MinigameSaveStore::GetInt(std::string_view name, int m, int defaultValue) {
  return SavedInt::Read(Key(name, m), defaultValue);
}

void MinigameSaveStore::SetInt(std::string_view name, int m, int value) {
  SavedInt::Write(Key(name, m), value);
}

std::string MinigameSaveStore::GetString(std::string_view name, int m,
                                         std::string_view defaultText) {
  return SavedText::Read(Key(name, m), defaultText);
}

void MinigameSaveStore::SetString(std::string_view name, int m, std::string_view text) {
  SavedText::Write(Key(name, m), text);
}

void MinigameSaveStore::WriteString(std::string_view name, int m, std::string_view text) {
  SetString(name, m, text);
}

double MinigameSaveStore::GetDouble(std::string_view name, int m, std::string_view defaultText) {
  return SavedDouble::Read(Key(name, m), defaultText);
}

void MinigameSaveStore::SetDouble(std::string_view name, int m, double value) {
  SavedDouble::Write(Key(name, m), value);
}

// Takes a finished key, not a name; GetMinigameFlagString builds one from a name and an index.
// length matters only when the string has to be created.
std::string MinigameSaveStore::GetFlagString(const std::string& key, int length) {
  return SavedFlags::Read(key, length);
}

std::string MinigameSaveStore::GetMinigameFlagString(std::string_view name, int m, int length) {
  return GetFlagString(Key(name, m), length);
}

// Works on a copy: "010" with "1" for one character at index 5 is padded to "010000" and comes
// back as "010001". The caller has to store the result.
std::string MinigameSaveStore::ReplaceAt(std::string_view text, int index, int count,
                                         std::string_view replacement) {
  // Must come before the casts below, where a negative int would turn into a huge unsigned size.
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
  // The replacement need not be count characters long, so the tail can shift: "0110" with "1" for
  // two characters at index 1 gives "010". A count reaching past the end simply leaves no tail.
  const std::size_t restFrom = at + static_cast<std::size_t>(count);
  if (restFrom < padded.size()) result.append(padded, restFrom);
  return result;
}

// The default comes from the caller here, while the gems, cups and best money getters leave it to
// their table entries.
double MinigameSaveStore::GetCoins(std::string_view defaultText) {
  return saved_keys::kCoins.GetOr(defaultText, Current());
}
void MinigameSaveStore::SetCoins(double value) {
  saved_keys::kCoins.Set(Current(), value);
}
double MinigameSaveStore::GetGems() {
  return saved_keys::kGems.Get(Current());
}
void MinigameSaveStore::SetGems(double value) {
  saved_keys::kGems.Set(Current(), value);
}
double MinigameSaveStore::GetCups() {
  return saved_keys::kCups.Get(Current());
}
void MinigameSaveStore::SetCups(double value) {
  saved_keys::kCups.Set(Current(), value);
}
double MinigameSaveStore::GetBestTotalMoney() {
  return saved_keys::kBestTotalMoney.Get(Current());
}
void MinigameSaveStore::SetBestTotalMoney(double value) {
  saved_keys::kBestTotalMoney.Set(Current(), value);
}

int MinigameSaveStore::GetPlaytimeRewardTimeLeft() {
  return saved_keys::kPlaytimeRewardTimeLeft.Get(Current());
}
void MinigameSaveStore::SetPlaytimeRewardTimeLeft(int seconds) {
  saved_keys::kPlaytimeRewardTimeLeft.Set(Current(), seconds);
}
std::string MinigameSaveStore::GetPlaytimeRewardStates() {
  return saved_keys::kPlaytimeRewardStates.Get(Current());
}
void MinigameSaveStore::SetPlaytimeRewardStates(std::string_view flags) {
  saved_keys::kPlaytimeRewardStates.Set(Current(), flags);
}

bool MinigameSaveStore::GetFirstEggUnlocked() {
  return saved_keys::kFirstEggUnlocked.Get(Current());
}
void MinigameSaveStore::SetFirstEggUnlocked(bool unlocked) {
  saved_keys::kFirstEggUnlocked.Set(Current(), unlocked);
}
int MinigameSaveStore::GetLuckySpinCount() {
  return saved_keys::kLuckySpinCount.Get(Current());
}
void MinigameSaveStore::SetLuckySpinCount(int count) {
  saved_keys::kLuckySpinCount.Set(Current(), count);
}
std::string MinigameSaveStore::GetLastSaveTime() {
  return saved_keys::kLastSaveTime.Get(Current());
}
void MinigameSaveStore::SetLastSaveTime(std::string_view text) {
  saved_keys::kLastSaveTime.Set(Current(), text);
}

bool MinigameSaveStore::IsTeleportLocationUnlocked(int location) {
  return saved_keys::kTeleportLocationUnlocked.Get(location, Current());
}
// The location goes before the mini-game index; both are integers, so the compiler would not
// notice a swap.
void MinigameSaveStore::SetTeleportLocationUnlocked(int location, bool unlocked) {
  saved_keys::kTeleportLocationUnlocked.Set(location, Current(), unlocked);
}
int MinigameSaveStore::GetTeleportLocationIndex() {
  return saved_keys::kTeleportLocationIndex.Get(Current());
}
void MinigameSaveStore::SetTeleportLocationIndex(int location) {
  saved_keys::kTeleportLocationIndex.Set(Current(), location);
}

std::string MinigameSaveStore::GetPetDiscoveredFlags() {
  return saved_keys::kPetDiscoveredFlags.Get(Current());
}
void MinigameSaveStore::SetPetDiscoveredFlags(std::string_view flags) {
  saved_keys::kPetDiscoveredFlags.Set(Current(), flags);
}
int MinigameSaveStore::GetPetCount(int pet, int level) {
  return saved_keys::kPetCount.Get(pet, level, Current());
}
void MinigameSaveStore::SetPetCount(int pet, int level, int count) {
  saved_keys::kPetCount.Set(pet, level, Current(), count);
}

// The slot is ignored on reading and writing alike, so two slots of one mini-game share their
// owned wings.
std::string MinigameSaveStore::GetWingOwnedFlags(int /*slot*/) {
  return saved_keys::kWingOwnedFlags.Get(Current());
}
void MinigameSaveStore::SetWingOwnedFlags(std::string_view flags, int /*slot*/) {
  saved_keys::kWingOwnedFlags.Set(Current(), flags);
}
int MinigameSaveStore::GetEquippedWing(int slot) {
  return saved_keys::kEquippedWing.Get(slot);
}
// The value comes first here but the slot comes first in the table call. Both are int, so keep the
// order in mind when editing; the skin setters below do the same.
void MinigameSaveStore::SetEquippedWing(int value, int slot) {
  saved_keys::kEquippedWing.Set(slot, value);
}
int MinigameSaveStore::GetEquippedSkin(int slot) {
  return saved_keys::kEquippedSkin.Get(slot);
}
void MinigameSaveStore::SetEquippedSkin(int value, int slot) {
  saved_keys::kEquippedSkin.Set(slot, value);
}
std::string MinigameSaveStore::GetSkinOwnedFlags(int slot) {
  return saved_keys::kSkinOwnedFlags.Get(slot);
}
void MinigameSaveStore::SetSkinOwnedFlags(std::string_view flags, int slot) {
  saved_keys::kSkinOwnedFlags.Set(slot, flags);
}

}  // namespace frame
