#pragma once
// The base of widgets that take input (buttons, toggles, sliders, scroll
// views are not selectables but input fields are). A selectable ignores
// input while it is not interactable, or while a canvas group above it is
// not interactable. Its pointer hooks are virtual so that a widget class
// can add its own behaviour and call the base.

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  struct Settings {
    bool interactable = true;
    bool operator==(const Settings&) const = default;
  };

  Selectable() = default;
  // Copies the settings; the copy starts without pointer state.
  Selectable(const Selectable& other) : Component(other), settings_(other.settings_) {}

  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  bool interactable() const { return settings_.interactable; }
  void SetInteractable(bool value) { settings_.interactable = value; }
  // Interactable, and allowed by the canvas groups above.
  bool IsInteractable() const;

  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return selected_; }

  RectTransform& rectTransform();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;

  void Awake() override;
  void OnDisable() override;

 protected:
  // Active, enabled and interactable: the widget reacts.
  bool AcceptsInput() const { return isActiveAndEnabled() && IsInteractable(); }

 private:
  Settings settings_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
};

}  // namespace engine
