// The course's player wiring, in place of the template's parkour deaths: a
// death (a deadly contact, a fall, or R) lays the player down for 2 s; a
// contact or a fall then brings it back at the last checkpoint the
// checkpoint manager recorded, while R offers the revive popup first
// (revive: where it died; decline or time out: the last checkpoint). Deaths
// write `game death <cause>`, comebacks `game respawn checkpoint=<i>` or
// `game respawn revive`; each death logs the game's player-dead event.

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/popup/ui_controller.h"
#include "gameplay/course/course_build.h"
#include "gameplay/player/pelmo_state_machine_initializer.h"
#include "gameplay/revive/pelmo_revive_popup.h"
#include "template/course/template_character.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_death_event.h"

namespace gameplay {
namespace {

class CoursePlayerWiring : public Pelmo_StateMachineInitializer {
 public:
  static constexpr float kDeathDelay = 2.0f;  // seconds of game time

  bool Dead(Action onRespawn, bool popupRevival) override {
    if (!Pelmo_StateMachineInitializer::Dead(onRespawn, popupRevival)) return false;
    SetLyingDead(true);
    const tmpl::CheckpointParticipant* p = participant.Get();
    frame::AnalyticsLogger::LogEvent(
        frame::GameConstants::GetPlayerDeadEvent(frame::MiniGameRegistry::CurrentLogName()),
        {{std::string(frame::GameConstants::CheckpointIndexParam),
          std::to_string(p ? p->CurrentCheckpointId : 0)}});
    StartRoutine(Decide(std::move(onRespawn), popupRevival));
    // The course's other sections hear of the player's deaths and
    // comebacks through the checkpoint manager, as on a parkour course.
    if (tmpl::Parkour_CheckpointManager* m = checkpoints.Get()) m->OnPlayerDied.Raise();
    return true;
  }
  void ReviveInPlace(Action onRespawn) override {
    Pelmo_StateMachineInitializer::ReviveInPlace(std::move(onRespawn));
    SetLyingDead(false);
    TraceRespawn("revive");
  }
  void RespawnAfterDecline(Action onRespawn) override {
    Pelmo_StateMachineInitializer::RespawnAfterDecline(std::move(onRespawn));
    AtLastCheckpoint();
  }
  void RespawnWithoutRevive(Action onRespawn) override {
    Pelmo_StateMachineInitializer::RespawnWithoutRevive(std::move(onRespawn));
    AtLastCheckpoint();
  }

  // Falls: faster than the template's fall-death speed, or below the
  // course's kill height.
  void FixedUpdate() override {
    const engine::CharacterMotor* m = motor.Get();
    if (!m || IsDead || awaitingRespawn() || !m->enabled()) return;
    if (m->velocity().y < tmpl::Parkour_DeathEvent::kFallDeathSpeed ||
        m->transientPosition().y < killHeight) {
      KillBy(tmpl::DeathCause::Fall);
    }
  }

  engine::Ref<tmpl::CheckpointParticipant> participant;
  engine::Ref<tmpl::Parkour_CheckpointManager> checkpoints;
  engine::Ref<engine::GameObject> body;
  float killHeight = -10.0f;

 private:
  engine::Routine Decide(Action onRespawn, bool popupRevival) {
    co_await engine::WaitForSeconds{kDeathDelay};
    if (!popupRevival) {
      RespawnWithoutRevive(std::move(onRespawn));
      co_return;
    }
    Pelmo_RevivePopup* popup = frame::UIController::GetPopup<Pelmo_RevivePopup>();
    if (!popup) {
      engine::Log::Warning(name(), "no revive popup: the player comes back at its checkpoint");
      RespawnAfterDecline(std::move(onRespawn));
      co_return;
    }
    const engine::Ref<CoursePlayerWiring> self(this);
    popup->ShowWithCallbacks(
        [self, onRespawn] {
          if (self) self->ReviveInPlace(onRespawn);
        },
        [self, onRespawn] {
          if (self) self->RespawnAfterDecline(onRespawn);
        });
  }

  // The participant's own respawn actions (teleport, camera) at its
  // recorded checkpoint, then the respawn pose where they put it.
  void AtLastCheckpoint() {
    tmpl::CheckpointParticipant* p = participant.Get();
    const tmpl::Parkour_CheckpointManager* m = checkpoints.Get();
    const int n = m ? static_cast<int>(m->Checkpoints.size()) : 0;
    if (p && n > 0) {
      const int index = std::clamp(p->CurrentCheckpointId, 0, n - 1);
      tmpl::CheckpointInfo info;
      info.index = index;
      info.checkpoint = m->Checkpoints[static_cast<std::size_t>(index)];
      if (index < static_cast<int>(m->Waypoints.size())) {
        info.waypoint = m->Waypoints[static_cast<std::size_t>(index)];
      }
      for (tmpl::ICheckpointAction* action : p->m_checkpointActions) action->Apply(info);
      Respawn(transform());
      TraceRespawn("checkpoint=" + std::to_string(index));
      if (tmpl::Parkour_CheckpointManager* manager = checkpoints.Get()) {
        manager->OnPlayerRespawned.Raise();
      }
    } else {
      engine::Log::Warning(name(), "no checkpoint to come back at: the player stays where it is");
      Respawn(transform());
      TraceRespawn();
    }
    SetLyingDead(false);
  }

  // The body lies on its side and the death fade shows while dead.
  void SetLyingDead(bool dead) {
    if (tmpl::CheckpointParticipant* p = participant.Get()) {
      if (tmpl::DeathToggler* toggler = p->m_deathToggler.Get()) toggler->IsDead = dead;
    }
    engine::GameObject* b = body.Get();
    if (!b) return;
    if (dead && !lying_) upright_ = b->transform().localPosition();
    b->transform().SetLocalRotation(dead ? engine::AngleAxis(90.0f, engine::Vec3Right)
                                         : engine::QuatIdentity);
    b->transform().SetLocalPosition(dead ? engine::Vec3(0.0f, 0.5f, 0.0f) : upright_);
    lying_ = dead;
  }

  engine::Vec3 upright_{0.0f, 1.0f, 0.0f};
  bool lying_ = false;
};

// R: die with the revive offer (not while a death is still being decided).
class ReviveOfferKey : public engine::Component {
 public:
  void Update() override {
    CoursePlayerWiring* w = wiring.Get();
    if (w && !w->awaitingRespawn() && engine::Input::GetKeyDown(engine::KeyCode::R)) {
      w->Dead(nullptr, true);
    }
  }
  engine::Ref<CoursePlayerWiring> wiring;
};

}  // namespace

void BuildCoursePlayer(CourseBuild& build) {
  const tmpl::TemplateCharacter& player = build.player;
  if (!player.death || !player.participant) {
    engine::Log::Error("GameplayTestCourse", "the course player needs its own death state");
    return;
  }
  auto& wiring = player.object->AddComponentWith<CoursePlayerWiring>([&](CoursePlayerWiring& w) {
    w.normalMovement = player.normal;
    w.characterAnimator = player.animator;
    w.stateController = player.controller;
    w.trussClimbing = player.truss;
    w.deathState = player.death;
    w.participant = player.participant;
    w.checkpoints = &build.checkpoints;
    w.body = player.meshRoot;
    w.killHeight = build.course.killHeight;
  });
  // A death in flight lies down too (only the death state's end clears
  // IsDead); the jetpack's own transitions are tested after the wiring's.
  if (player.jetpack) {
    const engine::Ref<CoursePlayerWiring> dead(&wiring);
    player.controller->AddTransition(*player.jetpack, *player.death,
                                     [dead] { return dead && dead->IsDead; });
    player.object->AddComponentWith<tmpl::JetpackWiring>([&](tmpl::JetpackWiring& w) {
      w.StateController = player.controller;
      w.m_normalMovement = player.normal;
      w.m_jetpack = player.jetpack;
    });
  }
  build.runtime.CreateGameObject("ReviveOfferKey").AddComponent<ReviveOfferKey>().wiring =
      engine::Ref<CoursePlayerWiring>(&wiring);
  build.help.AddLine("R: die, with the revive offer");
}

}  // namespace gameplay
