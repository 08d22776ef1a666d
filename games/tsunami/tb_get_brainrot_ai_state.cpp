/*
 * Drives a bot along the track, zone by zone, to a brainrot and back home. Each update first
 * handles the waiting timer, which may choose a new destination, then walks towards the current
 * one and calls OnArrived once it is reached. Advance picks the outbound steps and HeadHome the
 * homebound ones, each setting a destination and a state together. m_homeStop tells the two
 * directions apart while the bot waits.
 */
#include "games/tsunami/tb_get_brainrot_ai_state.h"

#include <algorithm>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/manager/brainrot_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/tsunami/gts_tsunami_pool.h"

namespace tsunami {

std::string_view TB_GetBrainrotAIState::ToString(MiniState state) {
  switch (state) {
    case MiniState::MOVING: return "moving";
    case MiniState::WAITING: return "waiting";
    case MiniState::GETTING_BRAINROT: return "getting_brainrot";
    case MiniState::GOING_HOME: return "going_home";
  }
  return "unknown";
}

void TB_GetBrainrotAIState::SetState(MiniState state) { m_state = state; }

void TB_GetBrainrotAIState::OnEnter() {
  tmpl::AIState::OnEnter();
  Forget();
  // Minus one stands for the waiting line, before zone 0. With target zone 2 the bot stops at the
  // line and at zones 0, 1 and 2, and the next Advance searches for a brainrot.
  m_currentZone = -1;
  m_currentCountdown = 0.0f;
  m_targetZone = Draws().Range(0, kTargetZones);
  WentHome = false;
  m_homeStop = kHomeStop;
  m_lineStopDone = false;
  if (engine::GameObject* line = m_waitingLine.Get()) {
    m_currentDestination = line->transform().position();
  } else {
    engine::Log::Warning(gameObject().name(), "no waiting line; the bot starts where it stands");
    m_currentDestination = transform().position();
  }
  SetState(MiniState::MOVING);
  // A bot carries one brainrot at a time: one still holding its brainrot
  // (a hunt took it off its way home) goes home with it instead.
  if (StackFull()) HeadHome();
}

void TB_GetBrainrotAIState::OnUpdate(float deltaTime) {
  if (m_state == MiniState::WAITING) {
    m_currentCountdown += deltaTime;
    if (m_currentCountdown >= kLookInterval) {
      // Reset whatever the look finds, so a bot held by a wave looks again only after another full
      // 3 s.
      m_currentCountdown = 0.0f;
      if (WaveBehind()) {
        // keeps waiting
      } else if (m_homeStop != kHomeStop) {  // waiting at a homebound stop
        HeadHome();
      } else {
        Advance();
      }
    }
  }
  // Also runs while waiting, so a bot pushed off its spot walks back to it; OnArrived does nothing
  // in that state.
  if (MoveTo(m_currentDestination, kArriveHorizontal, kArriveVertical)) {
    Stop();
    OnArrived();
  } else {
    UpdateJump();
  }
}

bool TB_GetBrainrotAIState::WaveBehind() const {
  const GTS_TsunamiPool* pool = GTS_TsunamiPool::Instance();
  if (!pool) return false;
  const float z = transform().position().z;
  for (const engine::Ref<GTS_Tsunami>& ref : pool->ActiveTsunamis()) {
    const GTS_Tsunami* wave = ref.Get();
    if (!wave) continue;
    // For a bot at z 100, a wave at 20 gives 80 and holds it, one at 10 gives 90 and does not, and
    // one at 100 gives 0 and does not.
    const float behind = z - wave->transform().position().z;
    if (behind > 0.0f && behind <= kWaveBehind) return true;
  }
  return false;
}

void TB_GetBrainrotAIState::OnArrived() {
  switch (m_state) {
    case MiniState::MOVING:
      m_currentCountdown = 0.0f;
      SetState(MiniState::WAITING);
      break;
    case MiniState::WAITING:
      break;
    case MiniState::GOING_HOME:
      // Remembered so that a bot later moved more than 3 past the line is not sent back to it by
      // HeadHome.
      if (m_homeStop == kWaitingLineStop) m_lineStopDone = true;
      if (m_homeStop != kHomeStop) {
        // A homebound stop looks at the waves on arrival and goes on at once
        // when the way is clear; otherwise it waits under the 3 s look.
        m_currentCountdown = 0.0f;
        SetState(MiniState::WAITING);
        if (!WaveBehind()) HeadHome();
      } else {
        WentHome = true;
      }
      break;
    case MiniState::GETTING_BRAINROT: {
      brainrot::BrainrotGear* gear = m_targetInteract.Get();
      brainrot::Brainrot* target = gear ? gear->brainrot() : nullptr;
      brainrot::BrainrotCarrier* user = m_thisUser.Get();
      // The target is null here when it returned to the pool on the way, because Forget cleared it
      // while the bot walked on to the old spot. Advance then searches the same zone again.
      if (!target || target->IsTaken || !InWorld(*target) || !user) {
        Forget();
        Advance();
        break;
      }
      // Stops listening before the take; gear was copied to a local above, so clearing
      // m_targetInteract does not affect the next line.
      Forget();
      gear->TryTake(user->UserId);  // nothing with a full stack
      HeadHome();
      break;
    }
  }
}

void TB_GetBrainrotAIState::Advance() {
  if (m_currentZone == m_targetZone) {
    // Five filled slots still allow another fetch; six send the bot home.
    if (FilledSlots() > kMaxFilledSlots) {
      HeadHome();
      return;
    }
    if (std::vector<engine::Ref<brainrot::Brainrot>>* list = WorldList()) {
      // Takes the first match in list order, not the nearest. Without a match the code falls
      // through to the zone check and draws a new waiting spot at the same zone.
      for (const engine::Ref<brainrot::Brainrot>& ref : *list) {
        brainrot::Brainrot* b = ref.Get();
        if (b && b->Data && b->Data->RarityOrder == m_targetZone) {
          Choose(*b);
          return;
        }
      }
    }
  } else {
    ++m_currentZone;
  }
  // With six zones and target 7, the bot visits zones 0 to 5, then the step to 6 ends the trip
  // here.
  if (m_currentZone < 0 || m_currentZone >= static_cast<int>(m_zones.size()) ||
      !m_zones[static_cast<std::size_t>(m_currentZone)]) {
    engine::Log::Warning(gameObject().name(), "no spawn zone {}; the bot heads home", m_currentZone);
    HeadHome();
    return;
  }
  m_currentDestination = ZoneEnd(*m_zones[static_cast<std::size_t>(m_currentZone)]);
  SetState(MiniState::MOVING);
}

engine::Vec3 TB_GetBrainrotAIState::ZoneEnd(const engine::Collider& zone) {
  const engine::Bounds bounds = zone.bounds();
  const engine::Vec3 c = bounds.center;
  const engine::Vec3 e = bounds.extents;
  // For a zone centred at x 0, z 200 with extents 50 and 30, x is drawn from -40 to 40 and z from
  // 231 to 231.5. The zone must be wider than 20 for the x range to keep its order.
  const float x = Draws().Range(c.x - e.x + kSideInset, c.x + e.x - kSideInset);
  const float z = c.z + e.z + Draws().Range(1.0f, 1.5f);
  return engine::Vec3(x, kDestinationY, z);
}

void TB_GetBrainrotAIState::HeadHome() {
  m_homeStop = kHomeStop;
  // The nearest zone end clearly behind the bot (not the one it stands at).
  const float z = transform().position().z;
  // Counts down from the last zone, so the first hit is the nearest one behind only while m_zones
  // stays in track order. With ends at 100, 200 and 300 and the bot at 301.2, zone 2 fails (303 is
  // not below 301.2) and zone 1 is chosen (203 is). The next call from there finds zone 0.
  for (std::size_t i = m_zones.size(); i-- > 0;) {
    const engine::Collider* zone = m_zones[i].Get();
    if (!zone) continue;
    const engine::Bounds bounds = zone->bounds();
    if (bounds.center.z + bounds.extents.z + kHomeStopMargin < z) {
      m_homeStop = static_cast<int>(i);
      m_currentDestination = ZoneEnd(*zone);
      break;
    }
  }
  // Then the waiting line, where the bot set off from.
  if (m_homeStop < 0 && !m_lineStopDone) {
    if (engine::GameObject* line = m_waitingLine.Get()) {
      if (line->transform().position().z + kHomeStopMargin < z) {
        m_homeStop = kWaitingLineStop;
        m_currentDestination = line->transform().position();
      }
    }
  }
  // Reached with no stop left: the bot walks straight to its home, and arriving there sets
  // WentHome.
  if (m_homeStop == kHomeStop) {
    if (engine::GameObject* home = m_home.Get()) m_currentDestination = home->transform().position();
  }
  SetState(MiniState::GOING_HOME);
}

void TB_GetBrainrotAIState::Choose(brainrot::Brainrot& b) {
  // Drops the connection to an earlier choice, so its return cannot clear the new target.
  Forget();
  m_currentDestination = b.transform().position();
  m_targetInteract = b.m_interactComponent;
  returned_ = b.OnReturned.Connect([this](brainrot::Brainrot&) { Forget(); });
  SetState(MiniState::GETTING_BRAINROT);
}

void TB_GetBrainrotAIState::Forget() {
  returned_.Disconnect();
  m_targetInteract = nullptr;
}

// Compares addresses only, without reading the brainrot; with no list at all the answer is false.
bool TB_GetBrainrotAIState::InWorld(const brainrot::Brainrot& b) const {
  const std::vector<engine::Ref<brainrot::Brainrot>>* list = WorldList();
  return list && std::any_of(list->begin(), list->end(),
                             [&](const engine::Ref<brainrot::Brainrot>& r) { return r.Get() == &b; });
}

// Hands out the live list rather than a copy, so each call sees the brainrots present at that
// moment.
std::vector<engine::Ref<brainrot::Brainrot>>* TB_GetBrainrotAIState::WorldList() const {
  if (m_activeBrainrots) return m_activeBrainrots;
  brainrot::BrainrotManager* manager = brainrot::BrainrotManager::Instance();
  return manager ? &manager->m_activeBrainrots : nullptr;
}

bool TB_GetBrainrotAIState::StackFull() const {
  const brainrot::BrainrotCarrier* user = m_thisUser.Get();
  const brainrot::BrainrotStackGear* stack = user ? user->m_stackedCarrierGear.Get() : nullptr;
  return stack && stack->Full();
}

int TB_GetBrainrotAIState::FilledSlots() const {
  const brainrot::BrainrotCarrier* user = m_thisUser.Get();
  const brainrot::Brainrot_BaseManager* base = user ? user->m_owningBase.Get() : nullptr;
  // Without a base the count is 0, which never exceeds the limit, so the bot keeps fetching.
  return base ? static_cast<int>(base->m_activeSlots.size()) : 0;
}

}  // namespace tsunami
