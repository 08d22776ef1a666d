/*
 * Updates the canvases, collects the sorted draw list and draws it item by item. DrawItem turns
 * the item's corners into a matrix, then draws an image or a text; letters and texts both go
 * through DrawLabel. The list puts items seen through the camera before screen items, so one
 * switch from the camera view to screen pixels is enough.
 */
#include "engine/window/canvas_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/window/ui_draw_data.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;

// A frame whose x-y plane is the graphic's rectangle: local (0, 0) at its
// lower-left corner, (w, h) at its upper right.
bool RectFrame(const CanvasDrawItem& item, Vec2 size, Mat4& out) {
  // Both sizes are divisors below, so a rectangle without area is refused and DrawItem draws
  // nothing.
  if (std::abs(size.x) < kEpsilon || std::abs(size.y) < kEpsilon) return false;
  const auto& c = item.corners;
  // Dividing by the size leaves the canvas scale in the axes: a rect 200 units wide that spans 400
  // pixels gets an x axis of length 2.
  Vec3 x = (c[3] - c[0]) / size.x;
  Vec3 y = (c[1] - c[0]) / size.y;
  Vec3 z = glm::cross(x, y);
  // Corners collapsed onto a line or point have no normal, and normalising a zero vector would
  // give NaN.
  z = glm::length(z) > kEpsilon ? glm::normalize(z) : Vec3(0.0f, 0.0f, 1.0f);
  out = Mat4(Vec4(x, 0.0f), Vec4(y, 0.0f), Vec4(z, 0.0f), Vec4(c[0], 1.0f));
  return true;
}

// Tests for unit scale as well as no rotation, because DrawTextIn then keeps only the frame's
// origin and drops its axes.
bool AxisAligned(const Mat4& m) {
  return std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f &&
         std::abs(m[0][0] - 1.0f) < 1e-4f && std::abs(m[1][1] - 1.0f) < 1e-4f;
}

}  // namespace

void CanvasRenderer::Draw(Runtime& runtime, const ViewSettings* view) {
  UiSystem* ui = runtime.FindService<UiSystem>();
  if (!ui) return;
  // Has to come before the list is collected, which reads the rects' world corners.
  ui->UpdateCanvases();
  CollectCanvasDrawList(*ui, view ? view->eye : Vec3(0.0f), items_);
  bool screen = false;
  if (view) {
    gl_.SetView(*view);
  } else {
    gl_.UseScreen();
    screen = true;
  }
  for (const CanvasDrawItem& item : items_) {
    if (!item.screen && !view) continue;
    if (item.screen && !screen) {
      gl_.UseScreen();
      screen = true;
    }
    DrawItem(item);
  }
}

void CanvasRenderer::DrawTextIn(const TextLayout& layout, const Mat4& frame, bool screen) {
  if (screen && AxisAligned(frame)) {
    gl_.DrawText(layout, Vec2(frame[3]));
  } else {
    gl_.DrawText(layout, frame);
  }
}

void CanvasRenderer::DrawLabel(const std::vector<TextSpan>& spans, float size, Vec2 align, Vec2 box,
                               const Mat4& frame, bool screen) {
  TrueTypeFont* font = gl_.font();
  if (!font || spans.empty()) return;
  // On the screen, lay out in screen pixels so that glyphs are rasterised
  // at the size they are shown.
  float scale = screen ? glm::length(Vec3(frame[0])) : 1.0f;
  // Written as a negation so that a NaN scale is refused too.
  if (!(scale > kEpsilon)) return;
  // With size 20 and scale 2 the text is laid out at 40 in a doubled box, and the frame is shrunk
  // by half to match. An upright overlay frame then has unit axes, passes AxisAligned and draws
  // its glyphs without resampling by a matrix.
  TextLayout layout = LayoutText(*font, spans, {size * scale, align, true, 1.0f}, box * scale);
  DrawTextIn(layout, glm::scale(frame, Vec3(1.0f / scale)), screen);
}

void CanvasRenderer::DrawItem(const CanvasDrawItem& item) {
  const RectTransform* rect = RectTransform::Of(item.graphic->gameObject());
  if (!rect) return;
  Vec2 size = rect->size();
  Mat4 frame;
  if (!RectFrame(item, size, frame)) return;

  if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
    Color color = image->color();
    color.a *= item.groupAlpha;
    if (color.a <= 0.0f) return;
    if (const Texture* art = image->hasSprite() ? gl_.SpriteArt(image->sprite()) : nullptr) {
      gl_.DrawTexture({0.0f, 0.0f, size.x, size.y}, frame, *art, color, FillOf(*image));
      return;
    }
    gl_.FillRect({0.0f, 0.0f, size.x, size.y}, frame, color, FillOf(*image));
    if (image->hasSprite()) {
      std::string initial = SpriteInitial(image->sprite());
      if (initial.empty()) return;
      spans_.assign(1, TextSpan{initial, ContrastingColor(color)});
      // The letter takes 0.6 of the shorter side: a 100 by 50 image gets a size of 30.
      float letter = std::min(std::abs(size.x), std::abs(size.y)) * 0.6f;
      DrawLabel(spans_, letter, {0.5f, 0.5f}, size, frame, item.screen);
    }
  } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
    // The group alpha goes into the spans here, since DrawLabel takes no colour or alpha.
    SpansOf(*text, item.groupAlpha, spans_);
    Vec2 align{HorizontalFraction(text->alignment()), VerticalFraction(text->alignment())};
    DrawLabel(spans_, text->fontSize(), align, size, frame, item.screen);
  }
}

}  // namespace engine
