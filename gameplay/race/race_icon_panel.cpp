/*
 * Spawns the bot icons of a race bar and records them in lists that the progress bars copy.
 * SpawnIcons appends without clearing, so a second call adds to the icons already listed.
 */
#include "gameplay/race/race_icon_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace gameplay {

engine::Image* FirstChildImage(const engine::Image& icon) {
  const engine::Transform& t = icon.gameObject().transform();
  if (t.childCount() == 0) return nullptr;
  return t.GetChild(0)->gameObject().GetComponent<engine::Image>();
}

void RaceIconPanel::SpawnIcons(int n) {
  engine::RectTransform* parent = m_iconParent.Get();
  engine::Image* player = m_playerIcon.Get();
  // Nothing is created or recorded in this case, so the lists keep their earlier contents.
  if (!parent || !m_iconTemplate) {
    engine::Log::Error(gameObject().name(), "race icons need an icon parent and a template");
    return;
  }
  const engine::Vec2 start = player ? player->rectTransform().anchoredPosition() : engine::Vec2(0.0f);
  engine::Runtime& runtime = gameObject().runtime();
  for (int i = 0; i < n; ++i) {
    engine::GameObject& go = runtime.Instantiate(m_iconTemplate, &parent->gameObject().transform(),
                                                 "BotIcon" + std::to_string(i));
    auto* icon = go.GetComponent<engine::Image>();
    if (!icon) {
      engine::Log::Error(gameObject().name(), "the race icon template makes no image");
      return;
    }
    icon->rectTransform().SetAnchoredPosition(start);
    m_icons.emplace_back(icon);
    // Recorded even when null, so that index i means the same bot in m_raceImages and m_icons.
    m_raceImages.emplace_back(FirstChildImage(*icon));
  }
  if (player) {
    // Has to follow the loop: icons added later under the same parent would otherwise come after
    // the player's in sibling order.
    player->gameObject().transform().SetAsLastSibling();
    m_playerRaceImage = engine::Ref<engine::Image>(FirstChildImage(*player));
  }
}

}  // namespace gameplay
