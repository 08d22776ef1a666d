#pragma once
// A mesh by name with its local bounds. The simple shapes have their usual
// sizes: "Cube" (1 on every side), "Sphere" (diameter 1), "Capsule" and
// "Cylinder" (diameter 1, height 2), "Plane" (10 by 10, flat in x-z) and
// "Quad" (1 by 1, in x-y). Any other name is a placeholder model, 1 on every
// side unless given its own bounds. A mesh may also carry triangles of its
// own (MeshGeometry): the window draws those in place of a shape or a
// placeholder, and its bounds are theirs.

#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace engine {

class MeshGeometry;

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

struct Mesh {
  std::string name;
  Bounds bounds{Vec3(0.0f), Vec3(0.5f)};
  // Shared triangles (null for the shapes and placeholders).
  std::shared_ptr<const MeshGeometry> geometry;

  static Mesh Primitive(PrimitiveType type);
  // A simple shape for its name ("Box" is taken as "Cube"), else a placeholder.
  static Mesh Named(std::string name);
  static Mesh Placeholder(std::string name, const Bounds& bounds);
  // A mesh drawn from its geometry, with the geometry's bounds (a null
  // geometry gives a mesh with the name and empty bounds that draws nothing).
  static Mesh FromGeometry(std::string name, std::shared_ptr<const MeshGeometry> geometry);

  bool empty() const { return name.empty(); }
  friend bool operator==(const Mesh& a, const Mesh& b) {
    return a.name == b.name && a.geometry == b.geometry;
  }
};

}  // namespace engine
