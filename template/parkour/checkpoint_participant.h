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

// One checkpoint as the respawn actions see it. Games build their own for
// spawn points that are no checkpoint of a course (index -1).
struct CheckpointInfo {
  int index = 0;
  engine::Ref<Waypoint> waypoint;  // the bots' path node there, if any
  engine::Ref<engine::GameObject> checkpoint;  // where to respawn
};

// One respawn action of a participant (teleport, camera turn, effects),
// a component on the participant's object or below it. Applied in list
// order when the participant respawns at the checkpoint of the record.
class ICheckpointAction {
 public:
  virtual ~ICheckpointAction() = default;
  virtual void Apply(const CheckpointInfo& info) = 0;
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
