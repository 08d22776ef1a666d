#pragma once
// Puts the equipped skin on the player (one live assigner; a second removes
// its object): the body mesh, the race bar's player image, and the player's
// separate wings shown or hidden by whether the skin carries its own.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "gameplay/race/race_icon_panel.h"
#include "idle/looks/skin_controller_user.h"

namespace idle {

class PlayerSkinAssigner : public engine::Component, public ISkinControllerUser {
 public:
  static PlayerSkinAssigner* Instance();

  engine::Ref<engine::SkinnedMeshRenderer> m_playerMesh;
  // Designer values nothing reads.
  bool m_assignAtStart = true;
  bool m_isStandingOnSkin = false;
  // Found when created.
  engine::Ref<gameplay::RaceIconPanel> m_progressBar;
  engine::Event<const frame::SkinShopData&> m_onSkinAssigned;

  frame::SkinController* GetSkinController() const override { return controller_; }
  void SetSkinController(frame::SkinController* controller) override { controller_ = controller; }
  virtual void ApplySkin(const frame::SkinShopData& skin);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  bool live_ = false;

 private:
  frame::SkinController* controller_ = nullptr;
};

// The skin's mesh on the player and its race icon on m_playerIcon, nothing else.
class PlayerIconSkinAssigner : public PlayerSkinAssigner {
 public:
  engine::Ref<engine::Image> m_playerIcon;
  void ApplySkin(const frame::SkinShopData& skin) override;
};

}  // namespace idle
