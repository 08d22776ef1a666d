#pragma once
// The race progress bar of the race-style games: the player's icon and one
// icon per racing bot (the map controller's `ais`) climb a vertical bar
// with their position along one world axis between mapStart and mapEnd.
// Every frame icon y = (coordinate - origin) / raceLength x bar height,
// unclamped (before the start or past the end an icon leaves the bar); the
// x stays. The origin is mapStart's coordinate on X, Y and Z and mapEnd's on
// NegX, NegY and NegZ, whose direction is not flipped (a racer at mapEnd
// is at 0). OnProgress hears the player's progress every frame.
//
// A raceLength of 0 or less is logged at the start and every progress is 0
// (the icons stay at the bar's foot). Bots that are gone are skipped.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/bots/pelmo_bot_ai.h"
#include "gameplay/map/base_map_controller.h"
#include "gameplay/race/race_icon_panel.h"

namespace gameplay {

enum class Pelmo_Axis { X = 0, NegX = 1, Y = 2, NegY = 3, Z = 4, NegZ = 5 };

class Pelmo_ProgressBar : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  // The player's progress (0 at the origin, 1 a race length on), every
  // frame before the player's icon moves.
  virtual void OnProgress(float /*progress*/) {}

  // A position's progress along the axis.
  float ProgressOf(const engine::Vec3& position) const;
  float scale() const { return scale_; }
  float origin() const { return origin_; }

  engine::Ref<engine::CharacterMotor> m_player;
  std::vector<engine::Ref<engine::Image>> m_botIcons;
  engine::Ref<engine::Image> m_playerIcon;
  engine::Ref<engine::RectTransform> m_iconParent;
  float raceLength = 1.0f;
  engine::Ref<BaseMapController> mapController;
  engine::Ref<engine::GameObject> mapStart;
  engine::Ref<engine::GameObject> mapEnd;
  Pelmo_Axis axis = Pelmo_Axis::Z;

 private:
  float barHeight_ = 0.0f;
  std::vector<engine::Ref<Pelmo_BotAI>> bots_;
  float scale_ = 0.0f;
  float origin_ = 0.0f;
};

// A position's coordinate on the axis (NegX reads x, and so on).
float AxisCoordinate(Pelmo_Axis axis, const engine::Vec3& position);

}  // namespace gameplay
