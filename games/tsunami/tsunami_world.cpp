/*
 * Builds the round's ground, rarity zones, bases and event objects from TsunamiLayout. BuildWorld
 * makes the main scene and returns the parts that later code refers to; the receive zone, the
 * mutation zone and the guide have functions of their own. A zone's index ties together its layout
 * entry, its start from ZoneStarts and its rarity bucket. BuildWorld accepts a missing bucket
 * silently, and CheckBuckets is what reports it.
 */
#include "games/tsunami/tsunami_world.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>

#include "brainrot/carry/brainrot_receive_zone.h"
#include "brainrot/entity/billboard_registrant.h"
#include "brainrot/yard/base_builder.h"
#include "brainrot/yard/yard_looks.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/data/json_fields.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "frame/util/trigger_relay.h"
#include "gameplay/steps/tutorial_guide.h"
#include "games/tsunami/tsunami_look.h"
#include "games/tsunami/tsunami_vip_area.h"

namespace tsunami {

namespace {

constexpr std::string_view kLog = "TsunamiBrainrot";
constexpr float kBaseAreaDepth = 44.0f;  // behind the track's start
constexpr float kRaisedSink = 0.15f;  // a raised zone's block under its box's top
constexpr float kRaisedGap = 1.0f;    // free ground at each end of a raised block

}  // namespace

void RegisterMaterials(engine::Runtime& runtime, const TsunamiLayout& layout) {
  brainrot::RegisterColourMaterials(runtime, layout.materials, kTsunamiLayoutFile);
}

void CheckBuckets(const TsunamiLayout& layout, const brainrot::Brainrot_DataSO& kinds) {
  for (std::size_t i = 0; i < layout.zones.size(); ++i) {
    // The size is tested first because the next test indexes the same list: with three buckets,
    // zone 3 stops here. Nothing is changed by the check, and BuildWorld still makes the zone.
    if (i >= kinds.m_rarityWeights.size()) {
      engine::Log::Error(kLog, "{}: zone {} has no rarity bucket in {}; it stays empty",
                         kTsunamiLayoutFile, i, layout.kinds);
    } else if (kinds.m_rarityWeights[i].RarityWeight.m_ids.empty()) {
      engine::Log::Error(kLog,
                         "{}: zone {} uses rarity bucket {} of {}, which is empty; it stays empty",
                         kTsunamiLayoutFile, i, i, layout.kinds);
    }
  }
}

World BuildWorld(engine::Runtime& runtime, const TsunamiLayout& layout,
                 const brainrot::Brainrot_DataSO& kinds) {
  World world;
  const float top = layout.groundY;
  // One unit thick and centred half a unit down, so that its top lies at groundY; along z it runs
  // from 44 units behind the track's start up to that start.
  PaintedBox(runtime, "BaseGround",
      engine::Vec3(0.0f, top - 0.5f, layout.trackStartZ - kBaseAreaDepth * 0.5f),
      engine::Vec3(kBaseAreaWidth, 1.0f, kBaseAreaDepth), engine::Color{0.45f, 0.5f, 0.45f, 1.0f},
      true);
  world.shelters = BuildTrack(runtime, layout);

  const std::vector<float> starts = ZoneStarts(layout);
  for (std::size_t i = 0; i < layout.zones.size(); ++i) {
    const TsunamiZoneLayout& zl = layout.zones[i];
    const float z = starts[i];
    // A shelter after the zone takes the end of it for its ramp down.
    const float ramp = layout.shelter.enabled() && i + 1 < layout.zones.size()
                           ? std::min(layout.shelter.ramp, zl.length * 0.5f)
                           : 0.0f;
    // Without a bucket the rarity is null, and the zone is then white and labelled with its object
    // name, such as Zone3.
    const brainrot::CollectibleRarity_SO* rarity =
        i < kinds.m_rarityWeights.size() ? kinds.m_rarityWeights[i].RarityWeight.m_rarity : nullptr;
    const engine::Color color = rarity ? rarity->m_rarityColor : engine::Color::White();
    const std::string name = fmt::format("Zone{}", i);
    engine::GameObject& go = runtime.CreateGameObject(name);
    // A raised zone's box is its block (brainrots lie on its top); the solid
    // block stands a little lower, so that a character on it is inside the box.
    const bool raised = layout.zoneRaise > 0.0f;
    // Flat zones get a box 3 units high. Adding half the height to the centre stands the box on
    // the ground: a raise of 1.2 puts the centre 0.6 above it.
    const float boxHeight = raised ? layout.zoneRaise : 3.0f;
    go.transform().SetPosition(engine::Vec3(0.0f, top + boxHeight * 0.5f, z + zl.length * 0.5f));
    auto& box = go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
      c.SetSize(engine::Vec3(layout.trackWidth, boxHeight, zl.length));
      c.SetTrigger(true);
    });
    auto& relay = go.AddComponent<frame::TriggerRelay>();
    // The zone's floor in its rarity colour, a little darker every other zone.
    engine::Color floor = color;
    // The floor works on a copy, so the labels below keep the undimmed rarity colour. Alpha is
    // forced to 1 to keep the floor opaque whatever the rarity's colour holds.
    floor.a = 1.0f;
    const float shade = i % 2 == 0 ? 0.8f : 0.65f;
    floor.r *= shade;
    floor.g *= shade;
    floor.b *= shade;
    if (raised) {
      // A raise of 1 gives a block 0.85 high. The minimum takes over for raises under 0.2; without
      // it a raise of 0.1 would give a negative height.
      const float block = std::max(0.05f, layout.zoneRaise - kRaisedSink);
      // Set back from the zone's ends, so that the zones read apart.
      const float from = z + kRaisedGap;
      // The ramp replaces the end gap and is not added to it: a zone at 100 with length 20 and
      // ramp 4 has its block from 101 to 116. Since the ramp is at most half the zone, the block
      // keeps a positive length in any zone longer than 2 units.
      const float to = z + zl.length - std::max(kRaisedGap, ramp);
      PaintedBox(runtime, name + "Block", engine::Vec3(0.0f, top + block * 0.5f, (from + to) * 0.5f),
          engine::Vec3(layout.trackWidth, block, to - from), floor, true);
    } else {
      const float from = z + 0.1f;
      const float to = z + zl.length - std::max(0.1f, ramp);
      // Centred 0.01 up and 0.02 thick, the sheet rests on the ground instead of sharing its
      // surface. It is not solid, so characters stand on the track beneath it.
      PaintedBox(runtime, name + "Floor", engine::Vec3(0.0f, top + 0.01f, (from + to) * 0.5f),
          engine::Vec3(layout.trackWidth, 0.02f, to - from), floor, false);
    }
    const std::string text = rarity ? rarity->Rarity : name;
    // The zone's name at its start, on both edges of the track.
    for (float side : {-1.0f, 1.0f}) {
      // The last zone gets the suffix by its place in the list, not by its rarity. With a track 40
      // wide the two labels stand at x -17 and 17.
      brainrot::AddBillboardLabel(
          runtime, i + 1 == layout.zones.size() ? text + " (celestial drop)" : text,
          engine::Vec3(side * (layout.trackWidth * 0.5f - 3.0f), top + 3.0f, z + 1.0f), color, 16);
    }
    TsunamiSpawnZone zone;
    zone.m_zone = &box;
    zone.m_spawnLimit = zl.limit;
    zone.m_rarity = rarity;
    // Mind the names: m_zone holds the collider, and m_box the relay on the same object.
    zone.m_box = &relay;
    // Zones without a rarity are added too, so an index into world.zones stays the index of the
    // layout entry and of the bucket.
    world.zones.push_back(std::move(zone));
  }

  brainrot::BaseBuildOptions player;
  player.name = "PlayerBase";
  player.position = layout.playerBase;
  player.slots = layout.playerSlots;
  player.playerBase = true;
  world.playerBase = &brainrot::BuildBase(runtime, player);
  brainrot::AddBillboardLabel(runtime, "Your Base",
                              layout.playerBase + engine::Vec3(5.0f, 4.5f, -1.0f),
                              {0.4f, 1.0f, 0.5f, 1.0f}, 20);
  for (std::size_t i = 0; i < layout.botBases.size(); ++i) {
    brainrot::BaseBuildOptions bot;
    bot.name = fmt::format("BotBase{}", i);
    bot.position = layout.botBases[i];
    bot.slots = layout.botSlots;
    bot.spin = false;
    bot.stealable = true;  // the player steals from a bot's slot for an advertisement
    bot.floorColor = engine::Color{0.6f, 0.4f, 0.4f, 1.0f};
    brainrot::Brainrot_BaseManager& base = brainrot::BuildBase(runtime, bot);
    engine::WorldText& name = brainrot::AddBillboardLabel(
        runtime, bot.name, bot.position + engine::Vec3(5.0f, 4.5f, -1.0f), engine::Color::White(),
        18);
    // A child of the name label, so that it keeps its place 0.6 below it. No text is set here; the
    // base receives the component through m_multiplierText.
    engine::GameObject& multiplier = runtime.CreateGameObject("Multiplier", &name.transform());
    multiplier.transform().SetLocalPosition(engine::Vec3(0.0f, -0.6f, 0.0f));
    auto& multiplierText = multiplier.AddComponent<engine::WorldText>();
    multiplierText.SetColor(engine::Color{1.0f, 0.85f, 0.2f, 1.0f});
    multiplierText.SetFontSize(14);
    multiplierText.SetCharacterSize(0.2f);
    base.m_multiplierText = &multiplierText;
    // Both lists grow together, so one index means the same bot in each.
    world.botBases.emplace_back(&base);
    world.botNames.emplace_back(&name);
  }

  engine::GameObject& swap = runtime.CreateGameObject("MusicSwap");
  swap.transform().SetPosition(engine::Vec3(0.0f, top + 2.0f, layout.musicSwapZ));
  swap.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(engine::Vec3(kBaseAreaWidth, 4.0f, 2.0f));
    c.SetTrigger(true);
  });
  world.music = &swap.AddComponentWith<TB_MusicSwap>([](TB_MusicSwap& m) {
    m.m_baseIdleMusic = engine::MakeAudioClip("tsunami_base_idle", 90.0f);
    m.m_runMusic = engine::MakeAudioClip("tsunami_run", 90.0f);
    m.m_adminIdleMusic = engine::MakeAudioClip("tsunami_admin_idle", 90.0f);
  });
  return world;
}

// The receive zone across the front of the player's base, drawn as a yellow mat.
void BuildReceiveZone(engine::Runtime& runtime, const TsunamiLayout& layout) {
  engine::GameObject& zone = runtime.CreateGameObject("ReceiveZone");
  const engine::Vec3 at = layout.playerBase + engine::Vec3(5.0f, 1.5f, 7.0f);
  const engine::Vec3 size(14.0f, 3.0f, 3.0f);
  zone.transform().SetPosition(at);
  zone.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
    b.SetSize(size);
    b.SetTrigger(true);
  });
  zone.AddComponent<brainrot::BrainrotReceiveZone>();
  // The mat takes x and z from the trigger but its height from groundY, so it lies on the ground
  // whatever the base's height. Centred 0.02 up and 0.03 thick, it clears the ground by 0.005.
  PaintedBox(runtime, "ReceiveZoneMat", engine::Vec3(at.x, layout.groundY + 0.02f, at.z),
      engine::Vec3(size.x, 0.03f, size.z), engine::Color{0.95f, 0.85f, 0.2f, 1.0f}, false);
  brainrot::AddBillboardLabel(runtime, "Bring brainrots here",
                              engine::Vec3(at.x, layout.groundY + 2.5f, at.z),
                              {0.95f, 0.85f, 0.2f, 1.0f}, 16);
}

// The admin event's mutation zone: a violet volume with its effect, off (and
// its object inactive) until the round runs it.
brainrot::MutationZone& BuildMutationZone(engine::Runtime& runtime, const TsunamiLayout& layout,
                                          brainrot::BrainrotManager& manager) {
  engine::GameObject& go = runtime.CreateGameObject("MutationZone");
  const float size = layout.mutationZoneSize;
  // Starts at the first listed place, or at the origin when the list is empty; the zone itself is
  // given the whole list below.
  go.transform().SetPosition(layout.mutationPlaces.empty() ? engine::Vec3(0.0f)
                                                           : layout.mutationPlaces.front());
  auto& collider = go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
    b.SetSize(engine::Vec3(size, 6.0f, size));
    // Lifted by half the box's height, so that the object's position marks the bottom of the
    // volume and the mutation places can be given as ground points.
    b.SetCenter(engine::Vec3(0.0f, 3.0f, 0.0f));
    b.SetTrigger(true);
  });
  engine::GameObject& look =
      PaintedBox(runtime, "MutationZoneLook", engine::Vec3(0.0f), engine::Vec3(1.0f),
          engine::Color{0.6f, 0.3f, 1.0f, 0.35f}, false, &go.transform());
  // The box is made at unit size and placed here in local terms, since its parent may already
  // stand at a mutation place. The offset and scale repeat the collider's centre and size, and
  // must change with them.
  look.transform().SetLocalPosition(engine::Vec3(0.0f, 3.0f, 0.0f));
  look.transform().SetLocalScale(engine::Vec3(size, 6.0f, size));
  auto& particle = runtime.CreateGameObject("MutationRain", &go.transform())
                       .AddComponent<engine::ParticleSystem>();
  particle.SetPlayOnAwake(false);
  brainrot::MutationZone& zone =
      go.AddComponentWith<brainrot::MutationZone>([&](brainrot::MutationZone& z) {
        z.Controller = &manager;
        z.m_collider = &collider;
        z.m_renderer = look.GetComponent<engine::MeshRenderer>();
        z.m_particle = &particle;
        z.m_spawnLocations = layout.mutationPlaces;
      });
  go.SetActive(false);  // until the admin event
  return zone;
}

// The line from the player to the mutation zone.
void BuildGuide(engine::Runtime& runtime) {
  engine::GameObject& lineObject = runtime.CreateGameObject("GuideLine");
  auto material = engine::Material::Create("TsunamiGuideLine");
  material->SetColor({1.0f, 0.92f, 0.02f, 0.9f});
  auto& line = lineObject.AddComponent<engine::LineRenderer>();
  line.SetWidth(0.2f, 0.2f);
  line.SetSharedMaterial(material);
  gameplay::GuideLine& guideLine = lineObject.AddComponentWith<gameplay::GuideLine>(
      [&](gameplay::GuideLine& l) { l.m_line = &line; });
  // The line's object alone is switched off. The guide goes on a separate object, which stays
  // active and holds the reference to the line.
  lineObject.SetActive(false);
  runtime.CreateGameObject("TutorialGuide")
      .AddComponentWith<gameplay::TutorialGuide>(
          [&](gameplay::TutorialGuide& g) { g.m_line = &guideLine; });
}

}  // namespace tsunami
