/*
 * Runs material tweens frame by frame and checks which materials they change. A tween given a
 * renderer changes the colour and floats of that renderer's own material, while one given a shared
 * material changes that material itself. Linear easing turns the expected values into plain
 * fractions of the time stepped.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/material_tweens.h"
#include "engine/tween/tweens.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

class RenderTweenTest : public testing::RuntimeFixture {};

TEST_F(RenderTweenTest, RendererTweensChangeOnlyItsOwnMaterial) {
  auto shared = Material::Create("Platform");
  shared->SetFloat("_Fade", 1);
  auto& a = Create("A").AddComponent<MeshRenderer>();
  auto& b = Create("B").AddComponent<MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  tween::MaterialColor(a, Color::Black(), 1.0f).SetEase(Ease::Linear);
  tween::MaterialFloat(a, "_Fade", 0.0f, 1.0f).SetEase(Ease::Linear);
  // Two steps of 0.25 s bring the 1 s tweens to half: white to black gives 0.5 per channel, and
  // _Fade goes from 1 to 0.5.
  Step(2, 0.25f);
  EXPECT_TRUE(Approximately(a.material().color(), Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_NEAR(a.material().GetFloat("_Fade"), 0.5f, 1e-4f);
  EXPECT_EQ(b.EffectiveColor(kMainColorProperty), Color::White());
  EXPECT_EQ(shared->GetFloat("_Fade"), 1.0f);

  runtime().Destroy(a.gameObject());
  Step(4, 0.25f);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(RenderTweenTest, SharedMaterialTweenByPropertyAndKillByMaterial) {
  auto sky = Material::Create("Sky");
  sky->SetColor("_Tint", {0.6f, 0.75f, 0.8f, 1.0f});
  tween::MaterialColor(sky, {0.1f, 0.1f, 0.1f, 1.0f}, 0.5f, "_Tint").SetEase(Ease::Linear);
  Step(2, 0.25f);
  EXPECT_TRUE(Approximately(sky->GetColor("_Tint"), {0.1f, 0.1f, 0.1f, 1.0f}));

  tween::MaterialFloat(sky, "_Exposure", 2.0f, 1.0f);
  // Kill returns the number of tweens it ended; the finished _Tint tween no longer counts.
  EXPECT_EQ(tween::Kill(sky.get()), 1);

  Tween orphan = tween::MaterialFloat(sky, "_Exposure", 2.0f, 1.0f);
  sky.reset();  // the material goes while its tween runs
  Step(2, 0.25f);
  EXPECT_TRUE(orphan.IsActive());
}

}  // namespace
}  // namespace engine
