#pragma once
// Reports the character's trigger contacts with checkpoint volumes (objects
// tagged kCheckpointTag) to the checkpoint manager.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "template/parkour/checkpoint_participant.h"

namespace tmpl {

inline constexpr const char* kCheckpointTag = "Checkpoint";

class CheckpointTrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    CheckpointParticipant* participant = m_data.Get();
    if (participant && other.gameObject().CompareTag(kCheckpointTag)) {
      OnCheckpointReached.Raise(*participant, other.gameObject());
    }
  }

  engine::Event<CheckpointParticipant&, engine::GameObject&> OnCheckpointReached;
  engine::Ref<CheckpointParticipant> m_data;
};

}  // namespace tmpl
