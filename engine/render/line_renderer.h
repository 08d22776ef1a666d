#pragma once
// A line through points (a guide line, a direction arrow), in world space or
// in the object's space. Its texture scrolls through the first material's
// texture offset.

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin; extra points are dropped.
  void SetPositionCount(int count);
  // Out-of-range indices log an error and change nothing.
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  const std::vector<Vec3>& positions() const { return positions_; }

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }

  // A point in world space.
  Vec3 WorldPosition(int index) const;
  Bounds bounds() const override;

 private:
  std::vector<Vec3> positions_;
  bool useWorldSpace_ = true;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
};

}  // namespace engine
