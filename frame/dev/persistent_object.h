#pragma once
// Keeps its object (its root, for a child) across scene loads.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace frame {

class PersistentObject : public engine::Component {
 public:
  void Awake() override { gameObject().DontDestroyOnLoad(); }
};

}  // namespace frame
