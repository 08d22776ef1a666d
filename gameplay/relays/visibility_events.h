#pragma once
// Turns the visibility of the object's renderer into scene events:
// onBecameVisible (isInvisible false) when any camera starts to see it,
// onBecameInvisible (isInvisible true) when no camera sees it any more.
// The renderer is the object's own, found when the relay awakes.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace gameplay {

class VisibilityEvents : public engine::Component {
 public:
  void Awake() override;

  engine::Event<> onBecameVisible;
  engine::Event<> onBecameInvisible;
  bool isInvisible = false;

 private:
  engine::ScopedConnection visible_;
  engine::ScopedConnection invisible_;
};

}  // namespace gameplay
