/*
 * Makes mesh values from a shape type, a name, given bounds or real triangles. Bounds are written
 * as a centre and half sizes. The geometry pointer stays null except in FromGeometry, and an
 * unknown name falls back to a unit box.
 */
#include "engine/render/mesh.h"

#include "engine/render/mesh_geometry.h"

namespace engine {

Mesh Mesh::Primitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube:
      return {"Cube", {Vec3(0.0f), Vec3(0.5f)}, nullptr};
    case PrimitiveType::Sphere:
      return {"Sphere", {Vec3(0.0f), Vec3(0.5f)}, nullptr};
    case PrimitiveType::Capsule:
      // Half sizes: 0.5, 1, 0.5 means 1 wide, 2 high and 1 deep.
      return {"Capsule", {Vec3(0.0f), Vec3(0.5f, 1.0f, 0.5f)}, nullptr};
    case PrimitiveType::Cylinder:
      return {"Cylinder", {Vec3(0.0f), Vec3(0.5f, 1.0f, 0.5f)}, nullptr};
    case PrimitiveType::Plane:
      return {"Plane", {Vec3(0.0f), Vec3(5.0f, 0.0f, 5.0f)}, nullptr};
    case PrimitiveType::Quad:
      return {"Quad", {Vec3(0.0f), Vec3(0.5f, 0.5f, 0.0f)}, nullptr};
  }
  // Reached when the value matches no enumerator, such as one cast from an integer.
  return {"Cube", {Vec3(0.0f), Vec3(0.5f)}, nullptr};
}

Mesh Mesh::Named(std::string name) {
  // Matching is exact and case-sensitive: "cube" becomes a placeholder. "Box" yields a mesh named
  // "Cube", so the two compare equal.
  if (name == "Cube" || name == "Box") return Primitive(PrimitiveType::Cube);
  if (name == "Sphere") return Primitive(PrimitiveType::Sphere);
  if (name == "Capsule") return Primitive(PrimitiveType::Capsule);
  if (name == "Cylinder") return Primitive(PrimitiveType::Cylinder);
  if (name == "Plane") return Primitive(PrimitiveType::Plane);
  if (name == "Quad") return Primitive(PrimitiveType::Quad);
  return {std::move(name), {Vec3(0.0f), Vec3(0.5f)}, nullptr};
}

Mesh Mesh::Placeholder(std::string name, const Bounds& bounds) {
  return {std::move(name), bounds, nullptr};
}

Mesh Mesh::FromGeometry(std::string name, std::shared_ptr<const MeshGeometry> geometry) {
  Mesh mesh{std::move(name), {Vec3(0.0f), Vec3(0.0f)}, nullptr};
  // Must read the bounds before the next line moves the pointer away.
  if (geometry) mesh.bounds = geometry->bounds();
  mesh.geometry = std::move(geometry);
  return mesh;
}

}  // namespace engine
