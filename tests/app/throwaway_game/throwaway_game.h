#pragma once
// A one-scene game for the tests of game registration: a level object and a
// title read from its tuning (throwaway/tuning.json of the data folder).

#include <string_view>

namespace throwaway {

inline constexpr std::string_view kSceneName = "ThrowawayGame";
inline constexpr int kBuildIndex = 200;
inline constexpr std::string_view kTuningAsset = "throwaway/tuning.json";

void RegisterScenes();

}  // namespace throwaway
