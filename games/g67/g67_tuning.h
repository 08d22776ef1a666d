#pragma once
// Tuning of the 67 run frame, read from data/g67/tuning.json and the wave
// lists from data/g67/waves.json. Each component copies its settings struct
// whole when it is created; a missing or malformed file logs a line naming
// the file and the field, and the defaults below hold.

#include <cstdint>
#include <string>
#include <vector>

#include "games/g67/g67_enemy_type.h"

namespace g67 {

struct G67_SpeedSettings {
  int startLevel = 20;           // the level at creation, whatever the scene holds
  int baseSpeedLevel = 20;       // a fresh player's level and slow mode's
  float speedPerLevel = 0.3f;    // units per second per level
  float timeDoubleSpeed = 60.0f; // seconds of the advertisement boost
};

struct G67_HealthSettings {
  int maxHealth = 100;
  float hurtSeconds = 2.0f;       // immune to touches after a hit
  float deathWaitSeconds = 10.0f; // the revive offer before the checkpoint respawn
};

struct G67_TouchSettings {
  float knockbackForce = 5.0f;    // units per second, sideways
  float knockbackUpForce = 3.0f;  // units per second, up
  float ungroundSeconds = 0.1f;
  float shakeAmplitude = 5.0f;
  float shakeSeconds = 1.0f;
};

struct G67_WaveSettings {
  float startTimer = 5.0f;     // seconds counted at the scene's start
  float timeSpawn = 16.0f;     // seconds until the first wave
  float nextMinSeconds = 20.0f;
  float nextMaxSeconds = 30.0f;  // exclusive
  int festiveWaveIndex = 10;
  int festiveMin = 3;            // the next festive index after a special wave
  int festiveMax = 19;           // exclusive
  int specialWaveCount = 20;
  int fixedWaveCount = 3;
  float specialLeadSeconds = 3.0f;
  float specialStepSeconds = 5.0f;
  float noticeHold = 5.0f;
};

struct G67_NoticeSettings {
  float thanksSeconds = 50.0f;
  float thanksHold = 5.0f;
  std::string thanksText = "Thanks for playing!";
};

// The 67 wallet: the per-goal reward, the three upgrades and the rewarded
// double reward.
struct G67_WalletSettings {
  std::int64_t baseDollarReward = 600;  // dollars per goal before multipliers
  std::int64_t upgradePrice = 200;      // each upgrade's first price, again after a rebirth
  float priceRate = 1.07f;              // next price = (int)(rate x price)
  int rewardStep = 200;                 // dollars per goal per reward upgrade
  float pickupMultiplierStep = 0.2f;    // per reward or health upgrade
  int healthStep = 200;                 // maximum health per health upgrade
  float timeCashSpeed = 60.0f;          // seconds of the double reward
};

struct G67_RebirthSettings {
  std::int64_t rebirthPrice = 5000;  // the first rebirth's price and the wallet's cap
  float priceFactor = 2.34f;         // next price = floor(factor x price)
  float multiplierStep = 0.25f;      // reward multiplier gained per rebirth
  float confettiSeconds = 2.0f;
};

struct G67_PickupSettings {
  int dollarReward = 100;         // dollars before the pickup multiplier
  float respawnSeconds = 20.0f;   // hidden after being taken
};

struct G67_WaveLists {
  std::vector<G67_EnemyType> special = {G67_EnemyType::_satan,  G67_EnemyType::_snow,
                                        G67_EnemyType::_runner, G67_EnemyType::_troll,
                                        G67_EnemyType::_christmas2, G67_EnemyType::_rapper2};
  std::vector<G67_EnemyType> christmas = {G67_EnemyType::_deer, G67_EnemyType::_christmas,
                                          G67_EnemyType::_christmas2, G67_EnemyType::_snow};
  std::string specialText = "SPECIAL WAVE!";
  std::string festiveText = "FESTIVE WAVE!";
  // {0} the enemy's level, {1} its name.
  std::string announceFormat = "Lv.{0} {1} is coming!";
};

struct G67_Tuning {
  G67_SpeedSettings speed;
  G67_HealthSettings health;
  G67_TouchSettings touch;
  G67_WaveSettings waves;
  G67_NoticeSettings notices;
  G67_WalletSettings wallet;
  G67_RebirthSettings rebirth;
  G67_PickupSettings pickup;

  static constexpr const char* kPath = "g67/tuning.json";
  // The loaded tuning, or the defaults when the file cannot be read.
  static const G67_Tuning& Get();
};

struct G67_WaveData {
  G67_WaveLists lists;
  static constexpr const char* kPath = "g67/waves.json";
  static const G67_WaveData& Get();
};

}  // namespace g67
