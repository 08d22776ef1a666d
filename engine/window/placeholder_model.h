#pragma once
// Stand-in models built from the simple shapes, so that characters and
// creatures read as such before any art exists. A model fills the box from
// -0.5 to 0.5 on every axis and faces +z; the caller scales it to the mesh's
// bounds. Each part is tinted from the renderer's colour (a shade factor) or
// has a fixed colour of its own (eyes).

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/window/shape_mesh.h"

namespace engine {

enum class PlaceholderKind {
  Block,      // a plain box
  Character,  // head, body, two arms, two legs and eyes
  Creature,   // a round blob with big eyes
};

struct ModelPart {
  MeshShape shape = MeshShape::Box;
  Mat4 transform{1.0f};  // in the model's unit box
  float shade = 1.0f;    // multiplies the renderer's colour (rgb)
  bool fixedColor = false;
  Color color = Color::White();  // used when fixedColor
};

struct PlaceholderModel {
  PlaceholderKind kind = PlaceholderKind::Block;
  std::vector<ModelPart> parts;
};

// The kind a mesh name stands for, by whole words in it (split at
// punctuation and at lower-to-upper case changes, not case-sensitive):
// character, player, bot, npc, person, human, enemy, kid -> Character;
// creature, brainrot, pet, blob, monster, animal -> Creature; else Block.
// "RaceBot" is a character, "Bottle" a block.
PlaceholderKind ClassifyPlaceholder(std::string_view meshName);

const PlaceholderModel& GetPlaceholderModel(PlaceholderKind kind);

// The colour part draws in for a renderer colour.
Color PartColor(const ModelPart& part, const Color& rendererColor);

}  // namespace engine
