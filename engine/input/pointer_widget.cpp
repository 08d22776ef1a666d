/*
 * Ties a widget's enabled state to its registration with the runtime's input system.
 */
#include "engine/input/pointer_widget.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"

namespace engine {

void PointerWidget::OnEnable() {
  gameObject().runtime().Service<InputSystem>().AddWidget(*this);
}

void PointerWidget::OnDisable() {
  // With no input system there is no registration to undo.
  if (auto* input = gameObject().runtime().FindService<InputSystem>()) input->RemoveWidget(*this);
}

}  // namespace engine
