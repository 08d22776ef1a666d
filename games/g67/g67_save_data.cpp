/*
 * Moves the 67 progress between the device preferences and the live wallet, upgrade, speed, health
 * and rebirth objects. Start takes the references and begins the delayed load; the pause, focus
 * and quit callbacks all go to SaveData. LoadData marks in keepStored_ what an unreadable number
 * kept it from applying, and SaveData skips those marks. The marks are worked out from kLoadOrder,
 * so that table and the sequence in LoadData must be changed together.
 */
#include "games/g67/g67_save_data.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "frame/save/saved_keys.h"
#include "frame/util/text_numbers.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_dollar_wallet.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_rebirth.h"
#include "games/g67/g67_saturate.h"

namespace g67 {
using Value = G67_SaveData::Value;

namespace {

// The order the load applies the values in.
constexpr Value kLoadOrder[] = {
    Value::Cups,         Value::RebirthCount,       Value::RewardMultiplier,
    Value::RebirthPrice, Value::PickupMultiplier,   Value::DollarReward,
    Value::Dollars,      Value::SpeedLevel,         Value::MaxHealth,
    Value::RewardUpgradePrice, Value::SpeedUpgradePrice, Value::HealthUpgradePrice};

// A stored 64-bit number text, or nothing (logged) when it is empty or not
// one whole number.
template <typename Key>
std::optional<std::int64_t> ReadNumber(const Key& key, const std::string& context) {
  const std::string text = key.Get();
  const std::optional<std::int64_t> value = frame::ParseWholeText<std::int64_t>(text);
  if (!value) {
    engine::Log::Error(context, "saved {} \"{}\" is not a whole number; the load stops here", key.format, text);
  }
  return value;
}

template <typename Key>
void WriteNumber(const Key& key, std::int64_t value) {
  // Text keeps every digit of a 64-bit amount, where a float would start rounding above
  // 16,777,216.
  key.Set(std::to_string(value));
}

}  // namespace

void G67_SaveData::Start() {
  upgrades_ = engine::Ref<G67_DollarsManager>(G67_DollarsManager::Instance());
  heal_ = engine::Ref<G67_CharacterHeal>(G67_CharacterHeal::Instance());
  speed_ = engine::Ref<G67_CharacterSpeed>(G67_CharacterSpeed::Instance());
  rebirth_ = engine::Ref<G67_Rebirth>(G67_Rebirth::Instance());
  StartRoutine(LoadRoutine());
}

engine::Routine G67_SaveData::LoadRoutine() {
  co_await engine::WaitForSeconds{kLoadDelay};
  LoadData();
  // Set even when LoadData returned early, otherwise a first game with nothing stored could never
  // save.
  loadDone_ = true;
}

void G67_SaveData::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void G67_SaveData::OnApplicationFocus(bool focused) {
  if (!focused) SaveData();
}

void G67_SaveData::OnApplicationQuit() { SaveData(); }

// The value named by from stays unmarked, so the next save replaces its bad text. For DollarReward
// the marks go to Dollars, SpeedLevel, MaxHealth and the three upgrade prices.
void G67_SaveData::KeepStoredFrom(Value from) {
  bool reached = false;
  for (Value v : kLoadOrder) {
    reached = reached || v == from;
    if (reached && v != from) Keep(v);
  }
}

void G67_SaveData::LoadData() {
  const std::string& name = gameObject().name();
  G67_DollarWallet* wallet = G67_DollarWallet::Current();
  G67_DollarsManager* upgrades = upgrades_.Get();
  // Cups are never marked as kept, so each completed save writes them and their key can stand for
  // the whole set.
  if (!wallet || !upgrades || !engine::Prefs::HasKey(keys.cups.format)) {
    engine::Log::Debug(name, "no saved 67 progress: the defaults hold");
    return;
  }
  if (!engine::Prefs::HasKey(keys.rewardUpgradePrice.format)) {
    engine::Log::Debug(name, "no saved dollar-reward price");
  }
  // Adding the difference lands on the stored count: 12 stored with 3 held adds 9.
  wallet->AddCups(keys.cups.Get() - wallet->GetCups());

  G67_Rebirth* rebirth = rebirth_.Get();
  if (rebirth) {
    rebirth->currentRebirths = keys.rebirthCount.Get();
    rebirth->rewardMultiplier = keys.rewardMultiplier.Get();
  }
  const std::optional<std::int64_t> price = ReadNumber(keys.rebirthPrice, name);
  if (!price) return KeepStoredFrom(Value::RebirthPrice);
  // Has to come before the dollars are added, because this price caps the wallet: 9000 saved
  // dollars under a cap of 5000 would be cut to 5000, although a stored price of 11700 allows
  // them.
  if (rebirth) rebirth->rebirthPrice = *price;

  upgrades->_mapMultiplyDollar = keys.pickupMultiplier.Get();

  // The reward and the dollars are both read before either is applied, so a bad text in one leaves
  // both live values alone.
  const std::optional<std::int64_t> reward = ReadNumber(keys.dollarReward, name);
  if (!reward) return KeepStoredFrom(Value::DollarReward);
  const std::optional<std::int64_t> saved = ReadNumber(keys.dollars, name);
  if (!saved) {
    // The reward was readable but has not been applied. Without this mark the next save would
    // write the live reward over the good stored one.
    Keep(Value::DollarReward);
    return KeepStoredFrom(Value::Dollars);
  }
  upgrades->SetDollarReward(*reward);
  wallet->AddDollars(*saved - wallet->GetDollars());

  if (G67_CharacterSpeed* speed = speed_.Get()) {
    // The level is stored as a float and loses any fraction here: 7.9 loads as 7.
    speed->SetSpeedLevel(SaturateToInt32(keys.speedLevel.Get()));
  }
  if (G67_CharacterHeal* heal = heal_.Get()) {
    heal->maxHealth = keys.maxHealth.Get();
    // Must follow the new maxHealth, or health would be filled to the old maximum.
    heal->RestoreFullHealth();
  }
  upgrades->AddDollarReward(0);

  const std::optional<std::int64_t> rewardPrice = ReadNumber(keys.rewardUpgradePrice, name);
  // Each read depends on the one before it, so reading ends at the first bad text and healthPrice
  // has a value only when all three are good.
  const std::optional<std::int64_t> speedPrice = rewardPrice ? ReadNumber(keys.speedUpgradePrice, name) : std::nullopt;
  const std::optional<std::int64_t> healthPrice = speedPrice ? ReadNumber(keys.healthUpgradePrice, name) : std::nullopt;
  // The three prices are applied together or not at all. With a bad speed price, the reward price
  // is kept by the mark below, the health price by KeepStoredFrom, and only the speed price is
  // rewritten.
  if (!healthPrice) {
    // The readable prices before the bad one stay stored as they are.
    if (rewardPrice) Keep(Value::RewardUpgradePrice);
    if (speedPrice) Keep(Value::SpeedUpgradePrice);
    if (!rewardPrice) KeepStoredFrom(Value::RewardUpgradePrice);
    else if (!speedPrice) KeepStoredFrom(Value::SpeedUpgradePrice);
    return;
  }
  // The order here is speed, reward, health, unlike the load order. All three have the same type,
  // so a swap would still compile.
  upgrades->SetPrices(*speedPrice, *rewardPrice, *healthPrice);
  engine::Log::Debug(name, "67 progress loaded: prices {} {} {}", *speedPrice, *rewardPrice, *healthPrice);
}

void G67_SaveData::SaveData() {
  const std::string& name = gameObject().name();
  const G67_DollarWallet* wallet = G67_DollarWallet::Current();
  const G67_DollarsManager* upgrades = upgrades_.Get();
  if (!wallet || !upgrades) {
    engine::Log::Debug(name, "no wallet: nothing saved");
    return;
  }
  if (!loadDone_) {
    engine::Log::Debug(name, "the saved progress is not loaded yet: nothing saved");
    return;
  }
  const G67_CharacterSpeed* speed = speed_.Get();
  const G67_CharacterHeal* heal = heal_.Get();
  const G67_Rebirth* rebirth = rebirth_.Get();
  // A missing speed, health or rebirth object skips just its own values; set runs only when the
  // object exists, which is what allows the lambdas to dereference it.
  auto write = [&](Value v, bool available, auto&& set) {
    if (available && !Kept(v)) set();
  };
  write(Value::Cups, true, [&] { keys.cups.Set(wallet->GetCups()); });
  write(Value::SpeedLevel, speed, [&] { keys.speedLevel.Set(speed->GetSpeedLevel()); });
  write(Value::MaxHealth, heal, [&] { keys.maxHealth.Set(heal->maxHealth); });
  write(Value::PickupMultiplier, true, [&] { keys.pickupMultiplier.Set(upgrades->_mapMultiplyDollar); });
  // Saving the boosted figure would turn a running boost into the permanent reward after the next
  // load.
  write(Value::DollarReward, true, [&] { WriteNumber(keys.dollarReward, upgrades->UnboostedDollarReward()); });
  write(Value::Dollars, true, [&] { WriteNumber(keys.dollars, wallet->GetDollars()); });
  write(Value::RebirthCount, rebirth, [&] { keys.rebirthCount.Set(rebirth->currentRebirths); });
  write(Value::RewardMultiplier, rebirth, [&] { keys.rewardMultiplier.Set(rebirth->rewardMultiplier); });
  write(Value::RebirthPrice, rebirth, [&] { WriteNumber(keys.rebirthPrice, rebirth->rebirthPrice); });
  using Upgrade = G67_DollarsManager::Upgrade;
  write(Value::RewardUpgradePrice, true, [&] { WriteNumber(keys.rewardUpgradePrice, upgrades->Price(Upgrade::DollarReward)); });
  write(Value::SpeedUpgradePrice, true, [&] { WriteNumber(keys.speedUpgradePrice, upgrades->Price(Upgrade::Speed)); });
  write(Value::HealthUpgradePrice, true, [&] { WriteNumber(keys.healthUpgradePrice, upgrades->Price(Upgrade::Health)); });
  engine::Prefs::Save();
}

}  // namespace g67
