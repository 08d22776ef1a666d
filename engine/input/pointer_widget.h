#pragma once
// Base of the on-screen controls that take pointers directly from the input
// system: a pointer that goes down inside HitTest is captured by the widget
// until it is lifted, and its moves go to that widget only. Where widgets
// overlap, the highest sortingOrder wins, then the one enabled last.
//
// A widget that a UI canvas drives instead (its event system routes the
// pointer) is switched off the input routing with SetRoutedByInput(false)
// and fed through the subclass's own methods.
//
// Subclasses that override OnEnable or OnDisable call the base.

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class PointerWidget : public Component {
 public:
  struct Settings {
    int sortingOrder = 0;       // higher widgets take a finger first
    bool routedByInput = true;  // false: fed only by hand
    bool operator==(const Settings&) const = default;
  };

  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  int sortingOrder() const { return settings_.sortingOrder; }
  void SetSortingOrder(int order) { settings_.sortingOrder = order; }
  bool routedByInput() const { return settings_.routedByInput; }
  void SetRoutedByInput(bool routed) { settings_.routedByInput = routed; }

  // Whether a pointer going down at this screen point belongs to the widget.
  virtual bool HitTest(Vec2 screenPoint) const = 0;
  virtual void OnPointerDown(int /*pointerId*/, Vec2 /*position*/) {}
  virtual void OnPointerMove(int /*pointerId*/, Vec2 /*position*/, Vec2 /*delta*/) {}
  virtual void OnPointerUp(int /*pointerId*/, Vec2 /*position*/, bool /*canceled*/) {}
  // Called at the start of every frame's input sample, before its events,
  // and at its end, after them.
  virtual void OnSampleBegin() {}
  virtual void OnSampleEnd() {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  Settings settings_;
};

}  // namespace engine
