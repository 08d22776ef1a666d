/*
 * Draws random skins for the bots found in a scene. FindBots fills the list that Randomize works
 * through, so Randomize has no effect before it, and bots spawned later need another FindBots.
 * Randomize can be called repeatedly for new draws.
 */
#include "idle/looks/bot_skin_randomizer.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "idle/looks/bot_skin_assigner.h"
#include "idle/looks/skin_applier.h"

namespace idle {

// The skin list is held as a plain pointer and must outlive this object.
BotSkinRandomizer::BotSkinRandomizer(gameplay::RaceIconPanel* panel,
                                     const frame::SO_ShopData* skins)
    : panel_(panel), skins_(skins) {}

void BotSkinRandomizer::FindBots(engine::Runtime& runtime) {
  bots_.clear();
  for (auto* bot : runtime.FindObjectsOfType<gameplay::BaseAICharacter>()) bots_.emplace_back(bot);
}

void BotSkinRandomizer::Randomize() {
  if (!skins_ || skins_->m_shopItemData.empty()) return;
  for (std::size_t i = 0; i < bots_.size(); ++i) {
    gameplay::BaseAICharacter* bot = bots_[i].Get();
    // A bot that is gone still uses up its index: if bot 1 is missing, image 1 stays as it was and
    // bot 2 still takes image 2.
    if (!bot) continue;
    const frame::SkinShopData* skin = engine::Random::Pick(skins_->m_shopItemData);
    SkinApplier::ApplySkin(*skin,
                           bot->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>());
    bot->ApplySkin(*skin);
    if (gameplay::RaceIconPanel* panel = panel_.Get()) SetRaceImage(*panel, i, skin->m_raceIcon);
  }
}

}  // namespace idle
