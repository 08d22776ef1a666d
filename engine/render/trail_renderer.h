#pragma once
// A trail left behind a moving object. While emitting, every frame after
// all movement the object's position is added when it has moved at least
// minVertexDistance from the newest point; points older than `time` seconds
// (game time) fade out and are removed. Stopping emission keeps the points
// until they expire; Clear removes them at once.

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  struct Point {
    Vec3 position;
    double timeAdded;
  };

  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds > 0.0f ? seconds : 0.0f; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d > 0.0f ? d : 0.0f; }
  float width() const { return width_; }
  void SetWidth(float w) { width_ = w; }

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  const std::vector<Point>& points() const { return points_; }

  void LateUpdate() override;
  Bounds bounds() const override;

 private:
  std::vector<Point> points_;
  bool emitting_ = true;
  float time_ = 5.0f;
  float minVertexDistance_ = 0.1f;
  float width_ = 1.0f;
};

}  // namespace engine
