// The baked nav mesh drawn over the world on F2: walkable ground turns
// cyan, the top of a wall (not walkable) keeps its colour, F2 again hides it.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/input/input_system.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/window/game_view.h"
#include "engine/window/nav_mesh_overlay.h"
#include "tests/engine/window/window_test_support.h"
#include "tests/support/runtime_fixture.h"

namespace engine::testing {
namespace {

class NavMeshOverlayTest : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    view_ = GameView::Open({360, 640, "test", true, false, false});
    ASSERT_NE(view_, nullptr) << "an off-screen OpenGL context needs Mesa's EGL (scripts/setup.sh)";
  }
  void TearDown() override {
    // The view goes first, while the runtime it drew still exists.
    view_.reset();
    RuntimeFixture::TearDown();
  }

  // The collider and the drawn cube share one transform, so the physical and the visible surface
  // coincide. The position is the centre and the scale the full size: the ground at y = -0.5 with
  // height 1 has its top at y = 0, the wall at y = 1 with height 2 has its top at y = 2.
  void SolidBox(const char* name, const Vec3& at, const Vec3& size) {
    GameObject& go = Create(name);
    go.transform().SetPosition(at);
    go.transform().SetLocalScale(size);
    go.AddComponent<BoxCollider>();
    auto& r = go.AddComponent<MeshRenderer>();
    r.SetMesh(Mesh::Named("Cube"));
    // Neutral grey has equal red and blue, so a cyan tint shows up as blue exceeding red.
    r.material().SetColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
  }

  // The key-down is posted before the step so that this frame sees the press. The key-up is posted
  // after it and stays pending until a later step.
  void PressF2() {
    auto& input = runtime().Service<InputSystem>();
    input.PostKeyDown(KeyCode::F2);
    Step();
    input.PostKeyUp(KeyCode::F2);
  }

  std::unique_ptr<GameView> view_;
};

TEST_F(NavMeshOverlayTest, F2ShowsTheWalkableSurfaceOverTheWorld) {
  SolidBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  SolidBox("Wall", {3, 1, 0}, {2, 2, 2});
  // Both boxes have to exist by now, as the bake works on the scene as it stands.
  ASSERT_TRUE(Create("Surface").AddComponent<NavMeshSurface>().Bake());
  GameObject& cam = Create("Main Camera");
  cam.SetTag(std::string(kMainCameraTag));
  cam.transform().SetPosition({0, 15, -6});
  cam.transform().LookAt({0, 0, 0});
  Camera& camera = cam.AddComponent<Camera>();
  Step();
  // Reads the pixel under a world point, so both images are sampled at the same spot as long as
  // the camera stays still.
  auto at = [&](const RgbaImage& image, const Vec3& world) {
    const Vec3 p = camera.WorldToScreenPoint(world);
    return ScreenPixel(image, {p.x, p.y});
  };
  const Vec3 ground(-3, 0, 0);
  const Vec3 wallTop(3, 2, 0);
  // Taken before the key press, this image is the baseline for both later comparisons.
  const RgbaImage before = DrawAndCapture(*view_, runtime());
  EXPECT_FALSE(view_->navMeshOverlay().visible());

  PressF2();
  const RgbaImage shown = DrawAndCapture(*view_, runtime());
  EXPECT_TRUE(view_->navMeshOverlay().visible());
  const Color plain = at(before, ground);
  const Color tinted = at(shown, ground);
  // Comparing blue minus red, not blue alone, measures the shift in hue and leaves out a plain
  // change in brightness.
  EXPECT_GT(tinted.b - tinted.r, plain.b - plain.r + 0.1f);
  EXPECT_TRUE(SameRgb(at(shown, wallTop), at(before, wallTop), 0.02f));

  // Takes in the key-up left over from the first press, so that the next key-down counts as a new
  // press.
  Step();
  PressF2();
  const RgbaImage hidden = DrawAndCapture(*view_, runtime());
  EXPECT_FALSE(view_->navMeshOverlay().visible());
  EXPECT_TRUE(SameRgb(at(hidden, ground), plain, 0.02f));
}

}  // namespace
}  // namespace engine::testing
