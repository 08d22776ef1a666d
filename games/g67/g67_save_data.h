#pragma once
// The 67 progress in the device preferences, twelve values under fixed
// keys (frame/save/saved_keys.h, rows G67*), written together in this
// order when the app pauses, loses focus or quits, and read back one second
// after the scene starts:
//
//   cups, speed level (unboosted), maximum health, pickup multiplier,
//   per-goal reward (unboosted), dollars, rebirth count, reward multiplier,
//   rebirth price, dollar-reward / speed / health upgrade prices
//
// Current health, keys, the map, waves and pickups are not saved.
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

namespace g67 {

class G67_DollarsManager;
class G67_CharacterHeal;
class G67_CharacterSpeed;
class G67_Rebirth;

class G67_SaveData : public engine::Component {
 public:
  static constexpr float kLoadDelay = 1.0f;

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

  engine::Ref<G67_DollarsManager> dollars_;
  engine::Ref<G67_CharacterHeal> heal_;
  engine::Ref<G67_CharacterSpeed> speed_;
  engine::Ref<G67_Rebirth> rebirth_;
  bool loadDone_ = false;
  // Values a stopped load did not reach: a save leaves them as stored.
  std::array<bool, static_cast<std::size_t>(Value::Count)> keepStored_{};
};

}  // namespace g67
