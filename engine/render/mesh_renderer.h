#pragma once
// Mesh drawing: a MeshFilter holds the mesh of its object; the MeshRenderer
// draws it with its materials. A SkinnedMeshRenderer (a character's body)
// holds its own mesh.

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter : public Component {
 public:
  const Mesh& mesh() const { return mesh_; }
  void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); }

 private:
  Mesh mesh_;
};

class MeshRenderer : public Renderer {
 public:
  // The mesh of the MeshFilter on this object (an empty mesh without one).
  const Mesh& mesh() const;
  // Sets the MeshFilter's mesh, adding the filter when missing.
  void SetMesh(Mesh mesh);

  Bounds bounds() const override;
};

class SkinnedMeshRenderer : public Renderer {
 public:
  const Mesh& sharedMesh() const { return mesh_; }
  void SetSharedMesh(Mesh mesh) { mesh_ = std::move(mesh); }

  Bounds bounds() const override;

 private:
  Mesh mesh_;
};

}  // namespace engine
