// The game view end to end, off screen: a scene with a camera, shapes, a
// line and a canvas is drawn and its pixels checked; a click pushed into
// the window's event queue reaches a button through the input system.
#include "engine/window/game_view.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/window/world_renderer.h"
#include "tests/engine/ui_fixture.h"
#include "tests/engine/window/window_test_support.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 360;  // half the reference resolution
constexpr int kHeight = 640;

class GameViewTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    view_ = GameView::Open({kWidth, kHeight, "test", true, false, false});
    ASSERT_NE(view_, nullptr) << "an off-screen OpenGL context needs Mesa's EGL (scripts/setup.sh)";
  }
  void TearDown() override {
    view_.reset();
    UiFixture::TearDown();
  }

  Camera& MakeCamera() {
    GameObject& go = Create("Main Camera");
    go.SetTag(std::string(kMainCameraTag));
    go.transform().SetPosition({0.0f, 0.0f, -10.0f});
    return go.AddComponent<Camera>();
  }
  MeshRenderer& MakeMesh(const char* name, const char* mesh, Vec3 at, Color color) {
    GameObject& go = Create(name);
    go.transform().SetPosition(at);
    MeshRenderer& r = go.AddComponent<MeshRenderer>();
    r.SetMesh(Mesh::Named(mesh));
    r.material().SetColor(color);
    return r;
  }
  RgbaImage Frame() { return DrawAndCapture(*view_, runtime()); }

  std::unique_ptr<GameView> view_;
};

TEST_F(GameViewTest, TheWorldShowsThroughTheMainCameraUnderTheCanvas) {
  EXPECT_EQ(Screen::width(), kWidth);
  EXPECT_EQ(Screen::height(), kHeight);
  MakeCamera();
  MakeMesh("Crate", "Cube", {0, 0, 0}, Color::Red());
  MakeMesh("Hero", "PlayerCharacter", {-2.5f, 0, 0}, Color::Green());
  GameObject& lineObject = Create("Guide");
  LineRenderer& line = lineObject.AddComponent<LineRenderer>();
  line.SetPositions({{-4, -3, 0}, {4, -3, 0}});
  line.SetWidth(0.4f, 0.4f);
  line.material().SetColor(Color::Yellow());

  Canvas& canvas = MakeCanvas();  // reference 720 x 1280: half scale on this screen
  Image& panel = MakeImage("Panel", canvas, {0, 400}, {400, 200});  // centre (360, 1040)
  panel.SetColor(Color::Blue());
  Image& badge = MakeImage("Badge", canvas, {200, -400}, {100, 100});  // centre (560, 240)
  badge.SetSprite("coin");
  badge.SetColor({1.0f, 0.85f, 0.1f, 1.0f});
  RectTransform& faded = MakeRect("Faded", canvas, {-200, -400}, {100, 100});
  faded.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
  MakeImage("Hidden", faded, {0, 0}, {100, 100}).SetColor(Color::Magenta());
  Step();

  RgbaImage image = Frame();
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  // Sky in a corner, the lit cube in the middle, the character to its left.
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {5, 320}), kSkyColor));
  Color cube = ScreenPixel(image, {180, 320});
  EXPECT_GT(cube.r, 0.5f);
  EXPECT_LT(cube.g, 0.1f);
  int greenish = 0;
  for (int x = 0; x < 150; ++x) {
    for (int y = 200; y < 440; ++y) {
      Color c = ScreenPixel(image, {static_cast<float>(x), static_cast<float>(y)});
      greenish += c.g > 0.3f && c.r < 0.2f && c.b < 0.2f ? 1 : 0;
    }
  }
  EXPECT_GT(greenish, 200) << "the placeholder character is drawn";
  // The line across the lower half.
  float lineY = 320.0f - 3.0f / (10.0f * std::tan(glm::radians(30.0f))) * 320.0f;
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {300, lineY}), Color::Yellow()));
  // The panel at half scale, covering the world.
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {180, 520}), Color::Blue()));
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {180, 575}), kSkyColor)) << "the panel is 100 pixels high";
  // The badge has no art: its colour with a dark initial in the middle.
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {258, 98}), badge.color()));
  int dark = 0;
  for (int x = 265; x < 295; ++x) {
    for (int y = 105; y < 135; ++y) {
      dark += ScreenPixel(image, {static_cast<float>(x), static_cast<float>(y)}).r < 0.3f ? 1 : 0;
    }
  }
  EXPECT_GT(dark, 20) << "the letter C is drawn on the badge";
  // A fully faded group shows nothing.
  EXPECT_FALSE(SameRgb(ScreenPixel(image, {80, 120}), Color::Magenta()));
}

TEST_F(GameViewTest, WithoutACameraOnlyTheCanvasIsDrawnAndFogAppliesToTheWorld) {
  Canvas& canvas = MakeCanvas();
  MakeImage("Panel", canvas, {0, 0}, {200, 200}).SetColor(Color::White());
  Step();
  RgbaImage noCamera = Frame();
  EXPECT_TRUE(SameRgb(ScreenPixel(noCamera, {180, 320}), Color::White()));
  EXPECT_TRUE(SameRgb(ScreenPixel(noCamera, {5, 5}), {0.08f, 0.08f, 0.1f, 1.0f}));

  canvas.gameObject().SetActive(false);
  MakeCamera();
  MakeMesh("Far", "Cube", {0, 0, 40}, Color::Red());
  Step();
  Color clear = ScreenPixel(Frame(), {180, 320});
  RenderSettings::SetFog(true);
  RenderSettings::SetFogColor(Color::White());
  RenderSettings::SetFogDensity(0.05f);
  Color fogged = ScreenPixel(Frame(), {180, 320});
  EXPECT_GT(fogged.g, clear.g + 0.3f) << "fifty units of dense white fog whiten the cube";
}

TEST_F(GameViewTest, CanvasesInTheWorldAreSeenThroughTheCameraBehindNearerShapes) {
  MakeCamera();
  Canvas& sign = MakeCanvas("Sign");
  sign.SetRenderMode(RenderMode::WorldSpace);
  sign.transform().SetPosition({0.0f, 0.0f, 0.0f});
  sign.transform().SetLocalScale(Vec3(0.01f));
  sign.rectTransform().SetSizeDelta({400, 400});  // four units across
  Image& board = MakeImage("Board", sign, {0, 0}, {400, 400});
  board.SetColor(Color::Magenta());
  MakeMesh("Post", "Cube", {1.0f, 0.0f, -2.0f}, Color::Green());
  Step();
  RgbaImage image = Frame();
  // The board's left half shows; the cube in front hides part of its right.
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {150, 320}), Color::Magenta()));
  float cubeX = 180.0f + 1.0f / (8.0f * std::tan(glm::radians(30.0f))) * 320.0f;
  Color front = ScreenPixel(image, {cubeX, 320.0f});
  EXPECT_GT(front.g, 0.3f);
  EXPECT_LT(front.r, 0.2f);
  EXPECT_TRUE(SameRgb(ScreenPixel(image, {180, 600}), kSkyColor));
}

TEST_F(GameViewTest, AClickInTheWindowReachesAButton) {
  Canvas& canvas = MakeCanvas();
  Button& button = MakeButton("Play", canvas, {0, 0}, {300, 120}, "Play");
  int clicks = 0;
  button.onClick().Subscribe([&] { ++clicks; });
  Step();
  // The window's middle, in window coordinates (origin top-left).
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = kWidth / 2;
    e.button.y = kHeight / 2;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    view_->PumpEvents(runtime());
    Step();
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
