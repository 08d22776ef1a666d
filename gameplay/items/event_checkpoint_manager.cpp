#include "gameplay/items/event_checkpoint_manager.h"

namespace gameplay {

void G4_EventCheckpointManager::Start() {
  if (tmpl::CheckpointTrigger* trigger = checkpointManager.Get()) {
    // The checkpoint manager has taken the report by then (it subscribed
    // first), so the participant already holds the reached checkpoint.
    reached_ = trigger->OnCheckpointReached.Connect(
        [this](tmpl::CheckpointParticipant& participant, engine::GameObject&) {
          OnCheckpoint(participant.CurrentCheckpointId);
        });
  }
}

void G4_EventCheckpointManager::OnCheckpoint(int checkpointId) {
  for (CheckpointEvent& entry : CheckpointActions) {
    if (entry.CheckpointId == checkpointId) {
      entry.OnActivatedActions.Raise();
      return;
    }
  }
}

}  // namespace gameplay
