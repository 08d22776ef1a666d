#pragma once
// Placeholder art of the climb scene: coloured shapes and world labels (read
// from +x, where the start camera looks from), and
// the walk-in zones and stands on their pedestals.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"

namespace idle::climb_parts {

std::shared_ptr<engine::Material> Paint(const std::string& name, const engine::Color& color);

// A shape under parent at a local position and scale.
engine::MeshRenderer& Shape(engine::Runtime& runtime, const std::string& name, engine::Transform* parent,
                            engine::PrimitiveType type, const engine::Vec3& localPosition,
                            const engine::Vec3& scale, const std::shared_ptr<engine::Material>& paint);

engine::WorldText& Sign(engine::Runtime& runtime, engine::Transform& parent, const std::string& text,
                        const engine::Vec3& localPosition, const engine::Color& color, float size = 0.15f);

// A 2 x 2 x 2 walk-in trigger of type T on a pedestal, with a label.
template <typename T, typename Init>
T& Pad(engine::Runtime& runtime, const std::string& name, engine::Transform* parent, const engine::Vec3& at,
       const std::shared_ptr<engine::Material>& pedestal, const std::string& label, Init init) {
  engine::GameObject& go = runtime.CreateGameObject(name, parent);
  go.transform().SetPosition(at);
  go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize({2.0f, 2.0f, 2.0f});
    b.SetCenter({0.0f, 1.0f, 0.0f});
    b.SetTrigger(true);
  });
  Shape(runtime, "Pedestal", &go.transform(), engine::PrimitiveType::Cylinder, {0.0f, 0.1f, 0.0f},
        {1.8f, 0.1f, 1.8f}, pedestal);
  if (!label.empty()) Sign(runtime, go.transform(), label, {0.0f, 2.4f, 0.0f}, engine::Color::White());
  return go.AddComponentWith<T>(init);
}

}  // namespace idle::climb_parts
