#pragma once
// A template bot for the course, the tests and the hub scene: a template
// character with an AIBrain (see template_character.h) that faces the way it
// walks, plus its behaviour
// controller and states: follow waypoints (with a look-ahead trigger box
// 1.5 units ahead that asks for a jump at deadly obstacles), wander around,
// do nothing and, given a zone, wander in zone. The standard wiring
// (WaypointWanderStateSetup) joins the path and wandering; the initial
// behaviour is the path.

#include <string>

#include "engine/core/runtime.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "frame/util/trigger_relay.h"
#include "template/ai/ai_state_controller.h"
#include "template/ai/generic_ai_states.h"
#include "template/course/template_character.h"
#include "template/waypoints/follow_waypoints_ai_state.h"
#include "template/waypoints/waypoint.h"
#include "template/waypoints/waypoint_wander_state_setup.h"

namespace tmpl {

struct TemplateBotOptions {
  std::string name = "Bot";
  engine::Vec3 position{0.0f};
  engine::Quat rotation = engine::QuatIdentity;
  engine::LayerMask trussLayer = 0;
  bool interpolate = true;
  bool visible = true;
  // Bots wear a colour of their own, so that the player stands out.
  std::string material = "CourseBot";
  engine::Color color = RoleColors::kBot;
  // The node the walk starts at (none: the path state waits).
  Waypoint* startWaypoint = nullptr;
  // Adds a WanderInZoneAIState over this collider's box.
  engine::Collider* zone = nullptr;
  // The standard path <-> wander wiring (off: the caller wires).
  bool standardWiring = true;
  // A checkpoint-course racer (see TemplateCharacterOptions::parkour) with
  // the waypoint action and the parkour bot wiring in place of the standard
  // one.
  bool parkour = false;
};

struct TemplateBot {
  TemplateCharacter character;
  AIStateController* ai = nullptr;
  FollowWaypointsAIState* followWaypoints = nullptr;
  WanderAroundAIState* wanderAround = nullptr;
  DoNothingAIState* doNothing = nullptr;
  WanderInZoneAIState* wanderInZone = nullptr;  // with options.zone
  frame::TriggerRelay* lookAhead = nullptr;
  WaypointWanderStateSetup* wiring = nullptr;
  ParkourBotStateSetup* parkourWiring = nullptr;  // with options.parkour

  engine::CharacterMotor* motor() const { return character.motor; }
  CharacterInputHolder& input() const { return character.input(); }
  AIState* behaviour() const { return ai->currentState(); }
};

TemplateBot SpawnTemplateBot(engine::Runtime& runtime, const TemplateBotOptions& options);

}  // namespace tmpl
