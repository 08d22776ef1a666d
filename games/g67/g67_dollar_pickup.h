#pragma once
// A dollar pickup on the lane. The player takes it for the pickup
// multiplier (G67_DollarsManager's) x _dollarReward dollars (truncated),
// paid into the scene's wallet (G67_DollarWallet), with a green notice for
// 1.5 s;
// a bot takes it away for nothing. Taken, it hides (collider, sprite and
// particle object off) for _timeToRespawn seconds and cannot be taken
// again meanwhile; then it is back.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "games/g67/g67_tuning.h"

namespace g67 {

class G67_DollarPickup : public engine::Component {
 public:
  // Scene data; the sprite and collider are taken from the object before
  // the first frame when not set.
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::Collider> _boxCollider;
  engine::Ref<engine::GameObject> partical;
  int _dollarReward = G67_Tuning::Get().pickup.dollarReward;        // 100
  float _timeToRespawn = G67_Tuning::Get().pickup.respawnSeconds;  // 20 s

  bool IsHidden() const { return hidden_; }
  float HiddenTime() const { return hiddenTime_; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void SetShown(bool shown);

  bool hidden_ = false;
  float hiddenTime_ = 0.0f;
};

}  // namespace g67
