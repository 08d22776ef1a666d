// The two lane maps: each a slab (lobby and lane) with low walls along the
// lane, its checkpoints, the goal, the enemies' spawn point and despawn
// trigger, the bots' waypoint loop and hide spots, the dollar pickups and
// the swinging hand traps; plus the placeholder-art helpers.

#include <fmt/format.h>

#include <string>

#include "engine/render/material.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/course/course_labels.h"
#include "games/g67/g67_bot_ai_states.h"
#include "games/g67/g67_dollar_pickup.h"
#include "games/g67/g67_enemy.h"
#include "games/g67/g67_enemy_despawn_zone.h"
#include "games/g67/g67_hand_enemy.h"
#include "games/g67/g67_tele_to_spawn_pos.h"
#include "games/g67/scene/g67_scene_build.h"
#include "template/parkour/checkpoint_trigger.h"
#include "template/waypoints/waypoint.h"

namespace g67::scene {

using engine::Color;
using engine::Vec3;

namespace {

// Turns the level data into the playable maps and supplies the Box, Trigger, Label and Paint
// helpers that the other scene builders use too. BuildMap first creates all the checkpoints, then
// the triggers on the lane ones, then calls BuildMapOf once per map. Results are appended to lists
// in G67_SceneBuild: route ends, spawn points, goals and waypoint loops get one entry per map in
// map order, while hide spots and pickups of all maps run together in one list. A second call on
// the same build would append everything again.
constexpr Color kFloor{0.42f, 0.45f, 0.52f, 1.0f};
constexpr Color kLobby{0.36f, 0.55f, 0.42f, 1.0f};
constexpr Color kWall{0.25f, 0.28f, 0.35f, 1.0f};
constexpr Color kCheckpoint{0.3f, 0.8f, 1.0f, 1.0f};
constexpr Color kGoal{1.0f, 0.85f, 0.1f, 1.0f};
constexpr Color kDollar{0.2f, 0.9f, 0.3f, 1.0f};
constexpr Color kHand{0.95f, 0.6f, 0.55f, 1.0f};
constexpr Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDanger{1.0f, 0.3f, 0.2f, 1.0f};
constexpr float kWallHeight = 3.0f;  // m, above a knocked-back runner
constexpr float kRailHeight = 1.5f;
constexpr float kEdgeGap = 4.0f;  // m of the lobby's right side left open, at its back

// Makes the colour itself the material's name: kGoal gives "G67 1.000 0.850 0.100 1.000". Colours
// that agree to three decimals get the same name and so the same library entry.
std::string MaterialName(const Color& c) {
  return fmt::format("G67 {:.3f} {:.3f} {:.3f} {:.3f}", c.r, c.g, c.b, c.a);
}

void BuildMapOf(G67_SceneBuild& build, int map) {
  engine::Runtime& runtime = build.runtime;
  // The map index counts from zero and has to be in range, which the loop in BuildMap ensures;
  // names and labels count from one, so index 0 is "Map1".
  const G67_MapLayout& m = build.level.maps[static_cast<std::size_t>(map)];
  const std::string tag = fmt::format("Map{}", map + 1);
  const float x = m.floorCenter.x;
  Box(runtime, tag + "Floor", m.floorCenter, m.floorSize, kFloor);
  // The lobby's part of the floor drawn in green, just above the slab.
  const float lobbyStart = m.floorCenter.z - m.floorSize.z * 0.5f;
  // A sheet from y 0 to 0.02, which relies on the top of the slab being at y = 0. It has no
  // collider, so runners stand on the slab. Its centre and length come from the back edge of the
  // floor and the start of the lane.
  Box(runtime, tag + "Lobby", {x, 0.01f, (lobbyStart + m.laneStartZ) * 0.5f},
      {m.floorSize.x, 0.02f, m.laneStartZ - lobbyStart}, kLobby, false);
  const float laneLength = m.laneEndZ - m.laneStartZ;
  // The extra 0.25 is half the wall's thickness, so the inner face lies exactly on the lane's
  // edge: with a half width of 5, the right wall covers 5 to 5.5 from the middle.
  for (float side : {-1.0f, 1.0f}) {
    Box(runtime, tag + (side < 0 ? "WallLeft" : "WallRight"),
        {x + side * (m.laneHalfWidth + 0.25f), kWallHeight * 0.5f, m.laneStartZ + laneLength * 0.5f},
        {0.5f, kWallHeight, laneLength}, kWall);
  }
  // One unit wider than the lane, to cover the 0.5 thickness of both side walls and leave no
  // opening at the corners.
  Box(runtime, tag + "WallEnd", {x, kWallHeight * 0.5f, m.laneEndZ + 0.25f},
      {m.laneHalfWidth * 2.0f + 1.0f, kWallHeight, 0.5f}, kWall);
  // The lobby's rails: along its back and its left side, and on its right
  // side from the lane's mouth back to the gap at the back corner, where a
  // runner can fall off.
  const float halfWidth = m.floorSize.x * 0.5f;
  const float lobbyDepth = m.laneStartZ - lobbyStart;
  // Unlike the lane walls, the rails are shifted inward by half their thickness, so they stand on
  // the slab and end flush with its edge.
  Box(runtime, tag + "RailBack", {x, kRailHeight * 0.5f, lobbyStart + 0.25f}, {m.floorSize.x, kRailHeight, 0.5f},
      kWall);
  Box(runtime, tag + "RailLeft", {x - halfWidth + 0.25f, kRailHeight * 0.5f, lobbyStart + lobbyDepth * 0.5f},
      {0.5f, kRailHeight, lobbyDepth}, kWall);
  // The lobby must be deeper than kEdgeGap. With a depth of 12 the right rail is 8 long; at 4 or
  // less no positive length remains.
  const float railStart = lobbyStart + kEdgeGap;
  Box(runtime, tag + "RailRight", {x + halfWidth - 0.25f, kRailHeight * 0.5f, (railStart + m.laneStartZ) * 0.5f},
      {0.5f, kRailHeight, m.laneStartZ - railStart}, kWall);
  Label(runtime, "EDGE!", {x + halfWidth - 1.0f, 1.5f, lobbyStart + kEdgeGap * 0.5f}, kDanger);
  Label(runtime, fmt::format("MAP {}", map + 1), {x, 3.0f, m.laneStartZ}, kLabel);

  engine::GameObject& start = runtime.CreateGameObject(tag + "RouteStart");
  start.transform().SetPosition(m.routeStart);
  engine::GameObject& end = runtime.CreateGameObject(tag + "RouteEnd");
  end.transform().SetPosition(m.routeEnd);
  // Appended for each map without a condition, so entry i belongs to map i; the same holds for
  // spawnPoints, goals and waypoints.
  build.routeStarts.push_back(&start);
  build.routeEnds.push_back(&end);

  engine::GameObject& spawn = runtime.CreateGameObject(tag + "EnemySpawn");
  spawn.transform().SetPosition(m.enemySpawn);
  build.spawnPoints.push_back(&spawn);
  engine::GameObject& despawn = Trigger(runtime, tag + "EnemyEnd", m.despawn,
                                        {m.laneHalfWidth * 2.0f, 4.0f, 1.0f});
  despawn.AddComponent<G67_EnemyDespawnZone>();

  engine::GameObject& goal = Trigger(runtime, tag + "Goal", m.goal, {m.laneHalfWidth * 2.0f, 3.0f, 1.0f});
  // The arch and its label are children of the goal, so their positions are relative to it. The
  // goal keeps a scale of one, so they are not stretched.
  Box(runtime, "GoalArch", {0.0f, 1.6f, 0.0f}, {m.laneHalfWidth * 2.0f, 0.3f, 0.3f}, kGoal, false, &goal.transform());
  Label(runtime, "GOAL", {0.0f, 2.4f, 0.0f}, kGoal, &goal.transform());
  goal.AddComponentWith<G67_TeleToSpawnPos>([&](G67_TeleToSpawnPos& g) { g.currentSpawnPos = m.goalCheckpoint; });
  build.goals.push_back(&goal);

  std::vector<tmpl::Waypoint*> loop;
  for (std::size_t i = 0; i < m.waypoints.size(); ++i) {
    engine::GameObject& w = runtime.CreateGameObject(fmt::format("{}Waypoint{}", tag, i));
    w.transform().SetPosition(m.waypoints[i]);
    loop.push_back(&w.AddComponent<tmpl::Waypoint>());
  }
  // A second pass, because a link needs its target to exist. The remainder closes the ring: of
  // four waypoints, the last one links to (3 + 1) % 4 = 0. A single waypoint links to itself, and
  // with none the loop is not entered, so there is no division by zero.
  for (std::size_t i = 0; i < loop.size(); ++i) loop[i]->AddNextWaypoint(loop[(i + 1) % loop.size()]->gameObject());
  build.waypoints.push_back(loop);

  for (std::size_t i = 0; i < m.hideSpots.size(); ++i) {
    // Raised by 0.5 with a height of 2, the block reaches from 0.5 below the given point to 1.5
    // above it. It has no collider, so a bot can step inside.
    engine::GameObject& spot = Box(runtime, fmt::format("{}HideSpot{}", tag, i), m.hideSpots[i] + Vec3(0.0f, 0.5f, 0.0f),
                                   {1.2f, 2.0f, 1.2f}, kWall, false);
    build.hideSpots.push_back(&spot.AddComponentWith<G67_HideSpot>([](G67_HideSpot& s) { s.radius = 0.5f; }));
  }

  for (std::size_t i = 0; i < m.pickups.size(); ++i) {
    engine::GameObject& pickup = Trigger(runtime, fmt::format("{}Dollar{}", tag, i), m.pickups[i], {1.0f, 1.4f, 1.0f});
    pickup.AddComponent<engine::SpriteRenderer>();
    engine::GameObject& shown = Box(runtime, "Coin", Vec3(0.0f), {0.6f, 0.6f, 0.15f}, kDollar, false, &pickup.transform());
    // The component refers to the coin, not to the pickup, so the visible part can be switched
    // without touching the trigger and the component on the parent.
    build.pickups.push_back(&pickup.AddComponentWith<G67_DollarPickup>(
        [&](G67_DollarPickup& d) { d.partical = engine::Ref<engine::GameObject>(&shown); }));
  }

  for (std::size_t i = 0; i < m.handTraps.size(); ++i) {
    engine::GameObject& hand = Trigger(runtime, fmt::format("{}Hand{}", tag, i), m.handTraps[i], {1.6f, 1.6f, 1.6f});
    // The hand carries the same tag and G67_Enemy component as the walking enemies, so code that
    // looks for either finds it as well.
    hand.SetTag(std::string(kEnemyTag));
    hand.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
    Paint(runtime, hand, engine::PrimitiveType::Sphere, kHand);
    hand.AddComponentWith<G67_Enemy>([](G67_Enemy& e) {
      e._name = "Hand";
      e._damage = 10.0f;
      e._speed = 0.0f;  // the waves' moving switch must not carry it off
    });
    // Neighbours in the list begin in opposite phases: hands 0 and 2 have down set, hand 1 does
    // not.
    hand.AddComponentWith<G67_HandEnemy>([i](G67_HandEnemy& h) { h.down = i % 2 == 0; });
  }
}

}  // namespace

// Gives the object a mesh and a material named after its colour. Setting the colour on every call
// does no harm, as the name already fixes it. It adds a renderer each time, so call it once per
// object, and it adds no collider.
engine::MeshRenderer& Paint(engine::Runtime& runtime, engine::GameObject& go, engine::PrimitiveType shape,
                            const Color& color) {
  auto material = runtime.Service<engine::MaterialLibrary>().Get(MaterialName(color));
  material->SetColor(color);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(shape));
  renderer.SetSharedMaterial(material);
  return renderer;
}

// The centre is relative to the parent if there is one, and a world position otherwise. The size
// is applied as the object's scale, which stretches the unit cube and the collider alike; anything
// parented to a box is stretched with it.
engine::GameObject& Box(engine::Runtime& runtime, const std::string& name, const Vec3& center, const Vec3& size,
                        const Color& color, bool collider, engine::Transform* parent) {
  engine::GameObject& go = runtime.CreateGameObject(name, parent);
  if (parent) {
    go.transform().SetLocalPosition(center);
  } else {
    go.transform().SetPosition(center);
  }
  go.transform().SetLocalScale(size);
  if (collider) go.AddComponent<engine::BoxCollider>();
  Paint(runtime, go, engine::PrimitiveType::Cube, color);
  return go;
}

// Places the object as Box does, but puts the size into the collider and leaves the scale alone,
// so children keep their own proportions. Nothing is drawn unless the caller adds it.
engine::GameObject& Trigger(engine::Runtime& runtime, const std::string& name, const Vec3& center, const Vec3& size,
                            engine::Transform* parent) {
  engine::GameObject& go = runtime.CreateGameObject(name, parent);
  if (parent) {
    go.transform().SetLocalPosition(center);
  } else {
    go.transform().SetPosition(center);
  }
  go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(size);
    c.SetTrigger(true);
  });
  return go;
}

engine::WorldText& Label(engine::Runtime& runtime, const std::string& text, const Vec3& at, const Color& color,
                         engine::Transform* parent) {
  return gameplay::AddCourseLabel(runtime, text, at, color, parent);
}

void BuildMap(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  const G67_LevelData& level = build.level;
  for (std::size_t i = 0; i < level.checkpoints.size(); ++i) {
    engine::GameObject& cp = runtime.CreateGameObject(fmt::format("Checkpoint{}", i));
    cp.SetTag(tmpl::kCheckpointTag);
    cp.transform().SetPosition(level.checkpoints[i]);
    // Stored at the same index as in the level data, which the next loop relies on.
    build.checkpoints.push_back(&cp);
  }
  // Checkpoints outside this list keep their tag and position but get no trigger or line. The
  // indices are not checked: each must name an existing checkpoint, and just once, or that one
  // would get a second trigger and line.
  for (int index : level.laneCheckpoints) {
    engine::GameObject& cp = *build.checkpoints[static_cast<std::size_t>(index)];
    cp.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.SetSize({10.0f, 3.0f, 1.0f});
      c.SetTrigger(true);
    });
    // Lowered by 0.48 because a checkpoint's origin is above the floor: for one at height 0.5 the
    // stripe lies at 0.01 to 0.03.
    Box(runtime, "Line", {0.0f, -0.48f, 0.0f}, {10.0f, 0.02f, 0.4f}, kCheckpoint, false, &cp.transform());
  }
  for (int map = 0; map < static_cast<int>(level.maps.size()); ++map) BuildMapOf(build, map);
}

}  // namespace g67::scene
