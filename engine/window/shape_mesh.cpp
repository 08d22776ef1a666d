/*
 * Builds each shape by appending vertices and indices to one ShapeMesh. Flat faces go through
 * AddFace; the round builders lay out rings or columns of vertices first and then join neighbours
 * by index arithmetic, so the order in which they add vertices must match that arithmetic.
 * Positions are repeated where normals differ, which keeps edges sharp.
 */
#include "engine/window/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint32_t AddVertex(ShapeMesh& mesh, const Vec3& position, const Vec3& normal) {
  mesh.vertices.push_back({position, normal});
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void AddQuad(ShapeMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// A flat rectangle with corner `origin` spanned by u and v, facing normal.
void AddFace(ShapeMesh& mesh, const Vec3& origin, const Vec3& u, const Vec3& v,
             const Vec3& normal) {
  // The corners are new for each face because a vertex carries a single normal; a box thus has 24
  // vertices, not 8.
  std::uint32_t a = AddVertex(mesh, origin, normal);
  std::uint32_t b = AddVertex(mesh, origin + u, normal);
  std::uint32_t c = AddVertex(mesh, origin + u + v, normal);
  std::uint32_t d = AddVertex(mesh, origin + v, normal);
  AddQuad(mesh, a, b, c, d);
}

ShapeMesh Box() {
  ShapeMesh mesh;
  const float h = 0.5f;
  AddFace(mesh, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
  AddFace(mesh, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0});
  AddFace(mesh, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  AddFace(mesh, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});
  AddFace(mesh, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  AddFace(mesh, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  return mesh;
}

// Rings of a sphere of `radius` whose upper half is lifted by `lift` and lower
// half lowered by it: a sphere for lift 0, a capsule otherwise. The equator
// is doubled so that the straight middle of a capsule gets its own rings.
ShapeMesh RoundShape(float radius, float lift, int segments) {
  ShapeMesh mesh;
  // At 24 segments each half gets 6 steps, so 7 rings, 14 in all. The floor of 2 keeps a ring
  // between pole and equator at low counts.
  const int halfRings = std::max(2, segments / 4);
  std::vector<std::pair<float, float>> rings;  // (polar angle, y offset)
  for (int i = 0; i <= halfRings; ++i) rings.emplace_back(kPi * 0.5f * i / halfRings, lift);
  for (int i = 0; i <= halfRings; ++i) {
    rings.emplace_back(kPi * 0.5f + kPi * 0.5f * i / halfRings, -lift);
  }
  // The extra column, a full turn round, repeats the first, so the last quad can use s + 1 without
  // wrapping.
  const int columns = segments + 1;
  for (const auto& [polar, offset] : rings) {
    for (int s = 0; s < columns; ++s) {
      float azimuth = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      Vec3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
             std::sin(polar) * std::sin(azimuth)};
      // The lift moves the position but not the normal, so both equator rings keep horizontal
      // normals and a capsule's middle shades as a straight wall. With radius 0.5 and lift 0.5 the
      // top lies at y = 1.
      AddVertex(mesh, n * radius + Vec3(0.0f, offset, 0.0f), n);
    }
  }
  // At the poles, and between the two equator rings of a sphere, corners coincide and some
  // triangles have no area.
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int s = 0; s < segments; ++s) {
      auto a = static_cast<std::uint32_t>(r * columns + s);
      auto b = static_cast<std::uint32_t>(r * columns + s + 1);
      auto c = static_cast<std::uint32_t>((r + 1) * columns + s + 1);
      auto d = static_cast<std::uint32_t>((r + 1) * columns + s);
      AddQuad(mesh, a, b, c, d);
    }
  }
  return mesh;
}

ShapeMesh Cylinder(int segments) {
  ShapeMesh mesh;
  const float r = 0.5f;
  const float h = 1.0f;
  for (int s = 0; s <= segments; ++s) {
    float azimuth = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    Vec3 n{std::cos(azimuth), 0.0f, std::sin(azimuth)};
    AddVertex(mesh, n * r + Vec3(0, -h, 0), n);
    AddVertex(mesh, n * r + Vec3(0, h, 0), n);
  }
  for (int s = 0; s < segments; ++s) {
    // Column s has its bottom vertex at 2s and its top one at 2s + 1, so base + 2 and base + 3
    // belong to the next column.
    auto base = static_cast<std::uint32_t>(s * 2);
    AddQuad(mesh, base, base + 2, base + 3, base + 1);
  }
  // The caps need rim vertices of their own, as those of the wall have sideways normals.
  for (float y : {-h, h}) {
    Vec3 n{0.0f, y > 0 ? 1.0f : -1.0f, 0.0f};
    std::uint32_t centre = AddVertex(mesh, {0.0f, y, 0.0f}, n);
    for (int s = 0; s <= segments; ++s) {
      float azimuth = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      AddVertex(mesh, {r * std::cos(azimuth), y, r * std::sin(azimuth)}, n);
    }
    for (int s = 0; s < segments; ++s) {
      auto first = static_cast<std::uint32_t>(centre + 1 + s);
      mesh.indices.insert(mesh.indices.end(), {centre, first, first + 1});
    }
  }
  return mesh;
}

}  // namespace

ShapeMesh BuildShapeMesh(MeshShape shape, int segments) {
  // Fewer than 3 divisions enclose no volume, and 0 would divide by zero in the azimuth.
  segments = std::max(3, segments);
  switch (shape) {
    case MeshShape::Box:
      return Box();
    case MeshShape::Sphere:
      return RoundShape(0.5f, 0.0f, segments);
    case MeshShape::Capsule:
      return RoundShape(0.5f, 0.5f, segments);
    case MeshShape::Cylinder:
      return Cylinder(segments);
    case MeshShape::Plane: {
      ShapeMesh mesh;
      AddFace(mesh, {-5.0f, 0.0f, -5.0f}, {0, 0, 10}, {10, 0, 0}, {0, 1, 0});
      return mesh;
    }
    case MeshShape::Quad: {
      ShapeMesh mesh;
      AddFace(mesh, {-0.5f, -0.5f, 0.0f}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
      return mesh;
    }
  }
  return Box();
}

}  // namespace engine
