#pragma once
// The mini-game list: one entry per mini-game, in the order of the home
// screen's tiles. An entry's position is the mini-game's index everywhere
// (the navigator, the per-mini-game save keys, analytics), so its `id` must
// equal its position; a list where it does not is rejected when loaded.
// A hidden entry (a layer's test scene) has no tile: it is opened only by
// its scene name (hub --play), and it comes after the tiles so that their
// indices stay those of the released list.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace frame {

struct MiniGameData {
  std::string name;         // the tile's title
  int id = 0;               // the entry's position in the list
  std::string sceneName;    // the scene loaded for it
  std::string gameLogName;  // its name in analytics
  std::string gameIcon;     // sprite name
  int maxCheckPoint = 0;
  bool useAALoader = false;
  bool isLocked = false;  // coming soon: the tile only shows a toast
  bool adsBreak = false;  // timed ad-break interstitials run in it
  bool adsAFK = false;    // idle interstitials run in it
  bool hidden = false;    // not drawn on the home screen
};

struct SO_MiniGameData {
  // The data asset of the released list.
  static constexpr std::string_view kAssetPath = "minigames/minigame_list.json";

  std::vector<MiniGameData> miniGameList;

  // The released list (nullptr, after one error line, when it cannot be read).
  static const SO_MiniGameData* LoadDefault();
};

void from_json(const nlohmann::json& j, MiniGameData& data);
void from_json(const nlohmann::json& j, SO_MiniGameData& data);

}  // namespace frame
