#pragma once
// Scrolls the main texture of the renderer on its object along u, so that
// belts and arrows seem to move: offset = (time x scrollSpeed, 0).

#include "engine/core/component.h"

namespace gameplay {

class TextureScroller : public engine::Component {
 public:
  float scrollSpeed = 0.5f;  // texture widths per second
  void Update() override;
};

}  // namespace gameplay
