#pragma once
// Scenes for the physics and motor tests: boxes, spheres and bodies placed
// in one call, and stepping by whole physics steps.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/runtime_fixture.h"

namespace engine::testing {

// Records the trigger and collision hooks it receives, with the other
// object's name: "enter:Zone", "stay:Zone", "exit:Zone", "center:Floor"...
class ContactLog : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Add("enter", other); }
  void OnTriggerStay(Collider& other) override { Add("stay", other); }
  void OnTriggerExit(Collider& other) override { Add("exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Add("center", *c.collider);
    lastCollision = c;
  }
  void OnCollisionStay(const Collision& c) override {
    Add("cstay", *c.collider);
    lastCollision = c;
  }
  void OnCollisionExit(const Collision& c) override { Add("cexit", *c.collider); }

  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : entries) n += e == entry;
    return n;
  }
  // Entries other than stays, in order.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const auto& e : entries) {
      if (e.rfind("stay:", 0) != 0 && e.rfind("cstay:", 0) != 0) out.push_back(e);
    }
    return out;
  }

  std::vector<std::string> entries;
  Collision lastCollision;

 private:
  void Add(const char* what, Collider& other) {
    entries.push_back(std::string(what) + ":" + other.gameObject().name());
  }
};

class PhysicsFixture : public RuntimeFixture {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsWorld& world() { return PhysicsWorld::Of(runtime()); }
  // n frames of exactly one physics step each.
  void Steps(int n) { Step(n, kStep); }

  BoxCollider& StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                         bool trigger = false) {
    GameObject& go = Create(name);
    go.transform().SetPosition(position);
    return go.AddComponentWith<BoxCollider>([&](BoxCollider& b) {
      b.SetSize(size);
      b.SetTrigger(trigger);
    });
  }
  Rigidbody& DynamicBox(const std::string& name, const glm::vec3& position,
                        const glm::vec3& size = glm::vec3(1.0f), float mass = 1.0f) {
    GameObject& go = Create(name);
    go.transform().SetPosition(position);
    go.AddComponentWith<BoxCollider>([&](BoxCollider& b) { b.SetSize(size); });
    return go.AddComponentWith<Rigidbody>([&](Rigidbody& r) { r.SetMass(mass); });
  }
  BoxCollider& Floor() { return StaticBox("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
};

}  // namespace engine::testing
