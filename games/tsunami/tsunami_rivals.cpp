/*
 * Builds one rival bot for each entry of world.botBases, in two stages. The first runs inside a
 * Build and makes the waiting spots, the homes with their mats and the wander boxes, keeping
 * pointers to them in three vectors. The second runs after that Build has closed and hands the
 * pointers to BuildTsunamiBot. The vectors are filled in base order, so one index ties together a
 * base, its spot, its home, its wander box and its colour.
 */
#include "games/tsunami/tsunami_rivals.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "brainrot/carry/brainrot_receive_zone.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "games/tsunami/tsunami_look.h"

namespace tsunami {

namespace {

// Picked by bot index modulo seven, for the bot and its mat alike, so an eighth bot repeats the
// first colour.
const std::array<engine::Color, 7> kBotColors{
    engine::Color{0.9f, 0.3f, 0.25f, 1.0f}, engine::Color{0.95f, 0.6f, 0.15f, 1.0f},
    engine::Color{0.6f, 0.3f, 0.85f, 1.0f}, engine::Color{0.2f, 0.7f, 0.7f, 1.0f},
    engine::Color{0.85f, 0.35f, 0.65f, 1.0f}, engine::Color{0.5f, 0.5f, 0.55f, 1.0f},
    engine::Color{0.55f, 0.75f, 0.2f, 1.0f}};

constexpr float kWaitingLineInset = 3.0f;  // m from each track wall

}  // namespace

std::vector<TsunamiBot> BuildRivalBots(engine::Runtime& runtime, const TsunamiLayout& layout,
                                       const World& world) {
  std::vector<engine::GameObject*> waitingSpots;
  std::vector<engine::GameObject*> homes;
  std::vector<engine::Collider*> wanderZones;
  runtime.Build([&] {
    engine::GameObject& waitingLine = runtime.CreateGameObject("WaitingLine");
    // On the start pit's floor when the track has one.
    const float lineY = layout.shelter.startPit() ? layout.groundY - layout.shelter.depth : layout.groundY;
    waitingLine.transform().SetPosition(engine::Vec3(0.0f, lineY, layout.waitingLineZ));
    // Each bot has its own spot along the line, spread across the track, so
    // that the bots waiting there do not climb onto one another.
    const std::size_t count = world.botBases.size();
    // A track 20 m wide leaves a span of 14 m; one narrower than both insets gives zero, which
    // puts every spot on the centre line instead of swapping the sides.
    const float span = std::max(0.0f, layout.trackWidth - 2.0f * kWaitingLineInset);
    for (std::size_t i = 0; i < count; ++i) {
      // Three bots get t of 0, 0.5 and 1, so a 14 m span puts them at x -7, 0 and 7. A single bot
      // takes the middle, which also avoids dividing by zero.
      const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
      engine::GameObject& spot = runtime.CreateGameObject(fmt::format("WaitingSpot{}", i), &waitingLine.transform());
      spot.transform().SetPosition(engine::Vec3(-span * 0.5f + span * t, lineY, layout.waitingLineZ));
      waitingSpots.push_back(&spot);
    }
    for (std::size_t i = 0; i < world.botBases.size(); ++i) {
      // An empty base reference counts as standing at the origin; its home is still made, so the
      // vectors stay in step with botBases.
      const brainrot::Brainrot_BaseManager* base = world.botBases[i].Get();
      const engine::Vec3 at = (base ? base->transform().position() : engine::Vec3(0.0f)) +
                              engine::Vec3(0.0f, 0.0f, 8.0f);
      engine::GameObject& home = runtime.CreateGameObject(fmt::format("BotHome{}", i));
      // The box is 3 m high, so raising its centre by 1.5 puts its bottom level with the base's
      // position.
      home.transform().SetPosition(at + engine::Vec3(0.0f, 1.5f, 0.0f));
      home.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetSize(engine::Vec3(6.0f, 3.0f, 3.0f));
        b.SetTrigger(true);
      });
      home.AddComponent<brainrot::BrainrotReceiveZone>();
      engine::GameObject& mat = runtime.CreateGameObject(fmt::format("BotHomeMat{}", i));
      // The mat follows the ground and not the base's height; its cube spans 0.005 to 0.035 above
      // groundY, clear of the floor's surface.
      mat.transform().SetPosition(engine::Vec3(at.x, layout.groundY + 0.02f, at.z));
      mat.transform().SetLocalScale(engine::Vec3(6.0f, 0.03f, 3.0f));
      PaintCube(mat, kBotColors[i % kBotColors.size()]);
      homes.push_back(&home);
      engine::GameObject& wander = runtime.CreateGameObject(fmt::format("BotWander{}", i));
      // Measured from the base along z, the home box covers 6.5 to 9.5 and this one 10 to 14, so
      // the two do not overlap.
      wander.transform().SetPosition(at + engine::Vec3(0.0f, 1.0f, 4.0f));
      wanderZones.push_back(&wander.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetSize(engine::Vec3(8.0f, 2.0f, 4.0f));
        b.SetTrigger(true);
      }));
    }
  });
  std::vector<engine::Collider*> zones;
  for (const TsunamiSpawnZone& z : world.zones) zones.push_back(z.m_zone.Get());
  std::vector<TsunamiBot> bots;
  for (std::size_t i = 0; i < world.botBases.size(); ++i) {
    TsunamiBotOptions options;
    options.name = fmt::format("Bot{}", i + 1);
    // This comes to 1 m above the base's position and 11 m out from it, inside the bot's wander
    // box.
    options.position = homes[i]->transform().position() + engine::Vec3(0.0f, -0.5f, 3.0f);
    options.base = world.botBases[i].Get();
    options.home = homes[i];
    options.waitingLine = waitingSpots[i];
    options.wanderZone = wanderZones[i];
    options.zones = zones;
    options.stackCapacity = layout.botStackCapacity;
    options.speed = layout.botSpeed;
    options.color = kBotColors[i % kBotColors.size()];
    bots.push_back(BuildTsunamiBot(runtime, options));
  }
  return bots;
}

}  // namespace tsunami
