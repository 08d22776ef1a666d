/*
 * Runs a timed area that re-rolls the mutation of the brainrot held by each carrier inside it.
 * Trigger events maintain m_userList, while the RunRounds coroutine switches the zone on and off
 * and calls RollListed once per cycle. Each roll goes through the manager, which applies the
 * result; only the player gets effects and a save. Awake has to run before the first roll, because
 * it fills the total weight that the rolls use.
 */
#include "brainrot/mutation/mutation_zone.h"

#include <algorithm>

#include "brainrot/carry/brainrot_users.h"
#include "brainrot/carry/held_save_host.h"
#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/hooks/notice_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "frame/effects/particle_manager.h"
#include "frame/settings/vibration.h"
#include "frame/trace/game_trace.h"
#include "gameplay/steps/tutorial_guide.h"

namespace brainrot {

namespace {

BrainrotCarrier* CarrierOf(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  // The collider may sit on a child object of the carrier, so the parents are searched too.
  if (BrainrotCarrier* c = go.GetComponent<BrainrotCarrier>()) return c;
  return go.GetComponentInParent<BrainrotCarrier>();
}

}  // namespace

const Mutation_DataPoolSO* MutationZone::Pool() const {
  if (m_mutationList) return m_mutationList;
  const BrainrotManager* manager = Controller.Get();
  return manager ? manager->MutationPoolSO : nullptr;
}

void MutationZone::Awake() {
  m_totalWeight = 0;
  if (const Mutation_DataPoolSO* pool = Pool()) {
    // Summed once here, though Roll looks the pool up again each time, so the pool must not change
    // afterwards without a new total.
    for (const MutationAndChance& entry : pool->DataList) m_totalWeight += entry.m_weight;
  }
  SetOn(false);
}

void MutationZone::SetOn(bool on) {
  on_ = on;
  if (engine::Collider* c = m_collider.Get()) c->SetEnabled(on);
  if (engine::Renderer* r = m_renderer.Get()) r->SetEnabled(on);
  if (engine::ParticleSystem* p = m_particle.Get()) {
    if (on) {
      p->Play();
    } else {
      p->Stop();
    }
  }
}

void MutationZone::OnTriggerEnter(engine::Collider& other) {
  BrainrotCarrier* carrier = CarrierOf(other);
  if (!carrier) return;
  const engine::Ref<BrainrotCarrier> ref(carrier);
  // One entry per carrier, or a carrier entering with a second collider would be rolled twice per
  // cycle.
  if (std::find(m_userList.begin(), m_userList.end(), ref) == m_userList.end())
    m_userList.push_back(ref);
}

void MutationZone::OnTriggerExit(engine::Collider& other) {
  if (BrainrotCarrier* carrier = CarrierOf(other))
    std::erase(m_userList, engine::Ref<BrainrotCarrier>(carrier));
}

engine::Routine MutationZone::RunRounds() {
  NoticeHook::ShowCenter(kAnnounceText, kNoticeColor, kNoticeSeconds);
  co_await engine::WaitForSeconds{kAnnounceWait};
  for (int round = 0; round < kRounds; ++round) {
    NoticeHook::ShowCenter(kRoundText, kNoticeColor, kNoticeSeconds);
    if (gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance()) {
      if (BrainrotCarrier* player = BrainrotUsers::Player())
        guide->ShowLine(player->transform(), transform());
    }
    SetOn(true);
    if (!m_spawnLocations.empty()) {
      const int at = engine::Random::Range(0, static_cast<int>(m_spawnLocations.size()));
      transform().SetPosition(m_spawnLocations[static_cast<std::size_t>(at)]);
    }
    for (int cycle = 0; cycle < m_cycleCount; ++cycle) {
      // The wait comes first, so nobody is rolled at the moment the zone appears; the last roll
      // falls right before it goes off.
      co_await engine::WaitForSeconds{static_cast<float>(m_timePerCycle)};
      RollListed();
    }
    SetOn(false);
    m_userList.clear();
    if (gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance()) guide->HideLine();
    const int pause = engine::Random::Range(kPauseMin, kPauseMax + 1);
    co_await engine::WaitForSeconds{static_cast<float>(pause)};
  }
}

void MutationZone::RollListed() {
  std::erase_if(m_userList, [](const engine::Ref<BrainrotCarrier>& c) { return !c; });
  // Walks a copy, so a change to m_userList during a roll cannot invalidate the loop; each
  // reference is checked again because its carrier may disappear meanwhile.
  const std::vector<engine::Ref<BrainrotCarrier>> listed = m_userList;
  for (const engine::Ref<BrainrotCarrier>& ref : listed) {
    if (BrainrotCarrier* carrier = ref.Get()) Roll(*carrier);
  }
}

void MutationZone::Roll(BrainrotCarrier& carrier) {
  BrainrotGear* gear = carrier.GetEquipped();
  Brainrot* brainrot = gear ? gear->brainrot() : nullptr;
  BrainrotManager* manager = Controller.Get();
  const Mutation_DataPoolSO* pool = Pool();
  if (!brainrot || !manager || !pool) return;
  const Brainrot_Mutation before = brainrot->MutationValue();
  const Brainrot_Mutation rolled = BrainrotManager::RollZoneMutation(m_totalWeight, *pool);
  manager->ApplyMutation(*brainrot, rolled);
  // Read back from the brainrot, so the trace and the comparison below use what it holds, not what
  // was drawn.
  const Brainrot_Mutation after = brainrot->MutationValue();
  frame::GameTrace::WriteFormat("mutation_roll", "user={} mutation={}", carrier.UserId,
                                frame::ToString(after));
  if (!carrier.IsPlayer()) return;
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance())
    particles->PlayConfetti();
  frame::Vibration::Vibrate(kVibrationMs);
  if (after == before) return;
  const auto& held = carrier.m_currentHoldingBrainrots;
  const auto it = std::find(held.begin(), held.end(), engine::Ref<BrainrotGear>(gear));
  // The save goes by position in the held list, so gear that is not in it is not saved.
  if (it == held.end()) return;
  if (IHeldSaveHost* host = HeldSaveHost::Current())
    host->SaveHeldAt(static_cast<int>(it - held.begin()));
}

}  // namespace brainrot
