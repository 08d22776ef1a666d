#pragma once
// The round's player: a block character (a checkpoint racer without the
// standard wiring) made slappable by the 67 player's slap wiring (the
// ragdoll, the death detector of falls and deadly contacts), with its speed
// component, its gear set and bar (the slap gear), and one checkpoint at its
// start, where it comes back after a death. Built inside a Runtime::Build,
// after the HUD's canvas.

#include "brainrot/base/brainrot_base_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_player_slap.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_tool_bar.h"
#include "template/course/template_character.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace tsunami {

struct TsunamiPlayer {
  tmpl::TemplateCharacter character;
  g67::G67_PlayerSlap slap;
  g67::G67_CharacterSpeed* speed = nullptr;
  TsunamiGears gears;
  tmpl::Parkour_CheckpointManager* checkpoints = nullptr;
};

// The character itself (outside a Build: it builds its own).
tmpl::TemplateCharacter SpawnTsunamiCharacter(engine::Runtime& runtime, const TsunamiLayout& layout,
                                              engine::GameObject& camera);
// Everything on it (inside a Build).
TsunamiPlayer WireTsunamiPlayer(engine::Runtime& runtime, const tmpl::TemplateCharacter& character,
                                const TsunamiLayout& layout, engine::Canvas& hud,
                                brainrot::Brainrot_BaseManager& base);

}  // namespace tsunami
