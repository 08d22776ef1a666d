/*
 * Builds the round's player in two phases: the character is spawned first, outside any build, and
 * its slap wiring, shield, gears and carrier are hung on it later, inside one. The second phase
 * makes parts in the order their references need, so the gears come before the stack gear and the
 * stack gear before the carrier. The death link gets its carrier here, while its respawn and round
 * references are left to the caller; once started, it relays deaths and respawns to the carrier
 * and the round.
 */
#include "games/tsunami/tsunami_player.h"

#include <string>

#include "brainrot/carry/drop_brainrots_on_ragdoll.h"
#include "brainrot/slap/slap_vibration.h"
#include "engine/physics/primitive_colliders.h"
#include "frame/constants/game_constants.h"
#include "games/tsunami/tsunami_look.h"
#include "template/course/test_course.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/checkpoint_trigger.h"
#include "template/shield/shield_component.h"

namespace tsunami {

namespace {

engine::GameObject& Shape(engine::Runtime& runtime, const std::string& name,
                          engine::Transform& parent, const engine::Vec3& at,
                          const engine::Vec3& size, const engine::Color& color) {
  engine::GameObject& go = runtime.CreateGameObject(name, &parent);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalScale(size);
  PaintCube(go, color);
  return go;
}

}  // namespace

void TB_PlayerDeathLink::Start() {
  // This is the one place the link connects, so m_respawn has to be set before Start; with an
  // empty reference no death reaches the carrier or the round.
  if (TB_DeathRespawn* m = m_respawn.Get()) {
    died_ = m->PlayerDied().Connect([this] { OnDeadChanged(true); });
    respawned_ = m->PlayerRespawned().Connect([this] { OnDeadChanged(false); });
  }
}

void TB_PlayerDeathLink::OnDeadChanged(bool dead) {
  if (brainrot::BrainrotCarrier* carrier = m_carrier.Get()) {
    // Takes are blocked before the stack is dropped, so the carrier already refuses them when the
    // brainrots come loose. A respawn passes false and drops nothing.
    carrier->SetTakeBlocked(dead);
    if (dead) carrier->DropStackIfCarrying();
  }
  // Checked apart from the carrier, so the round still hears of a death when the carrier is gone.
  if (TB_RoundController* round = m_round.Get()) round->OnPlayerDeathChanged(dead);
}

tmpl::TemplateCharacter SpawnTsunamiCharacter(engine::Runtime& runtime, const TsunamiLayout& layout,
                                              engine::GameObject& camera) {
  tmpl::TemplateCharacterOptions options;
  options.position = layout.playerStart;
  options.camera = &camera;
  options.parkour = true;
  options.standardWiring = false;
  tmpl::TemplateCharacter character = tmpl::SpawnTemplateCharacter(runtime, options);
  character.object->SetLayer(tmpl::kCharacterLayer);
  character.object->SetTag(std::string(frame::GameConstants::PlayerTag));
  return character;
}

TsunamiPlayer WireTsunamiPlayer(engine::Runtime& runtime, const tmpl::TemplateCharacter& character,
                                const TsunamiLayout& layout, engine::Canvas& hud,
                                brainrot::Brainrot_BaseManager& base) {
  TsunamiPlayer p;
  p.character = character;
  engine::GameObject& go = *character.object;
  p.slap = g67::AddG67PlayerSlap(runtime, character);
  go.AddComponent<brainrot::SlapVibration>();
  p.speed = &go.AddComponentWith<g67::G67_CharacterSpeed>(
      [&](g67::G67_CharacterSpeed& s) { s._normalMovement = character.normal; });
  // A unit cube scaled to 2.2 high and centred 1.0 up reaches from -0.1 to 2.1 on the character's
  // local y.
  engine::GameObject& bubble =
      Shape(runtime, "ShieldBubble", go.transform(), engine::Vec3(0.0f, 1.0f, 0.0f),
            engine::Vec3(1.6f, 2.2f, 1.6f), engine::Color{0.3f, 0.7f, 1.0f, 0.35f});
  bubble.SetActive(false);
  go.AddComponentWith<tmpl::ShieldComponent>(
      [&](tmpl::ShieldComponent& s) { s.shieldEffect = &bubble; });

  p.gears = BuildTsunamiGears(runtime, go, hud);
  // The stack rides in a crate on the back, shown while carried.
  engine::GameObject& crate = runtime.CreateGameObject("Crate", &go.transform());
  crate.transform().SetLocalPosition(engine::Vec3(0.0f, 1.6f, -0.7f));
  // The cube is a child, so its flat scale stays off the crate object itself.
  Shape(runtime, "CrateMesh", crate.transform(), engine::Vec3(0.0f),
        engine::Vec3(0.6f, 0.15f, 0.6f), engine::Color{0.6f, 0.4f, 0.2f, 1.0f});
  p.stack =
      &runtime.CreateGameObject("StackGear", &p.gears.gearsObject->transform())
           .AddComponentWith<brainrot::BrainrotStackGear>([&](brainrot::BrainrotStackGear& s) {
             s.m_equipGraphic = &crate;
             s.m_capacity = layout.stackCapacity;
           });
  p.carrier = &go.AddComponentWith<brainrot::BrainrotCarrier>([&](brainrot::BrainrotCarrier& c) {
    c.m_gearController = p.gears.controller;
    c.m_stackedCarrierGear = p.stack;
    c.m_owningBase = &base;
  });
  // Without a ragdoll there is no slap to listen for, so the drop component is left out.
  if (p.slap.ragdoll) {
    go.AddComponentWith<brainrot::DropBrainrotsOnRagdoll>([&](brainrot::DropBrainrotsOnRagdoll& d) {
      d.m_ragdoll = p.slap.ragdoll;
      d.m_interactUser = p.carrier;
    });
  }
  p.deathLink = &go.AddComponentWith<TB_PlayerDeathLink>([&](TB_PlayerDeathLink& l) {
    l.m_carrier = p.carrier;
  });
  return p;
}

}  // namespace tsunami
