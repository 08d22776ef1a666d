// One physics step of 100 characters walking on the template's test course,
// driven two ways on the same course with the same headings:
//   BM_MotorOnlyStep/100       a bare motor controller (the motor's own cost)
//   BM_NormalMovementStep/100  the template's normal movement state under
//                              its state controller (the states' cost on top)
// Reported, beside BM_MotorStep/100 of bench/physics.cpp (the motor on a
// course of 500 boxes). Figure to reach on the development machine:
// BM_NormalMovementStep at most 1.15x BM_MotorOnlyStep.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench_runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/physics_world.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"

namespace {

using namespace engine;

constexpr float kDt = 0.02f;
constexpr float kSpeed = 10.0f;  // the normal state's ground speed
constexpr int kStepsPerHeading = 50;

// Spread over the course's ground, clear of the pieces near the origin.
Vec3 Spawn(int i) {
  return {-27.0f + (i % 10) * 6.0f, 0.0f, -27.0f + (i / 10) * 6.0f};
}

// A new heading every second; back toward the middle when far out, so that
// nobody walks off the 80 x 80 ground.
Vec3 Heading(int i, int step, const Vec3& position) {
  if (glm::length(Horizontal(position)) > 15.0f) return SafeNormalize(-Horizontal(position));
  const float a = static_cast<float>(i * 37 + (step / kStepsPerHeading) * 53) * 0.1f;
  return {std::cos(a), 0.0f, std::sin(a)};
}

struct Course : BenchRuntime {
  Course() {
    course = tmpl::BuildTestCourse(*runtime);
  }
  PhysicsWorld& world() { return PhysicsWorld::Of(*runtime); }

  tmpl::TestCourse course;
};

// The motor alone: a controller with nothing but the walk (the state base
// only supplies the empty callbacks).
class Walker : public tmpl::CharacterState {
 public:
  void Awake() override {
    own = gameObject().GetComponent<CharacterMotor>();
    own->SetController(this);
  }
  void OnUpdate(float) override {}
  void OnExit() override {}
  void BeforeMotorUpdate(float) override {}
  void ComputeRotation(Quat&, float) override {}
  void ComputeVelocity(Vec3& v, float dt) override {
    const auto& g = own->groundingStatus();
    if (g.isStableOnGround) {
      v = own->GetDirectionTangentToSurface(heading, g.groundNormal) * kSpeed;
    } else {
      v.x = heading.x * kSpeed;
      v.z = heading.z * kSpeed;
      v.y -= 30.0f * dt;
    }
  }
  void AfterMotorUpdate(float) override {}

  CharacterMotor* own = nullptr;
  Vec3 heading{1, 0, 0};
};

void BM_MotorOnlyStep(benchmark::State& state) {
  Course env;
  std::vector<Walker*> walkers;
  env.runtime->Build([&] {
    for (int i = 0; i < state.range(0); ++i) {
      GameObject& go = env.runtime->CreateGameObject("Walker");
      go.transform().SetPosition(Spawn(i));
      go.AddComponentWith<CharacterMotor>([](CharacterMotor& m) { m.SetInterpolate(false); });
      walkers.push_back(&go.AddComponent<Walker>());
    }
  });
  PhysicsWorld& world = env.world();
  int step = 0;
  for (auto _ : state) {
    if (step % kStepsPerHeading == 0) {
      for (std::size_t i = 0; i < walkers.size(); ++i) {
        walkers[i]->heading =
            Heading(static_cast<int>(i), step, walkers[i]->own->transientPosition());
      }
    }
    world.Step(kDt);
    ++step;
  }
  int grounded = 0;
  for (Walker* w : walkers) grounded += w->own->groundingStatus().isStableOnGround;
  state.counters["grounded"] = grounded;
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel("reported: the motor's own cost");
}
BENCHMARK(BM_MotorOnlyStep)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_NormalMovementStep(benchmark::State& state) {
  Course env;
  std::vector<tmpl::TemplateCharacter> characters;
  for (int i = 0; i < state.range(0); ++i) {
    tmpl::TemplateCharacterOptions options;
    options.name = "Walker";
    options.position = Spawn(i);
    options.player = false;
    options.trussLayer = env.course.trussLayer;
    options.interpolate = false;
    options.visible = false;
    characters.push_back(tmpl::SpawnTemplateCharacter(*env.runtime, options));
  }
  // One frame starts the controllers: every character is in normal movement.
  env.clock.Advance(kDt);
  env.runtime->Tick();
  PhysicsWorld& world = env.world();
  int step = 0;
  for (auto _ : state) {
    if (step % kStepsPerHeading == 0) {
      // A frame's input, outside the physics step being measured.
      state.PauseTiming();
      for (std::size_t i = 0; i < characters.size(); ++i) {
        tmpl::TemplateCharacter& c = characters[i];
        c.input().MoveInput = Heading(static_cast<int>(i), step, c.motor->transientPosition());
        c.normal->OnUpdate(kDt);
      }
      state.ResumeTiming();
    }
    world.Step(kDt);
    ++step;
  }
  int grounded = 0;
  int normal = 0;
  for (const tmpl::TemplateCharacter& c : characters) {
    grounded += c.motor->groundingStatus().isStableOnGround;
    normal += c.current() == c.normal;
  }
  state.counters["grounded"] = grounded;
  state.counters["normal"] = normal;
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel("target: <= 1.15x BM_MotorOnlyStep");
}
BENCHMARK(BM_NormalMovementStep)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
