#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

Bounds WorldBounds(const Transform& t, const Mesh& mesh) {
  // An empty mesh gets a zero-size box at the object's position.
  if (mesh.empty()) return {t.position(), Vec3(0.0f)};
  return mesh.bounds.Transformed(t.localToWorldMatrix());
}

const Mesh& NoMesh() {
  // Static because mesh() hands out a reference that must outlive the call.
  static const Mesh none{"", {Vec3(0.0f), Vec3(0.0f)}, nullptr};
  return none;
}

}  // namespace

const Mesh& MeshRenderer::mesh() const {
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  return filter ? filter->mesh() : NoMesh();
}

void MeshRenderer::SetMesh(Mesh mesh) {
  MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter) filter = &gameObject().AddComponent<MeshFilter>();
  filter->SetMesh(std::move(mesh));
}

Bounds MeshRenderer::bounds() const {
  return WorldBounds(transform(), mesh());
}

Bounds SkinnedMeshRenderer::bounds() const {
  return WorldBounds(transform(), mesh_);
}

}  // namespace engine
