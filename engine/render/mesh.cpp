#include "engine/render/mesh.h"

namespace engine {

Mesh Mesh::Primitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube:
      return {"Cube", {Vec3(0.0f), Vec3(0.5f)}};
    case PrimitiveType::Sphere:
      return {"Sphere", {Vec3(0.0f), Vec3(0.5f)}};
    case PrimitiveType::Capsule:
      return {"Capsule", {Vec3(0.0f), Vec3(0.5f, 1.0f, 0.5f)}};
    case PrimitiveType::Cylinder:
      return {"Cylinder", {Vec3(0.0f), Vec3(0.5f, 1.0f, 0.5f)}};
    case PrimitiveType::Plane:
      return {"Plane", {Vec3(0.0f), Vec3(5.0f, 0.0f, 5.0f)}};
    case PrimitiveType::Quad:
      return {"Quad", {Vec3(0.0f), Vec3(0.5f, 0.5f, 0.0f)}};
  }
  return {"Cube", {Vec3(0.0f), Vec3(0.5f)}};
}

Mesh Mesh::Named(std::string name) {
  if (name == "Cube" || name == "Box") return Primitive(PrimitiveType::Cube);
  if (name == "Sphere") return Primitive(PrimitiveType::Sphere);
  if (name == "Capsule") return Primitive(PrimitiveType::Capsule);
  if (name == "Cylinder") return Primitive(PrimitiveType::Cylinder);
  if (name == "Plane") return Primitive(PrimitiveType::Plane);
  if (name == "Quad") return Primitive(PrimitiveType::Quad);
  return {std::move(name), {Vec3(0.0f), Vec3(0.5f)}};
}

Mesh Mesh::Placeholder(std::string name, const Bounds& bounds) {
  return {std::move(name), bounds};
}

}  // namespace engine
