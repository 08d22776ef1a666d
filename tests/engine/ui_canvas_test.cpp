/*
 * Checks how canvases get their scale and place in each render mode and whether screen points hit
 * the right widget. The scaler turns the screen size into a scale factor, the canvas update
 * applies it to the root rectangle, and hit tests go through the canvas's event camera if it has
 * one. At() from the fixture turns an offset from the canvas centre into a screen point, and
 * TopAt() gives the front object there or null. Camera tests use either a small pinhole model or
 * the engine's own camera.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/camera_ui_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_camera.h"
#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

using CanvasTest = UiFixture;

// Width and height each give a ratio of screen to reference, and match blends them from width (0)
// to height (1). For 1440 x 1280 the ratios are 2 and 1; the log blend at 0.5 gives sqrt(2), where
// a plain average would give 1.5.
TEST_F(CanvasTest, TheScalerMatchesTheReferenceWidthHeightOrBlend) {
  struct Case {
    Vec2 screen;
    Vec2 reference;
    float match;
    float expected;
  };
  const Case cases[] = {
      {{720, 1280}, {720, 1280}, 0.0f, 1.0f},   // the design size
      {{1080, 1920}, {720, 1280}, 0.0f, 1.5f},  // same aspect, larger
      {{1080, 1920}, {720, 1280}, 1.0f, 1.5f},
      {{1440, 1280}, {720, 1280}, 0.0f, 2.0f},             // wider: width matched
      {{1440, 1280}, {720, 1280}, 1.0f, 1.0f},             // wider: height matched
      {{1440, 1280}, {720, 1280}, 0.5f, std::sqrt(2.0f)},  // blended on a log scale
  };
  CanvasScaler& scaler = Create("Scaler").AddComponent<CanvasScaler>();
  for (const Case& c : cases) {
    scaler.SetReferenceResolution(c.reference);
    scaler.SetMatchWidthOrHeight(c.match);
    // The screen size is passed in, so the scaler can be tested without a canvas on its object.
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  CanvasScaler& constant = Create("Constant").AddComponent<CanvasScaler>();
  constant.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  constant.SetScaleFactor(2.0f);
  // In this mode the screen size plays no part and the set factor comes back as it is.
  EXPECT_EQ(constant.ComputeScaleFactor({100, 100}), 2.0f);
}

TEST_F(CanvasTest, AReferenceWithoutAreaScalesByOneWithOneWarning) {
  Canvas& canvas = MakeCanvas();
  // A reference width of 0 would mean dividing by zero, so the factor falls back to 1. Two updates
  // must still log just one warning, or it would repeat with each update.
  canvas.gameObject().GetComponent<CanvasScaler>()->SetReferenceResolution({0, 1280});
  ui().UpdateCanvases();
  ui().UpdateCanvases();
  EXPECT_EQ(canvas.scaleFactor(), 1.0f);
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "no area"), 1);
}

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenInReferencePixels) {
  Screen::SetSize(1080, 1920);
  Canvas& canvas = MakeCanvas();
  RectTransform& root = canvas.rectTransform();
  EXPECT_NEAR(canvas.scaleFactor(), 1.5f, 1e-5f);
  // The rectangle is measured in reference units, while the world corners of an overlay are in
  // screen pixels: 720 * 1.5 = 1080.
  EXPECT_NEAR(root.rect().width, 720, 1e-3f);
  EXPECT_NEAR(root.rect().height, 1280, 1e-3f);
  std::array<Vec3, 4> corners;
  root.GetWorldCorners(corners);
  // Corner 0 is the lower left and corner 2 the upper right.
  EXPECT_NEAR(corners[0].x, 0, 1e-3f);
  EXPECT_NEAR(corners[0].y, 0, 1e-3f);
  EXPECT_NEAR(corners[2].x, 1080, 1e-3f);
  EXPECT_NEAR(corners[2].y, 1920, 1e-3f);

  // A landscape screen re-fits the canvas in the next canvas update, and a
  // stretched panel follows it.
  RectTransform& panel = CreateUiObject("Panel", &root.transform());
  // With the anchors on the parent's corners, a size delta of 0 means exactly the parent's size.
  panel.SetAnchors({0, 0}, {1, 1});
  panel.SetSizeDelta({0, 0});
  Screen::SetSize(1280, 720);
  Step();
  // The width ratio applies here, 1280 / 720 or about 1.78; the height ratio would be 720 / 1280,
  // about 0.56.
  EXPECT_NEAR(canvas.scaleFactor(), 1280.0f / 720.0f, 1e-4f);
  panel.GetWorldCorners(corners);
  EXPECT_NEAR(corners[2].x, 1280, 1e-2f);
  EXPECT_NEAR(corners[2].y, 720, 1e-2f);
}

// A pinhole camera at the origin looking along +z, focal length f pixels.
std::shared_ptr<UiCamera> PinholeCamera(float f) {
  // The two functions must stay exact inverses, since one places points on screen and the other
  // finds world points for a screen point and depth. Both keep the depth in z. The centre (360,
  // 640) fits a 720 x 1280 screen. With f = 500, the point (1, 0, 5) lands at x = 360 + 500 / 5 =
  // 460.
  return MakeUiCamera(
      [f](const Vec3& p) { return Vec3(360.0f + f * p.x / p.z, 640.0f + f * p.y / p.z, p.z); },
      [f](const Vec3& s) { return Vec3((s.x - 360.0f) * s.z / f, (s.y - 640.0f) * s.z / f, s.z); });
}

TEST_F(CanvasTest, ACameraCanvasFillsTheViewAtItsPlaneDistance) {
  Canvas& canvas = MakeCanvas();
  canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
  // At distance 10 with f = 500 the view is 720 * 10 / 500 = 14.4 units wide, and the canvas has
  // to fill that.
  canvas.SetPlaneDistance(10.0f);
  canvas.SetWorldCamera(PinholeCamera(500.0f));
  Image& button = MakeImage("Button", canvas, {100, -200}, {80, 40});

  const Vec3 centre = canvas.transform().position();
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  // Its corners project onto the screen corners.
  std::array<Vec3, 4> corners;
  canvas.rectTransform().GetWorldCorners(corners);
  const Vec2 upperRight =
      RectTransformUtility::WorldToScreenPoint(canvas.EventCamera(), corners[2]);
  EXPECT_NEAR(upperRight.x, 720, 1e-2f);
  EXPECT_NEAR(upperRight.y, 1280, 1e-2f);

  EXPECT_EQ(TopAt(At({100, -200})), &button.gameObject());
  // The button reaches 20 units above and below y = -200, so -240 is outside.
  EXPECT_EQ(TopAt(At({100, -240})), nullptr);
  EXPECT_NEAR(RectTransformUtility::ScreenCenter(button.rectTransform()).x, At({100, -200}).x,
              1e-2f);

  // Without its camera it acts as an overlay.
  canvas.SetWorldCamera(nullptr);
  EXPECT_TRUE(canvas.IsScreenOverlay());
  EXPECT_EQ(TopAt(At({100, -200})), &button.gameObject());
}

TEST_F(CanvasTest, ACameraCanvasFollowsTheEngineCameraAndOutlivesIt) {
  GameObject& eye = Create("MainCamera");
  Camera& camera = eye.AddComponent<Camera>();
  eye.transform().SetPosition({0, 0, -10});
  Canvas& canvas = MakeCanvas();
  canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas.SetPlaneDistance(5.0f);
  canvas.SetWorldCamera(UiCameraFor(camera));
  Image& button = MakeImage("Button", canvas, {-200, 300}, {100, 100});
  EXPECT_EQ(TopAt(At({-200, 300})), &button.gameObject());
  // The eye is at z = -10 looking along +z, so a plane distance of 5 puts the canvas at -5.
  EXPECT_NEAR(canvas.transform().position().z, -5.0f, 1e-3f);

  // The canvas stays in front of a moving camera and keeps its screen layout.
  eye.transform().SetPosition({3, 1, 0});
  // No step has run since the camera moved, so the hit test has to work with the camera's new
  // place. The positions below are read after it.
  EXPECT_EQ(TopAt(At({-200, 300})), &button.gameObject());
  EXPECT_NEAR(canvas.transform().position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(canvas.transform().position().z, 5.0f, 1e-3f);

  // The canvas still holds its UI camera when the engine camera is gone. EventCamera() must then
  // report null, and the canvas must not use the dead camera.
  runtime().DestroyImmediate(eye);
  EXPECT_EQ(canvas.EventCamera(), nullptr);
  EXPECT_EQ(TopAt(At({-200, 300})), &button.gameObject());  // now an overlay
}

TEST_F(CanvasTest, AWorldCanvasIsHitThroughItsCamera) {
  RectTransform& root = CreateUiObject("WorldCanvas");
  Canvas& canvas = root.gameObject().AddComponent<Canvas>();
  canvas.SetRenderMode(RenderMode::WorldSpace);
  root.SetSizeDelta({200, 100});
  // Scales the 200 x 100 rectangle to 2 x 1 world units. At depth 5 with f = 500 one unit is 100
  // pixels, so it covers 100 pixels to each side of its centre and 50 above and below.
  root.SetLocalScale(Vec3(0.01f));
  root.transform().SetPosition({1, 0, 5});  // 2 x 1 world units, 5 in front
  Image& bar = root.gameObject().AddComponent<Image>();

  // No camera: nothing to see it through.
  EXPECT_EQ(TopAt({360 + 100, 640}), nullptr);

  canvas.SetWorldCamera(PinholeCamera(500.0f));
  EXPECT_EQ(TopAt({360 + 100, 640}), &bar.gameObject());  // its centre
  EXPECT_EQ(TopAt({360 + 100 + 90, 640 + 40}), &bar.gameObject());
  EXPECT_EQ(TopAt({360 + 100 + 110, 640}), nullptr);  // beyond its right edge
  const RaycastResult hit = ui().RaycastTop({360 + 100, 640});
  // This is the depth along z; the straight line from the origin to (1, 0, 5) would be about 5.1.
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
  EXPECT_NEAR(hit.worldPosition.x, 1.0f, 1e-4f);

  Vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      root, {360 + 150, 640 + 25}, canvas.EventCamera(), local));
  // 50 pixels are 0.5 world units, and divided by the scale of 0.01 that is 50 in the rectangle's
  // own units.
  EXPECT_NEAR(local.x, 50, 1e-2f);
  EXPECT_NEAR(local.y, 25, 1e-2f);
}

TEST_F(CanvasTest, OverlayCanvasesAreAboveCameraCanvasesWhateverTheOrder) {
  // The sort orders, 100 against -5, favour the camera canvas, so the overlay can win here just by
  // its render mode.
  Canvas& world = MakeCanvas("CameraCanvas", 100);
  world.SetRenderMode(RenderMode::ScreenSpaceCamera);
  world.SetWorldCamera(PinholeCamera(500.0f));
  MakeImage("Behind", world, {0, 0}, {100, 100});
  Image& front = MakeImage("Front", MakeCanvas("Overlay", -5), {0, 0}, {100, 100});
  EXPECT_EQ(TopAt(At({0, 0})), &front.gameObject());
}

}  // namespace
}  // namespace engine::testing
