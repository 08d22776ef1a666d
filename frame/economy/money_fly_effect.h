#pragma once
// Currency icons burst from their common origin and fly to the wallet's
// counter while the counter counts up to the new total:
//
//   t = 0      every icon shoots from (0,0,0) to a random point within 400
//              units of it (0.3 s, InQuad)
//   burst end  the count-up starts (its first step 1 s later), and icon i
//              flies to the counter icon after i x 0.05 s (1 s, InQuart);
//              on arrival it hides, the coin sound plays (m_playSound) and
//              the counter icon pulses to 1.2 and back (0.2 s)
//   count-up   m_increasePhases steps of (after - before) / phases (at least
//              1) every m_increaseTime / m_increasePhases s, then the
//              wallet's total
//
// AddAndPlay adds the amount to the wallet (saved at once) and plays; the
// counter shows the new total only through the count-up. A new play stops
// both sequences and starts again from the burst. Without icons the counter
// shows the new total at once. Everything runs on game time.
//
//   fly.AddAndPlay(reward);

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "frame/economy/money_controller.h"

namespace frame {

// The scene data of the effect, set before the component awakes; a copy of
// the effect takes it whole.
struct MoneyFlyEffectSettings {
  engine::Ref<engine::GameObject> m_moneyTarget;  // the counter icon
  engine::Ref<MoneyController> m_controller;
  // The icons; they share one parent.
  std::vector<engine::Ref<engine::GameObject>> m_moneyGraphics;
  int m_increasePhases = 30;    // count-up steps, at least 1
  float m_increaseTime = 3.0f;  // s, the whole count-up
  bool m_playSound = false;
  bool operator==(const MoneyFlyEffectSettings&) const = default;
};

class MoneyFlyEffect : public engine::Component, public MoneyFlyEffectSettings {
 public:
  using Settings = MoneyFlyEffectSettings;

  static constexpr float kBurstRadius = 400.0f;
  static constexpr float kBurstSeconds = 0.3f;
  static constexpr float kFlySeconds = 1.0f;
  static constexpr float kFlyStagger = 0.05f;  // between two icons' departures
  static constexpr float kCountUpDelay = 1.0f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 0.1f;  // each way

  MoneyFlyEffect() = default;
  // Copies the settings; the copy is idle.
  MoneyFlyEffect(const MoneyFlyEffect& other);

  const Settings& settings() const { return *this; }
  Settings& settings() { return *this; }

  // The counter's start and end values.
  double m_beforeAmount = 0.0;
  double m_afterAmount = 0.0;

  void Awake() override;

  // Adds amount to the wallet (raising its save event) and plays from the
  // wallet's previous total to the new one.
  void AddAndPlay(double amount);
  // Stops what runs and starts again from the burst.
  void Play();

  bool IsFlying() const { return fly_.IsRunning(); }
  bool IsCountingUp() const { return countUp_.IsRunning(); }

 private:
  engine::Routine FlySequence();
  engine::Routine CountUpSequence();
  void Arrive(std::size_t index);
  bool HasIcons() const;
  void ShowCounter(double value);

  std::vector<engine::Tween> motions_;  // one per icon
  engine::WaitForSeconds stepWait_{0.1f};
  engine::RoutineHandle fly_;
  engine::RoutineHandle countUp_;
};

}  // namespace frame
