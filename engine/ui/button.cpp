/*
 * Turns a pointer click into onClick while input is accepted.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!AcceptsInput()) return;
  onClick_.Raise();
}

}  // namespace engine
