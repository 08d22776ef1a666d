/*
 * Puts the assets named in shop data onto renderers and filters, leaving in place whatever the
 * data omits. The two Apply methods pair a mesh step with a materials step, each with its own
 * guard.
 */
#include "idle/looks/skin_applier.h"

namespace idle {

void SkinApplier::ApplySkin(const frame::SkinShopData& skin,
                            engine::SkinnedMeshRenderer* renderer) {
  if (!renderer) return;
  // An item with materials but no mesh name keeps the current mesh and still takes the new
  // materials.
  if (!skin.m_mesh.empty()) renderer->SetSharedMesh(engine::Mesh::Named(skin.m_mesh));
  SetMaterials(renderer, skin.m_materials);
}

void SkinApplier::ApplyWingSkin(const frame::WingSkinShopData& wing, engine::MeshFilter* filter,
                                engine::MeshRenderer* renderer) {
  SetMesh(filter, wing.m_mesh);
  SetMaterials(renderer, wing.m_materials);
}

void SkinApplier::SetMesh(engine::MeshFilter* filter, const std::string& mesh) {
  if (filter && !mesh.empty()) filter->SetMesh(engine::Mesh::Named(mesh));
}

void SkinApplier::SetMaterials(engine::Renderer* renderer,
                               const std::vector<std::string>& materials) {
  if (renderer && !materials.empty()) renderer->SetSharedMaterialsByName(materials);
}

}  // namespace idle
