#include "engine/window/placeholder_model.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// "Bottle" holds "bot" and "Carpet" holds "pet", yet both are blocks, since only a whole word
// counts. Words end at an underscore or a change of case, as in "npc_teacher" and "petBlob". An
// empty name falls back to a block.
TEST(PlaceholderModelTest, MeshNamesChooseTheirKindByWholeWords) {
  const std::pair<const char*, PlaceholderKind> cases[] = {
      {"Character", PlaceholderKind::Character},
      {"PlayerBody", PlaceholderKind::Character},
      {"RaceBot", PlaceholderKind::Character},
      {"npc_teacher", PlaceholderKind::Character},
      {"Brainrot_07", PlaceholderKind::Creature},
      {"petBlob", PlaceholderKind::Creature},
      {"Bottle", PlaceholderKind::Block},
      {"Carpet", PlaceholderKind::Block},
      {"", PlaceholderKind::Block},
      {"Crate", PlaceholderKind::Block},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(ClassifyPlaceholder(name), kind) << name;
}

TEST(PlaceholderModelTest, EveryPartStaysInsideTheUnitBox) {
  for (PlaceholderKind kind :
       {PlaceholderKind::Block, PlaceholderKind::Character, PlaceholderKind::Creature}) {
    const PlaceholderModel& model = GetPlaceholderModel(kind);
    EXPECT_EQ(model.kind, kind);
    ASSERT_FALSE(model.parts.empty());
    for (const ModelPart& part : model.parts) {
      // Testing the vertices is enough: the box is convex, so a triangle with its corners inside
      // lies inside.
      for (const MeshVertex& v : BuildShapeMesh(part.shape, 8).vertices) {
        Vec3 p = Vec3(part.transform * Vec4(v.position, 1.0f));
        EXPECT_LE(glm::abs(p.x), 0.5f + 1e-4f);
        EXPECT_LE(glm::abs(p.y), 0.5f + 1e-4f);
        EXPECT_LE(glm::abs(p.z), 0.5f + 1e-4f);
      }
    }
  }
}

TEST(PlaceholderModelTest, ACharacterHasAHeadOnTopAndEyesInFront) {
  const PlaceholderModel& model = GetPlaceholderModel(PlaceholderKind::Character);
  float highest = -1.0f;
  int eyes = 0;
  for (const ModelPart& part : model.parts) {
    // Column 3 of the transform is its translation, which is where the part's own origin ends up.
    Vec3 centre = Vec3(part.transform[3]);
    // In this model a fixed colour marks the eyes; other parts take a shade of the renderer's
    // colour.
    if (part.fixedColor) {
      ++eyes;
      EXPECT_GT(centre.z, 0.0f) << "eyes look along +z";
    } else {
      highest = std::max(highest, centre.y);
    }
  }
  EXPECT_EQ(eyes, 2);
  EXPECT_GT(highest, 0.3f);
  EXPECT_GE(model.parts.size(), 8u);  // legs, body, arms, head, eyes
}

TEST(PlaceholderModelTest, PartColoursShadeTheRendererColourAndKeepItsAlpha) {
  ModelPart shaded;
  shaded.shade = 1.5f;
  Color c = PartColor(shaded, {0.8f, 0.4f, 0.0f, 0.5f});
  // Red is 0.8 * 1.5 = 1.2, clamped to 1; green is 0.4 * 1.5 = 0.6. The alpha of 0.5 is not
  // multiplied.
  EXPECT_TRUE(Approximately(c, {1.0f, 0.6f, 0.0f, 0.5f}));
  ModelPart eye;
  eye.fixedColor = true;
  eye.color = Color::Black();
  // A fixed colour replaces the red, green and blue, but the alpha still comes from the renderer,
  // so eyes fade with the body.
  EXPECT_TRUE(Approximately(PartColor(eye, {1, 1, 1, 0.25f}), {0, 0, 0, 0.25f}));
}

}  // namespace
}  // namespace engine
