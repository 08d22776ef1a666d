// Two wandering bots in a meadow left of the truss tower (x -16 to -8,
// z 6 to 14): bots of the wandering-bot base that move themselves with the
// tween mover, walking to random points of their zone, pausing, and now and
// then hopping. Teal, labelled "Wanderer".

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/bots/base_ai_character.h"
#include "gameplay/bots/bot_animator_params.h"
#include "gameplay/bots/simple_ai_movement_component.h"
#include "gameplay/course/course_build.h"
#include "gameplay/course/course_labels.h"

namespace gameplay {
namespace {

constexpr engine::Color kWandererColor{0.2f, 0.8f, 0.75f, 1.0f};

// Runs as a loop: WalkOn sends the mover to a random point, the mover's arrival callback calls
// Pause, and Pause schedules the next WalkOn. If one link is dropped, the bot stops walking until
// Restart.
class CourseWanderer : public BaseAICharacter {
 public:
  void Start() override {
    // The mover is set up before StartBehaviour, which uses it at once. It gets the skin and
    // animator only here, so later changes to those fields do not reach it; the speed is passed
    // again with each MoveTo.
    mover_.m_parentTransform = engine::Ref<engine::GameObject>(&gameObject());
    mover_.m_skin = skin;
    mover_.m_anim = m_anim;
    mover_.m_moveSpeed = m_moveSpeed;
    mover_.m_onArrived = [this] { Pause(); };
    StartBehaviour();
  }
  void StartBehaviour() override { WalkOn(); }
  void Restart() override {
    // The old walk and the pending WalkOn are dropped first; a leftover call would break into the
    // new walk with another target.
    mover_.Stop();
    CancelInvoke();
    SetHomePosition(homePosition());
    StartBehaviour();
  }
  const SimpleAIMovementComponent& mover() const { return mover_; }

  engine::Ref<engine::GameObject> skin;

 private:
  void WalkOn() {
    const engine::Collider* zone = m_wanderZone.Get();
    // Without a zone nothing is scheduled, so the loop ends here.
    if (!zone) return;
    const engine::Bounds area = zone->bounds();
    // x and z are drawn separately within the zone's bounds, while y stays the bot's own, so the
    // walk is level.
    const engine::Vec3 target{engine::Random::Range(area.min().x, area.max().x),
                              transform().position().y,
                              engine::Random::Range(area.min().z, area.max().z)};
    SetMoveDirection(target - transform().position(), m_moveSpeed);
    mover_.MoveTo(target, m_moveSpeed);
  }
  void Pause() {
    SetMoveDirection(engine::Vec3(0.0f), 0.0f);
    // About one pause in three has a hop. The next walk is scheduled either way and does not wait
    // for the hop to end.
    if (engine::Random::Value() < 0.35f) mover_.Hop();
    Invoke([this] { WalkOn(); }, engine::Random::Range(0.5f, 1.5f));
  }

  SimpleAIMovementComponent mover_;
};

}  // namespace

void BuildCourseWanderers(CourseBuild& build) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject& zoneObject = runtime.CreateGameObject("WanderZone");
  // Centre -12 and size 8 give x from -12 - 4 = -16 to -12 + 4 = -8, and z likewise 6 to 14. As a
  // trigger the box supplies bounds without blocking anyone.
  zoneObject.transform().SetPosition({-12.0f, 0.5f, 10.0f});
  auto& zone = zoneObject.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize({8.0f, 1.0f, 8.0f});
    b.SetTrigger(true);
  });
  AddCourseLabel(runtime, "Wanderers", {-12.0f, 3.5f, 14.5f}, kWandererColor);

  auto material = runtime.Service<engine::MaterialLibrary>().Get("CourseWanderer");
  material->SetColor(kWandererColor);
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& go = runtime.CreateGameObject("Wanderer" + std::to_string(i + 1));
    // The bots start at x -14 and -10, both inside the zone.
    go.transform().SetPosition({-14.0f + 4.0f * static_cast<float>(i), 0.0f, 10.0f});
    engine::GameObject& skin = runtime.CreateGameObject("Skin", &go.transform());
    engine::GameObject& mesh = runtime.CreateGameObject("Mesh", &skin.transform());
    mesh.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Capsule));
    renderer.SetSharedMaterial(material);
    // Hung on the skin and not on the root, so the label follows whatever is done to the skin.
    AddCourseLabel(runtime, "Wanderer", {0.0f, 2.6f, 0.0f}, kWandererColor, &skin.transform());
    auto& anim = go.AddComponent<engine::Animator>();
    anim.SetRuntimeAnimatorController(BotAnimatorParams::Controller());
    go.AddComponentWith<CourseWanderer>([&](CourseWanderer& w) {
      w.m_moveSpeed = 2.5f;
      w.m_anim = engine::Ref<engine::Animator>(&anim);
      w.m_wanderZone = engine::Ref<engine::Collider>(&zone);
      w.skin = engine::Ref<engine::GameObject>(&skin);
    });
  }
}

}  // namespace gameplay
