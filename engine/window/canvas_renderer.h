#pragma once
// Draws a runtime's UI over the world: every graphic of the draw list (see
// canvas_draw_list.h), images as rectangles of their colour and fill (a
// sprite without art shows its name's first letter), texts with their
// alignment and rich-text colours, all faded by their canvas groups.
// Overlay canvases draw in screen pixels, their text rasterised at the
// scaled size so that it stays sharp under the canvas scaler; canvases in
// the world draw through the camera, hidden by what stands in front.

#include <vector>

#include "engine/window/canvas_draw_list.h"
#include "engine/window/gl_renderer.h"

namespace engine {

class Runtime;

class CanvasRenderer {
 public:
  explicit CanvasRenderer(GlRenderer& gl) : gl_(gl) {}

  // view: the camera that sees world and camera canvases; nullptr draws
  // only screen canvases.
  void Draw(Runtime& runtime, const ViewSettings* view);

 private:
  void DrawItem(const CanvasDrawItem& item);
  void DrawTextIn(const TextLayout& layout, const Mat4& frame, bool screen);
  void DrawLabel(const std::vector<TextSpan>& spans, float size, Vec2 align, Vec2 box,
                 const Mat4& frame, bool screen);

  GlRenderer& gl_;
  std::vector<CanvasDrawItem> items_;
  std::vector<TextSpan> spans_;
};

}  // namespace engine
