#include "gameplay/props/break_contact_reporter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/physics/collider.h"
#include "template/character/character_state.h"

namespace gameplay {

namespace {

engine::Event<engine::GameObject&> breakContact;

const engine::RunStaticsReset kRunReset{"BreakContactReporter",
                                        &BreakContactReporter::ResetStatics};

bool Contains(const std::vector<engine::Ref<engine::GameObject>>& list,
              const engine::GameObject* go) {
  return std::find(list.begin(), list.end(), go) != list.end();
}

}  // namespace

engine::Event<engine::GameObject&>& BreakContactReporter::OnBreakContact() {
  return breakContact;
}

void BreakContactReporter::ResetStatics() {
  breakContact.Clear();
}

void BreakContactReporter::Awake() {
  motor_ = gameObject().GetComponent<engine::CharacterMotor>();
  if (!motor_) {
    engine::Log::Error("BreakContactReporter", "'{}' has no CharacterMotor: nothing is reported",
                       gameObject().name());
  }
  // Movement hits reach the current state; every state passes them on.
  for (tmpl::CharacterState* state : gameObject().GetComponents<tmpl::CharacterState>()) {
    hits_.Connect(state->OnWallHitEvent, [this](engine::Collider& collider, engine::Vec3,
                                                engine::Vec3) { Note(collider); });
  }
}

void BreakContactReporter::Note(engine::Collider& collider) {
  engine::GameObject& go = collider.gameObject();
  if (go.CompareTag(kBreakableTag) && !Contains(touching_, &go)) touching_.emplace_back(go);
}

void BreakContactReporter::FixedUpdate() {
  // The last step's ground joins its movement hits.
  if (engine::CharacterMotor* motor = motor_.Get()) {
    const engine::CharacterGroundingReport& ground = motor->groundingStatus();
    if (ground.foundAnyGround) {
      if (engine::Collider* collider = ground.groundCollider.Get()) Note(*collider);
    }
  }
  std::vector<engine::Ref<engine::GameObject>> begun;
  for (const engine::Ref<engine::GameObject>& go : touching_) {
    if (go && !Contains(touched_, go.Get())) begun.push_back(go);
  }
  touched_.swap(touching_);
  touching_.clear();
  // Handlers may do anything (deactivate the object, destroy this
  // character): each object is read through its Ref.
  for (const engine::Ref<engine::GameObject>& go : begun) {
    if (engine::GameObject* object = go.Get()) breakContact.Raise(*object);
  }
}

void BreakContactReporter::OnDisable() {
  // A contact that lasts over a pause in reporting begins again after it.
  touching_.clear();
  touched_.clear();
}

}  // namespace gameplay
