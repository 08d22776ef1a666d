#pragma once
// The mutation zone: a timed world event (the tsunami round's admin event).
// A glowing area shows up at one of its places, a guide line leads the
// player there, and every m_timePerCycle seconds each carrier standing
// inside with a brainrot in hand has that brainrot re-rolled to a mutation
// of the pool (the zone roll, r among 0 to the pool's total weight). Stacked
// brainrots are never touched. RunRounds runs four rounds and ends; the
// caller may wait for it:
//   announce (notice 3 s), wait 4 s;
//   four times: round notice (3 s), line, zone on at a drawn place, 15
//   cycles of 2 s, zone off, list emptied, line hidden, a pause of 10 to
//   15 whole seconds.
// A full run lasts 4 s + 4 x (30 s + the pause).
//
// For the player a roll plays confetti and vibrates 50 ms; when it changed
// the mutation of the player's hot-bar brainrot, that hot-bar record is
// saved (so the mutation survives a restart).
//
// Trace: "game mutation_roll user=<id> mutation=<name>".

#include <string_view>
#include <vector>

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/manager/brainrot_manager.h"
#include "brainrot/model/brainrot_types.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace brainrot {

class MutationZone : public engine::Component {
 public:
  static constexpr engine::Color kNoticeColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  static constexpr float kNoticeSeconds = 3.0f;
  static constexpr float kAnnounceWait = 4.0f;
  static constexpr int kRounds = 4;
  static constexpr int kPauseMin = 10;  // whole seconds, drawn among 10 to 15
  static constexpr int kPauseMax = 15;
  static constexpr int kVibrationMs = 50;
  static constexpr std::string_view kAnnounceText = "The admin is coming: mutation rain!";
  static constexpr std::string_view kRoundText = "Stand in the rain with a brainrot in hand!";

  std::vector<engine::Ref<BrainrotCarrier>> m_userList;
  const Mutation_DataPoolSO* m_mutationList = nullptr;  // none: the manager's pool
  int m_cycleCount = 15;
  int m_timePerCycle = 2;  // seconds
  std::vector<engine::Vec3> m_spawnLocations;
  engine::Ref<engine::Collider> m_collider;
  engine::Ref<engine::Renderer> m_renderer;
  engine::Ref<engine::ParticleSystem> m_particle;
  engine::Ref<BrainrotManager> Controller;
  int m_totalWeight = 0;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Routine RunRounds();
  // One cycle's rolls over the listed carriers.
  void RollListed();
  bool IsOn() const { return on_; }

 private:
  void SetOn(bool on);
  void Roll(BrainrotCarrier& carrier);
  const Mutation_DataPoolSO* Pool() const;

  bool on_ = false;
};

}  // namespace brainrot
