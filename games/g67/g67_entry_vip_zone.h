#pragma once
// The gate of the 67 VIP zone, on the trigger in front of it. While armed,
// the player walking in closes the gate (block collider and both renderers
// on), stops the enemy waves and shows the zone's offer popup (hiding that
// popup lets the waves move again). The offer's reward button calls
// RequestUnlock: a rewarded advertisement of "rw_unlocked_vip_zone" whose
// reward opens the gate (renderers and block collider off, disarmed) and
// hides the popup.
//
// Leaving starts a 0.5 s wait; when the player is still out by then and the
// gate stands open, the gate closes and arms again. Entering while disarmed
// does nothing but note the player inside, so leaving and coming back
// within the 0.5 s keeps the gate open.
//
// Session trace: `game vip closed`, `game vip open`, `game vip armed`.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "frame/popup/base_ui.h"

namespace g67 {

class G67_EntryVipZone : public engine::Component {
 public:
  static constexpr float kRearmSeconds = 0.5f;

  // Scene data; the renderers are found under the gate's object (the block
  // collider's) before the first frame when not set.
  engine::Ref<engine::BoxCollider> blockCollider;
  engine::Ref<engine::MeshRenderer> gateMesh;
  engine::Ref<engine::SpriteRenderer> gateSprite;
  bool armed = true;
  engine::Ref<frame::BaseUI> _ADsPopup;
  bool playerInside = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void OpenGate();
  // The offer's reward button.
  void RequestUnlock();
  bool gateClosed() const;

 private:
  engine::Routine RearmAfterExit();
  void SetGate(bool closed);

  engine::RoutineHandle rearm_;
};

}  // namespace g67
