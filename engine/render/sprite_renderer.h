#pragma once
// A flat picture in the world (a pickup's icon, a gate sign), drawn in the
// object's x-y plane, `size` world units large, tinted by `color`.

#include <string>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
  }

  Bounds bounds() const override;

 private:
  std::string sprite_;
  Color color_ = Color::White();
  Vec2 size_{1.0f};
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
