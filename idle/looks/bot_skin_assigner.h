#pragma once
// Random looks for a scene's bots before the first frame: each bot body gets
// a random skin of the controller's list (and, with a race bar, the bar's
// race image i that skin's race icon two frames later, once the bar has made
// its icons), each bot wing holder a random wing of the list.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/race/race_icon_panel.h"
#include "idle/looks/skin_controller_user.h"
#include "idle/looks/wing_holder.h"

namespace idle {

class BotSkinAssigner : public engine::Component, public ISkinControllerUser {
 public:
  engine::Ref<gameplay::RaceIconPanel> m_progressBar;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_ais;
  std::vector<engine::Ref<WingHolder>> m_aisWingContainer;

  frame::SkinController* GetSkinController() const override { return controller_; }
  void SetSkinController(frame::SkinController* controller) override { controller_ = controller; }
  // The separate-wing rule of the player: hidden while the controller's
  // equipped skin carries wings.
  virtual void ApplyWing(WingHolder& holder, const frame::WingDisplayData* wing);

  void Start() override;

 private:
  frame::SkinController* controller_ = nullptr;
};

// Sets race image i of the panel to icon; a panel with no image i is left
// alone (more bots than icons).
void SetRaceImage(gameplay::RaceIconPanel& panel, std::size_t i, const std::string& icon);

}  // namespace idle
