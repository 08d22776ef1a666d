/*
 * Turns the tuning and wave JSON into settings structs. Get asks DataAssets for the loaded object
 * and falls back to a default-built one when Load returns null. The from_json overloads do the
 * conversion, section by section and field by field. Default values are written once, in the
 * header's member initializers, and the readers take them from a freshly built struct. Range rules
 * are checked after the fields are read, and a broken rule throws DataError instead of being
 * corrected.
 */
#include "games/g67/g67_tuning.h"

#include <nlohmann/json.hpp>

#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"

namespace g67 {

// nlohmann/json finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of their structs and not move into the unnamed one below.
void from_json(const nlohmann::json& j, G67_SpeedSettings& s) {
  // A default-built struct supplies the fallback for each field, so changing a default in the
  // header is enough. A new field needs its own ReadOptional line, or the file cannot set it.
  const G67_SpeedSettings d;
  engine::ReadOptional(j, "startLevel", s.startLevel, d.startLevel);
  engine::ReadOptional(j, "baseSpeedLevel", s.baseSpeedLevel, d.baseSpeedLevel);
  engine::ReadOptional(j, "speedPerLevel", s.speedPerLevel, d.speedPerLevel);
  engine::ReadOptional(j, "timeDoubleSpeed", s.timeDoubleSpeed, d.timeDoubleSpeed);
}

void from_json(const nlohmann::json& j, G67_HealthSettings& s) {
  const G67_HealthSettings d;
  engine::ReadOptional(j, "maxHealth", s.maxHealth, d.maxHealth);
  engine::ReadOptional(j, "hurtSeconds", s.hurtSeconds, d.hurtSeconds);
  engine::ReadOptional(j, "deathWaitSeconds", s.deathWaitSeconds, d.deathWaitSeconds);
}

void from_json(const nlohmann::json& j, G67_TouchSettings& s) {
  const G67_TouchSettings d;
  engine::ReadOptional(j, "knockbackForce", s.knockbackForce, d.knockbackForce);
  engine::ReadOptional(j, "knockbackUpForce", s.knockbackUpForce, d.knockbackUpForce);
  engine::ReadOptional(j, "ungroundSeconds", s.ungroundSeconds, d.ungroundSeconds);
  engine::ReadOptional(j, "shakeAmplitude", s.shakeAmplitude, d.shakeAmplitude);
  engine::ReadOptional(j, "shakeSeconds", s.shakeSeconds, d.shakeSeconds);
}

void from_json(const nlohmann::json& j, G67_WaveSettings& s) {
  const G67_WaveSettings d;
  engine::ReadOptional(j, "startTimer", s.startTimer, d.startTimer);
  engine::ReadOptional(j, "timeSpawn", s.timeSpawn, d.timeSpawn);
  engine::ReadOptional(j, "nextMinSeconds", s.nextMinSeconds, d.nextMinSeconds);
  engine::ReadOptional(j, "nextMaxSeconds", s.nextMaxSeconds, d.nextMaxSeconds);
  engine::ReadOptional(j, "festiveWaveIndex", s.festiveWaveIndex, d.festiveWaveIndex);
  engine::ReadOptional(j, "festiveMin", s.festiveMin, d.festiveMin);
  engine::ReadOptional(j, "festiveMax", s.festiveMax, d.festiveMax);
  engine::ReadOptional(j, "specialWaveCount", s.specialWaveCount, d.specialWaveCount);
  engine::ReadOptional(j, "fixedWaveCount", s.fixedWaveCount, d.fixedWaveCount);
  engine::ReadOptional(j, "specialLeadSeconds", s.specialLeadSeconds, d.specialLeadSeconds);
  engine::ReadOptional(j, "specialStepSeconds", s.specialStepSeconds, d.specialStepSeconds);
  engine::ReadOptional(j, "noticeHold", s.noticeHold, d.noticeHold);
  // Checked after both reads, so a file that sets one bound is compared with the default of the
  // other: nextMaxSeconds 15 alone is refused, because nextMinSeconds stays 20. Equal bounds pass
  // and leave a single possible wait.
  if (s.nextMaxSeconds < s.nextMinSeconds) {
    throw engine::DataError(j, "nextMaxSeconds", "is below nextMinSeconds");
  }
  // Stricter than the check above, because these are whole numbers with an exclusive upper bound:
  // 3 and 19 allow 3 to 18, while 3 and 3 would leave no index to choose.
  if (s.festiveMax <= s.festiveMin) throw engine::DataError(j, "festiveMax", "is not above festiveMin");
}

void from_json(const nlohmann::json& j, G67_NoticeSettings& s) {
  const G67_NoticeSettings d;
  engine::ReadOptional(j, "thanksSeconds", s.thanksSeconds, d.thanksSeconds);
  engine::ReadOptional(j, "thanksHold", s.thanksHold, d.thanksHold);
  engine::ReadOptional(j, "thanksText", s.thanksText, d.thanksText);
}

void from_json(const nlohmann::json& j, G67_WalletSettings& s) {
  const G67_WalletSettings d;
  engine::ReadOptional(j, "baseDollarReward", s.baseDollarReward, d.baseDollarReward);
  engine::ReadOptional(j, "upgradePrice", s.upgradePrice, d.upgradePrice);
  engine::ReadOptional(j, "priceRate", s.priceRate, d.priceRate);
  engine::ReadOptional(j, "rewardStep", s.rewardStep, d.rewardStep);
  engine::ReadOptional(j, "pickupMultiplierStep", s.pickupMultiplierStep, d.pickupMultiplierStep);
  engine::ReadOptional(j, "healthStep", s.healthStep, d.healthStep);
  engine::ReadOptional(j, "timeCashSpeed", s.timeCashSpeed, d.timeCashSpeed);
  // Zero is accepted for both amounts; only negative ones are refused.
  if (s.upgradePrice < 0) throw engine::DataError(j, "upgradePrice", "is below 0");
  if (s.baseDollarReward < 0) throw engine::DataError(j, "baseDollarReward", "is below 0");
}

void from_json(const nlohmann::json& j, G67_RebirthSettings& s) {
  const G67_RebirthSettings d;
  engine::ReadOptional(j, "rebirthPrice", s.rebirthPrice, d.rebirthPrice);
  engine::ReadOptional(j, "priceFactor", s.priceFactor, d.priceFactor);
  engine::ReadOptional(j, "multiplierStep", s.multiplierStep, d.multiplierStep);
  engine::ReadOptional(j, "confettiSeconds", s.confettiSeconds, d.confettiSeconds);
  if (s.rebirthPrice < 0) throw engine::DataError(j, "rebirthPrice", "is below 0");
}

void from_json(const nlohmann::json& j, G67_PickupSettings& s) {
  const G67_PickupSettings d;
  engine::ReadOptional(j, "dollarReward", s.dollarReward, d.dollarReward);
  engine::ReadOptional(j, "respawnSeconds", s.respawnSeconds, d.respawnSeconds);
}

// Each section is optional by itself: a file holding only "waves" keeps the defaults of the other
// seven. A DataError thrown while reading a section is not caught here, so one bad section stops
// the whole conversion.
void from_json(const nlohmann::json& j, G67_Tuning& t) {
  engine::ReadOptional(j, "speed", t.speed, G67_SpeedSettings{});
  engine::ReadOptional(j, "health", t.health, G67_HealthSettings{});
  engine::ReadOptional(j, "touch", t.touch, G67_TouchSettings{});
  engine::ReadOptional(j, "waves", t.waves, G67_WaveSettings{});
  engine::ReadOptional(j, "notices", t.notices, G67_NoticeSettings{});
  engine::ReadOptional(j, "wallet", t.wallet, G67_WalletSettings{});
  engine::ReadOptional(j, "rebirth", t.rebirth, G67_RebirthSettings{});
  engine::ReadOptional(j, "pickup", t.pickup, G67_PickupSettings{});
}

namespace {

// Reads a list of enemy type names, keeping their order and any duplicates. A missing field gives
// the fallback, but a present one replaces it whole: an empty array yields an empty list, and null
// is an error because it is not an array.
std::vector<G67_EnemyType> ReadTypes(const nlohmann::json& j, std::string_view field,
                                     const std::vector<G67_EnemyType>& fallback) {
  const auto it = j.find(field);
  if (it == j.end()) return fallback;
  if (!it->is_array()) throw engine::DataError(j, field, "is not a list of enemy types");
  std::vector<G67_EnemyType> types;
  for (const nlohmann::json& name : *it) {
    // The string test comes first because get<std::string> on a number would throw the JSON
    // library's own type error, which would not name the field as DataError does. One unknown name
    // rejects the whole list.
    const auto type = name.is_string() ? EnemyTypeFromName(name.get<std::string>()) : std::nullopt;
    if (!type) throw engine::DataError(j, field, "holds " + name.dump() + ", which is no enemy type");
    types.push_back(*type);
  }
  return types;
}

}  // namespace

void from_json(const nlohmann::json& j, G67_WaveData& w) {
  // Only the lists member is filled; both enemy lists go through ReadTypes so that names are
  // checked, and the texts are read as they stand.
  const G67_WaveLists d;
  w.lists.special = ReadTypes(j, "special", d.special);
  w.lists.christmas = ReadTypes(j, "christmas", d.christmas);
  engine::ReadOptional(j, "specialText", w.lists.specialText, d.specialText);
  engine::ReadOptional(j, "festiveText", w.lists.festiveText, d.festiveText);
  engine::ReadOptional(j, "announceFormat", w.lists.announceFormat, d.announceFormat);
}

const G67_Tuning& G67_Tuning::Get() {
  // A function-local static is built on the first call and lives until the program ends, so the
  // returned reference to it stays valid for callers that keep it.
  static const G67_Tuning defaults;
  const G67_Tuning* loaded = engine::DataAssets::Load<G67_Tuning>(kPath);
  return loaded ? *loaded : defaults;
}

const G67_WaveData& G67_WaveData::Get() {
  static const G67_WaveData defaults;
  const G67_WaveData* loaded = engine::DataAssets::Load<G67_WaveData>(kPath);
  return loaded ? *loaded : defaults;
}

}  // namespace g67
