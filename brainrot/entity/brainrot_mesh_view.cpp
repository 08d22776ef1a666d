/*
 * Dresses a brainrot as a given kind. Setup is the entry point: it feeds the record to the
 * brainrot and the renderer, and the material methods can then override or restore the look.
 */
#include "brainrot/entity/brainrot_mesh_view.h"

#include <vector>

#include "brainrot/entity/brainrot.h"
#include "engine/render/mesh.h"

namespace brainrot {

void BrainrotMeshView::Awake() {
  if (Brainrot* b = m_brainrot.Get()) b->m_meshComponent = engine::Ref<BrainrotMeshView>(this);
}

void BrainrotMeshView::Setup(const TsunamiBrainrot_Data& data, int level) {
  // Stored first because RestoreMaterials reads its materials from it.
  Data = &data;
  Brainrot* b = m_brainrot.Get();
  if (b) {
    // SetBaseData goes before ApplyData, whose profit refresh reads the base price through the
    // pointer it stores.
    b->SetBaseData(data.Data);
    b->ApplyData(data.Data);
  }
  RestoreMaterials();
  SetMesh(data);
  if (b) b->SetLevel(level);
}

void BrainrotMeshView::RestoreMaterials() {
  engine::MeshRenderer* renderer = m_renderer.Get();
  if (!renderer || !Data) return;
  renderer->SetSharedMaterialsByName(Data->m_mats);
}

void BrainrotMeshView::SetMaterial(std::shared_ptr<engine::Material> material) {
  engine::MeshRenderer* renderer = m_renderer.Get();
  if (!renderer || !material) return;
  // Works on a copy of the list and sets it back whole, so slots after the first keep their
  // materials.
  std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
  if (materials.empty()) {
    materials.push_back(std::move(material));
  } else {
    materials.front() = std::move(material);
  }
  renderer->SetSharedMaterials(std::move(materials));
}

void BrainrotMeshView::SetMesh(const TsunamiBrainrot_Data& data) {
  if (engine::MeshRenderer* renderer = m_renderer.Get()) {
    renderer->SetMesh(engine::Mesh::Named(data.m_mesh));
  }
}

void BrainrotMeshView::SetAllMaterials(const std::shared_ptr<engine::Material>& material) {
  engine::MeshRenderer* renderer = m_renderer.Get();
  if (!renderer || !material) return;
  // Counts at least one slot, so a renderer with 0 materials still gets the one; with 3 it gets
  // three shared references.
  const std::size_t count = std::max<std::size_t>(renderer->materialCount(), 1);
  renderer->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(count, material));
}

std::string BrainrotMeshView::FirstMaterialName() const {
  const engine::MeshRenderer* renderer = m_renderer.Get();
  if (!renderer) return {};
  const std::shared_ptr<engine::Material> first = renderer->sharedMaterial();
  return first ? first->name() : std::string();
}

}  // namespace brainrot
