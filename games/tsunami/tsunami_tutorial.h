#pragma once
// The round's tutorial built from its step graph (tsunami_tutorial_layout.h):
// one step object per entry under the runner's object, in the listed order,
// each with its kind's fixed text and the scene parts it needs; the
// successors linked by name; the event step's scene event bound (open_gift
// opens the gift popup). Also the instruction tab under the event countdowns, and a
// pointing hand for the scene's TutorialGuide when it has none.
//
// The runner's RunOnStart is switched off: the round controller runs it in
// its start order. Inside the Runtime::Build that makes the parts.
//
//   BuildTsunamiTutorial(runtime, LoadTsunamiTutorial(file), TsunamiTutorialParts{...});
//
// Trace: "game tutorial_step <step> passed=<true|false> next=<index>" when a
// step completes (after the runner's own "game tutorial_step <step>" as it
// begins), and "game tutorial_done" when the tutorial finishes.

#include <string_view>
#include <vector>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "frame/economy/money_controller.h"
#include "gameplay/steps/tutorial_runner.h"
#include "gameplay/steps/tutorial_step.h"
#include "games/g67/g67_character_speed.h"
#include "games/tsunami/receive_brainrot_popup.h"
#include "games/tsunami/tb_round_controller.h"
#include "games/tsunami/tb_ui_shop_speed.h"
#include "games/tsunami/tsunami_tutorial_layout.h"

namespace tsunami {

struct TsunamiTutorialParts {
  gameplay::TutorialRunner* runner = nullptr;
  brainrot::BrainrotCarrier* player = nullptr;  // the player's carrier, on the player's object
  TB_RoundController* round = nullptr;
  brainrot::Brainrot_BaseManager* base = nullptr;  // the player's
  frame::MoneyController* wallet = nullptr;
  g67::G67_CharacterSpeed* speed = nullptr;
  TB_UIShopSpeed* shop = nullptr;        // its x1 button is pointed at
  engine::GameObject* shopZone = nullptr;  // the walk-in zone that opens it
  ReceiveBrainrotPopup* gift = nullptr;
  engine::Transform* hud = nullptr;  // the canvas of the tab and the hand
};

// The fixed instruction of a kind ({0} and {1}: the step's progress).
std::string_view TutorStepText(TutorStepKind kind);

// The steps made, in the layout's order; none without a runner (logged).
std::vector<gameplay::TutorialStep*> BuildTsunamiTutorial(engine::Runtime& runtime,
                                                          const TsunamiTutorialLayout& layout,
                                                          const TsunamiTutorialParts& parts);

}  // namespace tsunami
