#pragma once
// The unlock popups laid out in code on a 720 x 1280 canvas, inactive: a
// body with the title, the item's icon, name (with an AnimatedText) and
// price or counter, the buy buttons and a cancel button. The caller sets
// the wallets, the hatching popup and the skin controller.
//
// BuildStandInPopup is a plain popup with a title and a line of text, for a
// popup that comes later (the teleport popup of the climb map).

#include <string_view>

#include "engine/core/transform.h"
#include "frame/popup/base_popup.h"
#include "idle/unlock/unlock_pet_popup.h"
#include "idle/unlock/unlock_skin_popup.h"
#include "idle/unlock/unlock_wing_popup.h"

namespace idle {

UnlockPetPopup& BuildUnlockPetPopup(engine::Transform& canvas);
UnlockSkinPopup& BuildUnlockSkinPopup(engine::Transform& canvas);
UnlockWingPopup& BuildUnlockWingPopup(engine::Transform& canvas);

// A popup whose only content is a title and a text.
class StandInPopup : public frame::BasePopup {};
StandInPopup& BuildStandInPopup(engine::Transform& canvas, std::string_view name,
                                std::string_view title, std::string_view text);

}  // namespace idle
