#include "games/tsunami/tsunami_look.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace tsunami {

void PaintCube(engine::GameObject& go, const engine::Color& color) {
  auto material = engine::Material::Create(go.name() + "Look");
  material->SetColor(color);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(material);
}

}  // namespace tsunami
