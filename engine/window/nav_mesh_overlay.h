#pragma once
// The baked nav mesh drawn over the world, see-through, for looking at what
// agents can walk on: toggled by F2 in the window (GameView) or by code.

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class GlRenderer;
class Runtime;

class NavMeshOverlay {
 public:
  static constexpr Color kFill{0.10f, 0.85f, 0.95f, 0.45f};
  // Above the surface it covers, so that the ground does not hide it (m).
  static constexpr float kLift = 0.06f;

  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Toggle() { visible_ = !visible_; }

  // Draws the runtime's mesh when visible (after the world, before the UI).
  void Draw(Runtime& runtime, GlRenderer& gl);

 private:
  bool visible_ = false;
  std::uint64_t version_ = 0;
  const void* world_ = nullptr;
  std::vector<Vec3> triangles_;
};

}  // namespace engine
