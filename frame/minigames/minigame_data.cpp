/*
 * Reads the mini-game list from JSON and checks its order. Converting the list converts each entry
 * through the first from_json, then compares the ids with the positions, so a list that loads can
 * be indexed by id.
 */
#include "frame/minigames/minigame_data.h"

#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"

namespace frame {

using engine::ReadField;
using engine::ReadOptional;

void from_json(const nlohmann::json& j, MiniGameData& data) {
  // These four fields are required; the optional ones below fall back to the given default when
  // absent.
  ReadField(j, "name", data.name);
  ReadField(j, "id", data.id);
  ReadField(j, "sceneName", data.sceneName);
  ReadField(j, "gameLogName", data.gameLogName);
  ReadOptional(j, "gameIcon", data.gameIcon, "");
  ReadOptional(j, "maxCheckPoint", data.maxCheckPoint, 0);
  ReadOptional(j, "useAALoader", data.useAALoader, false);
  ReadOptional(j, "isLocked", data.isLocked, false);
  ReadOptional(j, "adsBreak", data.adsBreak, false);
  ReadOptional(j, "adsAFK", data.adsAFK, false);
  ReadOptional(j, "hidden", data.hidden, false);
}

void from_json(const nlohmann::json& j, SO_MiniGameData& data) {
  ReadField(j, "miniGameList", data.miniGameList);
  const nlohmann::json& list = j.at("miniGameList");
  for (std::size_t i = 0; i < data.miniGameList.size(); ++i) {
    // Ids 0, 1, 3 fail at the third entry, where 2 is expected. A gap, a duplicate or a swapped
    // pair is caught the same way.
    if (data.miniGameList[i].id != static_cast<int>(i)) {
      throw engine::DataError(list.at(i), "id",
                              "must equal the entry's position " + std::to_string(i) + ", got " +
                                  std::to_string(data.miniGameList[i].id));
    }
  }
}

const SO_MiniGameData* SO_MiniGameData::LoadDefault() {
  return engine::DataAssets::Load<SO_MiniGameData>(kAssetPath);
}

}  // namespace frame
