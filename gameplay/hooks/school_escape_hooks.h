#pragma once
// What the shared force receivers need of the school escape game, which
// sits above this layer: the settings of its big hover fans and the slot
// through which it lends its checkpoint manager. Nothing here includes a
// game; the slot is empty in every other scene.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace gameplay {

// Settings of a big hover fan, on its trigger volume. No behaviour: the
// character's BigFanReceive reads them.
class SchoolEscape_FanHoverZone : public engine::Component {
 public:
  struct Settings {
    float hoverHeight = 8.0f;        // m above the height at which the zone was entered
    float liftSpeed = 12.0f;         // m/s while below the hover height
    float hoverDamping = 10.0f;      // 1/s, how fast the vertical speed eases to the bob
    float oscillation = 0.3f;        // m/s, amplitude of the bobbing speed
    float oscillationSpeed = 2.5f;   // rad/s of the bob
    bool operator==(const Settings&) const = default;
  };

  Settings settings;
};

// The school escape game's checkpoint manager (its manager's cpManager),
// filled when that game loads and cleared when it leaves. A weak
// reference: a destroyed manager reads as absent.
class SchoolEscapeSlot {
 public:
  static tmpl::Parkour_CheckpointManager* cpManager() { return cpManager_.Get(); }
  static void Fill(tmpl::Parkour_CheckpointManager* manager);
  static void Clear();

 private:
  static inline engine::Ref<tmpl::Parkour_CheckpointManager> cpManager_;
};

}  // namespace gameplay
