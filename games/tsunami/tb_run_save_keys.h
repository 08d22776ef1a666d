#pragma once
// The keys the tsunami run saves its progress under: the twelve values of
// the 67 progress (G67_SaveData, the same code), under keys of the run's
// own (rows TsunamiRun* of frame/save/saved_keys.h), so the run and the 67
// game never write over each other's dollars, cups and upgrades. The run's
// scene gives them to its G67_SaveData before the first frame.

#include "frame/save/saved_keys.h"
#include "games/g67/g67_save_data.h"

namespace tsunami {

inline constexpr g67::G67_SaveKeys kTsunamiRunSaveKeys{
    frame::saved_keys::kTsunamiRunCups,
    frame::saved_keys::kTsunamiRunSpeedLevel,
    frame::saved_keys::kTsunamiRunMaxHealth,
    frame::saved_keys::kTsunamiRunPickupMultiplier,
    frame::saved_keys::kTsunamiRunDollarReward,
    frame::saved_keys::kTsunamiRunDollars,
    frame::saved_keys::kTsunamiRunRebirthCount,
    frame::saved_keys::kTsunamiRunRewardMultiplier,
    frame::saved_keys::kTsunamiRunRebirthPrice,
    frame::saved_keys::kTsunamiRunRewardUpgradePrice,
    frame::saved_keys::kTsunamiRunSpeedUpgradePrice,
    frame::saved_keys::kTsunamiRunHealthUpgradePrice};

}  // namespace tsunami
