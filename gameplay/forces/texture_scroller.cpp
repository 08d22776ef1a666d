/*
 * Derives the offset from the running time instead of accumulating it: at speed 0.5, four seconds
 * give 2.
 */
#include "gameplay/forces/texture_scroller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace gameplay {

void TextureScroller::Update() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) return;
  renderer->material().SetMainTextureOffset({engine::Time::time() * scrollSpeed, 0.0f});
}

}  // namespace gameplay
