#pragma once
// Scenes for the level-prop tests: boxes, platforms on kinematic movers and
// a template character, stepped one physics step a frame.

#include <string>

#include "engine/core/game_object.h"
#include "engine/motor/kinematic_mover.h"
#include "engine/physics/primitive_colliders.h"
#include "template/course/template_character.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay::testing {

class PropsFixture : public engine::testing::RuntimeFixture {
 protected:
  static constexpr float kStep = 0.02f;

  // n frames of exactly one physics step each.
  void Steps(int n) { Step(n, kStep); }
  void StepsFor(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

  engine::GameObject& Box(const std::string& name, const engine::Vec3& position,
                          const engine::Vec3& size) {
    engine::GameObject& go = Create(name);
    go.transform().SetPosition(position);
    go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) { b.SetSize(size); });
    return go;
  }
  // A box on a kinematic mover (which adds its kinematic body).
  engine::KinematicMover& MovingBox(const std::string& name, const engine::Vec3& position,
                                    const engine::Vec3& size) {
    return Box(name, position, size).AddComponent<engine::KinematicMover>();
  }
  void Floor() { Box("Floor", {0, -0.5f, 0}, {100, 1, 100}); }

  tmpl::TemplateCharacter Character(const engine::Vec3& feet) {
    tmpl::TemplateCharacterOptions options;
    options.position = feet;
    options.player = false;
    options.interpolate = false;
    options.visible = false;
    return tmpl::SpawnTemplateCharacter(runtime(), options);
  }
};

}  // namespace gameplay::testing
