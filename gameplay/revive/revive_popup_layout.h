#pragma once
// The revive popup built in code under a canvas: a dark backdrop, the body
// ("Revive?", the draining filler with the timer over it, the "Revive"
// button marked as an advertisement and "No thanks"). The popup object is
// left inactive; Init (or a UIController listing it) binds the buttons.

#include "engine/core/transform.h"
#include "gameplay/revive/pelmo_revive_popup.h"

namespace gameplay {

Pelmo_RevivePopup& BuildRevivePopup(engine::Transform& canvas);

}  // namespace gameplay
