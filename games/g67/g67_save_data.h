#pragma once
// The 67 progress in the device preferences, twelve values under the keys
// of a key set (G67_SaveKeys: the 67 game's own, rows G67* of
// frame/save/saved_keys.h, unless the scene gives a run's own set, so two
// games never write over each other's progress), written together in this
// order when the app pauses, loses focus or quits, and read back one second
// after the scene starts:
//
//   cups, speed level (unboosted), maximum health, pickup multiplier,
//   per-goal reward (unboosted), dollars, rebirth count, reward multiplier,
//   rebirth price, dollar-reward / speed / health upgrade prices
//
// Current health, keys, the map, waves and pickups are not saved.
//
// The cups and dollars are the scene wallet's (G67_DollarWallet, the 67
// wallet or a run's), the reward, pickup multiplier and prices the 67
// upgrades' (G67_DollarsManager); without either nothing is loaded or saved.
//
// Loading (after 1 s): nothing when the wallet is missing or no cups are
// stored (a first game keeps the defaults). Else cups (AddCups with the
// difference), the rebirth values, the pickup multiplier, the reward and
// the dollars (AddDollars with the difference, so they are cut to the
// loaded rebirth price with the usual notice, events, effect and sound),
// the speed level, the maximum health (with full health), a reward refresh
// and the three prices. A stored number text that is empty or not one
// whole number stops the load there (logged); what was applied stays.
//
// Nothing is saved until the load sequence has run, so a pause, focus loss
// or quit in the first second cannot write the defaults over the saved
// progress. After a load stopped by a bad text, a save rewrites the bad
// value but leaves the values the load never reached as they are stored,
// so one corrupt value never takes the others with it.

#include <array>
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "frame/save/saved_key.h"
#include "frame/save/saved_keys.h"

namespace g67 {

class G67_DollarsManager;
class G67_CharacterHeal;
class G67_CharacterSpeed;
class G67_Rebirth;

// The twelve keys the progress is saved under, in the order written.
struct G67_SaveKeys {
  frame::SavedKey<frame::SavedInt> cups;
  frame::SavedKey<frame::SavedFloat> speedLevel;
  frame::SavedKey<frame::SavedInt> maxHealth;
  frame::SavedKey<frame::SavedFloat> pickupMultiplier;
  frame::SavedKey<frame::SavedText> dollarReward;
  frame::SavedKey<frame::SavedText> dollars;
  frame::SavedKey<frame::SavedInt> rebirthCount;
  frame::SavedKey<frame::SavedFloat> rewardMultiplier;
  frame::SavedKey<frame::SavedText> rebirthPrice;
  frame::SavedKey<frame::SavedText> rewardUpgradePrice;
  frame::SavedKey<frame::SavedText> speedUpgradePrice;
  frame::SavedKey<frame::SavedText> healthUpgradePrice;
};

// The 67 game's keys.
inline constexpr G67_SaveKeys kG67SaveKeys{
    frame::saved_keys::kG67Cups,           frame::saved_keys::kG67SpeedLevel,
    frame::saved_keys::kG67MaxHealth,      frame::saved_keys::kG67PickupMultiplier,
    frame::saved_keys::kG67DollarReward,   frame::saved_keys::kG67Dollars,
    frame::saved_keys::kG67RebirthCount,   frame::saved_keys::kG67RewardMultiplier,
    frame::saved_keys::kG67RebirthPrice,   frame::saved_keys::kG67RewardUpgradePrice,
    frame::saved_keys::kG67SpeedUpgradePrice, frame::saved_keys::kG67HealthUpgradePrice};

class G67_SaveData : public engine::Component {
 public:
  static constexpr float kLoadDelay = 1.0f;

  // Scene data: the keys, set before the first frame.
  G67_SaveKeys keys = kG67SaveKeys;

  // The saved values, in the order they are written.
  enum class Value : std::size_t {
    Cups, SpeedLevel, MaxHealth, PickupMultiplier, DollarReward, Dollars,
    RebirthCount, RewardMultiplier, RebirthPrice, RewardUpgradePrice, SpeedUpgradePrice,
    HealthUpgradePrice, Count
  };

  void SaveData();
  // True once the load sequence has run (whatever it found).
  bool LoadDone() const { return loadDone_; }

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine LoadRoutine();
  void LoadData();
  // Marks every value from `from` on as not loaded.
  void KeepStoredFrom(Value from);
  void Keep(Value v) { keepStored_[static_cast<std::size_t>(v)] = true; }
  bool Kept(Value v) const { return keepStored_[static_cast<std::size_t>(v)]; }

  engine::Ref<G67_DollarsManager> upgrades_;  // the reward, pickup multiplier and prices
  engine::Ref<G67_CharacterHeal> heal_;
  engine::Ref<G67_CharacterSpeed> speed_;
  engine::Ref<G67_Rebirth> rebirth_;
  bool loadDone_ = false;
  // Values a stopped load did not reach: a save leaves them as stored.
  std::array<bool, static_cast<std::size_t>(Value::Count)> keepStored_{};
};

}  // namespace g67
