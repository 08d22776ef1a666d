/*
 * Holds the behaviours a bot switches between, plus the hide spots and detector that the hide
 * state uses. Each state resets its result flags in OnEnter, moves in OnUpdate and reports its end
 * through a public flag (done, looted or continueMove), which the bot brain's transitions read.
 * Timed endings run in routines beside the updates, so flags are shared between the two.
 */
#include "games/g67/g67_bot_ai_states.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "games/g67/g67_enemy.h"

namespace g67 {
namespace {

// A vector too short to normalise gives zero instead of a division by almost zero; its dot product
// with anything is then 0.
engine::Vec3 DirectionOrZero(const engine::Vec3& v) {
  const float length = glm::length(v);
  return length < 0.00001f ? engine::Vec3(0.0f) : v / length;
}

}  // namespace

engine::Vec3 G67_HideSpot::RandomPoint(G67_WaveRandom& random) const {
  const float angle = random.Range(0.0f, 2.0f * 3.14159265f);
  // The square root spreads the points evenly over the disc; a plain draw would crowd them at the
  // centre. A draw of 0.25 gives half the radius, and the inner half does hold a quarter of the
  // area.
  const float r = std::sqrt(std::clamp(random.Range(0.0f, 1.0f), 0.0f, 1.0f));
  const engine::Vec3 p = transform().position();
  return p + engine::Vec3(std::cos(angle) * r * radius, 0.0f, std::sin(angle) * r * radius);
}

void G67_EnemyDetector::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() == enemyTag) detected = true;
}

// Staying counts like entering, so a threat still inside the trigger sets the flag again after the
// hide state has cleared it.
void G67_EnemyDetector::OnTriggerStay(engine::Collider& other) { OnTriggerEnter(other); }

void G67_FollowPlayerAIState::OnEnter() {
  done = false;
  StartRoutine(FollowRoutine());
}

engine::Routine G67_FollowPlayerAIState::FollowRoutine() {
  co_await engine::WaitForSeconds{kFollowSeconds};
  done = true;
  // Clearing this starts the brain's follow cooldown, which therefore runs from the end of the
  // follow time and not from its start.
  canFollow = false;
}

void G67_FollowPlayerAIState::OnUpdate(float) {
  const engine::GameObject* player = m_player.Get();
  if (!player) return;
  if (!MoveTo(player->transform().position(), margins, yMargins)) UpdateJump();
}

void G67_LootCashAIState::OnEnter() {
  canLoot = false;
  looted = false;
  target = engine::Ref<engine::GameObject>();
  const engine::GameObject* user = m_user.Get();
  float best = std::numeric_limits<float>::max();
  for (const engine::Ref<G67_DollarPickup>& pickup : listCash) {
    const G67_DollarPickup* p = pickup.Get();
    if (!p || !user) continue;
    const float d = glm::distance(user->transform().position(), p->transform().position());
    if (d < best) {
      best = d;
      target = engine::Ref<engine::GameObject>(&p->gameObject());
    }
  }
  // With no pickup to aim at, the state ends through the same flag as a finished run, so the brain
  // needs no extra case.
  if (!target) looted = true;
}

void G67_LootCashAIState::OnUpdate(float) {
  const engine::GameObject* goal = target.Get();
  const engine::GameObject* user = m_user.Get();
  if (looted || !goal || !user) {
    looted = true;
    return;
  }
  const engine::Vec3 at = goal->transform().position();
  const tmpl::AIStateUtils::Distances d = tmpl::AIStateUtils::GetDistances(user->transform().position(), at);
  // Tested on each update before moving, so a target that gets out of reach later also ends the
  // state.
  if (glm::distance(user->transform().position(), at) > maxLootDistance || d.horizontal > kReach ||
      d.vertical > kReach) {
    canLoot = false;
    looted = true;
    return;
  }
  if (MoveTo(at, margins, yMargins)) {
    canLoot = true;
    looted = true;
  } else {
    UpdateJump();
  }
}

engine::Vec3 G67_HideAIState::UserPosition() const {
  const engine::GameObject* user = m_user.Get();
  return user ? user->transform().position() : transform().position();
}

void G67_HideAIState::OnEnter() {
  continueMove = false;
  if (_placesCanHide.empty()) {
    continueMove = true;
    return;
  }
  G67_WaveRandom fallback;
  G67_WaveRandom& r = random ? *random : fallback;
  const engine::Vec3 bot = UserPosition();
  const G67_EnemyDetector* detector = _CheckEnemy.Get();
  // Without a detector the threat is the bot's own position, so the direction is zero, each dot is
  // 0 and the nearest point wins: distance 4 scores 0.25, distance 10 scores 0.1.
  const engine::Vec3 threat = detector ? detector->transform().position() : bot;
  const engine::Vec3 away = DirectionOrZero(bot - threat);
  hideTarget = engine::Vec3(0.0f);
  currentHide = engine::Ref<G67_HideSpot>();
  float best = std::numeric_limits<float>::lowest();
  for (const engine::Ref<G67_HideSpot>& spot : _placesCanHide) {
    const G67_HideSpot* s = spot.Get();
    if (!s) continue;
    const engine::Vec3 p = s->RandomPoint(r);
    const float dot = glm::dot(away, DirectionOrZero(p - bot));
    if (dot > kAwayLimit) continue;
    const float score = 1.0f / std::max(glm::distance(bot, p), 0.1f) - 2.0f * dot;
    if (score > best) {
      best = score;
      hideTarget = p;
      currentHide = spot;
    }
  }
}

void G67_HideAIState::OnUpdate(float) {
  // Tested before isWaiting, so a bot carried far off during its wait also leaves. The routines
  // must stop here, or the old wait would later set continueMove during another visit.
  if (glm::distance(UserPosition(), hideTarget) > maxHideDistance) {
    continueMove = true;
    isWaiting = false;
    StopAllRoutines();
    return;
  }
  if (isWaiting) return;
  if (!MoveTo(hideTarget, margins, yMargins)) {
    UpdateJump();
    return;
  }
  // Set before the routine starts, so the following updates return early and do not start a second
  // wait.
  isWaiting = true;
  StartRoutine(WaitRoutine());
}

engine::Routine G67_HideAIState::WaitRoutine() {
  co_await engine::WaitForSeconds{timeHide};
  isWaiting = false;
  continueMove = true;
  // The brain enters hiding while this flag is set; left set, it would send the bot straight back
  // once it returned to its waypoints.
  if (G67_EnemyDetector* detector = _CheckEnemy.Get()) detector->detected = false;
}

}  // namespace g67
