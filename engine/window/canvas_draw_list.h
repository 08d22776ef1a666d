#pragma once
// The UI graphics to draw this frame, bottom first, in the order that makes
// the topmost graphic on screen the one a tap hits: canvases seen through a
// camera below screen-overlay ones, then by the sorting order of each
// graphic's canvas, then (between canvases in the world) the farther canvas
// below, then
// by hierarchy order (later siblings on top). Only enabled graphics on
// active objects with an enabled canvas are drawn; a fully faded canvas
// group hides its branch.

#include <array>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Canvas;
class Graphic;
class UiSystem;

struct CanvasDrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the nearest canvas
  Canvas* root = nullptr;
  // In screen pixels (an overlay canvas, or a camera canvas without a usable
  // camera); otherwise corners are in the world.
  bool screen = true;
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> corners{};
  float groupAlpha = 1.0f;  // the canvas groups' alpha over the graphic
};

// viewer: where the world is seen from (the main camera), for the order of
// camera and world canvases.
void CollectCanvasDrawList(UiSystem& ui, const Vec3& viewer, std::vector<CanvasDrawItem>& out);

}  // namespace engine
