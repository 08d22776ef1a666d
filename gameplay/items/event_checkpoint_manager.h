#pragma once
// Scene actions per checkpoint: when the player's checkpoint trigger
// reports a checkpoint, the first entry with that checkpoint id runs its
// actions.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "template/parkour/checkpoint_trigger.h"

namespace gameplay {

struct CheckpointEvent {
  int CheckpointId = 0;
  engine::Event<> OnActivatedActions;
};

class G4_EventCheckpointManager : public engine::Component {
 public:
  std::vector<CheckpointEvent> CheckpointActions;
  engine::Ref<tmpl::CheckpointTrigger> checkpointManager;

  void Start() override;

 private:
  void OnCheckpoint(int checkpointId);
  engine::ScopedConnection reached_;
};

}  // namespace gameplay
