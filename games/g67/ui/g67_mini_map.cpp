/*
 * Matches bots to marker objects and moves those markers, with the player's, along the strip.
 * Start settles the references and the route and makes the markers through Register; from then on
 * Update drives PlacePlayer and PlaceBots, and both end in Place and PlaceY. The markers_ list
 * ties each bot to its marker. The route ends can change at any time through SetRoute, and without
 * both of them markers are not moved.
 */
#include "games/g67/ui/g67_mini_map.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "games/g67/g67_bot_heal.h"
#include "games/g67/g67_character_controller.h"
#include "games/g67/g67_world.h"

namespace g67 {

void G67_MiniMap::Start() {
  if (!_player) {
    if (G67_CharacterController* player = G67_CharacterController::Instance()) {
      _player = engine::Ref<engine::GameObject>(&player->gameObject());
    }
  }
  // Register gives up without a container, so this default has to be settled before the bots below
  // are registered.
  if (!_botContainer) _botContainer = _miniMap;
  if (_bots.empty()) {
    for (G67_BotHeal* bot : gameObject().runtime().FindObjectsOfType<G67_BotHeal>()) Register(bot->gameObject());
  } else {
    for (const engine::Ref<engine::GameObject>& bot : _bots) {
      if (engine::GameObject* object = bot.Get()) Register(*object);
    }
  }
  if (G67_World* world = G67_World::Instance()) {
    // A world with neither end keeps the ends set in the scene; one end is enough to replace both.
    if (world->RouteStart() || world->RouteEnd()) SetRoute(world->RouteStart(), world->RouteEnd());
    mapChanged_ = G67_World::MapChangedEvent.Connect([this] {
      // The world is looked up again on each event, so the handler holds no pointer to a world
      // that may be gone.
      if (G67_World* w = G67_World::Instance()) SetRoute(w->RouteStart(), w->RouteEnd());
    });
  }
}

// A bot that already has a marker is skipped, so listing it twice in _bots does no harm. The new
// marker stays inactive until PlaceBots ranks its bot.
void G67_MiniMap::Register(engine::GameObject& bot) {
  const engine::GameObject* templ = _botAvtTemplate.Get();
  engine::RectTransform* container = _botContainer.Get();
  if (!templ || !container) return;
  for (const Marker& m : markers_) {
    if (m.bot.Get() == &bot) return;
  }
  engine::GameObject& made = gameObject().runtime().Instantiate(*templ, &container->transform());
  made.SetActive(false);
  markers_.push_back({engine::Ref<engine::GameObject>(&bot), engine::Ref<engine::RectTransform>(&engine::RectTransform::Require(made))});
}

void G67_MiniMap::SetRoute(engine::GameObject* start, engine::GameObject* end) {
  startPoint = engine::Ref<engine::GameObject>(start);
  endPoint = engine::Ref<engine::GameObject>(end);
}

void G67_MiniMap::Update() {
  timer_ += engine::Time::deltaTime();
  if (timer_ <= kRefreshSeconds) return;
  timer_ = 0.0f;
  PlacePlayer();
  PlaceBots();
}

void G67_MiniMap::PlacePlayer() {
  const engine::GameObject* player = _player.Get();
  engine::RectTransform* marker = _avtImage.Get();
  if (!player || !marker || !startPoint || !endPoint) return;
  Place(*marker, player->transform().position());
}

// Ranks the bots by distance to the player, then shows and places the chosen markers. Without a
// player there is no ranking, and the markers stay as they are.
void G67_MiniMap::PlaceBots() {
  const engine::GameObject* player = _player.Get();
  if (markers_.empty() || !player) return;
  // Bots destroyed since the last pass lose their markers.
  for (Marker& m : markers_) {
    if (!m.bot) {
      if (engine::RectTransform* marker = m.marker.Get()) gameObject().runtime().Destroy(marker->gameObject());
      m.marker.Reset();
    }
  }
  // This must come before byDistance is filled: erasing shifts the elements of markers_, and
  // byDistance holds pointers into it. It also means the bots dereferenced below are alive.
  std::erase_if(markers_, [](const Marker& m) { return !m.bot; });
  const engine::Vec3 from = player->transform().position();
  std::vector<std::pair<float, Marker*>> byDistance;
  byDistance.reserve(markers_.size());
  for (Marker& m : markers_) byDistance.emplace_back(glm::distance(from, m.bot->transform().position()), &m);
  // The stable sort keeps bots at equal distances in registration order, so their markers don't
  // trade places between passes.
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::size_t nearest = static_cast<std::size_t>(std::max(_maxNearBots, 0));
  for (std::size_t i = 0; i < byDistance.size(); ++i) {
    engine::RectTransform* marker = byDistance[i].second->marker.Get();
    if (!marker) continue;
    // With _maxNearBots at 4 and 7 bots, indices 0 to 3 and 6 are shown while 4 and 5 are hidden.
    // With 4 bots or fewer all are shown and the farthest needs no extra case. A limit of 0 or
    // less leaves just the farthest.
    const bool shown = i < nearest || (byDistance.size() > nearest && i + 1 == byDistance.size());
    marker->gameObject().SetActive(shown);
    if (shown && startPoint && endPoint) Place(*marker, byDistance[i].second->bot->transform().position());
  }
}

float G67_MiniMap::PlaceY(const engine::Vec3& target, float markerHeight) const {
  const engine::RectTransform* strip = _miniMap.Get();
  const engine::GameObject* start = startPoint.Get();
  const engine::GameObject* end = endPoint.Get();
  if (!strip || !start || !end) return 0.0f;
  const float height = strip->rect().height;
  const engine::Vec3 a = start->transform().position();
  const engine::Vec3 run = end->transform().position() - a;
  const float length = glm::length(run);
  float t = 0.0f;
  // Dividing run by its length gives the direction, the dot product the distance covered along it,
  // and the last division the fraction. For a run from (0,0,0) to (0,0,100), a target at (5,0,25)
  // gives t = 0.25; its sideways offset doesn't count.
  if (length > kMinRouteLength) t = std::clamp(glm::dot(run / length, target - a) / length, 0.0f, 1.0f);
  // On a strip 400 high with a marker 40 high, top is 380: t = 0.25 gives 100, and t = 1 gives 380
  // rather than 400. The outer max keeps the clamp's bounds in order when the marker is over twice
  // the strip's height.
  const float top = std::max(height - markerHeight * 0.5f, 0.0f);
  return std::clamp(height * t, 0.0f, top);
}

void G67_MiniMap::Place(engine::RectTransform& marker, const engine::Vec3& target) const {
  const engine::Vec3 local = marker.transform().localPosition();
  marker.transform().SetLocalPosition({local.x, PlaceY(target, marker.rect().height), local.z});
}

engine::RectTransform* G67_MiniMap::MarkerOf(const engine::GameObject& bot) const {
  for (const Marker& m : markers_) {
    if (m.bot.Get() == &bot) return m.marker.Get();
  }
  return nullptr;
}

engine::RectTransform* G67_MiniMap::MarkerOf(const G67_BotHeal& bot) const { return MarkerOf(bot.gameObject()); }

}  // namespace g67
