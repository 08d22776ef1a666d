/*
 * Makes the plain coloured boxes of the scene: PaintedBox creates and places an object, then
 * PaintCube gives it a cube mesh and a material of the wanted colour. PaintCube also works alone
 * on an existing object, and it adds a new renderer on each call.
 */
#include "games/tsunami/tsunami_look.h"

#include "engine/physics/primitive_colliders.h"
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

engine::GameObject& PaintedBox(engine::Runtime& runtime, const std::string& name,
                               const engine::Vec3& center, const engine::Vec3& size,
                               const engine::Color& color, bool collider, engine::Transform* parent,
                               const engine::Quat& rotation) {
  engine::GameObject& go = runtime.CreateGameObject(name, parent);
  go.transform().SetPositionAndRotation(center, rotation);
  // The size is applied as local scale, so a scaled parent stretches the box further and children
  // of the box inherit its scale. The collider below is given no size of its own.
  go.transform().SetLocalScale(size);
  if (collider) go.AddComponent<engine::BoxCollider>();
  PaintCube(go, color);
  return go;
}

}  // namespace tsunami
