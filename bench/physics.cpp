// Physics and character motor hot paths, side by side with plain Bullet on
// the same course (a 200 x 200 floor with 500 static boxes). Figures to
// reach on the development machine:
//   BM_MotorStep/100       at most BM_BulletCharacterStep/100 (one physics step each)
//   BM_RaycastEngine/10000 at most 1.2x BM_RaycastBullet/10000
//   BM_DynamicStep         (200 dynamic bodies, 100 triggers): reported
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace engine;

// Simulated seconds per physics step, shared by every benchmark here so that the engine's and
// Bullet's steps cover the same time.
constexpr float kDt = 0.02f;
constexpr float kSpeed = 4.0f;

// Both fields are in metres, and size holds full edge lengths; code that needs half extents must
// halve it, as BulletWorld::Add does.
struct Box {
  glm::vec3 center;
  glm::vec3 size;
};

// The course: boxes of various heights (low steps to walls) scattered over
// the floor, the same for every benchmark.
std::vector<Box> Course() {
  // The fixed seed gives EngineWorld and BulletWorld the same boxes. Another draw, or a different
  // order of draws, changes the course for all benchmarks and makes earlier figures incomparable.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-95.0f, 95.0f);
  std::uniform_real_distribution<float> side(0.5f, 3.0f);
  std::uniform_real_distribution<float> height(0.2f, 3.0f);
  std::vector<Box> boxes;
  for (int i = 0; i < 500; ++i) {
    glm::vec3 size(side(rng), height(rng), side(rng));
    // The centre is raised by half the height so that each box stands on the floor's top at y = 0:
    // a box 3 m high gets its centre at y = 1.5.
    boxes.push_back({{pos(rng), size.y * 0.5f, pos(rng)}, size});
  }
  return boxes;
}

// Feet position of character i, in rows of ten spaced 18 m apart. Integer division picks the row:
// i = 0 gives (-90, 0, -90) and i = 99 gives (72, 0, 72).
glm::vec3 Spawn(int i) {
  return {-90.0f + (i % 10) * 18.0f, 0.0f, -90.0f + (i / 10) * 18.0f};
}

// Walking direction of character i at step n: a new heading every two seconds.
glm::vec3 Heading(int i, int step) {
  // The integer division holds the angle for 100 steps of 0.02 s. Character 1 at step 250 gets (37
  // + 2 * 53) * 0.1 = 14.3 radians. The result depends on i and step alone, so both character
  // benchmarks steer alike.
  float a = static_cast<float>(i * 37 + (step / 100) * 53) * 0.1f;
  return {std::cos(a), 0.0f, std::sin(a)};
}

// --- The engine side.

class Walker : public Component, public ICharacterController {
 public:
  // The motor is used without a null check, so the CharacterMotor must already be on the object
  // when the Walker is added.
  void Awake() override {
    motor = gameObject().GetComponent<CharacterMotor>();
    motor->SetController(this);
  }
  bool CanCollideWith(Collider&) override { return true; }
  void ProcessHitStability(Collider&, const glm::vec3&, const glm::vec3&, const glm::vec3&,
                           const glm::quat&, HitStabilityReport&) override {}
  void ComputeRotation(glm::quat&, float) override {}
  void BeforeMotorUpdate(float) override {}
  void OnGroundHit(Collider&, const glm::vec3&, const glm::vec3&,
                   const HitStabilityReport&) override {}
  void OnMovementHit(Collider&, const glm::vec3&, const glm::vec3&,
                     const HitStabilityReport&) override {}
  // v comes in as the current velocity and is changed in place. Stable ground replaces it
  // entirely, which drops any falling speed. In the air only x and z are overwritten, while y
  // keeps building up by 30 * 0.02 = 0.6 m/s per step, the same gravity as the Bullet characters
  // have.
  void ComputeVelocity(glm::vec3& v, float dt) override {
    const auto& g = motor->groundingStatus();
    if (g.isStableOnGround) {
      v = motor->GetDirectionTangentToSurface(heading, g.groundNormal) * kSpeed;
    } else {
      v.x = heading.x * kSpeed;
      v.z = heading.z * kSpeed;
      v.y -= 30.0f * dt;
    }
  }
  void AfterGrounding(float) override {}
  void OnDiscreteCollision(Collider&) override {}
  void AfterMotorUpdate(float) override {}

  CharacterMotor* motor = nullptr;
  // Horizontal unit vector, rewritten by BM_MotorStep before each step; its length matters because
  // ComputeVelocity multiplies it by kSpeed.
  glm::vec3 heading{1, 0, 0};
};

struct EngineWorld {
  EngineWorld() {
    Log::SetStderrEnabled(false);
    RuntimeOptions options;
    options.clock = &clock;
    runtime = std::make_unique<Runtime>(options);
    GameObject& floor = runtime->CreateGameObject("Floor");
    // The floor is 1 m thick, so a centre at -0.5 puts its top at y = 0, where Spawn and Course
    // expect it.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponentWith<BoxCollider>([](BoxCollider& b) { b.SetSize({200, 1, 200}); });
    for (const Box& box : Course()) {
      GameObject& go = runtime->CreateGameObject("Box");
      go.transform().SetPosition(box.center);
      go.AddComponentWith<BoxCollider>([&](BoxCollider& b) { b.SetSize(box.size); });
    }
  }
  PhysicsWorld& world() { return PhysicsWorld::Of(*runtime); }

  // Declared before runtime because the runtime is given a pointer to it: members are destroyed in
  // reverse order, so the clock outlives the runtime.
  ManualClock clock;
  std::unique_ptr<Runtime> runtime;
};

void BM_MotorStep(benchmark::State& state) {
  EngineWorld env;
  std::vector<Walker*> walkers;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject& go = env.runtime->CreateGameObject("Walker");
    go.transform().SetPosition(Spawn(i));
    go.AddComponentWith<CharacterMotor>([](CharacterMotor& m) { m.SetInterpolate(false); });
    // Added after the motor, which Walker::Awake looks up.
    walkers.push_back(&go.AddComponent<Walker>());
  }
  PhysicsWorld& world = env.world();
  int step = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      // Steering is part of the timed work, as setWalkDirection is in the Bullet counterpart.
      walkers[i]->heading = Heading(static_cast<int>(i), step);
    }
    world.Step(kDt);
    ++step;
  }
  int grounded = 0;
  // Counts the characters standing after the last step. Comparing it with the Bullet benchmark's
  // counter shows whether both sides really walked on the ground rather than fell.
  for (Walker* w : walkers) grounded += w->motor->groundingStatus().isStableOnGround;
  state.counters["grounded"] = grounded;
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel("target: <= BM_BulletCharacterStep");
}
BENCHMARK(BM_MotorStep)->Arg(100)->Unit(benchmark::kMicrosecond);

// --- Plain Bullet with its own kinematic character controller.

struct BulletWorld {
  BulletWorld() {
    dispatcher = std::make_unique<btCollisionDispatcher>(&configuration);
    // Bullet needs this callback to keep each ghost object's list of overlapping pairs; without it
    // the character controllers would not find the contacts they must be pushed out of.
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostCallback);
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), &broadphase, &solver,
                                                      &configuration);
    world->setGravity(btVector3(0, -30, 0));
    Add({{0, -0.5f, 0}, {200, 1, 200}});
    for (const Box& box : Course()) Add(box);
  }
  ~BulletWorld() {
    // The Bullet world keeps raw pointers and is declared before these vectors, so it is destroyed
    // after them. Everything is taken out here first, or its destructor would visit freed objects.
    for (auto& c : characters) world->removeAction(c.get());
    for (auto& g : ghosts) world->removeCollisionObject(g.get());
    for (auto& o : objects) world->removeCollisionObject(o.get());
  }
  void Add(const Box& box) {
    // btBoxShape takes half extents: the 200 x 1 x 200 floor becomes 100 x 0.5 x 100.
    auto shape = std::make_unique<btBoxShape>(btVector3(box.size.x, box.size.y, box.size.z) * 0.5f);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                          btVector3(box.center.x, box.center.y, box.center.z)));
    // The mask is every group but the static one, so the broadphase makes no pairs among the 501
    // static boxes.
    world->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    // The collision object and the world hold only raw pointers; these vectors own the shape and
    // the object for as long as the world uses them.
    shapes.push_back(std::move(shape));
    objects.push_back(std::move(object));
  }
  void AddCharacter(const glm::vec3& feet) {
    auto ghost = std::make_unique<btPairCachingGhostObject>();
    // A ghost is placed by its centre. The capsule is 2 m high (a 1 m cylinder plus two caps of
    // radius 0.5), so the centre lies 1 m above the feet.
    ghost->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(feet.x, feet.y + 1.0f, feet.z)));
    ghost->setCollisionShape(&capsule);
    ghost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
    auto character = std::make_unique<btKinematicCharacterController>(ghost.get(), &capsule, 0.5f,
                                                                      btVector3(0, 1, 0));
    character->setGravity(btVector3(0, -30, 0));
    // CharacterFilter is absent from the mask, so these characters meet the floor and boxes but
    // not one another.
    world->addCollisionObject(ghost.get(), btBroadphaseProxy::CharacterFilter,
                              btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
    // Registering the controller as an action makes stepSimulation move it; no separate update
    // call is needed.
    world->addAction(character.get());
    ghosts.push_back(std::move(ghost));
    characters.push_back(std::move(character));
  }

  btDefaultCollisionConfiguration configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  btDbvtBroadphase broadphase;
  btGhostPairCallback ghostCallback;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  // One shape shared by all the characters, so it must outlive their ghosts and controllers.
  btCapsuleShape capsule{0.5f, 1.0f};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btPairCachingGhostObject>> ghosts;
  std::vector<std::unique_ptr<btKinematicCharacterController>> characters;
};

void BM_BulletCharacterStep(benchmark::State& state) {
  BulletWorld env;
  for (int i = 0; i < state.range(0); ++i) env.AddCharacter(Spawn(i));
  int step = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < env.characters.size(); ++i) {
      // Bullet's walk direction is the displacement per step, not a velocity: 4 m/s * 0.02 s =
      // 0.08 m.
      glm::vec3 h = Heading(static_cast<int>(i), step) * (kSpeed * kDt);
      env.characters[i]->setWalkDirection(btVector3(h.x, h.y, h.z));
    }
    // Zero substeps makes Bullet take exactly one step of kDt. With its usual time accumulator,
    // rounding could leave a call with no step or with two.
    env.world->stepSimulation(kDt, 0, kDt);
    ++step;
  }
  int grounded = 0;
  for (auto& c : env.characters) grounded += c->onGround();
  state.counters["grounded"] = grounded;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BulletCharacterStep)->Arg(100)->Unit(benchmark::kMicrosecond);

// --- Ray casts: the same rays through the engine and straight on its Bullet world.

struct RaySet {
  explicit RaySet(int n) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-95.0f, 95.0f);
    std::uniform_real_distribution<float> dir(-1.0f, 1.0f);
    for (int i = 0; i < n; ++i) {
      origins.emplace_back(pos(rng), 1.0f, pos(rng));
      // The fixed downward part keeps the vector from being zero before it is normalized, and
      // brings each ray to floor level after at most 5 m along x or z. From an origin within 95 m
      // that is still over the floor, and at most about 7.1 m along the ray, well within
      // kRayLength.
      glm::vec3 d(dir(rng), -0.2f, dir(rng));
      directions.push_back(glm::normalize(d));
    }
  }
  std::vector<glm::vec3> origins;
  std::vector<glm::vec3> directions;
};
constexpr float kRayLength = 30.0f;

void BM_RaycastEngine(benchmark::State& state) {
  EngineWorld env;
  PhysicsWorld& world = env.world();
  RaySet rays(static_cast<int>(state.range(0)));
  int hits = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < rays.origins.size(); ++i) {
      RaycastHit hit;
      hits += world.Raycast(rays.origins[i], rays.directions[i], hit, kRayLength);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel("target: <= 1.2x BM_RaycastBullet");
}
BENCHMARK(BM_RaycastEngine)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RaycastBullet(benchmark::State& state) {
  EngineWorld env;
  // This is the engine's own Bullet world, not a BulletWorld, so both ray benchmarks search the
  // same bodies and differ by the engine's wrapper.
  btDiscreteDynamicsWorld* world = env.world().bulletWorld();
  RaySet rays(static_cast<int>(state.range(0)));
  int hits = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < rays.origins.size(); ++i) {
      const glm::vec3& o = rays.origins[i];
      // rayTest takes two end points, while the engine call takes a direction and a length; the
      // unit direction makes both cover 30 m.
      glm::vec3 e = o + rays.directions[i] * kRayLength;
      btVector3 from(o.x, o.y, o.z);
      btVector3 to(e.x, e.y, e.z);
      // Built anew for each ray, because the callback keeps the closest hit so far and would carry
      // it into the next ray.
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      world->rayTest(from, to, cb);
      hits += cb.hasHit();
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RaycastBullet)->Arg(10000)->Unit(benchmark::kMicrosecond);

// --- A step with 200 dynamic bodies falling onto the course through 100 triggers.

struct CountingTrigger : Component {
  int events = 0;
  void OnTriggerEnter(Collider&) override { ++events; }
  void OnTriggerStay(Collider&) override { ++events; }
  void OnTriggerExit(Collider&) override { ++events; }
};

void BM_DynamicStep(benchmark::State& state) {
  EngineWorld env;
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> pos(-30.0f, 30.0f);
  for (int i = 0; i < 100; ++i) {
    GameObject& go = env.runtime->CreateGameObject("Trigger");
    go.transform().SetPosition({pos(rng), 2.0f, pos(rng)});
    go.AddComponentWith<BoxCollider>([](BoxCollider& b) {
      // Centred at y = 2 and 4 m high, each trigger reaches from the floor to y = 4, in the way of
      // bodies falling from above.
      b.SetSize({6, 4, 6});
      b.SetTrigger(true);
    });
    go.AddComponent<CountingTrigger>();
  }
  std::vector<Rigidbody*> bodies;
  std::vector<glm::vec3> starts;
  for (int i = 0; i < 200; ++i) {
    GameObject& go = env.runtime->CreateGameObject("Body");
    // Start heights run from 3 to 12 m in ten layers, so the bodies land at different times. They
    // are drawn over the same 60 x 60 m square as the triggers.
    glm::vec3 start(pos(rng), 3.0f + static_cast<float>(i % 10), pos(rng));
    go.transform().SetPosition(start);
    if (i % 2) {
      go.AddComponent<SphereCollider>();
    } else {
      go.AddComponent<BoxCollider>();
    }
    bodies.push_back(&go.AddComponent<Rigidbody>());
    starts.push_back(start);
  }
  PhysicsWorld& world = env.world();
  int step = 0;
  for (auto _ : state) {
    // True at step 0 and then every 150 steps, which is 3 s of simulated time.
    if (step % 150 == 0) {
      // Drop them again so the step measures moving bodies, not sleeping ones.
      state.PauseTiming();
      for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->transform().SetPositionAndRotation(starts[i], glm::quat(1, 0, 0, 0));
        // Both velocities are cleared, or a body would start its next fall with the motion left
        // from the last one.
        bodies[i]->SetVelocity(glm::vec3(0.0f));
        bodies[i]->SetAngularVelocity(glm::vec3(0.0f));
      }
      state.ResumeTiming();
    }
    world.Step(kDt);
    ++step;
  }
  state.SetLabel("reported");
}
BENCHMARK(BM_DynamicStep)->Unit(benchmark::kMicrosecond);

}  // namespace
