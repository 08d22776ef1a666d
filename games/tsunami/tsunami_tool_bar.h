#pragma once
// The round's gear bar: ten buttons in a row above the controls line, the
// action button (bottom right, for the worn slap gear) and the player's gear
// set (a hand and a body slot under a "Gears" child with its controller).
// The slap gear is the bar's first gear, free; hot-bar brainrots take the
// next buttons as the carrier announces them, each labelled with its name.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "template/gear/cubra_tool_bar.h"
#include "template/gear/cubra_ui_tool_item.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_data.h"

namespace tsunami {

// The bar whose set-up (LoadFromRegistry, the round's start step) also puts
// the slap gear on it, free, after the saved unlocks.
class TB_ToolBar : public tmpl::CubraToolBar {
 public:
  std::shared_ptr<tmpl::GearToolData> m_slapGear;
  void LoadFromRegistry() override;
  // A hot-bar brainrot's button shows its name.
  void OnToolItemAdded(tmpl::Cubra_UIToolItem& item) override;
};

struct TsunamiGears {
  engine::GameObject* gearsObject = nullptr;
  tmpl::GearController* controller = nullptr;
  TB_ToolBar* bar = nullptr;
  engine::Button* action = nullptr;
  std::shared_ptr<tmpl::GearToolData> slap;
};

// The gear set on the character and the bar on the canvas (inside a Build).
TsunamiGears BuildTsunamiGears(engine::Runtime& runtime, engine::GameObject& character,
                               engine::Canvas& canvas);

}  // namespace tsunami
