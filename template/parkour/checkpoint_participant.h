#pragma once
// A character racing on a checkpoint course: its checkpoint number, whether
// it lies dead, and the actions that bring it back at its checkpoint.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "template/character/character_state.h"
#include "template/waypoints/waypoint.h"

namespace tmpl {

// One checkpoint as the respawn actions see it.
struct CheckpointInfo {
  int index = 0;
  engine::Ref<Waypoint> waypoint;  // the bots' path node there, if any
  engine::Ref<engine::GameObject> checkpoint;
};

class CheckpointParticipant;

// Run for a participant when it respawns at its checkpoint.
class ICheckpointAction {
 public:
  virtual ~ICheckpointAction() = default;
  virtual void Run(CheckpointParticipant& participant, const CheckpointInfo& info) = 0;
};

class DeathToggler : public engine::Component {
 public:
  bool IsDead = false;
  // States whose wall hits can kill (checked against the deadly tags).
  std::vector<engine::Ref<CharacterState>> m_killableStates;
};

class CheckpointParticipant : public engine::Component {
 public:
  int CurrentCheckpointId = 0;
  engine::Ref<DeathToggler> m_deathToggler;
  // Filled by the checkpoint manager, in the order of the components.
  std::vector<ICheckpointAction*> m_checkpointActions;

  bool IsDead() const { return m_deathToggler && m_deathToggler->IsDead; }
};

}  // namespace tmpl
