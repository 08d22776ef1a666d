/*
 * Small factories for the scene's placeholder art: a material from Paint can be handed to several
 * Shape calls, and Sign adds text beside the shapes. Shape and Sign place their new object in the
 * parent's local space and return the component they added, so the caller can adjust it further.
 */
#include "idle/climb/climb_scene_parts.h"

namespace idle::climb_parts {

std::shared_ptr<engine::Material> Paint(const std::string& name, const engine::Color& color) {
  auto material = engine::Material::Create(name);
  material->SetColor(color);
  return material;
}

engine::MeshRenderer& Shape(engine::Runtime& runtime, const std::string& name, engine::Transform* parent,
                            engine::PrimitiveType type, const engine::Vec3& localPosition,
                            const engine::Vec3& scale, const std::shared_ptr<engine::Material>& paint) {
  engine::GameObject& go = runtime.CreateGameObject(name, parent);
  go.transform().SetLocalPosition(localPosition);
  go.transform().SetLocalScale(scale);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(type));
  renderer.SetSharedMaterial(paint);
  return renderer;
}

engine::WorldText& Sign(engine::Runtime& runtime, engine::Transform& parent, const std::string& text,
                        const engine::Vec3& localPosition, const engine::Color& color, float size) {
  engine::GameObject& go = runtime.CreateGameObject("Label", &parent);
  go.transform().SetLocalPosition(localPosition);
  // The quarter turn is relative to the parent, so a label under a rotated parent no longer reads
  // from +x.
  go.transform().SetLocalRotation(engine::AngleAxis(90.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
  auto& label = go.AddComponent<engine::WorldText>();
  label.SetText(text);
  label.SetColor(color);
  label.SetFontSize(14);
  label.SetCharacterSize(size);
  return label;
}

}  // namespace idle::climb_parts
