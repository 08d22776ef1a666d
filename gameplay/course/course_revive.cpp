// The revive popup over the controls, with its 5-second countdown. The
// player's deaths by R offer it (the "player" section): reviving (the
// rewarded advertisement) leaves the player where it died; declining or
// letting the countdown run out puts it back at its last checkpoint. Shown
// without the player's callbacks, its decline moves the player to its last
// checkpoint (`game revive respawn checkpoint=<i>`).

#include "engine/core/game_object.h"
#include "frame/trace/game_trace.h"
#include "gameplay/course/course_build.h"
#include "gameplay/revive/pelmo_revive_popup.h"
#include "gameplay/revive/revive_popup_layout.h"

namespace gameplay {

void BuildCourseRevive(CourseBuild& build) {
  Pelmo_RevivePopup& popup = BuildRevivePopup(build.popups);
  build.ui.uis.emplace_back(&popup);
  tmpl::Parkour_CheckpointManager* manager = &build.checkpoints;
  const engine::Ref<tmpl::Parkour_CheckpointManager> checkpoints(manager);
  popup.SetCallbacks({}, [checkpoints] {
    tmpl::Parkour_CheckpointManager* m = checkpoints.Get();
    if (!m) return;
    const int index = m->PlayerCheckpointIndex();
    m->MovePlayerToCheckpoint(index);
    frame::GameTrace::WriteFormat("revive", "respawn checkpoint={}", index);
  });
}

}  // namespace gameplay
