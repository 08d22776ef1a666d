#pragma once
// Triangle meshes of the simple shapes, built on the CPU. Sizes are the
// usual ones of a game engine's built-in shapes: a box 1 on every side, a
// sphere 1 across, a capsule and a cylinder 1 across and 2 tall along y, a
// plane 10 by 10 flat in x-z facing +y, a quad 1 by 1 in x-y facing -z. All
// are centred on the origin; normals point outward.

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

inline constexpr int kMeshShapeCount = 6;

struct MeshVertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
};

struct ShapeMesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

// segments: divisions round the y axis of the round shapes (at least 3).
ShapeMesh BuildShapeMesh(MeshShape shape, int segments = 24);

}  // namespace engine
