/*
 * Covers how renderers, materials and the scene-wide render settings share or separate their
 * state. A renderer starts on a shared material, and asking for material() swaps in a private
 * copy, after which edits to the shared one no longer reach it. Property blocks override values
 * for one renderer without such a copy. EffectiveColor and EffectiveFloat return the value after
 * these layers are applied, so the tests read through them to see what a renderer would use.
 */
#include <gtest/gtest.h>

#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

class RenderMaterialTest : public testing::RuntimeFixture {
 protected:
  // Takes the pointer by value and moves it on, so the caller may keep its own reference to edit
  // the shared material later.
  MeshRenderer& MakeRenderer(const std::string& name, std::shared_ptr<Material> material) {
    auto& r = Create(name).AddComponent<MeshRenderer>();
    r.SetMesh(Mesh::Named("Cube"));
    r.SetSharedMaterial(std::move(material));
    return r;
  }
};

TEST_F(RenderMaterialTest, SharedMaterialChangesReachEveryUserButInstancesStayApart) {
  auto skin = Material::Create("Skin");
  MeshRenderer& a = MakeRenderer("A", skin);
  MeshRenderer& b = MakeRenderer("B", skin);

  skin->SetColor(Color::Red());
  EXPECT_EQ(a.sharedMaterial()->color(), Color::Red());
  EXPECT_EQ(b.sharedMaterial()->color(), Color::Red());

  Material& own = a.material();  // a gets its own copy
  EXPECT_TRUE(a.isInstance(0));
  EXPECT_EQ(own.name(), "Skin (Instance)");
  EXPECT_EQ(own.color(), Color::Red());  // copied values
  own.SetColor(Color::Blue());
  EXPECT_EQ(a.EffectiveColor(kMainColorProperty), Color::Blue());
  EXPECT_EQ(b.EffectiveColor(kMainColorProperty), Color::Red());
  EXPECT_EQ(skin->color(), Color::Red());

  // A fresh copy on each call would discard the blue set above.
  EXPECT_EQ(&a.material(), &own);  // one copy, made once
  skin->SetColor(Color::Green());  // the shared material no longer reaches a
  EXPECT_EQ(a.EffectiveColor(kMainColorProperty), Color::Blue());

  a.SetSharedMaterial(skin);  // assigning shared again drops the copy
  EXPECT_FALSE(a.isInstance(0));
  EXPECT_EQ(a.EffectiveColor(kMainColorProperty), Color::Green());
}

// Duplicates a renderer that already has a private material, the case where two objects could end
// up writing to one instance.
TEST_F(RenderMaterialTest, CopiedRendererMakesItsOwnInstance) {
  MeshRenderer& a = MakeRenderer("A", Material::Create("Skin"));
  a.material().SetColor(Color::Blue());
  GameObject& copy = runtime().Instantiate(a.gameObject());
  auto* b = copy.GetComponent<MeshRenderer>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->mesh().name, "Cube");
  EXPECT_EQ(b->sharedMaterial(), a.sharedMaterial());  // as copied
  // The first material() call on the copy must make a new instance even though the source has one
  // already; otherwise yellow would show up on a.
  b->material().SetColor(Color::Yellow());
  EXPECT_EQ(a.EffectiveColor(kMainColorProperty), Color::Blue());
}

TEST_F(RenderMaterialTest, PropertiesExistOnceSet) {
  Material m("Belt");
  EXPECT_TRUE(m.HasProperty(kMainColorProperty));
  EXPECT_TRUE(m.HasProperty(kMainTextureProperty));
  // The main colour and texture exist from construction, while other names appear only when set.
  // Reading an unset name gives a default instead of failing.
  EXPECT_FALSE(m.HasProperty("_Tint"));
  EXPECT_EQ(m.GetColor("_Tint"), Color::White());  // a missing colour reads white
  EXPECT_EQ(m.GetFloat("_Glow"), 0.0f);

  m.SetColor("_Tint", Color::Cyan());
  m.SetFloat("_Glow", 2.5f);
  m.SetVector("_Belt", {5, 5, 0, 0.25f});
  m.SetMainTextureOffset({0.5f, 0});
  m.SetTextureScale("_Detail", {2, 2});
  EXPECT_TRUE(m.HasProperty("_Tint"));
  EXPECT_EQ(m.GetColor("_Tint"), Color::Cyan());
  EXPECT_EQ(m.GetFloat("_Glow"), 2.5f);
  EXPECT_EQ(m.GetVector("_Belt"), Vec4(5, 5, 0, 0.25f));
  EXPECT_EQ(m.GetTextureOffset(kMainTextureProperty), Vec2(0.5f, 0));
  // Only the scale of "_Detail" was set, so its offset reads as zero. Scale and offset of a
  // texture are set independently.
  EXPECT_EQ(m.GetTextureOffset("_Detail"), Vec2(0, 0));
  EXPECT_EQ(m.GetTextureScale("_Detail"), Vec2(2, 2));
}

TEST_F(RenderMaterialTest, PropertyBlockOverridesOnlyItsRenderer) {
  auto shared = Material::Create("Hit");
  shared->SetColor("_Tint", Color::White());
  shared->SetFloat("_Glow", 1);
  MeshRenderer& a = MakeRenderer("A", shared);
  MeshRenderer& b = MakeRenderer("B", shared);

  MaterialPropertyBlock block;
  block.SetColor("_Tint", Color::Red());
  a.SetPropertyBlock(block);
  block.SetColor("_Tint", Color::Green());  // the renderer keeps its own copy
  EXPECT_EQ(a.EffectiveColor("_Tint"), Color::Red());
  EXPECT_EQ(a.EffectiveFloat("_Glow"), 1);  // not overridden
  EXPECT_EQ(b.EffectiveColor("_Tint"), Color::White());
  EXPECT_FALSE(a.isInstance(0));  // no material copy was made

  // An empty block counts as no block, which is how overrides are removed.
  a.SetPropertyBlock(MaterialPropertyBlock{});
  EXPECT_FALSE(a.HasPropertyBlock());
  EXPECT_EQ(a.EffectiveColor("_Tint"), Color::White());
}

TEST_F(RenderMaterialTest, MaterialsByNameAreSharedThroughTheLibrary) {
  auto gold = Material::Create("Gold");
  gold->SetColor(Color::Yellow());
  runtime().Service<MaterialLibrary>().Register(gold);

  auto& a = Create("A").AddComponent<MeshRenderer>();
  auto& b = Create("B").AddComponent<MeshRenderer>();
  // "Gold" resolves to the registered material. "Trim" is not registered, so this call creates it
  // and the next one finds the same object.
  a.SetSharedMaterialsByName({"Gold", "Trim"});
  b.SetSharedMaterialsByName({"Trim"});
  ASSERT_EQ(a.materialCount(), 2u);
  EXPECT_EQ(a.sharedMaterial(), gold);
  EXPECT_EQ(a.sharedMaterials()[1], b.sharedMaterial());  // an unknown name made once
  EXPECT_EQ(b.sharedMaterial()->name(), "Trim");
  EXPECT_EQ(b.sharedMaterial()->color(), Color::White());

  // Gives each slot its own copy, so slot 0 no longer points at the library's material.
  std::vector<Material*> own = a.materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], gold.get());
  EXPECT_TRUE(a.isInstance(1));
}

TEST_F(RenderMaterialTest, RendererWithoutMaterialsGetsADefaultOnFirstUse) {
  auto& r = Create("Bare").AddComponent<MeshRenderer>();
  EXPECT_EQ(r.sharedMaterial(), nullptr);
  // Reading works with no material slots and falls back to white.
  EXPECT_EQ(r.EffectiveColor(kMainColorProperty), Color::White());
  // Asking for a writable material fills the empty renderer with one slot.
  r.material().SetColor(Color::Black());
  EXPECT_EQ(r.materialCount(), 1u);
  EXPECT_EQ(r.EffectiveColor(kMainColorProperty), Color::Black());
}

TEST_F(RenderMaterialTest, RenderSettingsHoldFogAndTheTintedSky) {
  // A non-zero value goes in first so that the zero below can only come from clamping -1, not from
  // ignoring it.
  RenderSettings::SetFogDensity(0.3f);
  RenderSettings::SetFogDensity(-1.0f);
  EXPECT_EQ(RenderSettings::fogDensity(), 0.0f);
  RenderSettings::SetFogDensity(0.3f);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.3f);

  EXPECT_EQ(RenderSettings::skyTint(), Color::White());
  // With no skybox there is nothing to hold the tint, so the call logs a warning and carries on.
  RenderSettings::SetSkyTint(Color::Red());  // no sky yet
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "sky"));

  // SetSkyTint writes into the installed material itself, so the test installs an instance and not
  // the material it was created from.
  auto sky = Material::Create("Sky")->CreateInstance();
  RenderSettings::SetSkybox(sky);
  const Color dark{0.1f, 0.1f, 0.1f, 1.0f};
  RenderSettings::SetSkyTint(dark);
  EXPECT_EQ(sky->GetColor(kSkyTintProperty), dark);
  EXPECT_EQ(RenderSettings::skyTint(), dark);

  RestartRuntime();  // a new runtime starts from the defaults
  EXPECT_EQ(RenderSettings::skybox(), nullptr);
  // The 0.3 set earlier would still show here if the settings outlived their runtime.
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
}

}  // namespace
}  // namespace engine
