/*
 * Feedback runs in two ways: components that check state each frame or on a trigger, and functions
 * that subscribe to an event once during set-up. The fade polls whether the participant is dead,
 * while the falling body and the goal banner wait for OnDeadChanged and OnReached. Targets are
 * held through engine::Ref and looked up at each use, so one that is gone is skipped.
 */
#include "template/course/course_feedback.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "frame/popup/ui_build.h"
#include "template/course/role_colors.h"

namespace tmpl {

void CheckpointShade::OnTriggerEnter(engine::Collider& other) {
  if (passed_ || &other.gameObject() != player.Get()) return;
  // Latched before the renderer lookup, so the volume counts as passed even without a renderer.
  passed_ = true;
  if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
    renderer->material().SetColor(RoleColors::kCheckpointPassed);
  }
}

void DeathFade::Update() {
  engine::Image* i = image.Get();
  CheckpointParticipant* p = participant.Get();
  if (!i || !p) return;
  const float target = p->IsDead() ? deadAlpha : 0.0f;
  const float alpha = i->color().a;
  if (alpha == target) return;
  const float step = fadeSpeed * engine::Time::deltaTime();
  // The clamp lands the last step exactly on the target, which lets the equality test above end
  // the fade. At the defaults a 0.02 s frame moves alpha by 0.03, so reaching 0.6 takes about 0.4
  // s.
  i->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}

void DropBodyOnDeath(ParkourDeathState& death, engine::GameObject* meshRoot) {
  if (!meshRoot) return;
  const engine::Ref<engine::GameObject> body(meshRoot);
  // Read once, so call this while the mesh stands: this position is restored on respawn, whereas
  // the rotation goes back to identity.
  const engine::Vec3 upright = meshRoot->transform().localPosition();
  death.OnDeadChanged.Subscribe([body, upright](bool dead) {
    engine::GameObject* b = body.Get();
    if (!b) return;
    b->transform().SetLocalRotation(dead ? engine::AngleAxis(90.0f, engine::Vec3Right)
                                         : engine::QuatIdentity);
    b->transform().SetLocalPosition(dead ? engine::Vec3(0.0f, 0.5f, 0.0f) : upright);
  });
}

void BuildCourseFeedback(engine::Runtime& runtime, CheckpointParticipant& player, CourseGoal* goal) {
  engine::Canvas& canvas = frame::UiBuild::Canvas("CourseScreen", nullptr, 20);
  engine::Transform& root = canvas.transform();

  engine::GameObject& fadeObject = frame::UiBuild::Fill("DeathFade", root).gameObject();
  engine::Image& fade = fadeObject.AddComponent<engine::Image>();
  fade.SetColor({0.55f, 0.0f, 0.0f, 0.0f});
  fade.SetRaycastTarget(false);
  runtime.CreateGameObject("DeathFadeDriver").AddComponentWith<DeathFade>([&](DeathFade& f) {
    f.participant = engine::Ref<CheckpointParticipant>(&player);
    f.image = engine::Ref<engine::Image>(&fade);
  });

  engine::Text& banner = frame::UiBuild::Label("GoalBanner", root, frame::UiBuild::kCentre,
                                               {0.0f, 200.0f}, {600.0f, 160.0f}, "Goal!", 96.0f);
  banner.SetColor({1.0f, 0.85f, 0.1f, 1.0f});
  engine::GameObject& bannerObject = banner.gameObject();
  bannerObject.SetActive(false);
  if (goal) {
    const engine::Ref<engine::GameObject> shown(&bannerObject);
    goal->OnReached.Subscribe([shown] {
      if (engine::GameObject* b = shown.Get()) b->SetActive(true);
    });
  }
}

}  // namespace tmpl
