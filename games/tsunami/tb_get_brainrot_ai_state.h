#pragma once
// The round bot's fetching state. On entering it draws a target zone among
// the first eight (the rarity order it collects) and walks to the waiting
// line. Arrived somewhere it waits; every 3 s of waiting it looks at the
// travelling waves in pool order and keeps waiting while one of them is
// behind it along the track (0 < bot z - wave z <= 80), else it advances:
//   - at its target zone: with more than five filled slots at its base it
//     heads home empty; otherwise it goes for the first world brainrot of
//     that rarity order (none: it moves on to the far end of the same zone
//     and waits there again);
//   - elsewhere: on to just beyond the far end of the next zone (x drawn
//     10 inside the zone's sides, z 1 to 1.5 past its end, y -3).
// At the chosen brainrot it takes it (BrainrotGear::TryTake) when it is
// still in the world list and not taken, then heads home; otherwise it
// advances again. A chosen brainrot that goes back to the pool (expired)
// is forgotten at once, so a recycled object lying elsewhere is never taken
// from afar.
// Home lies behind the track's start, so the waves running up the track come
// at a homebound bot from the front, from the side the wave check looks at
// (bot z - wave z in (0, 80]). The bot therefore goes home the way it came,
// stopping at the far end of each zone nearer home (the spots the track's
// shelter trenches lie at), then at the waiting line; at each it looks at the
// waves on arrival and goes on when none comes, else waits under the same
// 3 s look. From the waiting line it goes to its home. A bot entering this
// state still holding its brainrot (a hunt took it off its way home) heads
// home at once: bots carry one brainrot at a time. At home
// WentHome is set; the brain then switches to putting.

#include <string_view>
#include <vector>

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "games/tsunami/gts_wave_launcher.h"
#include "template/ai/ai_state.h"

namespace tsunami {

class TB_GetBrainrotAIState : public tmpl::AIState {
 public:
  enum class MiniState { MOVING = 0, WAITING = 1, GETTING_BRAINROT = 2, GOING_HOME = 3 };

  static constexpr int kTargetZones = 8;       // drawn among 0..7
  static constexpr float kLookInterval = 3.0f;  // seconds between looks at the waves
  static constexpr float kWaveBehind = 80.0f;   // a wave this close behind keeps it waiting
  static constexpr int kMaxFilledSlots = 5;     // more: home empty-handed
  static constexpr float kSideInset = 10.0f;
  static constexpr float kDestinationY = -3.0f;
  static constexpr float kArriveHorizontal = 0.5f;
  static constexpr float kArriveVertical = 10.0f;
  // A homebound stop lies at least this far behind the bot (past the 1.5 of
  // the waiting spot and the arrival's reach).
  static constexpr float kHomeStopMargin = 3.0f;

  int m_targetZone = 0;
  int m_currentZone = -1;
  float m_currentZ = 0.0f;  // kept; not read
  engine::Ref<brainrot::BrainrotGear> m_targetInteract;
  engine::Vec3 m_currentDestination{0.0f};
  MiniState m_state = MiniState::MOVING;
  float m_currentCountdown = 0.0f;
  // The round's spawn zones in track order (index = rarity order).
  std::vector<engine::Ref<engine::Collider>> m_zones;
  // The round's world brainrots; the brainrot manager's list when unset.
  std::vector<engine::Ref<brainrot::Brainrot>>* m_activeBrainrots = nullptr;
  engine::Ref<brainrot::BrainrotCarrier> m_thisUser;
  engine::Ref<engine::GameObject> m_home;         // the bot's receive zone
  engine::Ref<engine::GameObject> m_waitingLine;  // before the first zone
  tmpl::AIJumpRequest m_jumpComponent;
  bool WentHome = false;
  // Homebound: the zone at whose far end the bot stops next, the waiting
  // line, or home.
  static constexpr int kHomeStop = -1;
  static constexpr int kWaitingLineStop = -2;
  int m_homeStop = kHomeStop;
  bool m_lineStopDone = false;
  WaveRandom* random = nullptr;  // not owned; engine::Random when null

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnArrived();
  void Advance();

  MiniState state() const { return m_state; }
  static std::string_view ToString(MiniState state);

 private:
  void SetState(MiniState state);
  // Heads for the nearest zone end homeward of the bot, else for the waiting
  // line when it lies behind the bot and was not a stop yet, else for home.
  void HeadHome();
  // The waiting spot just beyond a zone's far end (x drawn 10 inside its
  // sides, z 1 to 1.5 past its end, y -3).
  engine::Vec3 ZoneEnd(const engine::Collider& zone);
  void Choose(brainrot::Brainrot& brainrot);
  void Forget();
  bool WaveBehind() const;
  bool InWorld(const brainrot::Brainrot& brainrot) const;
  std::vector<engine::Ref<brainrot::Brainrot>>* WorldList() const;
  int FilledSlots() const;
  bool StackFull() const;
  WaveRandom& Draws() { return random ? *random : defaultRandom_; }

  engine::ScopedConnection returned_;
  WaveRandom defaultRandom_;
};

}  // namespace tsunami
