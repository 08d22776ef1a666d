#pragma once
// Checks shared by the window front-end's tests: a frame drawn and captured,
// pixels of a screenshot in
// screen points (origin lower left), colours compared with a tolerance, and
// whether a point lies in a list of triangles.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/window/game_view.h"
#include "engine/window/rgba_image.h"

namespace engine::testing {

// Draws one frame of the runtime into the view and returns what it shows.
inline RgbaImage DrawAndCapture(GameView& view, Runtime& runtime) {
  view.Draw(runtime);
  RgbaImage image = view.Capture();
  view.Present();
  return image;
}

inline Color ScreenPixel(const RgbaImage& image, int x, int y) {
  return image.At(x, image.height - 1 - y);
}
inline Color ScreenPixel(const RgbaImage& image, Vec2 p) {
  return ScreenPixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
}

// Red, green and blue each within tolerance; alpha is ignored.
inline ::testing::AssertionResult SameRgb(const Color& got, const Color& want,
                                          float tolerance = 0.05f) {
  if (Approximately(Color{got.r, got.g, got.b, 1}, Color{want.r, want.g, want.b, 1}, tolerance)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "(" << got.r << ", " << got.g << ", " << got.b << ") is not (" << want.r << ", "
         << want.g << ", " << want.b << ")";
}

// Three points per triangle; edges count as inside.
inline bool TrianglesCover(const std::vector<Vec2>& t, Vec2 p) {
  auto side = [](Vec2 a, Vec2 b, Vec2 q) {
    return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
  };
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    float d1 = side(t[i], t[i + 1], p);
    float d2 = side(t[i + 1], t[i + 2], p);
    float d3 = side(t[i + 2], t[i], p);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive)) return true;
  }
  return false;
}

}  // namespace engine::testing
