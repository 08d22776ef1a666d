#include "games/tsunami/tsunami_player.h"

#include <string>

#include "engine/physics/primitive_colliders.h"
#include "frame/constants/game_constants.h"
#include "template/course/test_course.h"
#include "template/parkour/checkpoint_trigger.h"
#include "template/parkour/checkpoint_participant.h"

namespace tsunami {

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
                                brainrot::Brainrot_BaseManager& /*base*/) {
  TsunamiPlayer p;
  p.character = character;
  engine::GameObject& go = *character.object;
  p.slap = g67::AddG67PlayerSlap(runtime, character);
  p.speed = &go.AddComponentWith<g67::G67_CharacterSpeed>(
      [&](g67::G67_CharacterSpeed& s) { s._normalMovement = character.normal; });
  p.gears = BuildTsunamiGears(runtime, go, hud);
  // Back at the start after a death.
  engine::GameObject& checkpoint = runtime.CreateGameObject("StartCheckpoint");
  checkpoint.SetTag(tmpl::kCheckpointTag);
  checkpoint.transform().SetPosition(layout.playerStart + engine::Vec3(0.0f, 1.0f, 0.0f));
  checkpoint.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
    c.SetSize(engine::Vec3(4.0f, 3.0f, 4.0f));
    c.SetTrigger(true);
  });
  p.checkpoints = &runtime.CreateGameObject("Checkpoints")
                       .AddComponentWith<tmpl::Parkour_CheckpointManager>([&](tmpl::Parkour_CheckpointManager& m) {
                         m.Checkpoints.emplace_back(&checkpoint);
                         m.m_player = character.participant;
                       });
  return p;
}

}  // namespace tsunami
