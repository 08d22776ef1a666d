/*
 * Dresses the bots once at Start from the controller's skin and wing lists. The controller must be
 * set before Start, or nothing is assigned; a missing or empty list skips only its own half. The
 * race icons are gathered while the skins are drawn and reach the bar later through a routine,
 * while wings go through the overridable ApplyWing.
 */
#include "idle/looks/bot_skin_assigner.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "idle/looks/equipped_looks.h"
#include "idle/looks/skin_applier.h"

namespace idle {

void SetRaceImage(gameplay::RaceIconPanel& panel, std::size_t i, const std::string& icon) {
  if (i >= panel.m_raceImages.size()) return;
  if (engine::Image* image = panel.m_raceImages[i].Get()) image->SetSprite(icon);
}

void BotSkinAssigner::Start() {
  if (!controller_) return;
  if (controller_->skinData && !controller_->skinData->m_shopItemData.empty()) {
    std::vector<std::string> icons;
    for (auto& bot : m_ais) {
      const frame::SkinShopData* skin = engine::Random::Pick(controller_->skinData->m_shopItemData);
      SkinApplier::ApplySkin(*skin, bot.Get());
      // Added for every entry of m_ais, so icon i keeps belonging to bot i.
      icons.push_back(skin->m_raceIcon);
    }
    if (m_progressBar) {
      engine::Ref<gameplay::RaceIconPanel> bar = m_progressBar;
      // The lambda captures nothing and takes the bar and icons as parameters, because parameters
      // are kept in the coroutine's frame while captures would be lost with the temporary lambda
      // at the first wait.
      StartRoutine([](engine::Ref<gameplay::RaceIconPanel> panel,
                      std::vector<std::string> raceIcons) -> engine::Routine {
        co_await engine::WaitFrames{2};
        // The bar may have been destroyed during the two frames.
        if (!panel) co_return;
        for (std::size_t i = 0; i < raceIcons.size(); ++i) SetRaceImage(*panel, i, raceIcons[i]);
      }(bar, std::move(icons)));
    }
  }
  if (controller_->wingData && !controller_->wingData->m_wingShopItemData.empty()) {
    for (auto& holder : m_aisWingContainer) {
      if (holder) ApplyWing(*holder, engine::Random::Pick(controller_->wingData->m_wingShopItemData));
    }
  }
}

void BotSkinAssigner::ApplyWing(WingHolder& holder, const frame::WingDisplayData* wing) {
  ApplyWingRule(holder, wing, EquippedSkinCarriesWings(controller_));
}

}  // namespace idle
