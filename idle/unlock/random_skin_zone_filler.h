#pragma once
// Fills a skin stand manager's stands with random skins before the first
// frame: as many picks as the manager has stands, with repetition, among
// the skins the player does not own (GameUtils::PickRandomUnownedSkins).
// When every skin is owned the stands stay as they are.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "idle/unlock/skin_zone_manager.h"

namespace idle {

class RandomSkinZoneFiller : public engine::Component {
 public:
  std::vector<int> m_pickedSkins;
  engine::Ref<SkinZoneManager> m_skinsManager;

  void Start() override;
};

}  // namespace idle
