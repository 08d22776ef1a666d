#pragma once
// Values every mini-game keeps separately, over the device preferences.
// The named accessors forward to their entries in the table of saved keys
// (frame/save/saved_keys.h); the generic ones below take any name.
// Keys are "<name>@<mini-game index>"; doubles are stored as their shortest
// round-trip text ("1234.5", "1e+21"); sets of yes/no flags are strings of
// '0' and '1' characters changed one position at a time. Everything is
// written through at once. Main thread only.

#include <string>
#include <string_view>

namespace frame {

class MinigameSaveStore {
 public:
  // Length of a new flag string.
  static constexpr int kFlagLength = 65;
  // Positions beyond this are refused by ReplaceAt (a corrupt index must not
  // grow a saved text without bound).
  static constexpr int kMaxFlagIndex = 4095;

  static constexpr std::string_view CoinName = "coins";
  static constexpr std::string_view CupName = "cups";
  static constexpr std::string_view GemName = "gems";
  static constexpr std::string_view BestTotalMoneyName = "best_total_money";

  // The key of value name for mini-game m.
  static std::string Key(std::string_view name, int m);

  static int GetInt(std::string_view name, int m, int defaultValue);
  static void SetInt(std::string_view name, int m, int value);
  static std::string GetString(std::string_view name, int m, std::string_view defaultText);
  static void SetString(std::string_view name, int m, std::string_view text);
  static void WriteString(std::string_view name, int m, std::string_view text);
  // The text under the key (defaultText when absent) as a double; 0 when it
  // does not parse (logged).
  static double GetDouble(std::string_view name, int m, std::string_view defaultText);
  static void SetDouble(std::string_view name, int m, double value);

  // The flag string under key; an absent or empty one is created as length
  // '0' characters and written at once.
  static std::string GetFlagString(const std::string& key, int length);
  static std::string GetMinigameFlagString(std::string_view name, int m, int length);
  // text with replacement in place of count characters from index; a text
  // shorter than index + 1 is first padded with '0'. Writes nothing. An index
  // below 0 or above kMaxFlagIndex, or a negative count, is logged and gives
  // text unchanged.
  static std::string ReplaceAt(std::string_view text, int index, int count,
                               std::string_view replacement);

  // Values of SaveStore::CurrentMinigame unless a slot is named.
  static double GetCoins(std::string_view defaultText);
  static void SetCoins(double value);
  static double GetGems();
  static void SetGems(double value);
  static double GetCups();
  static void SetCups(double value);
  static double GetBestTotalMoney();
  static void SetBestTotalMoney(double value);
  static int GetPlaytimeRewardTimeLeft();  // seconds, 3600
  static void SetPlaytimeRewardTimeLeft(int seconds);
  static std::string GetPlaytimeRewardStates();
  static void SetPlaytimeRewardStates(std::string_view flags);
  static bool GetFirstEggUnlocked();  // true only when the stored integer is 1
  static void SetFirstEggUnlocked(bool unlocked);
  static int GetLuckySpinCount();  // 1
  static void SetLuckySpinCount(int count);
  static std::string GetLastSaveTime();
  static void SetLastSaveTime(std::string_view text);
  static bool IsTeleportLocationUnlocked(int location);  // any non-zero integer
  static void SetTeleportLocationUnlocked(int location, bool unlocked);
  static int GetTeleportLocationIndex();
  static void SetTeleportLocationIndex(int location);
  static std::string GetPetDiscoveredFlags();
  static void SetPetDiscoveredFlags(std::string_view flags);
  static int GetPetCount(int pet, int level);
  static void SetPetCount(int pet, int level, int count);
  // Owned wings belong to the current mini-game whatever the slot.
  static std::string GetWingOwnedFlags(int slot);
  static void SetWingOwnedFlags(std::string_view flags, int slot);
  // Equipped wing and skin and owned skins are kept per save slot (-1 for
  // the settings profile, the mini-game index for an idle game).
  static int GetEquippedWing(int slot);
  static void SetEquippedWing(int value, int slot);
  static int GetEquippedSkin(int slot);
  static void SetEquippedSkin(int value, int slot);
  static std::string GetSkinOwnedFlags(int slot);
  static void SetSkinOwnedFlags(std::string_view flags, int slot);
};

}  // namespace frame
