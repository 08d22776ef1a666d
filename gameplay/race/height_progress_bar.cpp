/*
 * Turns world heights into icon positions on the bar and into the displayed number. Awake collects
 * the bots, icons, player and bar length once, and Update works from those stored values every
 * frame. HeightOf feeds both conversions: BarY for the icons and ShownHeight for the text. Bots
 * and icons are paired by index, so the two lists have to keep the same order.
 */
#include "gameplay/race/height_progress_bar.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace gameplay {
namespace {

// The text for a number; a format that cannot hold it shows the bare number.
std::string HeightText(const std::string& format, long value) {
  try {
    // The format is a run-time string, so a bad one surfaces here as an exception rather than at
    // compile time.
    return fmt::format(fmt::runtime(format), value);
  } catch (const fmt::format_error&) {
    return std::to_string(value);
  }
}

}  // namespace

void HeightProgressBar::Awake() {
  engine::Runtime& runtime = gameObject().runtime();
  for (BaseAICharacter* bot : runtime.FindObjectsOfType<BaseAICharacter>(true)) m_bots.emplace_back(bot);
  if (auto* panel = gameObject().GetComponent<RaceIconPanel>()) {
    // The icon count is taken from m_bots, so this has to come after the search above; the panel's
    // lists are read only once they are filled.
    panel->SpawnIcons(static_cast<int>(m_bots.size()));
    m_botIcons = panel->m_icons;
    m_playerIcon = panel->m_playerIcon;
  }
  if (engine::Image* player = m_playerIcon.Get()) player->gameObject().transform().SetAsLastSibling();
  // Read once: a bar resized later keeps the old length in BarY.
  if (engine::RectTransform* bar = m_iconParent.Get()) barLength_ = bar->rect().height;
  if (!m_player) m_player = engine::Ref<engine::CharacterMotor>(runtime.FindObjectOfType<engine::CharacterMotor>());
  if (m_trussHeight <= 0.0f) {
    engine::Log::Error(gameObject().name(),
                       "tower height {} is not positive: the icons stay at the bar's foot",
                       m_trussHeight);
  }
  if (engine::Text* text = m_playerHeight.Get()) {
    // Matches the 0 written below, so Update leaves the text alone until the number first differs
    // from 0.
    lastShown_ = 0;
    text->SetText(HeightText(m_heightFormat, 0));
  }
}

float HeightProgressBar::HeightOf(const engine::Vec3& position) const {
  const engine::GameObject* truss = m_truss.Get();
  return position.y - (truss ? truss->transform().position().y : 0.0f);
}

float HeightProgressBar::BarY(float height) const {
  // With a tower of 50 and a bar 400 long, height 25 gives 25 / 50 x 400 = 200.
  return m_trussHeight > 0.0f ? height / m_trussHeight * barLength_ : 0.0f;
}

long HeightProgressBar::ShownHeight(float height) const {
  if (m_trussHeight <= 0.0f) return 0;
  // Height 12.5 on a tower of 50 with m_fakeHeight 12000 gives 0.25 x 12000 = 3000. The cast keeps
  // the whole calculation in double before the floor.
  const double shown = std::floor(static_cast<double>(height) / m_trussHeight * m_fakeHeight);
  return shown < 0.0 ? 0 : static_cast<long>(shown);
}

void HeightProgressBar::Update() {
  for (std::size_t i = 0; i < m_bots.size() && i < m_botIcons.size(); ++i) {
    BaseAICharacter* bot = m_bots[i].Get();
    engine::Image* icon = m_botIcons[i].Get();
    if (!bot || !icon) continue;
    icon->rectTransform().SetAnchoredPosition({kIconX, BarY(HeightOf(bot->transform().position()))});
  }
  const engine::CharacterMotor* player = m_player.Get();
  if (!player) return;
  const float height = HeightOf(player->transform().position());
  if (engine::Image* icon = m_playerIcon.Get()) {
    icon->rectTransform().SetAnchoredPosition({kIconX, BarY(height)});
  }
  const long shown = ShownHeight(height);
  if (shown == lastShown_) return;
  lastShown_ = shown;
  if (engine::Text* text = m_playerHeight.Get()) {
    text->SetText(HeightText(m_heightFormat, shown));
  }
}

}  // namespace gameplay
