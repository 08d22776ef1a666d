// Draws a known frame and checks pixels of its screenshot: rectangles, a
// radial fill, text, a lit box, particles and a line. The same scene is
// drawn off screen (no display needed) and, under a virtual X server, in a
// real window.
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/window/gl_renderer.h"
#include "engine/window/gl_window.h"
#include "engine/window/rgba_image.h"
#include "tests/engine/window/window_test_support.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

constexpr Color kClear{0.1f, 0.1f, 0.3f, 1.0f};
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.0f};

::testing::AssertionResult PixelIs(const RgbaImage& image, int x, int y, const Color& want) {
  // ScreenPixel counts y from the bottom, so the coordinates passed here match those given to
  // FillRect. The position is added to the message because many checks share this helper.
  return testing::SameRgb(testing::ScreenPixel(image, x, y), want, 0.04f)
         << " at (" << x << ", " << y << ")";
}

// Pixels in a screen rectangle that differ from the colour.
int CountDifferent(const RgbaImage& image, int x0, int y0, int x1, int y1, const Color& c) {
  // The upper bounds are excluded, so an empty range gives 0. The tolerance is looser than in
  // PixelIs, which keeps faint edge pixels out of the count.
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x)
      n += testing::SameRgb(testing::ScreenPixel(image, x, y), c, 0.1f) ? 0 : 1;
  }
  return n;
}

// Draws the world first and the screen rectangles over it, then reads the pixels back.
// CheckKnownFrame repeats these positions as plain numbers, so the two functions must change
// together.
RgbaImage DrawKnownFrame(GlRenderer& renderer, int width, int height) {
  renderer.BeginFrame(width, height, kClear);
  // A camera 6 units behind the origin looking along +z.
  ViewSettings view;
  view.eye = {0.0f, 0.0f, -6.0f};
  // The camera already looks along +z, so moving the world by 6 is enough: the origin ends up at
  // depth 6.
  view.worldToCamera = glm::translate(Mat4(1.0f), -view.eye);
  view.projection = glm::perspectiveLH_NO(
      glm::radians(60.0f), static_cast<float>(width) / static_cast<float>(height), 0.1f, 100.0f);
  renderer.SetView(view);
  // The light shines along +z, the way the camera looks, so the box face turned towards the camera
  // is the lit one. Turned by 20 degrees, it still gets about 0.94 of the full light.
  renderer.SetLight({{0.0f, 0.0f, 1.0f}, Color::White(), {0.2f, 0.2f, 0.2f, 1.0f}});
  Mat4 box = glm::rotate(glm::mat4(1.0f), glm::radians(20.0f), Vec3Up);
  renderer.DrawShape(MeshShape::Box, glm::scale(box, Vec3(1.5f)), Color::Green());
  // The line runs past both sides of a 400 by 600 frame: x = 3 lands near pixel 460, and y = -3
  // near row 40.
  std::vector<StripPoint> line = {{{-3.0f, -3.0f, 0.0f}, 0.3f, Color::Yellow()},
                                  {{3.0f, -3.0f, 0.0f}, 0.3f, Color::Yellow()}};
  renderer.DrawRibbon(line);
  std::vector<Billboard> dots = {{{-2.0f, 2.5f, 0.0f}, 0.8f, Color::Cyan(), 0.0f}};
  renderer.DrawBillboards(dots);

  // From here on coordinates are screen points from the lower left instead of world units.
  renderer.UseScreen();
  renderer.FillRect({10, 10, 100, 60}, kRed);
  renderer.FillRect({200, 10, 100, 100}, Color::White(), {FillKind::Radial360, 0.5f, 2, true});
  renderer.FillRect({10, 100, 50, 50}, Color{1, 1, 1, 0.5f});
  if (TrueTypeFont* font = renderer.font()) {
    std::vector<TextSpan> spans = {{"Hello", Color::White()}};
    TextLayout layout = LayoutText(*font, spans, {40.0f, {0.0f, 0.0f}, false, 1.0f}, {300, 60});
    renderer.DrawText(layout, {10.0f, static_cast<float>(height) - 70.0f});
  }
  renderer.SetClip(PixelRect{320, 10, 20, 20});
  // The rectangle reaches beyond the clip on every side, so x = 315 and x = 345 lie inside it but
  // must keep the background.
  renderer.FillRect({310, 0, 60, 60}, Color::Magenta());
  // The clip stays set until it is cleared, and would otherwise cut whatever is drawn next.
  renderer.SetClip(std::nullopt);
  return renderer.ReadPixels();
}

void CheckKnownFrame(const RgbaImage& image, int width, int height) {
  // The size comes first because later positions are derived from it. A failed ASSERT leaves this
  // function only, which is why it returns void; the calling test carries on.
  ASSERT_EQ(image.width, width);
  ASSERT_EQ(image.height, height);
  // Background and the opaque rectangle.
  EXPECT_TRUE(PixelIs(image, width - 5, height / 2 + 200, kClear));
  EXPECT_TRUE(PixelIs(image, 60, 40, kRed));
  // One pixel left of the red rectangle, whose left edge is at x = 10.
  EXPECT_TRUE(PixelIs(image, 9, 20, kClear));
  // Half alpha over the background.
  EXPECT_TRUE(PixelIs(image, 35, 125, Lerp(kClear, Color::White(), 0.5f)));
  // A radial fill from the top, clockwise, half way: the right half is drawn.
  EXPECT_TRUE(PixelIs(image, 275, 60, Color::White()));
  // The fill spans x from 200 to 300, so 225 lies in the undrawn left half and 275 in the drawn
  // right half.
  EXPECT_TRUE(PixelIs(image, 225, 60, kClear));
  // The clipped rectangle covers only the clip.
  EXPECT_TRUE(PixelIs(image, 330, 20, Color::Magenta()));
  EXPECT_TRUE(PixelIs(image, 315, 20, kClear));
  EXPECT_TRUE(PixelIs(image, 345, 20, kClear));
  // The box faces the light: its centre is green, well lit.
  Color centre = testing::ScreenPixel(image, width / 2, height / 2);
  EXPECT_GT(centre.g, 0.6f);
  EXPECT_LT(centre.r, 0.15f);
  EXPECT_LT(centre.b, 0.15f);
  // The line runs across the bottom; the particle is a round dot up left.
  EXPECT_TRUE(PixelIs(image, 150, 40, Color::Yellow()));
  EXPECT_TRUE(PixelIs(image, width - 5, 40, Color::Yellow()));
  // At depth 6 half the view is 6 * tan(30°), about 3.46 units high, so 300 pixels give about 86.6
  // per unit. The dot at (-2, 2.5) lands at 200 - 173 = 27 and 300 + 216 = 516. Height scales x as
  // well, because the aspect ratio cancels out.
  int dotX = width / 2 - static_cast<int>(2.0f / (6.0f * std::tan(glm::radians(30.0f))) *
                                          static_cast<float>(height) / 2.0f);
  int dotY = height / 2 + static_cast<int>(2.5f / (6.0f * std::tan(glm::radians(30.0f))) *
                                           static_cast<float>(height) / 2.0f);
  EXPECT_TRUE(PixelIs(image, dotX, dotY, Color::Cyan()));
  // Without a font on the machine no text is drawn, so there is nothing to count.
  if (!TrueTypeFont::FindDefault().empty()) {
    int inked = CountDifferent(image, 10, height - 70, 160, height - 10, kClear);
    EXPECT_GT(inked, 100) << "the text left too few pixels";
    EXPECT_LT(inked, 150 * 60 / 2) << "the text filled its box";
  }
}

TEST(WindowOffscreenTest, DrawsAKnownFrameAndWritesItAsPng) {
  auto window = GlWindow::Open({400, 600, "test", true, false, false});
  ASSERT_NE(window, nullptr) << "an off-screen OpenGL context needs Mesa's EGL (scripts/setup.sh)";
  EXPECT_TRUE(window->offscreen());
  ASSERT_EQ(window->width(), 400);
  ASSERT_EQ(window->height(), 600);
  auto renderer = GlRenderer::Create();
  ASSERT_NE(renderer, nullptr);
  RgbaImage image = DrawKnownFrame(*renderer, window->width(), window->height());
  CheckKnownFrame(image, 400, 600);

  // The variable's value is the path to write to. This copy is a convenience for looking at the
  // frame, and its result does not affect the test.
  if (const char* keep = std::getenv("HUB_KEEP_SCREENSHOT")) WritePng(keep, image);
  engine::testing::TempDir dir;
  ASSERT_TRUE(WritePng(dir.File("frame.png"), image));
  std::optional<RgbaImage> back = ReadPng(dir.File("frame.png"));
  ASSERT_TRUE(back.has_value());
  // PNG is lossless, so the pixels must match exactly, without a tolerance.
  EXPECT_EQ(back->pixels, image.pixels);
  // The renderer goes first, while the window that provides the OpenGL context is still open.
  renderer.reset();
  window.reset();
}

TEST(WindowOffscreenTest, ASecondWindowAfterTheFirstStillDraws) {
  // The second round starts after the first window is gone, so anything kept from the old context
  // would show up as wrong pixels or a failed Create.
  for (int round = 0; round < 2; ++round) {
    auto window = GlWindow::Open({64, 64, "test", true, false, false});
    ASSERT_NE(window, nullptr);
    auto renderer = GlRenderer::Create();
    ASSERT_NE(renderer, nullptr);
    renderer->BeginFrame(64, 64, Color::Blue());
    renderer->UseScreen();
    renderer->FillRect({0, 0, 32, 64}, Color::Red());
    RgbaImage image = renderer->ReadPixels();
    EXPECT_TRUE(PixelIs(image, 10, 10, Color::Red())) << round;
    EXPECT_TRUE(PixelIs(image, 50, 10, Color::Blue())) << round;
    renderer.reset();
  }
}

TEST(WindowOnDisplayTest, DrawsAKnownFrameInARealWindow) {
  if (!GlWindow::DisplayAvailable()) {
    // Where a display is promised through this variable, its absence is a failure; elsewhere the
    // test is skipped.
    if (std::getenv("HUB_EXPECT_DISPLAY")) FAIL() << "the virtual X server did not start";
    GTEST_SKIP() << "no display; ctest runs this under xvfb-run";
  }
  auto window = GlWindow::Open({400, 600, "test", false, false, false});
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->offscreen());
  auto renderer = GlRenderer::Create();
  ASSERT_NE(renderer, nullptr);
  std::vector<WindowEvent> events;
  window->PollEvents(events);
  // The window's own size is used for drawing and checking, since a real window need not keep the
  // requested 400 by 600.
  RgbaImage image = DrawKnownFrame(*renderer, window->width(), window->height());
  CheckKnownFrame(image, window->width(), window->height());
  // Presenting comes after the pixels are read, because a buffer swap can leave the back buffer
  // undefined.
  window->Present();
}

}  // namespace
}  // namespace engine
