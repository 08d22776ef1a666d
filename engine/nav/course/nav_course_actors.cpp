/*
 * Drives the pieces of a navigation scene: a target steered by keys, chasers that path towards it,
 * a camera and a status line. The target moves through its capsule controller, while the chasers,
 * camera and status only read its position through a reference that may be empty. Chasers and
 * status work on timers that add up frame time, so path queries do not run in every frame.
 */
#include "engine/nav/course/nav_course_actors.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/motor/simple_capsule_controller.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/ui/text.h"

namespace engine {

void NavCourseTarget::Start() {
  capsule_ = gameObject().GetComponent<SimpleCapsuleController>();
}

void NavCourseTarget::Update() {
  if (Input::GetKeyDown(KeyCode::I) || Input::GetKeyDown(KeyCode::R)) {
    // With both keys pressed in one frame, the island wins. The return skips Move for this frame.
    transform().SetPosition(Input::GetKeyDown(KeyCode::I) ? island : start);
    fall_ = 0.0f;
    return;
  }
  if (!capsule_) return;
  const float dt = Time::deltaTime();
  Vec3 move(Input::GetAxisRaw("Horizontal"), 0.0f, Input::GetAxisRaw("Vertical"));
  move = ClampMagnitude(move, 1.0f) * kSpeed * dt;
  // Uses the grounding left by the previous Move. The extra 1.0 below keeps the downward sweep
  // running when no key is held; without it a resting capsule would lose its grounding.
  fall_ = capsule_->isGrounded() ? 0.0f : fall_ + kGravity * dt;
  move.y = -(fall_ + 1.0f) * dt;  // a little down always keeps it on slopes
  capsule_->Move(move);
  // Without sideways motion there is no heading to look along, so the old facing stays.
  if (glm::length(Horizontal(move)) > 1e-4f) {
    transform().SetRotation(LookRotation(Horizontal(move)));
  }
}

void NavCourseChaser::Start() {
  agent_ = gameObject().GetComponent<NavMeshAgent>();
}

void NavCourseChaser::Update() {
  sinceRepath_ += Time::deltaTime();
  if (sinceRepath_ < kRepathSeconds || !agent_) return;
  // Reset before the checks below, so a missing target or an agent off the mesh waits a full
  // interval for the next try.
  sinceRepath_ = 0.0f;
  GameObject* goal = target.Get();
  if (!goal || !agent_->isOnNavMesh()) return;
  const Vec3 at = goal->transform().position();
  if (agent_->SetDestination(at)) return;
  // When the target's own position is refused, the chaser heads for a mesh point within
  // kSearchRadius of it, if there is one.
  if (auto hit = NavMesh::SamplePosition(at, kSearchRadius, kAllAreas)) {
    agent_->SetDestination(hit->position);
  }
}

void NavCourseCamera::LateUpdate() {
  if (Input::GetKeyDown(KeyCode::C)) overview = !overview;
  GameObject* goal = target.Get();
  const Vec3 focus = overview || !goal ? Vec3(0.0f) : goal->transform().position();
  const Vec3 offset = overview ? Vec3(0, 150, -45) : Vec3(0, 30, -22);
  transform().SetPosition(focus + offset);
  transform().LookAt(focus);
}

void NavCourseStatus::Update() {
  sinceUpdate_ += Time::deltaTime();
  if (sinceUpdate_ < 0.25f) return;
  sinceUpdate_ = 0.0f;
  Text* label = text.Get();
  GameObject* goal = target.Get();
  if (!label || !goal) return;
  int walking = 0;
  int total = 0;
  for (const NavMeshAgent* agent : gameObject().runtime().FindObjectsOfType<NavMeshAgent>()) {
    ++total;
    // Adds 1 for an agent that has a path and is still outside its stopping distance; one with 0.5
    // left and a stopping distance of 1 counts in the total only.
    walking += agent->hasPath() && agent->remainingDistance() > agent->stoppingDistance();
  }
  const Vec3 at = goal->transform().position();
  const char* reach = "off the mesh";
  if (auto hit = NavMesh::SamplePosition(at, 1.0f, kAllAreas)) {
    NavMeshPath path;
    // Reachability is measured from this one fixed point, not from where the chasers are.
    const NavMeshPathStatus status =
        NavMesh::CalculatePath(Vec3(0, 0, -42), hit->position, kAllAreas, path);
    reach = status == NavMeshPathStatus::PathComplete ? "reachable"
            : status == NavMeshPathStatus::PathPartial ? "unreachable"
                                                        : "has no path";
  }
  label->SetText(fmt::format("Chasers walking: {} of {}   Target {}", walking, total, reach));
}

}  // namespace engine
