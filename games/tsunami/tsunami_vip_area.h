#pragma once
// The VIP area of the round (TsunamiLayout::vip), built in code: a black and
// gold pocket off one side of the track, fenced on its three outer sides and open
// to the track through a mouth in the track wall; a gold barrier closes the
// mouth, and the walk-in trigger on the track's side of it gives the barrier
// to the unlock popup and opens it. The pocket lies outside the track's
// width, so the waves and logs sweep past whoever stands in it. Inside a
// Runtime::Build.

#include <optional>

#include "engine/core/runtime.h"
#include "games/tsunami/tb_vip_zone_trigger.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/unlock_vip_popup.h"

namespace tsunami {

// The mouth in the track wall: the stretch [from, to] along the track on
// the wall of side (+1 or -1).
struct VipMouth {
  float side = 1.0f;
  float from = 0.0f;
  float to = 0.0f;
};

// The mouth of the layout's VIP area, clamped to the track's length; none
// when the area is left out (a length of 0) or too short to walk through.
std::optional<VipMouth> FindVipMouth(const TsunamiLayout& layout);

// The area with its barrier and trigger, wired to the popup; nullptr (the
// reason logged unless the layout left the area out) when there is no mouth.
TB_VipZoneTrigger* BuildVipArea(engine::Runtime& runtime, const TsunamiLayout& layout,
                                UnlockVIPPopup& popup);

}  // namespace tsunami
