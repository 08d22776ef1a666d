#pragma once
// The climb game's hand-over of its climb state to the first-egg guide: the
// guide's own state link, given the climb state (an IStateChangeNotifier),
// so that the end of a climb with enough coins shows the guide.
//
//   guideObject.AddComponentWith<FirstEggGuideClimbLink>(
//       [&](FirstEggGuideClimbLink& l) { l.m_slideState = &staminaClimbState; });

#include "idle/zones/first_egg_guide.h"

namespace idle {

using FirstEggGuideClimbLink = FirstEggGuideStateLink;

}  // namespace idle
