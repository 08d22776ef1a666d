#pragma once
// A button: a click (press and release over it) raises onClick while it is
// interactable. Listeners are added with onClick().Subscribe (or Connect
// for a scoped connection) and removed with Unsubscribe or Clear. The
// pointer hooks are virtual: a subclass adds its effects and calls the base.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  // Copies the designer state; listeners are not copied.
  Button(const Button& other) : Selectable(other) {}

  Event<>& onClick() { return onClick_; }

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  Event<> onClick_;
};

}  // namespace engine
