#pragma once
// The rewarded advertisement of the tsunami screens: the placement asked
// for under the current mini-game's index; a failure (or no advertisement
// manager) shows the watch-video-failed toast. The reward runs only while
// the component that asked still exists.

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "frame/ad_requests/ad_placement.h"

namespace tsunami {

void ShowTsunamiRewarded(engine::Component& owner, frame::AdPlacement where, std::function<void()> onRewarded);

// The analytics event with "minigame_index" = the current mini-game's
// analytics name.
void LogMinigameEvent(std::string_view event);

// The full-screen confetti, when the scene has a particle manager.
void PlayConfetti();

}  // namespace tsunami
