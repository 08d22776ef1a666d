#pragma once
// Random skins for the wandering bots a map set-up finds: bot i gets a
// random skin of the list on its first body renderer and through its
// ApplySkin hook, and, with a race bar, race image i of the bar takes the
// skin's race icon (bots beyond the bar's images get no image).
//
//   BotSkinRandomizer r(panel, skins);
//   r.FindBots(runtime);
//   r.Randomize();

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "frame/settings/shop_data.h"
#include "gameplay/bots/base_ai_character.h"
#include "gameplay/race/race_icon_panel.h"

namespace idle {

class BotSkinRandomizer {
 public:
  BotSkinRandomizer(gameplay::RaceIconPanel* panel, const frame::SO_ShopData* skins);

  // Every wandering character of the scene, in the scene's order.
  void FindBots(engine::Runtime& runtime);
  void Randomize();
  const std::vector<engine::Ref<gameplay::BaseAICharacter>>& Bots() const { return bots_; }

 private:
  engine::Ref<gameplay::RaceIconPanel> panel_;
  const frame::SO_ShopData* skins_;
  std::vector<engine::Ref<gameplay::BaseAICharacter>> bots_;
};

}  // namespace idle
