#pragma once
// The 67 minimap: a vertical strip whose height stands for the current
// map's run (start at the bottom, end at the top). Every 0.3 s it places
// the player's marker and the markers of the nearest bots (the four
// nearest and, when there are more, also the farthest) at their progress
// along the run; the other bots' markers are hidden and a destroyed bot's
// marker goes with it. Bots get their markers once, before the first
// frame: those the scene lists in _bots, or, with none listed, every bot
// with a G67_BotHeal (a run whose bots carry another health lists them).
// The route follows the world's map changes (G67_World).
//
// A point's place: t = its projection on the run / the run's length,
// clamped to [0, 1] (0 for a run shorter than 0.00001, so a degenerate run
// keeps every marker at the bottom); local y = the strip's height x t, at
// most the height minus half the marker's height.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace g67 {

class G67_BotHeal;

class G67_MiniMap : public engine::SingletonComponent<G67_MiniMap> {
 public:
  static constexpr float kRefreshSeconds = 0.3f;
  static constexpr float kMinRouteLength = 0.00001f;

  engine::Ref<engine::GameObject> startPoint;
  engine::Ref<engine::GameObject> endPoint;
  engine::Ref<engine::RectTransform> _avtImage;
  engine::Ref<engine::RectTransform> _miniMap;
  engine::Ref<engine::GameObject> _botAvtTemplate;
  engine::Ref<engine::RectTransform> _botContainer;  // the strip when unset
  int _maxNearBots = 4;
  // The player; the G67_CharacterController instance's object when unset.
  engine::Ref<engine::GameObject> _player;
  // The bots to mark; every G67_BotHeal's object when empty.
  std::vector<engine::Ref<engine::GameObject>> _bots;

  void SetRoute(engine::GameObject* start, engine::GameObject* end);
  // The local y of a marker of this height for a point of the world.
  float PlaceY(const engine::Vec3& target, float markerHeight) const;
  // The marker of a bot (absent for a bot without one).
  engine::RectTransform* MarkerOf(const engine::GameObject& bot) const;
  engine::RectTransform* MarkerOf(const G67_BotHeal& bot) const;
  std::size_t markerCount() const { return markers_.size(); }

  void Start() override;
  void Update() override;

 private:
  struct Marker {
    engine::Ref<engine::GameObject> bot;
    engine::Ref<engine::RectTransform> marker;
  };
  void Register(engine::GameObject& bot);
  void PlacePlayer();
  void PlaceBots();
  void Place(engine::RectTransform& marker, const engine::Vec3& target) const;

  std::vector<Marker> markers_;
  float timer_ = 0.0f;
  engine::ScopedConnection mapChanged_;
};

}  // namespace g67
