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
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool routedByInput() const { return routedByInput_; }
  void SetRoutedByInput(bool routed) { routedByInput_ = routed; }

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
  int sortingOrder_ = 0;
  bool routedByInput_ = true;
};

}  // namespace engine
