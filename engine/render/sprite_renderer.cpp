/*
 * Builds a flat box from half the sprite's size and moves it to world space.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  const Bounds local{Vec3(0.0f), Vec3(size_ * 0.5f, 0.0f)};
  return local.Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
