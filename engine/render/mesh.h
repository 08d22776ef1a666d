#pragma once
// A mesh by name with its local bounds. The simple shapes have their usual
// sizes: "Cube" (1 on every side), "Sphere" (diameter 1), "Capsule" and
// "Cylinder" (diameter 1, height 2), "Plane" (10 by 10, flat in x-z) and
// "Quad" (1 by 1, in x-y). Any other name is a placeholder model, 1 on every
// side unless given its own bounds.

#include <string>

#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

struct Mesh {
  std::string name;
  Bounds bounds{Vec3(0.0f), Vec3(0.5f)};

  static Mesh Primitive(PrimitiveType type);
  // A simple shape for its name ("Box" is taken as "Cube"), else a placeholder.
  static Mesh Named(std::string name);
  static Mesh Placeholder(std::string name, const Bounds& bounds);

  bool empty() const { return name.empty(); }
  friend bool operator==(const Mesh& a, const Mesh& b) { return a.name == b.name; }
};

}  // namespace engine
