#pragma once
// A flat floor with one template character on it (no input: it stands
// still unless something pushes it), stepped one physics step per frame.

#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "template/course/template_character.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay::testing {

using engine::Vec3;

class ForcesFixture : public engine::testing::RuntimeFixture {
 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override {
    RuntimeFixture::SetUp();
    Box("Floor", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
  }

  engine::BoxCollider& Box(const std::string& name, const Vec3& position, const Vec3& size,
                           bool trigger = false) {
    auto& go = Create(name);
    go.transform().SetPosition(position);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
  }

  tmpl::TemplateCharacter Spawn(const Vec3& position) {
    tmpl::TemplateCharacterOptions options;
    options.name = "Runner";
    options.player = false;
    options.position = position;
    options.interpolate = false;
    options.visible = false;
    return tmpl::SpawnTemplateCharacter(runtime(), options);
  }

  // Frames of exactly one physics step each.
  void Steps(int n) { Step(n, kDt); }
};

}  // namespace gameplay::testing
