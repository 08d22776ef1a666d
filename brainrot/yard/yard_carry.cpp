/*
 * Builds the carrying and slapping side of the test yard and holds two small behaviours that run
 * in it. BuildYardPlayer comes first and returns a partly filled YardCarry; once the bases exist,
 * BuildYardCarryWorld adds the bots, receive zone, kill box, HUD controls and user list. Player
 * and bots share SpawnCarrierCharacter and differ in what is added afterwards. In play,
 * YardSlapper makes a bot strike a target in reach, and YardRespawn brings a dead player back to
 * the start after a delay.
 */
#include "brainrot/yard/yard_carry.h"

#include <cmath>
#include <string>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/carry/brainrot_drop_panel.h"
#include "brainrot/carry/brainrot_receive_zone.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/carry/carrier_character.h"
#include "brainrot/carry/drop_brainrots_on_death.h"
#include "brainrot/carry/drop_brainrots_on_ragdoll.h"
#include "brainrot/slap/ragdoll_state.h"
#include "brainrot/slap/slap_character_state_setup.h"
#include "brainrot/slap/slap_gear.h"
#include "brainrot/slap/slap_hitbox.h"
#include "brainrot/slap/slap_vibration.h"
#include "brainrot/slap/slappable.h"
#include "brainrot/slap/slappable_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/popup/ui_build.h"
#include "template/character/character_state_controller.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_slot.h"
#include "template/parkour/parkour_death_event.h"
#include "template/parkour/parkour_death_state.h"
#include "template/course/test_course.h"
#include "template/shield/shield_component.h"

namespace brainrot {
namespace {

void Paint(engine::GameObject& go, const std::string& material, const engine::Color& color) {
  auto m = engine::Material::Create(material);
  m->SetColor(color);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(m);
}

// Collects what one spawn yields. The character is filled in before the Build and the pointers
// inside it, so they are null until AddCarrierParts has run.
struct Wired {
  tmpl::TemplateCharacter c;
  BrainrotCarrier* carrier = nullptr;
  tmpl::GearController* gears = nullptr;
  tmpl::ParkourDeathState* death = nullptr;
};

// A racer wired for slaps (ragdoll, receiver, slap wiring with a parkour
// death state), with a gear controller of a hand and a body slot, a stack
// gear drawn as a crate on its back and a carrier that drops its stack on
// death and on a ragdoll.
Wired SpawnCarrierCharacter(engine::Runtime& runtime, tmpl::TemplateCharacterOptions options) {
  // options is taken by value, so these three override the caller's settings without touching the
  // caller's copy.
  options.parkour = true;
  options.standardWiring = false;
  options.interpolate = false;
  Wired w;
  w.c = tmpl::SpawnTemplateCharacter(runtime, options);
  runtime.Build([&] {
    CarrierCharacterOptions carry;
    // Captures w by reference, so it may be called only while this function runs. It returns the
    // unscaled crate; the flat scale stays on the mesh child.
    carry.makeStackGraphic = [&] {
      engine::GameObject& crate = runtime.CreateGameObject("Crate", &w.c.object->transform());
      crate.transform().SetLocalPosition(engine::Vec3(0.0f, 1.6f, -0.7f));
      engine::GameObject& crateMesh = runtime.CreateGameObject("CrateMesh", &crate.transform());
      crateMesh.transform().SetLocalScale(engine::Vec3(0.6f, 0.15f, 0.6f));
      Paint(crateMesh, "YardCrate", engine::Color{0.6f, 0.4f, 0.2f, 1.0f});
      return &crate;
    };
    const CarrierCharacterParts parts = AddCarrierParts(runtime, w.c, carry);
    w.death = parts.death;
    w.gears = parts.gears;
    w.carrier = parts.carrier;
  });
  return w;
}

}  // namespace

// Strikes when the target is within reach, isn't on the same spot and the timer has run out. The
// timer goes on falling while the target is out of reach, so a bot that has waited long enough
// strikes as soon as the target comes near. Without a gear or a target the timer stands still.
void YardSlapper::Update() {
  SlapGear* gear = m_gear.Get();
  engine::GameObject* target = m_target.Get();
  if (!gear || !target) return;
  timer_ -= engine::Time::deltaTime();
  engine::Vec3 to = target->transform().position() - transform().position();
  // Height is dropped, so distance and facing are measured on the ground plane: an offset of (3,
  // 2, 4) becomes (3, 0, 4), with distance 5 and direction (0.6, 0, 0.8).
  to.y = 0.0f;
  const float distance = std::sqrt(to.x * to.x + to.z * to.z);
  // The lower bound keeps the division by distance further down away from zero.
  if (distance > reach || distance < 1e-3f || timer_ > 0.0f) return;
  // A character with a motor is turned through it, at its present position; the transform is
  // written directly only when there is none.
  if (auto* motor = gameObject().GetComponent<engine::CharacterMotor>()) {
    motor->SetPositionAndRotation(transform().position(), engine::LookRotation(to / distance));
  } else {
    transform().SetRotation(engine::LookRotation(to / distance));
  }
  gear->GearAction();
  // Sets the full interval instead of adding it, so time spent below zero doesn't shorten the next
  // wait.
  timer_ = interval;
}

// Measures unbroken time spent dead: being alive, or having no toggler, sets the count back to
// zero, so one death leaves nothing over for the next.
void YardRespawn::Update() {
  tmpl::DeathToggler* toggler = m_toggler.Get();
  if (!toggler || !toggler->IsDead) {
    dead_ = 0.0f;
    return;
  }
  dead_ += engine::Time::deltaTime();
  if (dead_ < seconds) return;
  dead_ = 0.0f;
  // The move comes before IsDead is cleared, so a player who fell isn't marked alive while still
  // below the kill height. Without a motor the player is revived where it is.
  if (engine::CharacterMotor* motor = m_motor.Get()) motor->SetPosition(start);
  toggler->IsDead = false;
}

// Leaves the bots, the shield and the carrier's owning base unset, for BuildYardCarryWorld to fill
// in.
YardCarry BuildYardPlayer(engine::Runtime& runtime, const YardCarryPlaces& places, engine::GameObject* camera) {
  // The registry gets a Build of its own ahead of the character, so it exists before the first
  // character is spawned.
  runtime.Build([&] { runtime.CreateGameObject("Slappables").AddComponent<SlappableRegistry>(); });
  tmpl::TemplateCharacterOptions options;
  options.position = places.playerStart;
  options.camera = camera;
  Wired w = SpawnCarrierCharacter(runtime, options);
  YardCarry carry;
  carry.player = w.c;
  carry.carrier = w.carrier;
  runtime.Build([&] {
    engine::GameObject& go = *w.c.object;
    go.SetLayer(tmpl::kCharacterLayer);
    go.SetTag(std::string(frame::GameConstants::PlayerTag));
    go.AddComponent<SlapVibration>();
    // The kill box's contact (and a fall off the yard) knocks the player out.
    w.c.deathToggler->m_killableStates.emplace_back(static_cast<tmpl::CharacterState*>(w.c.normal));
    go.AddComponentWith<tmpl::Parkour_DeathEvent>([&](tmpl::Parkour_DeathEvent& d) {
      d.Motor = engine::Ref<engine::CharacterMotor>(w.c.motor);
      d.m_data = engine::Ref<tmpl::CheckpointParticipant>(w.c.participant);
      d.StuckDeath = false;
      // The yard's ground surfaces lie at y = 0, so this height is reached by falling off an edge
      // and not by walking.
      d.KillHeight = -10.0f;
    });
    go.AddComponentWith<YardRespawn>([&](YardRespawn& r) {
      r.m_toggler = engine::Ref<tmpl::DeathToggler>(w.c.deathToggler);
      r.m_motor = engine::Ref<engine::CharacterMotor>(w.c.motor);
      // The spawn point is also the return point; both come from places.playerStart.
      r.start = places.playerStart;
    });
    engine::GameObject& bubble = runtime.CreateGameObject("ShieldBubble", &go.transform());
    bubble.transform().SetLocalPosition(engine::Vec3(0.0f, 1.0f, 0.0f));
    bubble.transform().SetLocalScale(engine::Vec3(1.6f, 2.2f, 1.6f));
    Paint(bubble, "YardShield", engine::Color{0.3f, 0.7f, 1.0f, 0.35f});
    bubble.SetActive(false);
    go.AddComponentWith<tmpl::ShieldComponent>(
        [&](tmpl::ShieldComponent& s) { s.shieldEffect = engine::Ref<engine::GameObject>(&bubble); });
  });
  return carry;
}

void BuildYardCarryWorld(engine::Runtime& runtime, YardCarry& carry, const YardCarryPlaces& places,
                         Brainrot_BaseManager& playerBase, Brainrot_BaseManager& botBase, engine::Canvas& hud) {
  // Set here and not in BuildYardPlayer, because the player is spawned before the bases exist.
  carry.carrier->m_owningBase = engine::Ref<Brainrot_BaseManager>(&playerBase);
  std::vector<SlapGear*> slaps;
  for (std::size_t i = 0; i < places.bots.size(); ++i) {
    tmpl::TemplateCharacterOptions options;
    options.name = "Bot" + std::to_string(i + 1);
    options.player = false;
    options.position = places.bots[i];
    options.rotation = engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f));
    options.color = engine::Color{0.9f, 0.3f, 0.3f, 1.0f};
    options.material = "YardBot";  // its own colour, not the player's shared material
    Wired w = SpawnCarrierCharacter(runtime, options);
    carry.bots.push_back(w.carrier);
    runtime.Build([&] {
      engine::GameObject& go = *w.c.object;
      go.SetTag(std::string(BrainrotReceiveZone::kBotTag));
      w.carrier->m_owningBase = engine::Ref<Brainrot_BaseManager>(&botBase);
      engine::GameObject& gearObject = runtime.CreateGameObject("SlapGear", &w.gears->transform());
      gearObject.transform().SetLocalPosition(engine::Vec3(0.0f, 1.0f, 1.0f));
      // Centred 1.0 ahead of the gear controller and 1.6 deep, the box covers 0.2 to 1.8 in front
      // of it, and 0 to 2.0 in height. It starts disabled, so merely standing next to a bot isn't
      // a hit.
      auto& trigger = gearObject.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetSize(engine::Vec3(1.6f, 2.0f, 1.6f));
        b.SetTrigger(true);
        b.SetEnabled(false);
      });
      // Trigger, hitbox, gear and slapper are made in this order because each holds a reference to
      // the one before.
      auto& hitbox = gearObject.AddComponentWith<SlapHitbox>([&](SlapHitbox& h) {
        h.Hitbox = engine::Ref<engine::Collider>(&trigger);
        h.m_hitStrength = 9.0f;
      });
      SlapGear& slap = gearObject.AddComponentWith<SlapGear>(
          [&](SlapGear& g) { g.m_hitbox = engine::Ref<SlapHitbox>(&hitbox); });
      slaps.push_back(&slap);
      go.AddComponentWith<YardSlapper>([&](YardSlapper& s) {
        s.m_gear = engine::Ref<SlapGear>(&slap);
        s.m_target = engine::Ref<engine::GameObject>(carry.player.object);
      });
    });
    // Runs after the Build has returned, when its callback has pushed this bot's gear, so
    // slaps.back() is that gear and not an earlier bot's. It is attached before it is equipped.
    w.gears->AttachGear(*slaps.back());
    slaps.back()->OnAdded();
    w.gears->Equip(*slaps.back());
  }

  // Declared outside the callback so that Init can be called once the Build has finished.
  BrainrotDropPanel* panel = nullptr;
  runtime.Build([&] {
    // Made just when there is no ParticleManager yet; the confetti is told not to play on awake,
    // so building the yard doesn't set it off.
    if (!frame::ParticleManager::Instance()) {
      engine::GameObject& particles = runtime.CreateGameObject("Particles");
      auto& confetti = runtime.CreateGameObject("Confetti", &particles.transform())
                           .AddComponentWith<engine::ParticleSystem>(
                               [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); });
      particles.AddComponentWith<frame::ParticleManager>(
          [&](frame::ParticleManager& m) { m.m_confetti = engine::Ref<engine::ParticleSystem>(&confetti); });
    }
    // The receive zone across the front of the player's base.
    engine::GameObject& zone = runtime.CreateGameObject("ReceiveZone");
    zone.transform().SetPosition(places.receiveZone);
    zone.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
      b.SetSize(places.receiveSize);
      b.SetTrigger(true);
    });
    zone.AddComponent<BrainrotReceiveZone>();
    engine::GameObject& zoneMesh = runtime.CreateGameObject("ZoneMesh", &zone.transform());
    // Lays a thin strip at the bottom of the trigger box. For a box 2 high centred at y = 1, the
    // strip is centred at 0.03 and spans 0.005 to 0.055, just clear of the ground surface at 0.
    zoneMesh.transform().SetLocalPosition(engine::Vec3(0.0f, -places.receiveSize.y * 0.5f + 0.03f, 0.0f));
    zoneMesh.transform().SetLocalScale(engine::Vec3(places.receiveSize.x, 0.05f, places.receiveSize.z));
    Paint(zoneMesh, "YardReceiveZone", engine::Color{0.95f, 0.85f, 0.2f, 1.0f});

    // The kill box: touching it knocks the player out.
    engine::GameObject& kill = runtime.CreateGameObject("KillBox");
    kill.transform().SetPosition(places.killBox);
    kill.transform().SetLocalScale(engine::Vec3(2.0f, 1.0f, 2.0f));
    // The tag is read from the player's own blackboard, so the two can't drift apart. The collider
    // isn't made a trigger here, unlike the receive zone's.
    kill.SetTag(carry.player.controller->blackboard().m_killTag);
    kill.AddComponent<engine::BoxCollider>();
    Paint(kill, "YardKillBox", engine::Color{0.9f, 0.1f, 0.1f, 1.0f});

    // The HUD: the hot-bar line (hidden while carrying), the drop button
    // (shown while carrying) and the shield button.
    engine::Text& hotBar = frame::UiBuild::Label("HotBar", hud.transform(), frame::UiBuild::kTop,
                                                 {-110.0f, -180.0f}, {420.0f, 60.0f}, "Take a brainrot", 30.0f);
    // Has the same anchor and offset as the hot-bar line, which works because one is hidden while
    // the other is shown.
    engine::Button& drop = frame::UiBuild::Button("DropButton", hud.transform(), frame::UiBuild::kTop,
                                                  {-110.0f, -180.0f}, {240.0f, 90.0f}, "button_close", "Drop");
    panel = &runtime.CreateGameObject("DropPanel").AddComponentWith<BrainrotDropPanel>([&](BrainrotDropPanel& p) {
      p.m_button = engine::Ref<engine::Button>(&drop);
      p.m_toolbar = engine::Ref<engine::GameObject>(&hotBar.gameObject());
      p.m_player = engine::Ref<BrainrotCarrier>(carry.carrier);
    });
    engine::Button& shield = frame::UiBuild::Button("ShieldButton", hud.transform(), frame::UiBuild::kTopRight,
                                                    {-140.0f, -180.0f}, {220.0f, 90.0f}, "button_switch", "Shield");
    engine::Image& filler = frame::UiBuild::Image("ShieldFill", shield.transform(), frame::UiBuild::kBottom,
                                                  {0.0f, -10.0f}, {220.0f, 14.0f}, "slider_fill");
    filler.SetType(engine::Image::Type::Filled);
    filler.SetFillAmount(0.0f);
    engine::Text& adMark = frame::UiBuild::Label("AdMark", shield.transform(), frame::UiBuild::kTopRight,
                                                 {-20.0f, -10.0f}, {60.0f, 40.0f}, "AD", 24.0f);
    carry.shield = &shield.gameObject().AddComponentWith<ShieldButton>([&](ShieldButton& s) {
      s.shieldButton = engine::Ref<engine::Button>(&shield);
      s.shieldFiller = engine::Ref<engine::Image>(&filler);
      s.shieldAdIcon = engine::Ref<engine::GameObject>(&adMark.gameObject());
    });

    // Comes after the bot loop, so carry.bots is complete; the player is added first and the bots
    // follow in the order of places.bots.
    runtime.CreateGameObject("BrainrotUsers").AddComponentWith<BrainrotUsers>([&](BrainrotUsers& u) {
      u.InitUsers.emplace_back(carry.carrier);
      for (BrainrotCarrier* bot : carry.bots) u.InitUsers.emplace_back(bot);
    });
  });
  // The yard has no popup registry to initialise its panels.
  if (panel) panel->Init();
}

}  // namespace brainrot
