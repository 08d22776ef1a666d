/*
 * Pays out a cup and then switches it off until SetAvailable(true). Both ways in, the trigger and
 * Collect, pass through Collectable and end in Pay, whose last step disables the collider that
 * Collectable reads, so a second touch pays nothing.
 */
#include "idle/climb/climb_cup.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"
#include "gameplay/quests/quest_manager.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

void ClimbCup::Awake() {
  collider_ = engine::Ref<engine::Collider>(gameObject().GetComponent<engine::Collider>());
  renderer_ = engine::Ref<engine::MeshRenderer>(gameObject().GetComponent<engine::MeshRenderer>());
}

void ClimbCup::SetAvailable(bool on) {
  // available_ starts true, so a first SetAvailable(true) returns here without touching the
  // collider or renderer; the scene has to start with them enabled.
  if (on == available_) return;
  available_ = on;
  if (engine::Collider* c = collider_.Get()) c->SetEnabled(on);
  if (engine::MeshRenderer* r = renderer_.Get()) r->SetEnabled(on);
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(on);
}

bool ClimbCup::Collectable() const {
  const engine::Collider* c = collider_.Get();
  // The collider decides, not available_; a cup without a collider cannot be collected.
  return c && c->enabled();
}

void ClimbCup::OnTriggerEnter(engine::Collider& other) {
  if (!Collectable()) return;
  if (other.gameObject().tag() != frame::GameConstants::PlayerTag) return;
  // Quest progress belongs to the touch alone, so it is added here and not in Pay, which Collect
  // shares.
  if (gameplay::QuestManager* quests = gameplay::QuestManager::Instance()) {
    quests->AddProgress(gameplay::QuestType::Win, 1);
    quests->AddProgress(gameplay::QuestType::Type1, 1);
  }
  Pay();
}

void ClimbCup::Collect() {
  if (!Collectable()) return;
  Pay();
}

void ClimbCup::Pay() {
  const std::string map = std::to_string(IdleProgressManager::GetCurrentMap());
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetTakeCupEvent(frame::MiniGameRegistry::CurrentLogName()),
      {{kMapParam, map}});
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) {
    particles->PlayConfetti();
  }
  if (frame::MoneyFlyEffect* fly = m_cupAnimator.Get()) fly->AddAndPlay(m_cupMultiplier);
  frame::GameTrace::WriteFormat("cup", "taken map={} cups={}", map, m_cupMultiplier);
  SetAvailable(false);
}

}  // namespace idle
