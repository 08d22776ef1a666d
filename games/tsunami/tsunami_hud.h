#pragma once
// The round's screen: the coin counter, the zone label (top centre), the two
// event countdowns with their skip buttons and the admin label, the rebirth
// button, the notice lines, the settings button and a line of controls. Built
// inside a Runtime::Build on a canvas of its own.

#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frame/effects/countdown_timer.h"

namespace tsunami {

struct TsunamiHud {
  engine::Canvas* canvas = nullptr;
  engine::Text* coins = nullptr;
  engine::Text* zoneLabel = nullptr;
  frame::CountdownTimer* celestial = nullptr;
  frame::CountdownTimer* admin = nullptr;
  engine::Text* adminLabel = nullptr;
  engine::Button* skipCelestial = nullptr;
  engine::Button* skipAdmin = nullptr;
  engine::Button* rebirth = nullptr;
  std::vector<engine::Text*> noticesTop;
  std::vector<engine::Text*> noticesCentre;
  engine::Text* hint = nullptr;
};

TsunamiHud BuildTsunamiHud(engine::Runtime& runtime);

}  // namespace tsunami
