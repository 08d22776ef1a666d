#pragma once
// A small course for the navigation tests, ground top at y = 0:
//   ground   40 x 40 m around the origin
//   wall     1 m thick, 3 m high, 12 m long on the z axis at x = 0
//   ramp     30 degrees up +z from (10, 0, -16) to a platform 2 m high
//   steep    70 degrees up +z from (-10, 0, -16) to a platform 3 m high
//   steps    a 0.3 m block at (10, 10) and a 0.6 m block at (-10, 10)
//   island   6 x 6 m at (30, 0, 0), 7 m beyond the ground's edge
// The ramps are mesh colliders (their top faces only); the rest are boxes.

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/primitive_colliders.h"
#include "tests/support/runtime_fixture.h"

namespace engine::testing {

class NavFixture : public RuntimeFixture {
 protected:
  static constexpr float kRampRise = 2.0f;
  static constexpr float kSteepRise = 3.0f;

  static float RampRun(float rise, float degrees) { return rise / std::tan(glm::radians(degrees)); }

  GameObject& Box(const std::string& name, const Vec3& centre, const Vec3& size) {
    GameObject& go = Create(name);
    go.transform().SetPosition(centre);
    go.AddComponent<BoxCollider>().SetSize(size);
    return go;
  }

  // A slope's top face from z0 at ground level up by rise at the angle,
  // x from x0 to x0 + 4, then a 4 x 4 platform at the top.
  void Slope(const std::string& name, float x0, float z0, float rise, float degrees) {
    const float z1 = z0 + RampRun(rise, degrees);
    auto mesh = std::make_shared<MeshData>();
    mesh->vertices = {{x0, 0, z0}, {x0 + 4, 0, z0}, {x0 + 4, rise, z1}, {x0, rise, z1}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    Create(name).AddComponent<MeshCollider>().SetMesh(mesh);
    Box(name + "Top", {x0 + 2, rise * 0.5f, z1 + 2}, {4, rise, 4});
  }

  void BuildCourse() {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    Box("Wall", {0, 1.5f, 0}, {1, 3, 12});
    Slope("Ramp", 8, -16, kRampRise, 30);
    Slope("Steep", -12, -16, kSteepRise, 70);
    Box("LowStep", {10, 0.15f, 10}, {4, 0.3f, 4});
    Box("HighStep", {-10, 0.3f, 10}, {4, 0.6f, 4});
    Box("Island", {30, -0.5f, 0}, {6, 1, 6});
  }

  NavMeshSurface& Bake() {
    NavMeshSurface& surface = Create("Surface").AddComponent<NavMeshSurface>();
    EXPECT_TRUE(surface.Bake());
    return surface;
  }

  NavMeshAgent& Agent(const std::string& name, const Vec3& at,
                      NavMeshAgent::Settings settings = {}) {
    GameObject& go = Create(name);
    go.transform().SetPosition(at);
    NavMeshAgent* agent = nullptr;
    Build([&] {
      agent = &go.AddComponentWith<NavMeshAgent>([&](NavMeshAgent& a) { a.SetSettings(settings); });
    });
    return *agent;
  }

  NavMeshWorld& world() { return runtime().Service<NavMeshWorld>(); }
};

}  // namespace engine::testing
