#pragma once
// The tsunami rebirth popup laid out in code: the rebirth numbers, the speed
// progress (label and fill), the profit multiplier before and after, the
// rebirth button, the rebirth-by-advertisement button and a close button. Its
// object carries the RebirthScript, then the speed condition (also an
// effect: the rebirth resets the speed), then the profit bonus.

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/rebirth/rebirth_script.h"
#include "engine/core/transform.h"
#include "games/g67/g67_character_speed.h"
#include "games/tsunami/tb_rebirth_profit_bonus.h"
#include "games/tsunami/tb_rebirth_speed_condition.h"

namespace tsunami {

struct TB_RebirthPopupParts {
  brainrot::RebirthScript* popup = nullptr;
  TB_RebirthSpeedCondition* speed = nullptr;
  TB_RebirthProfitBonus* bonus = nullptr;
};

// Under a canvas, inactive (inside a Runtime::Build).
TB_RebirthPopupParts BuildTB_RebirthPopup(engine::Transform& canvas, g67::G67_CharacterSpeed* speed,
                                          brainrot::Brainrot_BaseManager* base);

}  // namespace tsunami
