/*
 * Sums the moves of one finger during the input sample into a single delta, hands it to the drag
 * hooks at the end of the sample, and ends the drag only after that last movement was delivered.
 */
#include "engine/input/drag_area.h"

namespace engine {

void DragArea::FeedDrag(Vec2 delta) {
  frameDelta_ = delta;
  // A finger that goes down and up without moving gets neither OnBeginDrag nor OnEndDrag, because
  // dragging_ stays false.
  if (delta == Vec2(0.0f)) return;
  if (!dragging_) {
    dragging_ = true;
    OnBeginDrag();
  }
  OnDrag(delta);
}

void DragArea::FeedEndDrag() {
  frameDelta_ = Vec2(0.0f);
  if (!dragging_) return;
  dragging_ = false;
  OnEndDrag();
}

void DragArea::OnPointerDown(int pointerId, Vec2 /*position*/) {
  if (pointerId_ >= 0) return;  // one finger at a time
  pointerId_ = pointerId;
  lifted_ = false;
}

void DragArea::OnPointerMove(int pointerId, Vec2 /*position*/, Vec2 delta) {
  if (pointerId == pointerId_) frameDelta_ += delta;
}

void DragArea::OnPointerUp(int pointerId, Vec2 /*position*/, bool /*canceled*/) {
  if (pointerId == pointerId_) lifted_ = true;
}

void DragArea::OnSampleBegin() {
  frameDelta_ = Vec2(0.0f);
}

void DragArea::OnSampleEnd() {
  if (pointerId_ < 0) return;
  const Vec2 delta = frameDelta_;
  FeedDrag(delta);
  if (lifted_) {
    pointerId_ = -1;
    lifted_ = false;
    FeedEndDrag();
  }
}

void DragArea::OnDisable() {
  pointerId_ = -1;
  lifted_ = false;
  FeedEndDrag();
  PointerWidget::OnDisable();
}

}  // namespace engine
