#pragma once
// Builders of the interact button's look, for scenes made in code: one
// button view (a ButtonIndicator on a tappable button with its canvas group,
// name label, advertisement icon and hold-to-fill bar) and the template of a
// cluster of a main button with sub-buttons below it, for a
// ButtonClickScreenIndicator.
//
// A view's canvas group ignores the groups above it: a screen indicator's
// own group lets pointer rays pass, and the buttons under it must still
// take taps.

#include <string>

#include "engine/core/runtime.h"
#include "engine/math/math.h"

namespace engine {
class Transform;
}

namespace gameplay {

class ButtonIndicator;

struct InteractButtonLook {
  engine::Vec2 size{260.0f, 90.0f};  // reference pixels
  float subButtonGap = 100.0f;       // reference pixels between stacked buttons
  float labelX = 20.0f;              // the label's start x
};

// A view named name at pos (reference pixels from the parent's centre),
// invisible (alpha 0) until shown.
ButtonIndicator& BuildButtonView(engine::Transform& parent, std::string name, engine::Vec2 pos,
                                 const InteractButtonLook& look = {});

// The template of a main button "Main" with subCount sub-buttons "Sub0"...
// below it (inactive until counted in).
engine::Prefab ButtonClusterTemplate(int subCount, InteractButtonLook look = {});

}  // namespace gameplay
