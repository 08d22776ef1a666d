// What makes the world readable, drawn off screen: lit faces of a box in
// three shades, a checkered floor in two, a round shadow under a character
// that fades as it rises, and sprite art from the data folder in place of
// the coloured stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/camera/camera.h"
#include "engine/data/data_assets.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_art.h"
#include "engine/window/character_shadows.h"
#include "engine/window/game_view.h"
#include "tests/engine/ui_fixture.h"
#include "tests/engine/window/window_test_support.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

float Brightness(const Color& c) {
  return (c.r + c.g + c.b) / 3.0f;
}

class WorldLookTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    view_ = GameView::Open({kWidth, kHeight, "test", true, false, false});
    ASSERT_NE(view_, nullptr) << "an off-screen OpenGL context needs Mesa's EGL (scripts/setup.sh)";
    previousRoot_ = DataAssets::Root();
  }
  void TearDown() override {
    DataAssets::SetRoot(previousRoot_);
    view_.reset();
    UiFixture::TearDown();
  }

  Camera& MakeCamera(const Vec3& at, const Vec3& lookAt) {
    GameObject& go = Create("Main Camera");
    go.SetTag(std::string(kMainCameraTag));
    go.transform().SetPosition(at);
    go.transform().LookAt(lookAt);
    return go.AddComponent<Camera>();
  }
  MeshRenderer& MakeBox(const char* name, const Vec3& at, const Vec3& size, Color color) {
    GameObject& go = Create(name);
    go.transform().SetPosition(at);
    go.transform().SetLocalScale(size);
    MeshRenderer& r = go.AddComponent<MeshRenderer>();
    r.SetMesh(Mesh::Named("Cube"));
    r.material().SetColor(color);
    return r;
  }
  RgbaImage Frame() { return DrawAndCapture(*view_, runtime()); }
  Color At(const RgbaImage& image, const Camera& camera, const Vec3& world) {
    const Vec3 p = camera.WorldToScreenPoint(world);
    return ScreenPixel(image, {p.x, p.y});
  }

  std::unique_ptr<GameView> view_;
  std::string previousRoot_;
};

TEST_F(WorldLookTest, BoxFacesTakeTheLightInThreeShadesAndACheckerFloorInTwo) {
  Camera& camera = MakeCamera({4.0f, 5.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
  MakeBox("Crate", {0, 0, 0}, {2, 2, 2}, {0.8f, 0.8f, 0.8f, 1.0f});
  MeshRenderer& floor = MakeBox("Floor", {0, -1.5f, 0}, {40, 1, 40}, {0.7f, 0.7f, 0.7f, 1.0f});
  floor.material().SetFloat(kCheckerSizeProperty, 1.0f);
  floor.material().SetColor(kCheckerColorProperty, {0.3f, 0.3f, 0.3f, 1.0f});
  Step();
  RgbaImage image = Frame();

  // The default light comes from above, the left and the front: top, front
  // (-z) and right (+x) faces each get their own shade.
  const float top = Brightness(At(image, camera, {0.2f, 1.0f, -0.2f}));
  const float front = Brightness(At(image, camera, {0.2f, 0.0f, -1.0f}));
  const float right = Brightness(At(image, camera, {1.0f, 0.0f, -0.2f}));
  EXPECT_GT(top, front + 0.05f);
  EXPECT_GT(front, right + 0.05f);

  // Cell centres of neighbouring one-metre checks on the floor's top.
  const Color a = At(image, camera, {2.5f, -1.0f, -2.5f});
  const Color b = At(image, camera, {3.5f, -1.0f, -2.5f});
  const Color c = At(image, camera, {3.5f, -1.0f, -1.5f});
  EXPECT_GT(std::abs(Brightness(a) - Brightness(b)), 0.15f);
  EXPECT_TRUE(SameRgb(a, c, 0.03f)) << "diagonal checks match";

  // A dimmer light darkens the lit faces; the shade stays unlit by it.
  LightSettings dim = RenderSettings::light();
  dim.intensity = 0.2f;
  RenderSettings::SetLight(dim);
  RgbaImage dimmed = Frame();
  EXPECT_LT(Brightness(At(dimmed, camera, {0.2f, 1.0f, -0.2f})), top - 0.2f);
  EXPECT_NEAR(Brightness(At(dimmed, camera, {1.0f, 0.0f, -0.2f})), right, 0.03f);
}

TEST_F(WorldLookTest, ACharacterCastsARoundShadowThatFadesAsItRises) {
  Camera& camera = MakeCamera({0.0f, 6.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
  GameObject& floor = Create("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.transform().SetLocalScale({40, 1, 40});
  floor.AddComponent<BoxCollider>();
  floor.AddComponent<MeshRenderer>().SetMesh(Mesh::Named("Cube"));
  GameObject& trigger = Create("Zone");  // a trigger over the floor is looked through
  trigger.transform().SetPosition({0, 1.0f, 0});
  trigger.AddComponentWith<BoxCollider>([](BoxCollider& b) {
    b.SetTrigger(true);
    b.SetSize({4, 1, 4});
  });
  GameObject& hero = Create("Hero");
  CharacterMotor& motor = hero.AddComponent<CharacterMotor>();
  Step();

  std::vector<GroundSpot> spots;
  CharacterShadowSettings settings;
  struct Case {
    float height;
    bool shown;
  };
  float lastOpacity = 1.0f;
  for (const Case c : {Case{0.0f, true}, Case{2.0f, true}, Case{4.0f, true}, Case{7.0f, false}}) {
    SCOPED_TRACE(c.height);
    motor.SetPositionAndRotation({0.0f, c.height, 0.0f}, QuatIdentity, true);
    Step();
    CollectCharacterShadows(runtime(), settings, spots);
    ASSERT_EQ(spots.size(), c.shown ? 1u : 0u);
    if (!c.shown) continue;
    EXPECT_NEAR(spots[0].position.y, 0.0f, 1e-3f) << "on the floor, not the trigger or capsule";
    EXPECT_NEAR(spots[0].normal.y, 1.0f, 1e-3f);
    EXPECT_LT(spots[0].color.a, lastOpacity + 1e-6f);
    lastOpacity = spots[0].color.a;
  }
  EXPECT_LT(lastOpacity, settings.opacity * 0.5f);

  // Drawn: the floor right beside the character is darker than far away.
  motor.SetPositionAndRotation({0.0f, 0.0f, 0.0f}, QuatIdentity, true);
  hero.SetActive(false);
  Step();
  CollectCharacterShadows(runtime(), settings, spots);
  EXPECT_TRUE(spots.empty()) << "an inactive character casts nothing";
  hero.SetActive(true);
  Step();
  RgbaImage image = Frame();
  const float near = Brightness(At(image, camera, {0.0f, 0.0f, -0.5f}));
  const float far = Brightness(At(image, camera, {2.5f, 0.0f, -0.5f}));
  EXPECT_LT(near, far - 0.1f);
}

TEST_F(WorldLookTest, SpriteArtInTheDataFolderReplacesTheStandIn) {
  std::filesystem::create_directories(dataDir_.File("art"));
  RgbaImage art(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) art.Set(x, y, y < 2 ? Color::Green() : Color::Blue());
  }
  ASSERT_TRUE(WritePng(dataDir_.File("art/badge_art.png"), art));
  std::ofstream(dataDir_.File("art/broken.png")) << "not a picture";
  DataAssets::SetRoot(dataDir_.path());
  EXPECT_FALSE(FindSpriteArt("badge_art").empty());
  EXPECT_TRUE(FindSpriteArt("../art/badge_art").empty());
  EXPECT_TRUE(FindSpriteArt("missing").empty());

  Canvas& canvas = MakeCanvas();  // one reference pixel is half a screen pixel here
  Image& withArt = MakeImage("WithArt", canvas, {-200, 0}, {200, 200});  // centre (80, 320)
  withArt.SetSprite("badge_art");
  Image& without = MakeImage("Without", canvas, {200, 0}, {200, 200});  // centre (280, 320)
  without.SetSprite("missing");
  without.SetColor(Color::Red());
  Image& broken = MakeImage("Broken", canvas, {200, -300}, {200, 200});  // centre (280, 170)
  broken.SetSprite("broken");
  broken.SetColor(Color::Red());
  Step();
  RgbaImage image = Frame();
  // The picture's top half (green) at the top, its bottom half below.
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {80, 350}), Color::Green()));
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {80, 290}), Color::Blue()));
  // No file: the red stand-in with its letter.
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {240, 280}), Color::Red()));
  // A file that does not read: the stand-in too, and the next frame does
  // not try again.
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {240, 130}), Color::Red()));
  Frame();
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "broken.png"), 1);
}

}  // namespace
}  // namespace engine::testing
