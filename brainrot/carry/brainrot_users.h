#pragma once
// The scene's characters that hold brainrots, by user id: when created
// each carrier of InitUsers (player first) is registered with UserId = its
// position, so the player is user 0 and the bots follow in the scene's
// order. While it lives it answers the users lookup of brainrots and slots
// (BrainrotUserDirectory); when destroyed the list is emptied.

#include <vector>

#include "brainrot/carry/brainrot_carrier.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace brainrot {

class BrainrotUsers : public engine::Component {
 public:
  static inline std::vector<engine::Ref<BrainrotCarrier>> m_users;
  std::vector<engine::Ref<BrainrotCarrier>> InitUsers;  // player first

  void Awake() override;
  void OnDestroy() override;

  // The carrier of that user id, or nullptr.
  static BrainrotCarrier* Get(int userId);
  static BrainrotCarrier* Player() { return Get(0); }
};

}  // namespace brainrot
