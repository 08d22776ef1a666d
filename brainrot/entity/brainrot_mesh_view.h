#pragma once
// The mesh side of a pooled brainrot: its kind record, mesh and materials.
// When created it registers itself as its brainrot's mesh view.

#include <memory>
#include <string>

#include "brainrot/model/brainrot_types.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace brainrot {

class Brainrot;

class BrainrotMeshView : public engine::Component {
 public:
  engine::Ref<Brainrot> m_brainrot;
  engine::Ref<engine::MeshRenderer> m_renderer;  // holds the mesh too
  const TsunamiBrainrot_Data* Data = nullptr;

  void Awake() override;

  // Stores the record, gives the brainrot its kind (SetBaseData, ApplyData),
  // the renderer the kind's materials and mesh, and the brainrot its level.
  void Setup(const TsunamiBrainrot_Data& data, int level);
  // The kind's own materials.
  void RestoreMaterials();
  // The renderer's first material.
  void SetMaterial(std::shared_ptr<engine::Material> material);
  void SetMesh(const TsunamiBrainrot_Data& data);
  // Every material slot gets the one material.
  void SetAllMaterials(const std::shared_ptr<engine::Material>& material);

  // The name of the renderer's first material; empty without one.
  std::string FirstMaterialName() const;

  Brainrot* brainrot() const { return m_brainrot.Get(); }
};

}  // namespace brainrot
