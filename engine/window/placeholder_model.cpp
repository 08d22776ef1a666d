#include "engine/window/placeholder_model.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// The shape is scaled about its own origin and then moved, so center and size are both in units of
// the model's box.
ModelPart Part(MeshShape shape, Vec3 center, Vec3 size, float shade) {
  ModelPart part;
  part.shape = shape;
  part.transform = glm::scale(glm::translate(Mat4(1.0f), center), size);
  part.shade = shade;
  return part;
}

ModelPart FixedPart(MeshShape shape, Vec3 center, Vec3 size, Color color) {
  ModelPart part = Part(shape, center, size, 1.0f);
  part.fixedColor = true;
  part.color = color;
  return part;
}

// Fills the height of the unit box: the legs reach down to -0.3 - 0.2 = -0.5 and the head up to
// 0.39 + 0.11 = 0.5. The eyes straddle the head's front at z = 0.12 and stick out by 0.01, which
// keeps them visible.
PlaceholderModel BuildCharacter() {
  PlaceholderModel m;
  m.kind = PlaceholderKind::Character;
  const Color eye{0.08f, 0.08f, 0.1f, 1.0f};
  m.parts = {
      Part(MeshShape::Box, {-0.1f, -0.3f, 0.0f}, {0.17f, 0.4f, 0.2f}, 0.65f),  // legs
      Part(MeshShape::Box, {0.1f, -0.3f, 0.0f}, {0.17f, 0.4f, 0.2f}, 0.65f),
      Part(MeshShape::Box, {0.0f, 0.09f, 0.0f}, {0.42f, 0.38f, 0.24f}, 1.0f),    // body
      Part(MeshShape::Box, {-0.29f, 0.1f, 0.0f}, {0.14f, 0.36f, 0.16f}, 0.85f),  // arms
      Part(MeshShape::Box, {0.29f, 0.1f, 0.0f}, {0.14f, 0.36f, 0.16f}, 0.85f),
      Part(MeshShape::Box, {0.0f, 0.39f, 0.0f}, {0.24f, 0.22f, 0.24f}, 1.2f),  // head
      FixedPart(MeshShape::Box, {-0.055f, 0.41f, 0.12f}, {0.05f, 0.05f, 0.02f}, eye),
      FixedPart(MeshShape::Box, {0.055f, 0.41f, 0.12f}, {0.05f, 0.05f, 0.02f}, eye),
  };
  return m;
}

// The pupils are centred at z = 0.41, where the whites end (0.34 + 0.07), so their front halves
// show.
PlaceholderModel BuildCreature() {
  PlaceholderModel m;
  m.kind = PlaceholderKind::Creature;
  const Color white{0.95f, 0.95f, 0.95f, 1.0f};
  const Color pupil{0.05f, 0.05f, 0.08f, 1.0f};
  m.parts = {
      Part(MeshShape::Sphere, {0.0f, -0.08f, 0.0f}, {1.0f, 0.84f, 0.9f}, 1.0f),    // body
      Part(MeshShape::Sphere, {-0.22f, -0.45f, 0.1f}, {0.26f, 0.1f, 0.3f}, 0.7f),  // feet
      Part(MeshShape::Sphere, {0.22f, -0.45f, 0.1f}, {0.26f, 0.1f, 0.3f}, 0.7f),
      FixedPart(MeshShape::Sphere, {-0.16f, 0.12f, 0.34f}, {0.22f, 0.24f, 0.14f}, white),
      FixedPart(MeshShape::Sphere, {0.16f, 0.12f, 0.34f}, {0.22f, 0.24f, 0.14f}, white),
      FixedPart(MeshShape::Sphere, {-0.16f, 0.11f, 0.41f}, {0.1f, 0.12f, 0.04f}, pupil),
      FixedPart(MeshShape::Sphere, {0.16f, 0.11f, 0.41f}, {0.1f, 0.12f, 0.04f}, pupil),
  };
  return m;
}

PlaceholderModel BuildBlock() {
  PlaceholderModel m;
  m.parts = {Part(MeshShape::Box, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1.0f)};
  return m;
}

// Words of a name: split at anything but letters and digits and where a
// lower-case letter meets an upper-case one ("RaceBot_2" -> race, bot, 2).
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  char previous = 0;
  for (char c : name) {
    // The character functions need an unsigned value; a negative char, as in UTF-8 text, would be
    // undefined behaviour.
    auto u = static_cast<unsigned char>(c);
    // Digits and runs of capitals do not split: "Bot2" stays "bot2" and "NPCGuard" becomes
    // "npcguard", and neither matches a keyword.
    bool boundary =
        !std::isalnum(u) || (std::isupper(u) && std::islower(static_cast<unsigned char>(previous)));
    if (boundary && !word.empty()) {
      words.push_back(word);
      word.clear();
    }
    if (std::isalnum(u)) word.push_back(static_cast<char>(std::tolower(u)));
    previous = c;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Compares whole words, so "robot" does not count as "bot".
bool HasAny(const std::vector<std::string>& words, std::initializer_list<std::string_view> wanted) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
    return std::find(wanted.begin(), wanted.end(), w) != wanted.end();
  });
}

}  // namespace

// Character words win over creature words: "PetEnemy" is a Character. A name with no known word,
// or an empty one, is a Block.
PlaceholderKind ClassifyPlaceholder(std::string_view meshName) {
  std::vector<std::string> words = Words(meshName);
  if (HasAny(words, {"character", "player", "bot", "npc", "person", "human", "enemy", "kid"})) {
    return PlaceholderKind::Character;
  }
  if (HasAny(words, {"creature", "brainrot", "pet", "blob", "monster", "animal"})) {
    return PlaceholderKind::Creature;
  }
  return PlaceholderKind::Block;
}

const PlaceholderModel& GetPlaceholderModel(PlaceholderKind kind) {
  // Built on the first call and kept, so the returned reference stays valid. The array is indexed
  // by the enum's value, so its order must follow PlaceholderKind.
  static const std::array<PlaceholderModel, 3> models = {BuildBlock(), BuildCharacter(),
                                                         BuildCreature()};
  return models[static_cast<std::size_t>(kind)];
}

// Alpha comes from the renderer in both cases, so fixed parts such as eyes fade with the rest.
// Shades above 1 are clamped: 0.9 * 1.2 = 1.08 becomes 1.
Color PartColor(const ModelPart& part, const Color& rendererColor) {
  if (part.fixedColor) return {part.color.r, part.color.g, part.color.b, rendererColor.a};
  return {Clamp01(rendererColor.r * part.shade), Clamp01(rendererColor.g * part.shade),
          Clamp01(rendererColor.b * part.shade), rendererColor.a};
}

}  // namespace engine
