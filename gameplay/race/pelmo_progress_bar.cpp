/*
 * Maps positions along one world axis to a progress value and places the icons by it. Start fixes
 * the bots, icons, bar height, scale and origin, and Update only applies them, so changing
 * raceLength, axis or the map markers' positions afterwards does not recalibrate the bar.
 * ProgressOf is the one conversion shared by bots and player.
 */
#include "gameplay/race/pelmo_progress_bar.h"

#include "engine/core/log.h"

namespace gameplay {

float AxisCoordinate(Pelmo_Axis axis, const engine::Vec3& position) {
  switch (axis) {
    case Pelmo_Axis::X:
    case Pelmo_Axis::NegX:
      return position.x;
    case Pelmo_Axis::Y:
    case Pelmo_Axis::NegY:
      return position.y;
    case Pelmo_Axis::Z:
    case Pelmo_Axis::NegZ:
      return position.z;
  }
  // Reached only by a value outside the enumerators, which is then read as Z.
  return position.z;
}

namespace {

bool MeasuresFromEnd(Pelmo_Axis axis) {
  return axis == Pelmo_Axis::NegX || axis == Pelmo_Axis::NegY || axis == Pelmo_Axis::NegZ;
}

}  // namespace

void Pelmo_ProgressBar::Start() {
  // Taken before the icons are spawned, because its size sets their number and its order decides
  // which icon follows which bot.
  if (BaseMapController* map = mapController.Get()) bots_ = map->ais;
  if (auto* panel = gameObject().GetComponent<RaceIconPanel>()) {
    panel->SpawnIcons(static_cast<int>(bots_.size()));
    m_playerIcon = panel->m_playerIcon;
    m_botIcons = panel->m_icons;
  }
  if (engine::Image* player = m_playerIcon.Get()) player->gameObject().transform().SetAsLastSibling();
  if (engine::RectTransform* bar = m_iconParent.Get()) barHeight_ = bar->rect().height;
  if (!m_player) {
    m_player = engine::Ref<engine::CharacterMotor>(
        gameObject().runtime().FindObjectOfType<engine::CharacterMotor>());
  }
  if (raceLength > 0.0f) {
    // Stored as a reciprocal, so ProgressOf multiplies; the 0 in the other branch makes every
    // progress 0 without a division.
    scale_ = 1.0f / raceLength;
  } else {
    engine::Log::Error(gameObject().name(), "race length {} is not positive: progress stays 0",
                       raceLength);
    scale_ = 0.0f;
  }
  const engine::GameObject* from = MeasuresFromEnd(axis) ? mapEnd.Get() : mapStart.Get();
  origin_ = from ? AxisCoordinate(axis, from->transform().position()) : 0.0f;
}

float Pelmo_ProgressBar::ProgressOf(const engine::Vec3& position) const {
  // With origin 10 and race length 200, coordinate 60 gives 50 x 0.005 = 0.25, which is y 100 on a
  // bar 400 high.
  return (AxisCoordinate(axis, position) - origin_) * scale_;
}

void Pelmo_ProgressBar::Update() {
  for (std::size_t i = 0; i < bots_.size() && i < m_botIcons.size(); ++i) {
    Pelmo_BotAI* bot = bots_[i].Get();
    engine::Image* icon = m_botIcons[i].Get();
    if (!bot || !icon) continue;
    engine::RectTransform& rect = icon->rectTransform();
    rect.SetAnchoredPosition(
        {rect.anchoredPosition().x, ProgressOf(bot->transform().position()) * barHeight_});
  }
  const engine::CharacterMotor* player = m_player.Get();
  if (!player) return;
  const float progress = ProgressOf(player->transform().position());
  // Called even when there is no player icon; only a missing motor prevents it.
  OnProgress(progress);
  if (engine::Image* icon = m_playerIcon.Get()) {
    engine::RectTransform& rect = icon->rectTransform();
    rect.SetAnchoredPosition({rect.anchoredPosition().x, progress * barHeight_});
  }
}

}  // namespace gameplay
